#pragma once
// The Open and Save commands of a program's main window on a large study, as
// the file benchmarks time them. Opened is a window of its own with the study
// in a file of its own: members window, path and prompter.
#include "common/frame/DocumentPrompts.h"

#include <benchmark/benchmark.h>

template <class Opened> void OpenLargeStudy(benchmark::State &state)
{
    Opened w;
    for (auto _ : state)
        w.window->OpenProject(w.path);
    if (static_cast<const DocumentCallbacks &>(*w.window).siteCount() != 1000 || !w.prompter.asked().empty())
        state.SkipWithError("the study did not open");
    state.counters["target_ms"] = 250;
}

template <class Opened> void SaveLargeStudy(benchmark::State &state)
{
    Opened w;
    w.window->OpenProject(w.path);
    for (auto _ : state)
        if (!w.window->Save1Click())
            state.SkipWithError("the study was not saved");
    state.counters["target_ms"] = 50;
}
