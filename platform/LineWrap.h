#pragma once
// Text broken into lines that fit a width on a canvas, for the printed pages
// that set a long text in a narrow room (a table's heading, a line beside a
// graph).
#include <QString>
#include <QStringList>

class WinCanvas;

// The lines of text broken at spaces (and at line breaks) to fit width in the
// canvas's font; a word wider than width stands alone on its line.
QStringList WrapLines(WinCanvas &canvas, const QString &text, int width);
