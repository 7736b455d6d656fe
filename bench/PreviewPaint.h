#pragma once
// What the print preview benchmarks share: the A4 printer they lay out for,
// a preview's page painted as its panel paints it (fitted into a 700 x 990
// panel), the timing of repaints after a first paint that is reported apart
// (it may decode photographs once), and the reference printed beside their
// medians: a fixed amount of plain painting into the same panel measured in
// the same run, so that a report read on another machine can be scaled.
#include "bench/PerCall.h"
#include "bench/PlainPainting.h"
#include "common/print/DataPreviewFrame.h"
#include "platform/PageGeometry.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// A4 at 600 pixels per inch, the whole sheet printable.
inline PrinterMetrics A4At600()
{
    PrinterMetrics m;
    m.PaperWidth = m.W = 4960;
    m.PaperHeight = m.H = 7016;
    m.PpiX = m.PpiY = 600;
    return m;
}

// Paints once untimed the first time (firstPaintMs < 0), keeping its time,
// then once per iteration; the first paint's time goes into the report.
inline void RepaintsAfterFirst(benchmark::State &state, double &firstPaintMs, const std::function<void()> &paint)
{
    if (firstPaintMs < 0) {
        QElapsedTimer timer;
        timer.start();
        paint();
        firstPaintMs = double(timer.nsecsElapsed()) / 1e6;
    }
    for (auto _ : state)
        paint();
    state.counters["first_paint_ms"] = firstPaintMs;
}

// The study with or without its photograph, made once each.
template <class Study> Study &StudyWith(bool photograph)
{
    OffscreenApp();
    static std::unique_ptr<Study> studies[2];
    std::unique_ptr<Study> &study = studies[photograph];
    if (!study)
        study = std::make_unique<Study>(photograph);
    return *study;
}

// A page of the study painted into a 700 x 990 preview panel by paint.
template <class Study>
void PhotoPageRepaints(benchmark::State &state, bool photograph, void (*paint)(Study &study, QImage &panel))
{
    static double firstPaintMs[2] = {-1, -1};
    Study &study = StudyWith<Study>(photograph);
    QImage panel(700, 990, QImage::Format_ARGB32_Premultiplied);
    RepaintsAfterFirst(state, firstPaintMs[photograph], [&] { paint(study, panel); });
}

// The first paint of a fresh preview (made by fresh, untimed), timed until
// its photograph has been painted: painted at once with the photograph's
// place marked, then again once pending answers false, as the preview's
// panel is. The counter placeholder_ms is the first paint alone.
template <class Preview>
void FirstPaintUntilPhotograph(benchmark::State &state, const std::function<std::unique_ptr<Preview>()> &fresh,
                               const std::function<void(Preview &, QImage &)> &paint,
                               const std::function<bool(const Preview &)> &pending)
{
    OffscreenApp();
    QImage panel(700, 990, QImage::Format_ARGB32_Premultiplied);
    double placeholderMs = 0;
    for (auto _ : state) {
        const std::unique_ptr<Preview> preview = fresh();
        QElapsedTimer timer;
        timer.start();
        paint(*preview, panel);
        placeholderMs += double(timer.nsecsElapsed()) / 1e6;
        while (pending(*preview))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        paint(*preview, panel);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["placeholder_ms"] = benchmark::Counter(placeholderMs, benchmark::Counter::kAvgIterations);
}

// Each repetition one fresh preview, timed by hand.
inline void FirstPaints(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

inline void PaintPreviewPage(benchmark::State &state, DataPreviewFrame &preview)
{
    const WinRect page = preview.PrinterPageRect();
    QImage image(700, 990, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.scale(700.0 / page.width(), 990.0 / page.height());
        preview.PaintPage(painter);
    }
}

inline void PaintReference(benchmark::State &state)
{
    OffscreenApp();
    PaintPlainLines(state, 700, 990);
}
