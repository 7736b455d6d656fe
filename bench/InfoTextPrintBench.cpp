// The information text's print preview: laying out a 20-page information page
// for a 600 ppi printer (target: at most 300 ms), and painting one page into
// a 600 x 850 preview panel (target: at most 16 ms). The references, timed in
// the same run, are what the information viewer does with the same page on
// screen: its layout at the viewer's width, and a repaint of a panel's worth.
#include "bench/PerCall.h"
#include "common/print/DocumentPager.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace {

constexpr int Ppi = 600;
const QSize Panel(600, 850);
constexpr int ViewerWidth = 700;

const QUrl PhotoUrl(QStringLiteral("images/river.jpg"));

// A river photograph as the pages show them.
const QImage &Photo()
{
    static const QImage photo = [] {
        QImage image(640, 480, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 640, 480);
        gradient.setColorAt(0, QColor(90, 140, 200));
        gradient.setColorAt(1, QColor(80, 150, 60));
        painter.fillRect(image.rect(), gradient);
        return image;
    }();
    return photo;
}

// About twenty A4 pages in the viewer's 14-point font: headings, paragraphs
// and a shaded table in every section, and a photograph in every sixth.
QString TwentyPageHtml()
{
    QString html = QStringLiteral("<html><body>");
    for (int section = 1; section <= 40; ++section) {
        html += QStringLiteral("<h2>Section %1: pools, riffles and the load of the bed</h2>").arg(section);
        if (section % 6 == 1)
            html += QStringLiteral("<p><img src=\"%1\"></p>").arg(PhotoUrl.toString());
        for (int paragraph = 0; paragraph < 3; ++paragraph)
            html += QStringLiteral(
                "<p>Downstream the channel widens and deepens, the water flows faster and the pebbles on the bed "
                "become smaller and rounder. Measure the width, the depth at each vertical and the time a float "
                "takes between the markers, then work out the discharge for the site.</p>");
        html += QStringLiteral("<table bgcolor=\"#ffffc0\" border=\"1\"><tr><td>Width (m)</td><td>4.20</td></tr>"
                               "<tr><td>Mean depth (m)</td><td>0.31</td></tr></table>");
    }
    return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> Page()
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 14));
    document->addResource(QTextDocument::ImageResource, PhotoUrl, Photo());
    document->setHtml(TwentyPageHtml());
    return document;
}

QPrinter &Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    static const bool ready = [] {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(Ppi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }();
    Q_UNUSED(ready)
    return printer;
}

QImage Resolver(const QUrl &)
{
    return Photo();
}

PrinterMetrics A4()
{
    PrinterMetrics m;
    m.PaperWidth = m.W = 4960;
    m.PaperHeight = m.H = 7016;
    m.PpiX = m.PpiY = Ppi;
    return m;
}

void LayOutForPrinter(benchmark::State &state)
{
    OffscreenApp();
    const std::unique_ptr<QTextDocument> page = Page();
    int pages = 0;
    for (auto _ : state) {
        DocumentPager pager(*page, Resolver, Printer(), A4());
        pages = pager.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void LayOutOnScreen(benchmark::State &state)
{
    OffscreenApp();
    const std::unique_ptr<QTextDocument> page = Page();
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> copy(page->clone());
        copy->setTextWidth(ViewerWidth);
        benchmark::DoNotOptimize(copy->documentLayout()->documentSize());
    }
}

void PaintPreviewPage(benchmark::State &state)
{
    OffscreenApp();
    const std::unique_ptr<QTextDocument> page = Page();
    const DocumentPager pager(*page, Resolver, Printer(), A4());
    QImage panel(Panel, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.fill(Qt::white);
        QPainter painter(&panel);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(qreal(Panel.width()) / A4().PaperWidth, qreal(Panel.height()) / A4().PaperHeight);
        pager.drawPage(painter, 0);
    }
}

void PaintViewerPanel(benchmark::State &state)
{
    OffscreenApp();
    const std::unique_ptr<QTextDocument> page = Page();
    page->setTextWidth(ViewerWidth);
    QImage panel(Panel, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.fill(Qt::white);
        QPainter painter(&panel);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, 0), QSizeF(Panel));
        page->documentLayout()->draw(&painter, context);
    }
}

} // namespace

BENCHMARK(LayOutForPrinter)->Apply(PerCall);
BENCHMARK(LayOutOnScreen)->Apply(PerCall);
BENCHMARK(PaintPreviewPage)->Apply(PerCall);
BENCHMARK(PaintViewerPanel)->Apply(PerCall);
