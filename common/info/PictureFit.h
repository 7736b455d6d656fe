#pragma once
// The pictures of an information page shown no wider than the room there is,
// so that a page never scrolls sideways: a picture wider than the room is
// scaled down in proportion, one that fits keeps the size its page gives it.
// The page's size stays in the picture's format, so that more room later
// brings it back.
#include <QtGlobal>

class QTextDocument;

void FitPictures(QTextDocument &document, qreal room);
