// Fitting a chart's axes to a new range after a range of 0 to 1, then drawing
// it (target: 50 ms for any finite range, however huge, tiny or empty). The
// reference is the ordinary step from 0..1 to 0..2 in the same run. Each
// repetition is one fit and one drawing.
#include "bench/PerCall.h"
#include "common/charts/ChartPanel.h"
#include "common/charts/PointMarker.h"

#include <QApplication>
#include <QtCharts/QScatterSeries>

namespace {

void BM_FitAxes(benchmark::State &state, double low, double high)
{
    OffscreenApp();
    ChartPanel chart;
    chart.resize(500, 400);
    QScatterSeries *points = chart.addPointSeries({psCircle, 3, Qt::black});
    chart.show();
    // The layout, the ticks among it, is done by the event loop before a paint.
    const auto draw = [&] {
        QApplication::processEvents();
        benchmark::DoNotOptimize(chart.grab());
    };
    for (auto _ : state) {
        state.PauseTiming();
        points->replace({QPointF(0, 0), QPointF(1, 1)});
        chart.fitAxes();
        draw();
        points->replace({QPointF(low, low), QPointF(high, high)});
        state.ResumeTiming();
        chart.fitAxes();
        draw();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_FitAxes, reference_0_to_2, 0.0, 2.0)->Apply(PerCall);
BENCHMARK_CAPTURE(BM_FitAxes, to_1e_6, 0.0, 1e-6)->Apply(PerCall);
BENCHMARK_CAPTURE(BM_FitAxes, to_1e6, 0.0, 1e6)->Apply(PerCall);
BENCHMARK_CAPTURE(BM_FitAxes, to_1e20, 0.0, 1e20)->Apply(PerCall);
BENCHMARK_CAPTURE(BM_FitAxes, minus_1e30_to_1e30, -1e30, 1e30)->Apply(PerCall);
BENCHMARK_CAPTURE(BM_FitAxes, equal_ends_5, 5.0, 5.0)->Apply(PerCall);
