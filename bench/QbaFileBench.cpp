// Siftwell's project file with a study of 1,000 sites (10 sieves, 20 pebbles,
// a grid reference and 1 KB of notes each, no photographs): reading and
// writing the bytes, target 5 ms or less each; the Open command end to end on
// an offscreen window (read, apply, the site list, the first site's grids and
// graph), target 250 ms or less; Save through a file renamed into place,
// target 50 ms or less. Copying the file's bytes is the reference measured in
// the same run.
#include "siftwell/QbMain.h"

#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/QbaProject.h"
#include "bench/FileCommandsBench.h"
#include "bench/PerCall.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QbaProject LargeQbaStudy()
{
    QbaProject project;
    project.DefSieves = StartupSieves();
    for (TDefSieveRec &sieve : project.DefSieves)
        sieve.EmptyWeight = 250;
    for (uint8_t kind : {StyleKindBars, StyleKindLine, StyleKindPoints}) {
        TGraphStyleRec style;
        style.Kind = kind;
        project.Styles.push_back(style);
    }
    project.Sites.resize(1000);
    for (size_t i = 0; i < project.Sites.size(); ++i) {
        TQbSite &site = project.Sites[i];
        site.InitSieves(project.DefSieves);
        for (int s = 0; s < site.SieveCount(); ++s)
            site.SetFullWeight(s, 250.0f + float((i + size_t(s)) % 40));
        for (int p = 0; p < 20; ++p)
            site.AddZing({60.0f + float(p), 40.0f, 10.0f + float(p % 7)});
        site.FDistance = float(i) * 0.05f;
        site.FGridRef = QByteArray("NY") + QByteArray::number(qulonglong(100000 + i));
        site.FNotes = QByteArray(1024, 'n');
    }
    return project;
}

const QByteArray &LargeQbaBytes()
{
    static const QByteArray bytes = writeQbaProject(LargeQbaStudy());
    return bytes;
}

void CopyFileBytes(benchmark::State &state)
{
    const QByteArray &bytes = LargeQbaBytes();
    for (auto _ : state) {
        QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["bytes"] = double(bytes.size());
}

void ReadQbaProject(benchmark::State &state)
{
    const QByteArray &bytes = LargeQbaBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readQbaProject(bytes, QStringLiteral("large.qba")));
    state.counters["target_ms"] = 5;
}

void WriteQbaProject(benchmark::State &state)
{
    const QbaProject project = readQbaProject(LargeQbaBytes(), QStringLiteral("large.qba"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeQbaProject(project));
    state.counters["target_ms"] = 5;
}

// A window of its own with the large study in a file of its own.
struct OpenedWindow {
    OpenedWindow()
    {
        OffscreenApp();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(LargeQbaBytes());
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
        window = std::make_unique<TQbMainFrm>();
        window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        window->resize(1024, 768);
        window->FormCreate({QStringLiteral("siftwell")});
    }
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("large.qba"));
    std::unique_ptr<TQbMainFrm> window;
};

BENCHMARK(CopyFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadQbaProject)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteQbaProject)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenLargeStudy, OpenedWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_TEMPLATE(SaveLargeStudy, OpenedWindow)->Unit(benchmark::kMillisecond);

} // namespace
