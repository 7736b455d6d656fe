// Eddyworks' Open and Save commands on an offscreen main window with a study
// of 1,000 sites (11 points and 5 times each). Open runs end to end: read,
// apply, the site list, the first site, the graph and the statistics; target
// 250 ms or less. Save writes through a file renamed into place; target 50 ms
// or less.
#include "bench/GuiBenchmarkMain.h"
#include "eddyworks/GeogMain.h"

#include "bench/FileCommandsBench.h"
#include "bench/LargeEwStudy.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TGMainFrm> StartWindow()
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
    auto window = std::make_unique<TGMainFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->resize(1280, 960);
    window->FormCreate({QStringLiteral("eddyworks")});
    return window;
}

QString WriteLargeStudy(const QTemporaryDir &dir)
{
    const EwProject project = LargeEwStudy();
    const QString path = dir.filePath(QStringLiteral("large.ew"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(writeEwProject(project));
    return path;
}

// A window on its own with the large study written to a file of its own.
struct OpenedWindow {
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    QString path = WriteLargeStudy(dir);
    std::unique_ptr<TGMainFrm> window = StartWindow();
};

BENCHMARK_TEMPLATE(OpenLargeStudy, OpenedWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_TEMPLATE(SaveLargeStudy, OpenedWindow)->Unit(benchmark::kMillisecond);

} // namespace

TIDEMARK_GUI_BENCHMARK_MAIN()
