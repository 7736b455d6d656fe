#pragma once
// What the widget benchmarks share: an offscreen application made before any
// widget, and repetitions of one call each, reported as median and 99th
// percentile.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

inline QApplication &OffscreenApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

inline double Percentile99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t at = static_cast<std::size_t>(std::ceil(0.99 * double(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

inline void PerCall(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(200)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p99", Percentile99);
}
