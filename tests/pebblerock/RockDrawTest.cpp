// The random rock's arithmetic: typical size, clamps, axis order and the
// draw sequence of one New.
#include "bedloadmodel/RockDraw.h"
#include "bedloadmodel/TypicalSize.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TypicalSize, FinesDownstream)
{
    // These are golden values: the typical size drops from 200 at the source to under a tenth of
    // that at 3.
    EXPECT_FLOAT_EQ(TypicalSize(0), 200.0f);
    EXPECT_NEAR(TypicalSize(2), 39.58f, 0.005f);
    EXPECT_NEAR(TypicalSize(3), 17.61f, 0.005f);
}

TEST(RockDraw, SizeIsClampedToGravel)
{
    // The lower limit of 2 also catches NaN and negative draws. Both limits, 2 and 250, are kept
    // as they are.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float drawn, kept;
    } cases[] = {{0, 2},         {-7, 2},    {1.99f, 2},     {nan, 2},    {2, 2},
                 {17.5f, 17.5f}, {250, 250}, {250.01f, 250}, {1e30f, 250}};
    for (const auto &c : cases)
        EXPECT_EQ(ClampRockSize(c.drawn), c.kept) << c.drawn;
}

TEST(RockDraw, AxisSortIsTheExchangeLoop)
{
    // Each case lists three values and the axis indices expected from the largest value to the
    // smallest. With equal values the exchange order decides, so {5, 5, 1} yields 1, 0, 2.
    const struct {
        std::array<float, 3> values;
        std::array<int32_t, 3> axes;
    } cases[] = {
        {{3, 2, 1}, {0, 1, 2}}, {{1, 2, 3}, {2, 1, 0}}, {{2, 3, 1}, {1, 0, 2}},
        {{1, 3, 2}, {1, 2, 0}}, {{5, 5, 1}, {1, 0, 2}}, // ties keep the loop's order, not a stable sort's
        {{1, 5, 5}, {1, 2, 0}}, {{5, 1, 5}, {0, 2, 1}}, {{4, 4, 4}, {0, 1, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SortRockAxes(c.values), c.axes) << c.values[0] << " " << c.values[1] << " " << c.values[2];
}

class GoldenClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed clock makes every draw reproducible, so the golden values below can be compared
        // exactly.
        Rng().setClock([] { return 12345u; });
    }
    // Passes nullptr so the fixed clock set in SetUp does not carry over to other tests.
    void TearDown() override { Rng().setClock(nullptr); }
};

TEST_F(GoldenClock, NewAtTheSourceAndOneKilometreDown)
{
    const RockChoice source = DrawRandomRock(0);
    EXPECT_EQ(source.model, 6);
    EXPECT_NEAR(source.size, 186.65f, 0.005f);
    EXPECT_FLOAT_EQ(source.factors[0], 0.6f);
    EXPECT_FLOAT_EQ(source.factors[1], 0.7f);
    EXPECT_FLOAT_EQ(source.factors[2], 0.5f);
    EXPECT_EQ(source.texture, 3);

    // Only the distance changed from the draw above, so the model stays 6 while the size drops
    // from 186.65 to 83.03.
    const RockChoice down = DrawRandomRock(1.0f);
    EXPECT_EQ(down.model, 6);
    EXPECT_NEAR(down.size, 83.03f, 0.005f);
}

TEST_F(GoldenClock, EveryNewReseedsFromTheClock)
{
    // Different seeds before each call still give equal draws, which shows that DrawRandomRock
    // replaces the seed with one from the clock.
    Rng().seed(99);
    const RockChoice first = DrawRandomRock(0.5f);
    Rng().seed(7);
    const RockChoice second = DrawRandomRock(0.5f);
    EXPECT_EQ(first.model, second.model);
    EXPECT_EQ(first.size, second.size);
    EXPECT_EQ(first.texture, second.texture);
}

TEST(RockDraw, DrawsStayInTheirRanges)
{
    for (uint32_t clock = 1; clock < 400; ++clock) {
        // The multiplication wraps modulo 2^32 and gives varied clock values. The distance cycles
        // from 0 to 3.0 in steps of 0.1.
        Rng().setClock([clock] { return clock * 2654435761u; });
        const RockChoice c = DrawRandomRock(float(clock % 31) * 0.1f);
        ASSERT_GE(c.model, 0);
        ASSERT_LT(c.model, kRockModelCount);
        ASSERT_GE(c.size, kSmallestRockMm);
        ASSERT_LE(c.size, kLargestRockMm);
        for (float f : c.factors) {
            // Each factor must be a whole number of tenths between 0.2 and 1.0. The bounds 0.19
            // and 1.01 allow for float rounding.
            const float tenths = f * 10;
            ASSERT_NEAR(tenths, std::round(tenths), 1e-4);
            ASSERT_GE(f, 0.19f);
            ASSERT_LE(f, 1.01f);
        }
        // The allowed textures depend on the model's index band: 0 to 6, 7 to 10, 11 to 15, and 16
        // or above.
        if (c.model < 7)
            ASSERT_TRUE(c.texture >= 1 && c.texture <= 5);
        else if (c.model <= 10)
            ASSERT_TRUE(c.texture >= 0 && c.texture <= 8);
        else if (c.model <= 15)
            ASSERT_TRUE(c.texture == 7 || c.texture == 8);
        else
            ASSERT_EQ(c.texture, 10);
    }
    Rng().setClock(nullptr);
}

TEST(RockDraw, ShapeMakesTheLongestSideTheSize)
{
    RockChoice c;
    c.size = 50;
    c.factors = {0.2f, 0.9f, 0.5f};
    // The scaled extents are 0.8, 1.8 and 1.5, so axis 1 is A, axis 2 is B and axis 0 is C. Size
    // 50 gives length 5, and ScaleY times the y extent of 2 equals it. One common scale multiplies
    // both other axes, so ScaleX / ScaleZ keeps the factor ratio 0.2 / 0.5.
    const RockShape shape = ShapeRock(c, {4, 2, 3}); // scaled 0.8, 1.8, 1.5
    EXPECT_EQ(shape.info.AxisA, 1);
    EXPECT_EQ(shape.info.AxisB, 2);
    EXPECT_EQ(shape.info.AxisC, 0);
    EXPECT_NEAR(shape.length, 5.0f, 1e-6);
    EXPECT_NEAR(shape.info.ScaleY * 2, 5.0f, 1e-6);
    EXPECT_NEAR(shape.info.ScaleX / shape.info.ScaleZ, 0.2f / 0.5f, 1e-6);
    // With all extents zero, no length can be derived.
    EXPECT_FALSE(UsableRockLength(ShapeRock(c, {0, 0, 0}).length));
}

TEST(RockDraw, FileTables)
{
    // The names use backslash separators, as stored content names.
    EXPECT_EQ(RockModelFile(0), "3ds\\fm_rock_01.3ds");
    EXPECT_EQ(RockModelFile(4), "3ds\\fm_rock_09a.3ds");
    EXPECT_EQ(RockModelFile(15), "3ds\\sm_rock_09.3ds");
    // Every index outside 0 to 15, including negative ones, falls back to the platy model.
    for (int other : {16, 17, 99, -1})
        EXPECT_EQ(RockModelFile(other), "3ds\\pm_rock_01.3ds");
    EXPECT_EQ(RockTextureFile(0), "Textures\\RT_01.jpg");
    EXPECT_EQ(RockTextureFile(8), "Textures\\RT_09.jpg");
    // Texture indices outside 0 to 8 fall back to the platy texture.
    for (int other : {9, 10, -1, 1000})
        EXPECT_EQ(RockTextureFile(other), "Textures\\pm_rock.jpg");
}

TEST(RockDraw, StoredRocksThatCannotBeShown)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::array<float, 3> extents{4, 3, 2};
    const auto rock = [](float sx, float sy, float sz, int a, int b, int c) {
        TRockInfo r;
        r.ScaleX = sx, r.ScaleY = sy, r.ScaleZ = sz, r.AxisA = a, r.AxisB = b, r.AxisC = c;
        return r;
    };
    // A rock is usable only with finite, positive scales and axes that form a permutation of 0, 1,
    // 2. Each false case breaks exactly one of these rules.
    EXPECT_TRUE(UsableStoredRock(rock(1, 1, 1, 0, 1, 2), extents));
    EXPECT_TRUE(UsableStoredRock(rock(1, 1, 1, 2, 0, 1), extents));
    EXPECT_FALSE(UsableStoredRock(rock(nan, 1, 1, 0, 1, 2), extents));
    EXPECT_FALSE(UsableStoredRock(rock(1, -1, 1, 0, 1, 2), extents));
    EXPECT_FALSE(UsableStoredRock(rock(1, 1, 0, 0, 1, 2), extents));
    EXPECT_FALSE(UsableStoredRock(rock(1, 1, 1, 0, 0, 2), extents));
    EXPECT_FALSE(UsableStoredRock(rock(1, 1, 1, 0, 1, 3), extents));
    EXPECT_FALSE(UsableStoredRock(rock(26, 1, 1, 0, 1, 2), extents)); // 104 units: over a metre
    // Zero extents reject even a rock that is otherwise valid.
    EXPECT_FALSE(UsableStoredRock(rock(1, 1, 1, 0, 1, 2), {0, 0, 0}));
}

} // namespace
