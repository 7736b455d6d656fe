// Reading site streams as a project load does, and drawing the section
// diagram as the site views do. Targets: 1 000 sites of 20 points and 5 times
// under 2 ms; one diagram into a 400 x 200 image under 1 ms.
#include "platform/BinStream.h"
#include "platform/WinCanvas.h"
#include "rivermodel/RiverSections.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TRiverSite sampleSite()
{
    TRiverSite site;
    for (int i = 0; i < 20; ++i)
        site.AddPoint({0.2f * i, 0.05f * (i % 7)});
    for (int i = 0; i < 5; ++i)
        site.AddTime(10.0f + i);
    site.Width = 3.8f;
    site.MarkerDistance = 10;
    return site;
}

void BM_ReadThousandSiteStreams(benchmark::State &state)
{
    BinWriter writer;
    const TRiverSite sample = sampleSite();
    for (int i = 0; i < 1000; ++i)
        sample.SaveToStream(writer);
    const QByteArray bytes = writer.data();
    for (auto _ : state) {
        BinReader reader(bytes);
        TRiverSite site;
        for (int i = 0; i < 1000; ++i)
            site.LoadFromStream(reader);
        benchmark::DoNotOptimize(site.Points.data());
    }
}
BENCHMARK(BM_ReadThousandSiteStreams)->Unit(benchmark::kMillisecond);

void BM_DrawSectionDiagram(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static const auto app = std::make_unique<QGuiApplication>(argc, argv);

    const TRiverSite site = sampleSite();
    // QPainter draws many times faster on premultiplied pixels than on plain ARGB32.
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterCanvas canvas(painter, 96, 96);
        WinRect diagram;
        DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
        benchmark::DoNotOptimize(diagram);
    }
}
BENCHMARK(BM_DrawSectionDiagram)->Unit(benchmark::kMillisecond);

} // namespace
