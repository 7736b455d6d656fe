#pragma once
// A reach on a surface that counts its notifications, with the generator's
// clock fixed and counting its reads.
#include "platform/PictureSurface.h"
#include "platform/RandomSource.h"
#include "rivermodel/Streamcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class RiverTest : public ::testing::Test {
protected:
    static constexpr uint32_t FixedClock = 12345;

    void SetUp() override
    {
        Rng().setClock([this] {
            ++clockReads;
            return clockValue;
        });
        surface.setChangeHandler([this] { ++redraws; });
    }
    void TearDown() override { Rng().setClock(nullptr); }

    TRiver &make(bool large)
    {
        river = std::make_unique<TRiver>(surface, large);
        resetCounts();
        return *river;
    }
    // A reach at a track position with a given seed, as a reopened study shows it.
    TRiver &makeAt(bool large, int32_t seed, int32_t track)
    {
        make(large);
        river->SetSeed(seed);
        river->SetSitePosition(track);
        resetCounts();
        return *river;
    }
    void resetCounts() { redraws = clockReads = 0; }

    uint32_t clockValue = FixedClock;
    int clockReads = 0;
    int redraws = 0;
    PictureSurface surface;
    std::unique_ptr<TRiver> river;
};

// The reference values are printed to 7 significant digits: they agree when
// the float lies within half a unit of the last printed digit plus one ulp.
inline void ExpectNearPrinted(float actual, double printed)
{
    const double halfDigit = printed == 0 ? 0 : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 6);
    const double ulp = std::nextafter(actual, INFINITY) - actual;
    EXPECT_NEAR(actual, printed, halfDigit + ulp);
}

inline double Degrees(float radians)
{
    return radians * 180.0L / std::acos(-1.0L);
}
