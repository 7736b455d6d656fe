// The video window from the click to what the user sees: the window on the
// screen (target: within 0.5 s), then the clip's first frame. Each measurement runs in a process of
// its own, because the first window of a run is the one that waits for the
// media backend. The reference is a bare QMediaPlayer drawing the same clip
// into a QVideoWidget, timed from its creation to its first frame.
//
// Run it on an X server (xvfb-run, or DISPLAY set), where the window manager
// maps the window; the clip is Eddyworks' "Float.ogv" from the built program
// folder, or the file named by TIDEMARK_VIDEO_CLIP.
#include "common/media/ClipPlayer.h"
#include "common/media/Video.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int GiveUpMs = 15000;
const char *ChildFlag = "--video-child";

QString clipFile()
{
    const QString chosen = qEnvironmentVariable("TIDEMARK_VIDEO_CLIP");
    return chosen.isEmpty() ? QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks/Video/Float.ogv") : chosen;
}

// The child: prints "shown_ms frame_ms" (-1 for what never came).
int runChild(int argc, char **argv, const QString &what)
{
    QApplication app(argc, argv);
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    QElapsedTimer clock;
    double shownMs = -1;
    double frameMs = -1;
    const auto firstFrame = [&] {
        if (frameMs < 0)
            frameMs = double(clock.nsecsElapsed()) / 1e6;
        app.quit();
    };
    QTimer::singleShot(GiveUpMs, &app, &QApplication::quit);
    std::unique_ptr<TVideoFrm> form;
    bool watching = false;
    std::unique_ptr<QMediaPlayer> bare;
    std::unique_ptr<QVideoWidget> bareVideo;
    QTimer::singleShot(200, &app, [&] {
        clock.start();
        if (what == QLatin1String("window")) {
            form = TVideoFrm::CreateForClip(&owner, clipFile());
            // The player comes with the window's first showing.
            QObject::connect(form->VidPanel, &QStackedWidget::currentChanged, &app, [&](int) {
                auto *video = form->VidPanel->findChild<QVideoWidget *>();
                if (video && !watching) {
                    watching = true;
                    QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, &app, firstFrame);
                }
            });
            form->show();
            // Shown: mapped by the window system and ready to paint.
            auto *watch = new QTimer(&app);
            QObject::connect(watch, &QTimer::timeout, &app, [&, watch] {
                if (form->windowHandle() && form->windowHandle()->isExposed()) {
                    shownMs = double(clock.nsecsElapsed()) / 1e6;
                    watch->stop();
                }
            });
            watch->start(1);
        } else {
            bareVideo = std::make_unique<QVideoWidget>();
            bareVideo->resize(320, 240);
            bareVideo->show();
            shownMs = double(clock.nsecsElapsed()) / 1e6;
            bare = std::make_unique<QMediaPlayer>();
            bare->setVideoOutput(bareVideo.get());
            QObject::connect(bareVideo->videoSink(), &QVideoSink::videoFrameChanged, &app, firstFrame);
            bare->setSource(QUrl::fromLocalFile(clipFile()));
            bare->play();
        }
    });
    app.exec();
    std::printf("%.3f %.3f\n", shownMs, frameMs);
    return 0;
}

// One child's two times, or an error.
bool measure(const char *what, double &shownMs, double &frameMs, QString &error)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag), QString::fromLatin1(what)});
    if (!child.waitForFinished(GiveUpMs + 10000)) {
        error = QStringLiteral("the child did not end");
        child.kill();
        child.waitForFinished();
        return false;
    }
    const QStringList times = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (times.size() != 2) {
        error = QStringLiteral("the child printed no times");
        return false;
    }
    shownMs = times[0].toDouble();
    frameMs = times[1].toDouble();
    return true;
}

void firstFrame(benchmark::State &state, const char *what, bool untilShown)
{
    if (!QFileInfo::exists(clipFile())) {
        state.SkipWithError("the clip is missing");
        return;
    }
    for (auto _ : state) {
        double shownMs = -1;
        double frameMs = -1;
        QString error;
        if (!measure(what, shownMs, frameMs, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        const double ms = untilShown ? shownMs : frameMs;
        if (ms < 0) {
            state.SkipWithError(untilShown ? "the window never showed" : "no frame came");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

void BM_VideoWindowShown(benchmark::State &state)
{
    firstFrame(state, "window", true);
}
void BM_VideoWindowFirstFrame(benchmark::State &state)
{
    firstFrame(state, "window", false);
}
void BM_BarePlayerFirstFrame(benchmark::State &state)
{
    firstFrame(state, "bare", false);
}

void perProcess(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_VideoWindowShown)->Apply(perProcess);
BENCHMARK(BM_VideoWindowFirstFrame)->Apply(perProcess);
BENCHMARK(BM_BarePlayerFirstFrame)->Apply(perProcess);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
