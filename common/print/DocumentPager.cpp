#include "common/print/DocumentPager.h"

#include "common/info/PictureFit.h"
#include "common/info/PictureResource.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include <limits>

namespace {

// The margin from every edge until margins are chosen in Print Setup.
constexpr qreal DefaultMarginCm = 2.0;
constexpr qreal CmPerInch = 2.54;
// The text layout measures frame margins in pixels of a 96 ppi screen and
// scales them to the paint device itself.
constexpr qreal LayoutPpi = 96.0;

} // namespace

// The copy on paper. It asks the viewer's resolver for its pictures and never
// reads a file itself, so a page cannot reach outside the content folder.
class DocumentPager::PaperDocument : public QTextDocument {
public:
    explicit PaperDocument(ImageResolver resolver) : resolver_(std::move(resolver)) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QVariant(QString());
        const QImage image = PictureOrMark(resolver_ ? resolver_(name) : QImage());
        // Kept, so that each repaint of the page does not read the file again.
        addResource(type, name, image);
        return image;
    }

private:
    ImageResolver resolver_;
};

namespace {

void copyContent(const QTextDocument &source, QTextDocument &copy)
{
    copy.setDefaultFont(source.defaultFont());
    copy.setDefaultTextOption(source.defaultTextOption());
    copy.setIndentWidth(source.indentWidth());
    copy.setBaseUrl(source.baseUrl());
    if (!source.isEmpty())
        QTextCursor(&copy).insertFragment(QTextDocumentFragment(&source));
    copy.rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
}

// Paper is printed in black: every character's colour becomes black, while
// the backgrounds of tables and cells stay.
void blackenText(QTextDocument &document)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(Qt::black);
    all.mergeCharFormat(black);
}

bool inPageFlow(const QTextBlock &block)
{
    return QTextCursor(block).currentFrame() == block.document()->rootFrame();
}

// A paragraph of links alone, with at most labels such as "Next:" and
// separators between them: the page's way to other pages, which does nothing
// on paper. A list of links is the page's content (an index's topics), and so
// is a table.
bool isNavigationLine(const QTextBlock &block)
{
    if (block.textList() || !inPageFlow(block))
        return false;
    bool linked = false;
    QString outside;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isAnchor() && !format.anchorHref().isEmpty())
            linked = true;
        else
            outside += it.fragment().text();
    }
    static const QRegularExpression label(QStringLiteral("[\\p{L} ]+:"));
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]"));
    return linked && !outside.remove(label).contains(word);
}

// The navigation lines that end a page are left off its printout, so that no
// sheet holds them alone. A page of nothing else keeps them.
void leaveOutClosingNavigation(QTextDocument &document)
{
    QTextBlock text = document.lastBlock();
    bool navigation = false;
    for (; text.isValid(); text = text.previous()) {
        const bool line = isNavigationLine(text);
        if (!line && !(inPageFlow(text) && text.text().trimmed().isEmpty()))
            break;
        navigation = navigation || line;
    }
    if (!navigation || !text.isValid() || !inPageFlow(text))
        return;
    QTextCursor closing(&document);
    closing.setPosition(text.position() + text.length() - 1);
    closing.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    closing.removeSelectedText();
}

// The pager works in paper coordinates: the printable area is the paper.
PrinterMetrics WholePaper(PrinterMetrics paper)
{
    paper.W = paper.PaperWidth;
    paper.H = paper.PaperHeight;
    paper.OffX = paper.OffY = 0;
    return paper;
}

WinRect DefaultTextRect(const PrinterMetrics &paper)
{
    const int x = int(DefaultMarginCm / CmPerInch * paper.PpiX);
    const int y = int(DefaultMarginCm / CmPerInch * paper.PpiY);
    return WinRect(x, y, paper.PaperWidth - x, paper.PaperHeight - y);
}

// Pages of the layout's size, the text in the frame's Layout: the layout is
// the paper enlarged by 1 / Scale, drawn back at Scale.
QSizeF LayoutPageSize(const PageFrame &frame)
{
    return QSizeF(frame.Paper.width() / frame.Scale, frame.Paper.height() / frame.Scale);
}

void setPaperMargins(QTextDocument &document, const PageFrame &frame, const PrinterMetrics &paper)
{
    const QSizeF page = LayoutPageSize(frame);
    const WinRect &text = frame.Layout;
    const qreal toLayoutX = LayoutPpi / paper.PpiX;
    const qreal toLayoutY = LayoutPpi / paper.PpiY;
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    format.setLeftMargin(text.Left * toLayoutX);
    format.setTopMargin(text.Top * toLayoutY);
    format.setRightMargin((page.width() - text.Right) * toLayoutX);
    format.setBottomMargin((page.height() - text.Bottom) * toLayoutY);
    document.rootFrame()->setFrameFormat(format);
}

} // namespace

DocumentPager::DocumentPager(const QTextDocument &source, ImageResolver resolver, QPaintDevice &device,
                             const PrinterMetrics &paper)
    : document_(std::make_unique<PaperDocument>(std::move(resolver))),
      paper_(paper),
      frame_(FrameOnSheet(WholePaper(paper), paper.Landscape, DefaultTextRect(paper), 0))
{
    copyContent(source, *document_);
    // Paper shows each picture at its page's size, whatever room the viewer had.
    FitPictures(*document_, std::numeric_limits<qreal>::infinity());
    blackenText(*document_);
    leaveOutClosingNavigation(*document_);
    document_->documentLayout()->setPaintDevice(&device);
    if (source.isEmpty() || paper.PaperWidth <= 0 || paper.PaperHeight <= 0 || paper.PpiX <= 0 || paper.PpiY <= 0)
        return;
    setPaperMargins(*document_, frame_, paper);
    document_->setPageSize(LayoutPageSize(frame_));
    pages_ = document_->pageCount();
}

DocumentPager::~DocumentPager() = default;

const QTextDocument &DocumentPager::document() const
{
    return *document_;
}

void DocumentPager::drawPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pages_)
        return;
    // The whole layout is one long strip of pages; page index is the part of
    // it that lies index page heights down.
    const QSizeF size = document_->pageSize();
    const QRectF page(0, qreal(index) * size.height(), size.width(), size.height());
    painter.save();
    painter.setTransform(frame_.toPrinter(), true);
    painter.translate(0, -page.top());
    painter.setClipRect(page, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = page;
    context.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
}
