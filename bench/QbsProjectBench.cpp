// Reading and writing a Gravelon study of 1,000 sites (LargeQbsStudy.h): the
// target is 10 ms or less for each. The reference is a plain copy of the same
// bytes, the least any reader or writer of them must spend.
#include "bench/LargeQbsStudy.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QByteArray LargeQbsBytes()
{
    return writeQbsProject(LargeQbsStudy(), SeriesStyles().TakeRecords(BedloadProgram::Gravelon));
}

void ReadQbsProject(benchmark::State &state)
{
    const QByteArray bytes = LargeQbsBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readQbsProject(bytes, QStringLiteral("large.qbs")));
    state.counters["bytes"] = double(bytes.size());
    state.counters["target_ms"] = 10;
}

void WriteQbsProject(benchmark::State &state)
{
    const QbsProject project = LargeQbsStudy();
    const std::vector<TGraphStyleRec> styles = SeriesStyles().TakeRecords(BedloadProgram::Gravelon);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeQbsProject(project, styles));
    state.counters["target_ms"] = 10;
}

void CopySameBytesReference(benchmark::State &state)
{
    const QByteArray bytes = LargeQbsBytes();
    for (auto _ : state) {
        QByteArray copy(bytes.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(copy.data());
    }
}

BENCHMARK(ReadQbsProject)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(WriteQbsProject)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(CopySameBytesReference)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
