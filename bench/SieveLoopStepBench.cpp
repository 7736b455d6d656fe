// One step of Gravelon's sieve loops as the sieve page runs it: the setter,
// the full paint, the picture put on the shown view at once, and the pending
// events handled. The loops give each step a 5 ms slot, so the target is a
// median of at most 3 ms per step at the large layout. Run it under an X
// server (xvfb-run), where the picture really goes to a window; without one
// it falls back to the offscreen platform.
#include "Gravelon/PacedLoop.h"
#include "bedloadmodel/SivSim.h"
#include "common/media/PictureHost.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double TargetMs = 3.0;

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_SieveLoopStepBench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The large layout's view, shown, with the simulation drawing on it.
struct ShownView {
    PictureHost host;
    std::unique_ptr<TSivSim> sim;
    PacedLoop loop;
    ShownView()
    {
        host.setRepaintAtOnce(true);
        host.setFixedSize(520, 500);
        sim = std::make_unique<TSivSim>(host.surface(), 520, 500, 1.5f);
        sim->SetDistance(5);
        sim->SetState(TSivSim::StateDistributed);
        sim->Paint();
        host.show();
        while (!host.windowHandle() || !host.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        loop.slot = PacedLoop::Clock::duration::zero(); // time the work, not the wait
    }
};

void ShakeLoopStep(benchmark::State &state)
{
    EnsureApplication();
    ShownView view;
    int step = 0;
    for (auto _ : state) {
        view.loop.run(1, [&view, &step](int) { view.sim->SetShakeOffset(step++ % 2 == 0 ? 1 : -1); });
    }
    state.counters["target_ms"] = TargetMs;
}

void DropLoopStep(benchmark::State &state)
{
    EnsureApplication();
    ShownView view;
    view.sim->SetState(TSivSim::StateFalling);
    int y = 1;
    for (auto _ : state) {
        view.loop.run(1, [&view, &y](int) { view.sim->SetSampleHeight(y); });
        y = y % 260 + 1;
    }
    state.counters["target_ms"] = TargetMs;
}

BENCHMARK(ShakeLoopStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DropLoopStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
