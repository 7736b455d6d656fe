/*
 * Equality and run merging for the notes' model, and the pixel-twip conversion at 15 twips per
 * pixel.
 */
#include "platform/RtfDocument.h"

#include "platform/Numeric.h"

bool RtfCharFormat::operator==(const RtfCharFormat &other) const
{
    return bold == other.bold && italic == other.italic && underline == other.underline && family == other.family
        && halfPoints == other.halfPoints && colour == other.colour;
}

bool RtfParagraph::operator==(const RtfParagraph &other) const
{
    return alignment == other.alignment && firstIndentPx == other.firstIndentPx && leftIndentPx == other.leftIndentPx
        && bullet == other.bullet && runs == other.runs;
}

void RtfParagraph::append(const QString &text, const RtfCharFormat &format)
{
    if (text.isEmpty())
        return;
    // Adjacent text with equal formats shares one run, so runs stay minimal and documents with the
    // same formatted text compare equal.
    if (!runs.isEmpty() && runs.last().format == format)
        runs.last().text += text;
    else
        runs.append({text, format});
}

bool RtfKeepsChar(char16_t unit)
{
    if (unit < 0x20)
        return unit == u'\t';
    return unit != 0x2029 && unit != 0xFDD0 && unit != 0xFDD1 && unit != 0xFFFC;
}

int RtfTwipsToPixels(int twips)
{
    // Rounded, not truncated: 1440 twips (one inch) gives 96 pixels, and 22 twips gives 1.47, so
    // 1.
    return static_cast<int>(Round(static_cast<Extended>(twips) / 15));
}

int RtfPixelsToTwips(int pixels)
{
    return pixels * 15;
}
