/*
 * Converts notes between RtfDocument paragraphs and a QTextDocument, in both directions. fill
 * walks the notes' paragraphs and gives each one a block formatted by blockFormat, then inserts
 * each run with charFormat; consecutive bullet paragraphs share one disc list. extract walks the
 * document's blocks and builds one paragraph per block with paragraphOf. paragraphOf reads
 * alignment and indents, resolves each fragment's font against the document's default font, and
 * drops image fragments and any characters RtfKeepsChar rejects. Indents and sizes read back from
 * the document are clamped to the kRtf ranges.
 */
#include "platform/RtfTextDocument.h"

#include "platform/Numeric.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace {

QTextBlockFormat blockFormat(const RtfParagraph &paragraph)
{
    QTextBlockFormat format;
    switch (paragraph.alignment) {
    case RtfAlignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case RtfAlignment::Right: format.setAlignment(Qt::AlignRight); break;
    case RtfAlignment::Centre: format.setAlignment(Qt::AlignHCenter); break;
    case RtfAlignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    format.setTextIndent(paragraph.firstIndentPx);
    format.setLeftMargin(paragraph.leftIndentPx);
    return format;
}

QTextCharFormat charFormat(const RtfCharFormat &notes)
{
    QTextCharFormat format;
    format.setFontWeight(notes.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(notes.italic);
    format.setFontUnderline(notes.underline);
    if (!notes.family.isEmpty())
        format.setFontFamilies({notes.family});
    // Sizes are stored in half points, so 24 becomes a 12-point font.
    format.setFontPointSize(notes.halfPoints / 2.0);
    // A run without a colour keeps the document's default foreground.
    if (notes.colour)
        format.setForeground(QColor::fromRgb(*notes.colour));
    return format;
}

QTextListFormat bulletList()
{
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    format.setIndent(1);
    return format;
}

RtfAlignment alignmentOf(Qt::Alignment alignment)
{
    // Only the horizontal bits count. Centre is tested before justify and right, so a value with
    // several horizontal flags resolves in that order.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return RtfAlignment::Centre;
    if (horizontal & Qt::AlignJustify)
        return RtfAlignment::Justify;
    if (horizontal & Qt::AlignRight)
        return RtfAlignment::Right;
    return RtfAlignment::Left;
}

int indentOf(qreal pixels)
{
    // Margins of any size are rounded and clamped to ±kRtfMaxIndentPx, so the paragraph always
    // holds an indent the notes allow.
    return static_cast<int>(std::clamp<int64_t>(Round(pixels), -kRtfMaxIndentPx, kRtfMaxIndentPx));
}

// A pixel size converts at 96 dpi.
int halfPointsOf(const QFont &font)
{
    // For example, a 12-point font gives 24 half points, and a 16-pixel font with no point size
    // gives 16*72*2/96 = 24.
    const Extended halfPoints = font.pointSizeF() > 0 ? Extended(font.pointSizeF()) * 2
                                                      : Extended(font.pixelSize()) * 72 * 2 / 96;
    return static_cast<int>(std::clamp<int64_t>(Round(halfPoints), kRtfMinHalfPoints, kRtfMaxHalfPoints));
}

RtfCharFormat notesFormat(const QTextCharFormat &format, const QFont &defaultFont)
{
    // resolve fills the attributes the format leaves unset from the document's default font, so
    // each run records a full family and size.
    const QFont font = format.font().resolve(defaultFont);
    RtfCharFormat notes;
    // The notes only know bold or not, so demi-bold and anything heavier counts as bold.
    notes.bold = font.weight() >= QFont::DemiBold;
    notes.italic = font.italic();
    notes.underline = font.underline();
    notes.family = font.family();
    notes.halfPoints = halfPointsOf(font);
    // Only an explicit foreground brush sets a colour; other runs store none and take the default
    // colour when filled back.
    if (format.foreground().style() != Qt::NoBrush)
        notes.colour = format.foreground().color().rgb();
    return notes;
}

QString keptText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (RtfKeepsChar(c.unicode()))
            kept.append(c);
    return kept;
}

bool isBulletList(const QTextList *list)
{
    // Disc, circle and square count as bullets; any other list style, such as decimal, is treated
    // as numbered.
    const QTextListFormat::Style style = list->format().style();
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

RtfParagraph paragraphOf(const QTextBlock &block, const QFont &defaultFont)
{
    const QTextBlockFormat format = block.blockFormat();
    RtfParagraph paragraph;
    paragraph.alignment = alignmentOf(format.alignment());
    paragraph.firstIndentPx = indentOf(format.textIndent());
    paragraph.leftIndentPx = indentOf(format.leftMargin());
    if (const QTextList *list = block.textList()) {
        paragraph.bullet = isBulletList(list);
        // The editor makes only bullets; a pasted numbered list keeps its numbers as text.
        if (!paragraph.bullet)
            paragraph.append(list->itemText(block) + QLatin1Char('\t'), notesFormat(block.charFormat(), defaultFont));
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Image fragments are skipped, because the notes keep no pictures.
        if (fragment.isValid() && !fragment.charFormat().isImageFormat())
            paragraph.append(keptText(fragment.text()), notesFormat(fragment.charFormat(), defaultFont));
    }
    return paragraph;
}

} // namespace

namespace RtfTextDocument {

void fill(QTextDocument &document, const RtfDocument &notes)
{
    // Undo is switched off while filling, so loading leaves no undo step. It is then restored to
    // whatever setting it had before.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextList *list = nullptr;
    for (qsizetype i = 0; i < notes.paragraphs.size(); ++i) {
        const RtfParagraph &paragraph = notes.paragraphs[i];
        // The cleared document already holds one empty block. The first paragraph reuses it, so no
        // empty first line is left behind.
        if (i == 0)
            cursor.setBlockFormat(blockFormat(paragraph));
        else
            cursor.insertBlock(blockFormat(paragraph), QTextCharFormat());
        // A plain paragraph closes the open list, so bullets separated by plain text start a new
        // list. Each following bullet joins the list that is open.
        if (!paragraph.bullet)
            list = nullptr;
        else if (list)
            list->add(cursor.block());
        else
            list = cursor.createList(bulletList());
        for (const RtfRun &run : paragraph.runs)
            cursor.insertText(run.text, charFormat(run.format));
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

RtfDocument extract(const QTextDocument &document)
{
    RtfDocument notes;
    // QTextDocument always has at least one block, so an empty document yields one empty
    // paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        notes.paragraphs.append(paragraphOf(block, document.defaultFont()));
    return notes;
}

} // namespace RtfTextDocument
