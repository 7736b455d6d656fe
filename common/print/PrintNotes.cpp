#include "common/print/PrintNotes.h"

#include "platform/PageGeometry.h"
#include "platform/RtfCodec.h"
#include "platform/WinCanvas.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// The notes are laid out at this resolution whatever the canvas's, so line
// breaks do not depend on the device.
constexpr qreal LayoutPpi = 96;

std::shared_ptr<QTextDocument> LaidOut(const QByteArray &notes, int width, int ppiX)
{
    auto document = std::make_shared<QTextDocument>();
    RtfCodec::read(notes, *document);
    document->setDocumentMargin(0);
    document->setTextWidth(width * LayoutPpi / ppiX);
    return document;
}

// The top and bottom of every line, in layout units, in order.
std::vector<NotesPiece> Lines(QTextDocument &document)
{
    std::vector<NotesPiece> lines;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QRectF line = text->lineAt(i).rect();
            lines.push_back({blockTop + line.top(), blockTop + line.bottom()});
        }
    }
    return lines;
}

// Whole lines from the top into boxes of the given heights (layout units).
std::vector<NotesPiece> Pieces(const std::vector<NotesPiece> &lines, qreal firstHeight, qreal laterHeight)
{
    std::vector<NotesPiece> pieces;
    for (const NotesPiece &line : lines) {
        if (!pieces.empty()) {
            const qreal room = pieces.size() == 1 ? firstHeight : laterHeight;
            if (line.bottom - pieces.back().top <= room) {
                pieces.back().bottom = line.bottom;
                continue;
            }
        }
        pieces.push_back({pieces.empty() ? 0.0 : pieces.back().bottom, line.bottom});
    }
    return pieces;
}

} // namespace

std::vector<NotesPiece> SplitNotes(const QByteArray &notes, int width, int firstHeight, int laterHeight, int ppiX,
                                   int ppiY)
{
    if (notes.isEmpty() || width <= 0)
        return {};
    const std::shared_ptr<QTextDocument> document = LaidOut(notes, width, ppiX);
    const qreal scaleY = ppiY / LayoutPpi;
    return Pieces(Lines(*document), firstHeight / scaleY, laterHeight / scaleY);
}

void PrintNotesPiece(WinCanvas &canvas, const QByteArray &notes, const WinRect &R, const NotesPiece &piece)
{
    if (notes.isEmpty() || R.width() <= 0 || piece.bottom <= piece.top)
        return;
    const qreal scaleX = canvas.ppiX() / LayoutPpi;
    const qreal scaleY = canvas.ppiY() / LayoutPpi;
    const std::shared_ptr<QTextDocument> document = LaidOut(notes, R.width(), canvas.ppiX());
    const WinRect drawn(R.Left, R.Top, R.Right, R.Top + qCeil((piece.bottom - piece.top) * scaleY));
    canvas.drawEmbedded(drawn, QStringLiteral("notes"), [document, drawn, scaleX, scaleY, piece](QPainter &painter) {
        painter.save();
        painter.translate(drawn.Left, drawn.Top);
        painter.scale(scaleX, scaleY);
        painter.translate(0, -piece.top);
        // Lines touching the piece's edges belong to the pieces before and
        // after it: the clip stays a unit inside, so they are not drawn twice.
        document->drawContents(&painter, QRectF(0, piece.top + 1, document->textWidth(), piece.bottom - piece.top - 2));
        painter.restore();
    });
}

void PrintNotesContinued(WinCanvas &canvas, const WinRect &box)
{
    const int marginX = canvas.ppiX() / 5;
    const int marginY = canvas.ppiY() / 5;
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 8);
    canvas.Font.Italic = true;
    const QString more = QStringLiteral("Notes continue on the next page");
    canvas.textOut(box.Right - marginX - canvas.textWidth(more), box.Bottom - marginY, more);
    canvas.Font.Italic = false;
}

void PrintNotes(WinCanvas &canvas, const QByteArray &notes, const WinRect &R)
{
    if (R.isEmpty())
        return;
    const std::vector<NotesPiece> pieces = SplitNotes(notes, R.width(), R.height(), R.height(), canvas.ppiX(),
                                                      canvas.ppiY());
    // Only the whole lines that fit: a first line taller than R is left out.
    if (!pieces.empty() && (pieces.front().bottom - pieces.front().top) * canvas.ppiY() / LayoutPpi <= R.height())
        PrintNotesPiece(canvas, notes, R, pieces.front());
}
