// Gaugeline's Open and Save commands on an offscreen main window with a study
// of 30 sites, each with a 1600 x 1200 JPEG photograph of about 300 KB. Open
// runs end to end: read with the photograph checks, apply, the site list, the
// first site, the graph and the statistics; target 600 ms or less. Save
// writes through a file renamed into place; target 100 ms or less. The same
// sites without photographs are the reference.
#include "bench/GuiBenchmarkMain.h"
#include "gaugeline/DataMain.h"
#include "tests/gaugeline/GaugelineTestWindow.h"

#include "bench/LargeEwStudy.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "rivermodel/GnProject.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int SiteCount = 30;

// A field photograph's worth of detail: gradients with a fine texture, so the
// JPEG comes out near 300 KB.
QByteArray FieldPhotoJpeg(int seed)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = ((x * 7 + y * 13 + seed) * 2654435761u >> 27) & 15;
            line[x] = qRgb((x / 8 + grain) & 255, (y / 6 + grain + seed) & 255, ((x + y) / 12 + grain) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

QString WriteStudy(const QTemporaryDir &dir, const QString &name, bool photographs)
{
    GnProject project;
    int i = 0;
    for (const TRiverSite &flowSite : LargeEwStudy(SiteCount).Sites) {
        TExRiverSite site;
        static_cast<TRiverSite &>(site).Assign(&flowSite);
        site.GridRef = "SD 1234 5678";
        if (photographs) {
            const SitePhoto photo = SitePhoto::fromBytes(FieldPhotoJpeg(i++));
            site.SetPicture(&photo);
        }
        project.Sites.push_back(std::move(site));
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(writeGnProject(project));
    return path;
}

struct OpenedWindow {
    explicit OpenedWindow(bool photographs)
        : path(WriteStudy(dir, photographs ? QStringLiteral("photos.gn") : QStringLiteral("plain.gn"), photographs))
    {}
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TDataMainFrm> window = startWindow();
};

void OpenStudy(benchmark::State &state, bool photographs)
{
    OpenedWindow w(photographs);
    for (auto _ : state)
        w.window->OpenProject(w.path);
    if (w.window->siteCount() != SiteCount || !w.prompter.asked().empty())
        state.SkipWithError("the study did not open");
    state.counters["file_bytes"] = double(QFile(w.path).size());
    if (photographs)
        state.counters["target_ms"] = 600;
}

void SaveStudy(benchmark::State &state, bool photographs)
{
    OpenedWindow w(photographs);
    w.window->OpenProject(w.path);
    for (auto _ : state)
        if (!w.window->Save1Click())
            state.SkipWithError("the study was not saved");
    if (photographs)
        state.counters["target_ms"] = 100;
}

void OpenPhotoStudy(benchmark::State &state)
{
    OpenStudy(state, true);
}
void OpenSameStudyWithoutPhotosReference(benchmark::State &state)
{
    OpenStudy(state, false);
}
void SavePhotoStudy(benchmark::State &state)
{
    SaveStudy(state, true);
}
void SaveSameStudyWithoutPhotosReference(benchmark::State &state)
{
    SaveStudy(state, false);
}

BENCHMARK(OpenPhotoStudy)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OpenSameStudyWithoutPhotosReference)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SavePhotoStudy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SaveSameStudyWithoutPhotosReference)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

TIDEMARK_GUI_BENCHMARK_MAIN()
