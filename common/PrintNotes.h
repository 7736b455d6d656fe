#pragma once
// A field site's notes printed into a rectangle, for both field programs'
// printouts: the notes' rich text laid out to the rectangle's width the same
// way on every device, so the preview and the paper break lines alike.
#include "WinRect.h"

#include <QByteArray>

class WinCanvas;

// Draws the whole lines of the notes that fit in R; what does not fit is
// left out. Empty notes draw nothing.
void PrintNotes(WinCanvas &canvas, const QByteArray &notes, const WinRect &R);
