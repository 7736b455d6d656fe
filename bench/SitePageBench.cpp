// A Gaugeline site page painted into a 700 x 990 preview panel, as the print
// preview repaints it: with a 12-megapixel JPEG photograph, beside the same
// page without a photograph as the reference. Target: a median of at most
// 33 ms after the first paint, which decodes and converts the photograph.
#include "ExRiverSite.h"
#include "PerCall.h"
#include "SitePages.h"
#include "WinCanvas.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>

namespace {

constexpr int Ppi = 600;
const QSize Paper(4960, 7016);   // A4 at 600 pixels per inch
const WinRect Printable(420, 420, 4540, 6596);
const QSize Panel(700, 990);

QByteArray TwelveMegapixelJpeg()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(200, 170, 90));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

struct Study {
    SiteList sites;
    std::unique_ptr<SitePages> pages;

    explicit Study(bool photograph)
    {
        auto site = std::make_unique<TExRiverSite>();
        site->Width = 4;
        site->MarkerDistance = 10;
        site->Times = {20, 21};
        site->Points = {{0, 0}, {1, 0.3f}, {2, 0.5f}, {3, 0.35f}, {4, 0}};
        site->GridRef = "SU 123 456";
        site->Notes = "{\\rtf1 Pools and riffles below the bridge; the bed is gravel with some sand.\\par}";
        if (photograph)
            site->Picture = SitePhoto::fromBytes(TwelveMegapixelJpeg());
        sites.append(QStringLiteral("Site 1"), std::move(site));
        pages = std::make_unique<SitePages>(sites, TCalcOptions::GaugelineDefaults());
    }
};

void PaintPage(SitePages &pages, QImage &panel)
{
    panel.fill(Qt::white);
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(qreal(Panel.width()) / Paper.width(), qreal(Panel.height()) / Paper.height());
    PainterCanvas canvas(painter, Ppi, Ppi, TextMeasure::Font);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, Printable);
}

void Paint(benchmark::State &state, bool photograph)
{
    OffscreenApp();
    static std::unique_ptr<Study> studies[2];
    static double firstPaintMs[2];
    QImage panel(Panel, QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<Study> &study = studies[photograph];
    if (!study) {
        study = std::make_unique<Study>(photograph);
        QElapsedTimer timer;
        timer.start();
        PaintPage(*study->pages, panel);
        firstPaintMs[photograph] = timer.nsecsElapsed() / 1e6;
    }
    for (auto _ : state)
        PaintPage(*study->pages, panel);
    state.counters["first_paint_ms"] = firstPaintMs[photograph];
}

void BM_SitePageWithTwelveMegapixelPhoto(benchmark::State &state)
{
    Paint(state, true);
}
BENCHMARK(BM_SitePageWithTwelveMegapixelPhoto)->Apply(PerCall);

void BM_SitePageWithoutPhoto_Reference(benchmark::State &state)
{
    Paint(state, false);
}
BENCHMARK(BM_SitePageWithoutPhoto_Reference)->Apply(PerCall);

} // namespace
