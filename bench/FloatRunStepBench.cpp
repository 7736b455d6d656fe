// One step of Eddyworks' float run as the window runs it, without the pause:
// the float moves one whole pixel, the large plan view (520 x 420) is drawn
// again into the picture, and the picture host paints it. A step is followed
// by a 20 ms pause, so the target is a median of at most 2 ms, a tenth of
// that. Prints the median and the 99th percentile of single steps.
#include "common/media/PictureHost.h"
#include "eddyworks/FloatRun.h"
#include "rivermodel/Streamcalc.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr double TargetMedianMs = 2.0;

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_FloatRunStepBench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void FloatRunStep(benchmark::State &state)
{
    EnsureApplication();
    PictureHost host;
    host.setRepaintAtOnce(true);
    TRiver river(host.surface(), true);
    host.setFixedSize(river.ViewWidth, river.ViewHeight);
    river.SetSitePosition(250);
    river.Redraw();
    host.show();
    while (!host.windowHandle() || !host.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::AllEvents, 10);

    FloatRun run;
    run.begin(10, 500, 1.0f); // one whole pixel per step, so every step redraws
    std::vector<double> stepsMs;
    for (auto _ : state) {
        if (!run.goesOn())
            run.begin(10, 500, 1.0f);
        const auto start = std::chrono::steady_clock::now();
        run.step();
        river.SetFloatPosition(run.x());
        const auto end = std::chrono::steady_clock::now();
        stepsMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = percentile(stepsMs, 0.5);
    state.counters["p99_ms"] = percentile(stepsMs, 0.99);
    state.counters["target_median_ms"] = TargetMedianMs;
}

BENCHMARK(FloatRunStep)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
