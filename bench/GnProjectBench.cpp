// Reading and writing a Gaugeline study of 1,000 sites, each with 11 points,
// 5 times, the three texts and 1 KB of notes, no photographs: the target is
// 5 ms or less for each. The same sites as an Eddyworks study are the
// reference: the difference is what the texts and notes cost.
#include "bench/LargeEwStudy.h"
#include "rivermodel/GnProject.h"

#include <benchmark/benchmark.h>

namespace {

GnProject LargeGnStudy()
{
    const EwProject flow = LargeEwStudy();
    GnProject project;
    project.Sites.reserve(flow.Sites.size());
    for (const TRiverSite &base : flow.Sites) {
        TExRiverSite site;
        static_cast<TRiverSite &>(site).Assign(&base);
        site.GridRef = "SD 1234 5678";
        site.FlowDirection = "South west";
        site.CameraDirection = "Upstream";
        site.Notes = "{\\rtf1\\ansi " + QByteArray(1024 - 14, 'n') + "\\par}";
        project.Sites.push_back(std::move(site));
    }
    return project;
}

// Each figure beside the same sites as an Eddyworks study.
template <typename Project, Project (*Read)(const QByteArray &, const QString &), QByteArray (*Write)(const Project &)>
void ReadStudy(benchmark::State &state, const Project &project)
{
    const QByteArray bytes = Write(project);
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(bytes, QStringLiteral("large")));
    state.counters["bytes"] = double(bytes.size());
}

template <typename Project, QByteArray (*Write)(const Project &)>
void WriteStudy(benchmark::State &state, const Project &project)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Write(project));
}

void ReadGnProject(benchmark::State &state)
{
    ReadStudy<GnProject, readGnProject, writeGnProject>(state, LargeGnStudy());
    state.counters["target_ms"] = 5;
}

void WriteGnProject(benchmark::State &state)
{
    WriteStudy<GnProject, writeGnProject>(state, LargeGnStudy());
    state.counters["target_ms"] = 5;
}

void ReadSameSitesAsEwReference(benchmark::State &state)
{
    ReadStudy<EwProject, readEwProject, writeEwProject>(state, LargeEwStudy());
}

void WriteSameSitesAsEwReference(benchmark::State &state)
{
    WriteStudy<EwProject, writeEwProject>(state, LargeEwStudy());
}

BENCHMARK(ReadGnProject)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteGnProject)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameSitesAsEwReference)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameSitesAsEwReference)->Unit(benchmark::kMillisecond);

} // namespace
