// The bedload print preview: drawing the sieve page of the 5 km stack (two
// graphs and eleven rows) and the first summary page of 200 sites into a
// 700 x 990 panel, as the preview paints them (target 33 ms each). Each
// repetition is one call; the report gives the median and the 99th
// percentile. BM_Reference, a fixed amount of plain painting, is measured in
// the same run to compare machines.
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "bench/PerCall.h"
#include "bench/PreviewPaint.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

const float Weights5km[] = {480.00f, 476.53f, 557.32f, 893.00f, 787.31f, 505.20f,
                            365.62f, 310.65f, 297.59f, 287.50f, 268.50f};

TQbSimSite Stack()
{
    TQbSimSite site;
    site.SetDistance(5);
    site.InitSieves(-5, 5);
    for (int i = 0; i < 11; ++i)
        site.SetFullWeight(i, Weights5km[i]);
    return site;
}

TQbSimSite Pebbles(float km)
{
    TQbSimSite site;
    site.SetDistance(km);
    for (int i = 0; i < 30; ++i) {
        const float a = 40 + float(i % 37);
        site.AddZing({a, a * (0.3f + 0.02f * float(i)), a * (0.1f + 0.01f * float(i))});
    }
    return site;
}

void DrawPages(benchmark::State &state, const std::vector<TQbSimSite> &sites, int kind)
{
    OffscreenApp();
    SeriesStyles styles;
    std::vector<const TQbBaseSite *> list;
    for (const TQbSimSite &site : sites)
        list.push_back(&site);
    TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles, list, 0, kind);
    preview.UseMetrics(A4At600);
    PaintPreviewPage(state, preview);
}

void BM_SievePage(benchmark::State &state)
{
    DrawPages(state, {Stack()}, 0);
}

void BM_SummaryPage200Sites(benchmark::State &state)
{
    std::vector<TQbSimSite> sites;
    for (int i = 0; i < 200; ++i)
        sites.push_back(Pebbles(0.014f * float(i + 1)));
    DrawPages(state, sites, 1);
}

void BM_Reference(benchmark::State &state)
{
    PaintReference(state);
}

} // namespace

BENCHMARK(BM_SievePage)->Apply(PerCall);
BENCHMARK(BM_SummaryPage200Sites)->Apply(PerCall);
BENCHMARK(BM_Reference)->Apply(PerCall);
