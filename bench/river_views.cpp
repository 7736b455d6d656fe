// Drawing the river picture, as the float run and the mouse do: each redraw
// must stay well inside the 2 ms of a float-run step. Targets, large layout:
// median Redraw at most 1.5 ms for each view (plan; cross-section at zoom 1
// with verticals; cross-section at zoom 10 with the grid; longitudinal), and
// the tape magnifier at most 1 ms. Reported with the median and the 99th
// percentile of the repetitions.
#include "platform/PictureSurface.h"
#include "rivermodel/Streamcalc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void startGui()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static const auto app = std::make_unique<QGuiApplication>(argc, argv);
}

// The site that the look-at pictures show: seed 1000, track 250, large layout.
std::unique_ptr<TRiver> sampleRiver(PictureSurface &surface)
{
    startGui();
    auto river = std::make_unique<TRiver>(surface, true);
    river->SetSeed(1000);
    river->SetSitePosition(250);
    return river;
}

using Setting = void (*)(TRiver &);

// A redraw of the sample site after a view setting, as every setter does it.
void BM_Redraw(benchmark::State &state, Setting setting)
{
    PictureSurface surface;
    const auto river = sampleRiver(surface);
    setting(*river);
    for (auto _ : state)
        river->Redraw();
}

void plan(TRiver &river)
{
    river.SetFloatPosition(200);
}

void sectionZoom1Verticals(TRiver &river)
{
    river.SetView(1);
    river.SetDisplayMode(2);
}

void sectionZoom10Grid(TRiver &river)
{
    river.SetView(1);
    river.SetZoom(10);
    river.SetDisplayMode(1);
}

void longitudinal(TRiver &river)
{
    river.SetView(2);
}

void BM_DrawScaleMagnifier(benchmark::State &state)
{
    PictureSurface surface;
    const auto river = sampleRiver(surface);
    river->MarkerPos[0] = 2.34f;
    river->Redraw();
    for (auto _ : state)
        river->DrawScaleMagnifier(2);
}

double percentile99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>((sorted.size() - 1) * 99 / 100)];
}

// Each repetition times a short run of calls; the median and 99th percentile
// are taken over many repetitions.
#define RIVER_BENCHMARK(registration)                                                                                  \
    registration->Unit(benchmark::kMillisecond)                                                                        \
        ->Iterations(20)                                                                                               \
        ->Repetitions(100)                                                                                             \
        ->ReportAggregatesOnly(true)                                                                                   \
        ->ComputeStatistics("p99", percentile99)

RIVER_BENCHMARK(BENCHMARK_CAPTURE(BM_Redraw, plan, plan));
RIVER_BENCHMARK(BENCHMARK_CAPTURE(BM_Redraw, section_zoom1_verticals, sectionZoom1Verticals));
RIVER_BENCHMARK(BENCHMARK_CAPTURE(BM_Redraw, section_zoom10_grid, sectionZoom10Grid));
RIVER_BENCHMARK(BENCHMARK_CAPTURE(BM_Redraw, longitudinal, longitudinal));
RIVER_BENCHMARK(BENCHMARK(BM_DrawScaleMagnifier));

} // namespace
