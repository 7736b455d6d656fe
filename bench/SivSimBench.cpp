// One step of Gravelon's shake (a new shake offset) and of the sample drop (the
// sample one pixel lower): each is a full paint presented on the surface. A
// 60 Hz frame lasts 16.7 ms and the shake runs 501 steps; the target is a
// median of at most 2 ms per step at the large layout.
#include "bedloadmodel/SivSim.h"
#include "platform/PictureSurface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr double TargetMs = 2.0;

// Fonts need a GUI application; the benchmark draws off screen.
void EnsureApplication()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_SivSimBench";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

struct Setup {
    PictureSurface surface;
    TSivSim sim;
    explicit Setup(float scale) : sim(surface, scale > 1 ? 520 : 412, scale > 1 ? 500 : 328, scale)
    {
        sim.SetDistance(5);
        sim.SetState(TSivSim::StateDistributed);
    }
};

float ScaleOf(const benchmark::State &state)
{
    return state.range(0) == 15 ? 1.5f : 1.0f;
}

void ShakeStep(benchmark::State &state)
{
    EnsureApplication();
    Setup setup(ScaleOf(state));
    int offset = 0;
    for (auto _ : state)
        setup.sim.SetShakeOffset(offset++ % 2 == 0 ? 4 : -4);
    state.counters["target_ms"] = TargetMs;
}

void DropStep(benchmark::State &state)
{
    EnsureApplication();
    Setup setup(ScaleOf(state));
    setup.sim.SetState(TSivSim::StateFalling);
    int y = 1;
    for (auto _ : state) {
        setup.sim.SetSampleHeight(y);
        y = y % 400 + 1;
    }
    state.counters["target_ms"] = TargetMs;
}

// Argument 10 is the small layout (scale 1.0), 15 the large one (1.5).
BENCHMARK(ShakeStep)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DropStep)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
