// Gravelon's pebble view: one frame at the large layout's viewer size (540 x
// 450, four samples) of the model with the most triangles, textured, with both
// jaws, the beam and both lights, while the camera orbits 1 degree a frame;
// glFinish waits for the frame. Target: median at most 16 ms and 95th
// percentile at most 33 ms, so that dragging stays smooth. Also loading one
// model through the importer: median at most 20 ms; and the scene's start-up
// with its models read ahead against reading them itself. Run under xvfb-run.
#include "Gravelon/PebbleScene.h"
#include "bedloadmodel/RockDraw.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/scene3d/SceneRenderer.h"
#include "platform/scene3d/widgets/SceneViewer.h"
#include "tools/pebbleart/lib/PebbleArt.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 450;

struct Content {
    QTemporaryDir folder;
    int largestModel = 0;

    Content()
    {
        WritePebbleArt(folder.path());
        ContentPaths::setProgramFolder(folder.path());
        int most = -1;
        for (int i = 0; i < kRockModelCount; ++i) {
            const int triangles = LoadSceneMesh(path(i)).triangleCount();
            if (triangles > most)
                most = triangles, largestModel = i;
        }
    }
    QString path(int model) const { return ContentPaths::findInProgram(RockModelFile(model)); }
};

Content &TheContent()
{
    static Content content;
    return content;
}

// A frame buffer of the view's format, drawn into off screen.
struct Frame {
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    TRockInfo currentRock;
    PebbleScene scene{currentRock};
    SceneRenderer renderer;
    bool ok = false;

    Frame()
    {
        context.setFormat(SceneSurfaceFormat());
        surface.setFormat(SceneSurfaceFormat());
        surface.create();
        if (!context.create() || !context.makeCurrent(&surface))
            return;
        QOpenGLFramebufferObjectFormat format;
        format.setSamples(4);
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, format);
        fbo->bind();

        const Content &content = TheContent();
        scene.StartUp(0);
        RockChoice choice;
        choice.model = content.largestModel;
        choice.size = 150;
        choice.factors = {0.9f, 0.7f, 0.5f};
        choice.texture = 4;
        TRockInfo rock = ShapeRock(choice, LoadSceneMesh(content.path(choice.model)).extents()).info;
        ok = scene.ShowStoredRock(rock);
        scene.SetRockTexture(4);
        scene.SetUpCamera();
    }
    ~Frame()
    {
        if (context.makeCurrent(&surface)) {
            renderer.release();
            fbo.reset();
            context.doneCurrent();
        }
    }
};

double Percentile95(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(0.95 * sorted.size()))];
}

// Made on first use, freed by main while the application and the context live.
std::unique_ptr<Frame> &TheFrame()
{
    static std::unique_ptr<Frame> frame;
    return frame;
}

void OrbitingFrame(benchmark::State &state)
{
    if (!TheFrame())
        TheFrame() = std::make_unique<Frame>();
    Frame &frame = *TheFrame();
    if (!frame.ok) {
        state.SkipWithError("no OpenGL context (run under xvfb-run)");
        return;
    }
    frame.context.makeCurrent(&frame.surface);
    for (auto _ : state) {
        frame.scene.Orbit(0, 1);
        frame.renderer.render(frame.scene.GLScene, *frame.scene.GLCamera, frame.scene.MatLib, kWidth, kHeight,
                              93.8736f);
        glFinish();
    }
}
BENCHMARK(OrbitingFrame)
    ->Iterations(1)
    ->Repetitions(200)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

void LoadModel(benchmark::State &state)
{
    const Content &content = TheContent();
    const QString path = content.path(content.largestModel);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSceneMesh(path));
}
BENCHMARK(LoadModel)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

// The scene's start-up on the main thread (caliper, model 0, the first rock,
// the camera): with both its models read ahead while the window is built, a
// pause standing in for that, and, as the reference in the same run, reading
// them itself (argument 0). The clock changes the first rock's model each time.
void SceneStartUp(benchmark::State &state)
{
    TheContent();
    const bool readAhead = state.range(0) != 0;
    static uint32_t rounds[2] = {}; // each argument goes through the same models
    uint32_t &round = rounds[readAhead];
    for (auto _ : state) {
        Rng().setClock([clock = ++round * 2654435761u] { return clock; });
        TRockInfo rock;
        PebbleScene scene(rock);
        if (readAhead) {
            scene.ReadStartUpModelAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        const auto start = std::chrono::steady_clock::now();
        scene.StartUp(0.5f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Rng().setClock(nullptr);
}
BENCHMARK(SceneStartUp)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(60)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ScriptedPrompter quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheFrame().reset();
    return 0;
}
