/*
 * Checks the free functions that turn a site's distance in kilometres into a slider position and
 * back, in the 400-step and 500-step layouts. Both layouts span 10 km, so a position is km times
 * max/10, and 3 km divides pebble sites from sieve sites. It also checks how the simulation and
 * the map label rescale a position, and that seeded random site distances land on the expected
 * side of the 3 km divide.
 */
#include "bedloadmodel/GravelonDistance.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "platform/NumberFormat.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Slider maxima of the two layouts. Each spans 10 km, so one step is 25 m in the small layout and
// 20 m in the large one.
constexpr int32_t Small = 400;
constexpr int32_t Large = 500;

// The position comes from one product, km times max/10, and the test name expects halves rounded
// to even.
TEST(GravelonDistance, KmToPositionRoundsTheSingleProductHalvesToEven)
{
    struct Case {
        float km;
        int32_t max;
        int32_t position;
    };
    // Traced cases: 0.25 km at 500 is 12.5, which gives 12; 0.75 km is 37.5, which gives 38;
    // 0.0625 km at 400 is 2.5, which gives 2.
    const Case cases[] = {
        {1.5f, 500, 75},  {1.5f, 400, 60},  {0.25f, 500, 12},  {0.75f, 500, 38}, {0.0625f, 400, 2},
        {3.1f, 400, 124}, {3.1f, 500, 155}, {10.0f, 500, 500}, {0.0f, 400, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KmToPosition(c.km, c.max), c.position) << c.km << " km at " << c.max;
}

TEST(GravelonDistance, EveryPositionSurvivesTheRoundTripInBothLayouts)
{
    // Covers every position from 0 to max inclusive. ASSERT stops at the first position that
    // drifts, so one failure is reported rather than hundreds.
    for (int32_t max : {Small, Large})
        for (int32_t p = 0; p <= max; ++p)
            ASSERT_EQ(KmToPosition(DistanceKm(p, max), max), p) << p << " of " << max;
}

TEST(GravelonDistance, SieveModeBeginsJustBeyondThreeKilometres)
{
    // 120 of 400 and 150 of 500 are exactly 3.0 km and are still pebble positions. The next step
    // up in each layout is the first sieve position.
    EXPECT_FALSE(IsSieveMode(120, Small));
    EXPECT_TRUE(IsSieveMode(121, Small));
    EXPECT_FALSE(IsSieveMode(150, Large));
    EXPECT_TRUE(IsSieveMode(151, Large));
    EXPECT_FALSE(IsSieveMode(0, Large));
    EXPECT_TRUE(IsSieveMode(Large, Large));
    EXPECT_FLOAT_EQ(DistanceKm(150, Large), 3.0f);
}

TEST(GravelonDistance, TheSimulationAndTheLabelUseTheSmallLayoutsScale)
{
    // 130 of 400 is 130 × 0.025 = 3.25 km. A large-layout position is first rescaled to 400 steps,
    // so 250 of 500 becomes 200 and reads 5.0 km.
    EXPECT_EQ(SimulationDistance(130, Small), 3.25f);
    EXPECT_EQ(SimulationDistance(250, Large), 5.0f);
    EXPECT_EQ(SimulationDistance(Large, Large), 10.0f);
    // 151 of 500 is x = 120.8 in the simulation's 400 steps of 25 m.
    EXPECT_EQ(SimulationDistance(151, Large), static_cast<float>(120.8f * 0.025L));
    EXPECT_DOUBLE_EQ(static_cast<double>(MapLabelKm(130, Small)), 3.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(MapLabelKm(Large, Large)), 10.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(MapLabelKm(0, Small)), 0.0);
}

// The map's label and the Data page of a site made at the position read the
// same, at every position of both layouts (121 of 400, 3.025 km, once read
// 3.02 on the map and 3.03 on the page).
TEST(GravelonDistance, TheMapLabelReadsAsTheSitesDistanceEverywhere)
{
    for (const int32_t max : {Small, Large}) {
        for (int32_t p = 0; p <= max; ++p) {
            // The label goes through the general "%f" formatting and is compared as text with
            // ShownDistance. This catches a one-digit disagreement even where the two floats
            // differ only in their last bits.
            const QString label = FormatNumber("%f", static_cast<double>(MapLabelKm(p, max)), QLocale::c());
            ASSERT_EQ(label, SiteEntry::ShownDistance(DistanceKm(p, max), QLocale::c())) << p << " of " << max;
        }
    }
    // 3.025 km rounds up to "3.03" on the Data page, and the loop above holds the map label to the
    // same text.
    EXPECT_EQ(SiteEntry::ShownDistance(DistanceKm(121, Small), QLocale::c()), "3.03");
}

TEST(GravelonDistance, RandomPebbleSitesStayWithinThePebbleReach)
{
    RandomSource rng;
    for (uint32_t state = 0; state < 200; ++state) {
        // Spreads 200 seeds across the 32-bit range and casts each to the signed type that seed()
        // takes.
        rng.seed(static_cast<int32_t>(state * 2654435761u));
        const float km = RandomPebbleKm(rng);
        ASSERT_GE(km, 0.0f);
        // 2.9 km is position 116 of 400 and 145 of 500, both below the sieve threshold. The 1e-6
        // allows for float rounding at the upper bound.
        ASSERT_LE(km, 2.9f + 1e-6f);
        for (int32_t max : {Small, Large})
            ASSERT_FALSE(IsSieveMode(KmToPosition(km, max), max)) << km;
    }
}

TEST(GravelonDistance, RandomSedimentSitesAreAlwaysSieveSites)
{
    RandomSource rng;
    for (uint32_t state = 0; state < 200; ++state) {
        rng.seed(static_cast<int32_t>(state * 2654435761u));
        const float km = RandomSedimentKm(rng);
        // 3.1 km is position 124 of 400 or 155 of 500, past the 3 km boundary in both layouts.
        ASSERT_GE(km, 3.1f - 1e-6f);
        ASSERT_LE(km, 9.9f + 1e-6f);
        for (int32_t max : {Small, Large})
            ASSERT_TRUE(IsSieveMode(KmToPosition(km, max), max)) << km << " at " << max;
    }
    // The lowest draw, Random(69) = 0, gives 3.1 km: still a sieve site.
    uint32_t seed = 0;
    // Counts up from seed 0 until the next 32-bit state, multiplied by 69 and shifted down 32
    // bits, is zero. The product wraps in 32 bits before it is widened, so the result lies in
    // 0..68. The check below holds only if RandomSource draws Random(69) in this way.
    while (((static_cast<uint64_t>(seed * 134775813u + 1u) * 69) >> 32) != 0)
        ++seed;
    rng.seed(static_cast<int32_t>(seed));
    EXPECT_EQ(RandomSedimentKm(rng), 3.1f);
}

} // namespace
