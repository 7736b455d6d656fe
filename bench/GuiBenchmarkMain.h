#pragma once
// The main of a benchmark that times a program's window: the window needs a
// GUI application for the whole run, offscreen unless the caller chose a
// platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#define TIDEMARK_GUI_BENCHMARK_MAIN()                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
