/*
 * Greedy wrapping: each word joins the current line while the measured line still fits; otherwise
 * the line is emitted and the word starts a new one.
 */
#include "platform/LineWrap.h"

#include "platform/WinCanvas.h"

QStringList WrapLines(WinCanvas &canvas, const QString &text, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        // Runs of spaces are collapsed; an empty paragraph still yields one empty line.
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && canvas.textWidth(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}
