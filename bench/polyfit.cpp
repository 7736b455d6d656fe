// The best-fit curve is refitted after every posted site, so a large study
// (1 000 sites, 5 terms) must fit in well under a millisecond.
#include "rivermodel/CurveFit.h"

#include <benchmark/benchmark.h>

#include <cmath>

static void BM_PolyFit1000Points5Terms(benchmark::State &state)
{
    const int32_t n = 1000;
    TFitVector x(n), y(n);
    for (int32_t i = 0; i < n; ++i) {
        x[i] = 10.0f * float(i) / n;
        y[i] = 0.2f + 0.07f * x[i] + 0.05f * std::sin(float(i));
    }
    TFitVector coeff;
    float r = 0;
    for (auto _ : state) {
        PolyFit(x, y, coeff, r, n, 5);
        benchmark::DoNotOptimize(coeff.data());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PolyFit1000Points5Terms)->Unit(benchmark::kMicrosecond);
