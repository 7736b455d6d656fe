#pragma once
// The margins as a preview marks them on its sheet: a light dotted line
// around the rectangle the printout lies in. It never goes on paper.
#include "platform/PageGeometry.h"

class QPainter;

// painter is mapped to the frame's printer pixels.
void DrawMarginGuide(QPainter &painter, const PageFrame &frame);
