// How Eddyworks' work on a study grows with its number of sites: 10, 100,
// 1,000 and 10,000 sites (11 points and 5 times each). Each stage is printed
// beside a reference measured in the same run:
//   Rank: the statistics' ranking of one quantity; reference std::sort of the
//     same values.
//   Read: reading the file and parsing it; reference reading the same bytes.
//   Write: serialising the study and writing it through a file renamed into
//     place with a sync; reference writing and syncing the same bytes.
//   Open, Save, DrawGraph: the commands on an offscreen main window.
// The report gives the median of the repetitions of each stage, measured with
// the freed heap kept by the process (see KeepFreedHeap).
#include "bench/GuiBenchmarkMain.h"
#include "eddyworks/GeogMain.h"

#include "bench/LargeEwStudy.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "rivermodel/SiteList.h"
#include "rivermodel/SpearmanRank.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// glibc gives freed heap back to the system once its free top passes a
// threshold that moves with the block sizes seen so far. Whether a stage's
// iterations reuse their memory or fault every page of it in afresh then
// depends on the study size and on what ran before (here a fault costs about
// 10 us, forty times the parse of a 1,000-site study), so the same build gave
// either figure from run to run. Keeping freed memory measures every stage
// and its reference alike in the steady state of a program that opens and
// saves studies again and again.
[[maybe_unused]] const bool KeepFreedHeap = [] {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    return true;
}();

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One file per study size, written once.
QString StudyFile(int sites)
{
    static std::map<int, QString> files;
    const auto found = files.find(sites);
    if (found != files.end())
        return found->second;
    const QString path = Folder().filePath(QStringLiteral("study%1.ew").arg(sites));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(writeEwProject(LargeEwStudy(sites)));
    return files[sites] = path;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAndSync(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return ::fsync(file.handle()) == 0;
}

std::vector<float> Widths(int sites)
{
    std::vector<float> values;
    for (const TRiverSite &site : LargeEwStudy(sites).Sites)
        values.push_back(site.Width);
    return values;
}

// The same widths in several orders, ranked in turn. Ranking one list over
// and over lets the processor learn its branches, which flatters small lists
// (1,000 values then sorted in a tenth of the time fresh data takes) and so
// hides how the cost grows; a class's data is new at every ranking.
std::vector<std::vector<float>> WidthsInOrders(int sites)
{
    std::vector<std::vector<float>> orders(32, Widths(sites));
    std::mt19937 shuffle(20261214);
    for (std::vector<float> &order : orders)
        std::shuffle(order.begin(), order.end(), shuffle);
    return orders;
}

void Rank(benchmark::State &state)
{
    const std::vector<std::vector<float>> orders = WidthsInOrders(int(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RankSiteValues(orders[next++ % orders.size()]));
}

void RankReferenceSort(benchmark::State &state)
{
    const std::vector<std::vector<float>> orders = WidthsInOrders(int(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        std::vector<float> sorted = orders[next++ % orders.size()];
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}

void Read(benchmark::State &state)
{
    const QString path = StudyFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEwProject(ReadFile(path), path));
}

void ReadReferenceRaw(benchmark::State &state)
{
    const QString path = StudyFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(path));
}

SiteList SitesOf(const EwProject &project)
{
    SiteList sites;
    for (const TRiverSite &site : project.Sites)
        sites.append(QString(), std::make_unique<TRiverSite>(site));
    return sites;
}

void Write(benchmark::State &state)
{
    const EwProject project = LargeEwStudy(int(state.range(0)));
    const SiteList sites = SitesOf(project);
    const QString path = Folder().filePath(QStringLiteral("write.ew"));
    for (auto _ : state) {
        const QByteArray bytes = writeEwProject(project.Header, sites);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("the file was not written");
    }
}

void WriteReferenceRaw(benchmark::State &state)
{
    const QByteArray bytes = ReadFile(StudyFile(int(state.range(0))));
    const QString path = Folder().filePath(QStringLiteral("raw.ew"));
    for (auto _ : state)
        if (!WriteAndSync(path, bytes))
            state.SkipWithError("the file was not written");
}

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

// A window of its own with messages answered instead of shown.
struct BenchWindow {
    ScriptedPrompter prompter;
    std::unique_ptr<TGMainFrm> window = StartWindow();
};

void Open(benchmark::State &state)
{
    const int sites = int(state.range(0));
    const QString path = StudyFile(sites);
    BenchWindow w;
    for (auto _ : state)
        w.window->OpenProject(path);
    if (w.window->siteCount() != sites || !w.prompter.asked().empty())
        state.SkipWithError("the study did not open");
}

void Save(benchmark::State &state)
{
    BenchWindow w;
    w.window->OpenProject(StudyFile(int(state.range(0))));
    for (auto _ : state)
        if (!w.window->Save1Click())
            state.SkipWithError("the study was not saved");
}

void DrawGraph(benchmark::State &state)
{
    BenchWindow w;
    w.window->OpenProject(StudyFile(int(state.range(0))));
    for (auto _ : state)
        w.window->DrawGraph();
}

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
    for (int sites : {10, 100, 1000, 10000})
        benchmark->Arg(sites);
}

} // namespace

BENCHMARK(Rank)->Apply(Sizes);
BENCHMARK(RankReferenceSort)->Apply(Sizes);
BENCHMARK(Read)->Apply(Sizes);
BENCHMARK(ReadReferenceRaw)->Apply(Sizes);
BENCHMARK(Write)->Apply(Sizes);
BENCHMARK(WriteReferenceRaw)->Apply(Sizes);
BENCHMARK(Open)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(DrawGraph)->Apply(Sizes);

TIDEMARK_GUI_BENCHMARK_MAIN()
