/*
 * Prints rich-text notes into a rectangle of a canvas. The notes are read from RTF into a document
 * laid out at 96 pixels per inch to the rectangle's width. Only the lines that fit whole are kept,
 * and the document is drawn scaled to the canvas's resolution as an embedded drawing named
 * "notes".
 */
#include "PrintNotes.h"

#include "RtfCodec.h"
#include "WinCanvas.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The notes are laid out at this resolution whatever the canvas's, so line
// breaks do not depend on the device.
constexpr qreal LayoutPpi = 96;

// The height of the lines that fit whole within height, from the top.
qreal WholeLinesHeight(QTextDocument &document, qreal height)
{
    // Lines are checked top to bottom by their bottom edge. The first line past height stops the
    // search, so the result is the bottom of the last whole line, or 0 when even the first does
    // not fit.
    qreal fitted = 0;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const qreal bottom = blockTop + lines->lineAt(i).rect().bottom();
            if (bottom > height)
                return fitted;
            fitted = bottom;
        }
    }
    return fitted;
}

} // namespace

void PrintNotes(WinCanvas &canvas, const QByteArray &notes, const WinRect &R)
{
    if (notes.isEmpty() || R.isEmpty())
        return;
    // Example: a 600 ppi canvas gives a scale of 6.25, so a rectangle 1250 pixels wide lays the
    // text out 200 layout pixels wide.
    const qreal scaleX = canvas.PpiX() / LayoutPpi;
    const qreal scaleY = canvas.PpiY() / LayoutPpi;
    auto document = std::make_shared<QTextDocument>();
    RtfCodec::read(notes, *document);
    // With no margin the text starts at the rectangle's corner and uses its whole width.
    document->setDocumentMargin(0);
    document->setTextWidth(R.width() / scaleX);
    const qreal fitted = WholeLinesHeight(*document, R.height() / scaleY);
    // Nothing is drawn when not even one line fits.
    if (fitted <= 0)
        return;
    // The drawn rectangle shrinks to the height of the fitted lines, rounded up in canvas pixels.
    const WinRect drawn(R.Left, R.Top, R.Right, R.Top + qCeil(fitted * scaleY));
    // The lambda holds its own shared pointer to the document, so the document lives as long as
    // the canvas keeps the drawing.
    canvas.DrawEmbedded(drawn, QStringLiteral("notes"), [document, drawn, scaleX, scaleY, fitted](QPainter &painter) {
        painter.save();
        painter.translate(drawn.Left, drawn.Top);
        painter.scale(scaleX, scaleY);
        // Clipping to fitted leaves out the partial lines below the last whole one.
        document->drawContents(&painter, QRectF(0, 0, document->textWidth(), fitted));
        painter.restore();
    });
}
