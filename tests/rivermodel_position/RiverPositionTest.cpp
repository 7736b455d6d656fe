/*
 * Tests the two-way mapping between integer track positions and kilometres downstream, for layouts
 * with maxima of 500 and 400, and the drawing of a random track position. The round trip covers
 * every position. The distance cases fix the scale at position/max of ten kilometres. The clamp
 * cases push out-of-range, infinite and NaN distances to an end of the reach.
 */
#include "rivermodel/RiverPosition.h"

#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The two track maxima that every loop below runs over.
constexpr int32_t Layouts[] = {500, 400};

TEST(RiverPosition, EveryTrackPositionComesBackFromItsDistance)
{
    for (const int32_t max : Layouts) {
        for (int32_t p = 0; p <= max; ++p)
            ASSERT_EQ(DistanceToPosition(DistanceDownstream(p, max), max), p) << "max " << max;
    }
}

TEST(RiverPosition, DistanceIsTheTrackFractionOfTenKilometres)
{
    struct Case {
        int32_t position, max;
        float km;
    };
    // Each distance is position/max of ten kilometres: 250 of 500 is 5.0 km, and 1 of 400 is 0.025
    // km.
    const Case cases[] = {{0, 500, 0.0f},   {250, 500, 5.0f},  {500, 500, 10.0f}, {200, 400, 5.0f},
                          {1, 400, 0.025f}, {333, 500, 6.66f}, {399, 400, 9.975f}};
    for (const Case &c : cases)
        EXPECT_EQ(DistanceDownstream(c.position, c.max), c.km) << c.position << "/" << c.max;
}

TEST(RiverPosition, DistancesOutsideTheReachClampToItsEnds)
{
    struct Case {
        float km;
        int32_t max, position;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN goes to position 0. In a 400 layout, 0.05 km is 0.05/10 × 400 = 2 positions, and 0.03 km
    // is 1.2, which gives 1.
    const Case cases[] = {{-0.3f, 500, 0},         {12.5f, 500, 500}, {3.0e38f, 400, 400},
                          {-3.0e38f, 400, 0},      {inf, 500, 500},   {-inf, 500, 0},
                          {std::nanf(""), 500, 0}, {0.05f, 400, 2},   {0.03f, 400, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(DistanceToPosition(c.km, c.max), c.position) << c.km << " in " << c.max;
}

TEST(RiverPosition, RandomSiteNeverPicksTheMaximum)
{
    RandomSource rng;
    for (const int32_t max : Layouts) {
        bool sawLast = false;
        for (uint32_t clock = 0; clock < 10000; ++clock) {
            // Each clock value reseeds the generator through randomize, so the loop samples 10000
            // states. sawLast proves that max - 1 can be reached.
            rng.setClock([clock] { return clock * 429497u; });
            rng.randomize();
            const int32_t p = RandomTrackPosition(rng, max);
            ASSERT_GE(p, 0);
            ASSERT_LT(p, max);
            sawLast = sawLast || p == max - 1;
        }
        EXPECT_TRUE(sawLast) << "max " << max;
    }
    // The largest state gives the last position below the maximum.
    rng.seed(0x4D60AE66); // steps to 0xFFFFFFFF
    EXPECT_EQ(RandomTrackPosition(rng, 500), 499);
}

} // namespace
