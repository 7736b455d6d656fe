// Gravelon's Add and Shake as a pupil runs them: the whole main window at the
// large layout on an X server, the 3-D pebble view made, 5 km downstream,
// each loop timed from the button to its end. Designed pace: 5 ms a step,
// about 1.3 s for Add and 2.5 s for Shake; the targets are at most 1.5 s and
// 3 s. The reference in the same run is the same window with its 3-D view
// freed, which shows what the OpenGL view costs the loops. Run it under
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_GravelonSieveRunBench
#include "Gravelon/BedLoad.h"
#include "Gravelon/PebbleView.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QSlider>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FiveKmLarge = 250;

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "bench_GravelonSieveRunBench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

std::unique_ptr<TGravelonFrm> ShownWindow(bool withGlView)
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto window = std::make_unique<TGravelonFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->FormCreate({QStringLiteral("gravelon")});
    window->show();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The 3-D view is made just after the window is shown.
    while (Clock::now() < deadline && window->PebbleView->ViewArea->findChildren<QWidget *>().isEmpty())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!withGlView)
        window->PebbleView->FreeViewer();
    window->RiverHsb->setValue(FiveKmLarge);
    QApplication::processEvents();
    return window;
}

double SecondsOf(const std::function<void()> &run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void AddLoop(benchmark::State &state, bool withGlView)
{
    EnsureApplication();
    const auto window = ShownWindow(withGlView);
    for (auto _ : state) {
        state.SetIterationTime(SecondsOf([&] { window->AddBtnClick(); }));
        window->EmptyBtnClick();
    }
    state.counters["target_s"] = 1.5;
}

void ShakeLoop(benchmark::State &state, bool withGlView)
{
    EnsureApplication();
    const auto window = ShownWindow(withGlView);
    for (auto _ : state) {
        window->AddBtnClick();
        state.SetIterationTime(SecondsOf([&] { window->ShakeBtnClick(); }));
        window->EmptyBtnClick();
    }
    state.counters["target_s"] = 3.0;
}

BENCHMARK_CAPTURE(AddLoop, WithGlView, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddLoop, Reference_NoGlView, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShakeLoop, WithGlView, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShakeLoop, Reference_NoGlView, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
