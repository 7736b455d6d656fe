#pragma once
// A field site's notes printed into a rectangle, for both field programs'
// printouts: the notes' rich text laid out to the rectangle's width the same
// way on every device, so the preview and the paper break lines alike. Notes
// longer than their box are cut between whole lines into pieces, one a box,
// so that a printout can go on with them on the next page.
#include "platform/WinRect.h"

#include <QByteArray>

#include <vector>

class WinCanvas;

// Part of the laid-out notes, from top to bottom in layout units.
struct NotesPiece {
    double top = 0;
    double bottom = 0;
};

// The notes cut into whole lines for boxes width canvas pixels wide: the
// first box firstHeight high, every later one laterHeight. A box too low for
// even one line still takes one, so the notes always end. Empty notes give
// no piece.
std::vector<NotesPiece> SplitNotes(const QByteArray &notes, int width, int firstHeight, int laterHeight, int ppiX,
                                   int ppiY);
// Draws one piece of the notes at R's top; R is as wide as the split's boxes.
void PrintNotesPiece(WinCanvas &canvas, const QByteArray &notes, const WinRect &R, const NotesPiece &piece);
// The words at the foot of a notes box (inside its margin) saying that the
// notes go on over the page.
void PrintNotesContinued(WinCanvas &canvas, const WinRect &box);
// Draws the whole lines of the notes that fit in R; what does not fit is
// left out. Empty notes draw nothing.
void PrintNotes(WinCanvas &canvas, const QByteArray &notes, const WinRect &R);
