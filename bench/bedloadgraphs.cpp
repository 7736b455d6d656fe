// The bedload graphs: FillSiteChart for a site of 100 pebbles (target 5 ms),
// rendering the Zingg diagram into an 800 x 600 image (target 16 ms, one 60 Hz
// frame) and FillSummary for 200 sites (target 30 ms). Each repetition is one
// call; the report gives the median and the 99th percentile. BM_Reference, a
// fixed amount of plain painting, is measured in the same run to compare
// machines.
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bench/PerCall.h"
#include "bench/PlainPainting.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

TQbSimSite PebbleSite(int pebbles, float km)
{
    TQbSimSite site;
    site.SetDistance(km);
    for (int i = 0; i < pebbles; ++i) {
        const float a = 40 + float(i % 37);
        site.AddZing({a, a * (0.3f + 0.007f * float(i % 100)), a * (0.1f + 0.005f * float(i % 120))});
    }
    return site;
}

struct Bench {
    QApplication &app = OffscreenApp(); // before any widget
    QWidget owner;
    SeriesStyles styles;
    std::vector<TQbSimSite> sites;
    std::unique_ptr<BedloadGraphs> graphs;

    Bench()
    {
        for (int i = 0; i < 200; ++i)
            sites.push_back(PebbleSite(30, 0.015f * float(i + 1)));
        BedloadGraphs::Host host;
        host.sites = [this] {
            std::vector<const TQbBaseSite *> list;
            for (const TQbSimSite &site : sites)
                list.push_back(&site);
            return list;
        };
        host.selectedSite = [] { return nullptr; };
        graphs = std::make_unique<BedloadGraphs>(BedloadPolicy::Gravelon(), styles, host, &owner);
        graphs->DrawZinggClassLines();
    }
};

void BM_FillSiteChart(benchmark::State &state)
{
    Bench bench;
    const TQbSimSite site = PebbleSite(100, 1);
    for (auto _ : state)
        bench.graphs->FillSiteChart(&site, ChartZingg);
}

void BM_RenderChart(benchmark::State &state)
{
    Bench bench;
    const TQbSimSite site = PebbleSite(100, 1);
    bench.graphs->FillSiteChart(&site, ChartZingg);
    bench.graphs->Chart->resize(800, 600);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        bench.graphs->Chart->render(&painter);
    }
}

void BM_FillSummary(benchmark::State &state)
{
    Bench bench;
    for (auto _ : state)
        bench.graphs->FillSummary();
}

void BM_Reference(benchmark::State &state)
{
    PaintPlainLines(state, 800, 600);
}

} // namespace

BENCHMARK(BM_FillSiteChart)->Apply(PerCall);
BENCHMARK(BM_RenderChart)->Apply(PerCall);
BENCHMARK(BM_FillSummary)->Apply(PerCall);
BENCHMARK(BM_Reference)->Apply(PerCall);
