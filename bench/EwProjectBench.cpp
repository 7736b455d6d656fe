// Reading and writing an Eddyworks study of 1,000 sites, each with 11 points
// and 5 times: the target is 5 ms or less for each.
#include "bench/LargeEwStudy.h"

#include <benchmark/benchmark.h>

namespace {

void ReadEwProject(benchmark::State &state)
{
    const QByteArray bytes = writeEwProject(LargeEwStudy());
    for (auto _ : state)
        benchmark::DoNotOptimize(readEwProject(bytes, QStringLiteral("large.ew")));
    state.counters["bytes"] = double(bytes.size());
    state.counters["target_ms"] = 5;
}

void WriteEwProject(benchmark::State &state)
{
    const EwProject project = LargeEwStudy();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeEwProject(project));
    state.counters["target_ms"] = 5;
}

BENCHMARK(ReadEwProject)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteEwProject)->Unit(benchmark::kMillisecond);

} // namespace
