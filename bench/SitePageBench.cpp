// A Gaugeline site page painted into a 700 x 990 preview panel, as the print
// preview paints it: with a 12-megapixel JPEG photograph, beside the same
// page without a photograph as the reference.
// - The first paint of a fresh preview, timed until the photograph shows
//   (the page is painted at once with the photograph's place marked, and
//   again when the photograph, made off the interface thread, is ready).
//   Target: a median of at most 500 ms; the counter placeholder_ms is the
//   paint that shows the page at once.
// - Repaints after that. Target: a median of at most 33 ms.
#include "bench/PerCall.h"
#include "bench/PreviewPaint.h"
#include "bench/TwelveMegapixelPhoto.h"
#include "gaugeline/SitePages.h"
#include "platform/WinCanvas.h"
#include "rivermodel/ExRiverSite.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

constexpr int Ppi = 600;
const QSize Paper(4960, 7016); // A4 at 600 pixels per inch
const WinRect Printable(420, 420, 4540, 6596);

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
        pages = std::make_unique<SitePages>(sites, TCalcOptions::gaugelineDefaults());
    }
};

void PaintPage(SitePages &pages, QImage &panel)
{
    panel.fill(Qt::white);
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(qreal(panel.width()) / Paper.width(), qreal(panel.height()) / Paper.height());
    PainterCanvas canvas(painter, Ppi, Ppi, TextMeasure::Font);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, Printable);
}

void PaintStudy(Study &study, QImage &panel)
{
    PaintPage(*study.pages, panel);
}

void FirstPaintOfStudy(benchmark::State &state, bool photograph)
{
    const SiteList &sites = StudyWith<Study>(photograph).sites;
    FirstPaintUntilPhotograph<SitePages>(
        state,
        [&sites] {
            auto pages = std::make_unique<SitePages>(sites, TCalcOptions::gaugelineDefaults());
            pages->PhotosInBackground = true;
            return pages;
        },
        PaintPage, [](const SitePages &pages) { return pages.PhotosPending(); });
}

void BM_SitePageFirstPaintWithTwelveMegapixelPhoto(benchmark::State &state)
{
    FirstPaintOfStudy(state, true);
}
BENCHMARK(BM_SitePageFirstPaintWithTwelveMegapixelPhoto)->Apply(FirstPaints);

void BM_SitePageFirstPaintWithoutPhoto_Reference(benchmark::State &state)
{
    FirstPaintOfStudy(state, false);
}
BENCHMARK(BM_SitePageFirstPaintWithoutPhoto_Reference)->Apply(FirstPaints);

void BM_SitePageWithTwelveMegapixelPhoto(benchmark::State &state)
{
    PhotoPageRepaints<Study>(state, true, PaintStudy);
}
BENCHMARK(BM_SitePageWithTwelveMegapixelPhoto)->Apply(PerCall);

void BM_SitePageWithoutPhoto_Reference(benchmark::State &state)
{
    PhotoPageRepaints<Study>(state, false, PaintStudy);
}
BENCHMARK(BM_SitePageWithoutPhoto_Reference)->Apply(PerCall);

} // namespace
