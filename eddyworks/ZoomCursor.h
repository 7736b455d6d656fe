#pragma once
// The cursor over a marker's tape handle in plan view: a magnifying glass
// whose hot spot is the centre of its lens.
#include <QCursor>

QCursor MakeZoomCursor();
