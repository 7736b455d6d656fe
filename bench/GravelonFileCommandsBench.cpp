// Gravelon's Open and Save commands on an offscreen main window with the
// 1,000-site study of LargeQbsStudy.h. Open runs end to end: the whole read,
// the styles and sites applied, the site list, the first site and the
// summary; target 250 ms or less. Save writes through a file renamed into
// place; target 50 ms or less. The references read and write the same bytes
// as a plain file.
#include "Gravelon/BedLoad.h"
#include "bench/GuiBenchmarkMain.h"
#include "bench/LargeQbsStudy.h"

#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int SiteCount = 1000;

struct OpenedWindow {
    OpenedWindow()
    {
        SetScreenWidthSource([] { return 1024; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
        window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        window->FormCreate({QStringLiteral("gravelon")});
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(writeQbsProject(LargeQbsStudy(SiteCount), SeriesStyles().TakeRecords(BedloadProgram::Gravelon)));
    }
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("large.qbs"));
    std::unique_ptr<TGravelonFrm> window = std::make_unique<TGravelonFrm>();
};

void OpenLargeStudy(benchmark::State &state)
{
    OpenedWindow w;
    for (auto _ : state)
        w.window->OpenProject(w.path);
    if (w.window->Study.Sites.count() != SiteCount || !w.prompter.asked().empty())
        state.SkipWithError("the study did not open");
    state.counters["target_ms"] = 250;
}

void SaveLargeStudy(benchmark::State &state)
{
    OpenedWindow w;
    w.window->OpenProject(w.path);
    for (auto _ : state)
        if (!w.window->Save1Click())
            state.SkipWithError("the study was not saved");
    state.counters["target_ms"] = 50;
}

void ReadSameFileReference(benchmark::State &state)
{
    OpenedWindow w;
    for (auto _ : state) {
        QFile file(w.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("the file did not open");
        benchmark::DoNotOptimize(file.readAll());
    }
}

void SaveSameBytesReference(benchmark::State &state)
{
    OpenedWindow w;
    w.window->OpenProject(w.path);
    const QByteArray bytes = w.window->Study.projectBytes();
    for (auto _ : state) {
        QSaveFile file(w.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("the bytes were not saved");
    }
}

BENCHMARK(OpenLargeStudy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ReadSameFileReference)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(SaveLargeStudy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(SaveSameBytesReference)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

TIDEMARK_GUI_BENCHMARK_MAIN()
