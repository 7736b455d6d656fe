// An Eddyworks "Data for all sites" page painted into a 700 x 990 preview
// panel, as the print preview repaints it: two sites with their sections and
// tables, beside the page of a study without sites (outline and name only) as
// the reference. Target: a median of at most 16 ms.
#include "bench/PerCall.h"
#include "eddyworks/SiteDataPages.h"
#include "platform/WinCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

const QSize Paper(4960, 7016); // A4 at 600 pixels per inch
const QSize Panel(700, 990);

struct Study {
    SiteList sites;
    FlowPrintout out;

    explicit Study(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = 0.5f * float(i + 1);
            site->Width = 3.5f;
            site->MarkerDistance = 10;
            site->Times = {20, 21, 19};
            for (int p = 0; p <= 14; ++p)
                site->Points.push_back({0.25f * float(p), 0.9f * float(p * (14 - p)) / 49.0f});
            sites.append(QStringLiteral("Site %1").arg(i + 1), std::move(site));
        }
        out.Sites = &sites;
        out.Options = TCalcOptions::eddyworksDefaults();
        out.Metrics.PaperWidth = out.Metrics.W = Paper.width();
        out.Metrics.PaperHeight = out.Metrics.H = Paper.height();
        out.Metrics.PpiX = out.Metrics.PpiY = 600;
        out.UserName = QStringLiteral("jsmith");
    }
};

void Paint(benchmark::State &state, int sites)
{
    OffscreenApp();
    const Study study(sites);
    QImage panel(Panel, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.fill(Qt::white);
        QPainter painter(&panel);
        painter.scale(qreal(Panel.width()) / Paper.width(), qreal(Panel.height()) / Paper.height());
        PainterCanvas canvas(painter, 600, 600, TextMeasure::Font);
        DrawAllSitesPage(canvas, study.out, WinRect(0, 0, Paper.width(), Paper.height()), false, 1);
    }
}

void BM_AllSitesPageWithTwoSites(benchmark::State &state)
{
    Paint(state, 2);
}
BENCHMARK(BM_AllSitesPageWithTwoSites)->Apply(PerCall);

void BM_PageWithoutSites_Reference(benchmark::State &state)
{
    Paint(state, 0);
}
BENCHMARK(BM_PageWithoutSites_Reference)->Apply(PerCall);

} // namespace
