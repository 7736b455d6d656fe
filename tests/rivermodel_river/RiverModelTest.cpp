/*
 * Checks TRiver's derived quantities against reference values: width, maximum depth and gradient
 * for a seed and position, and velocity and water-surface width by season. It also checks thalweg
 * bounds, centre-line points, track scaling on the large reach, draws shared by four positions,
 * width bounds, 32-bit seed wraparound, construction, season names, and conversion of
 * cross-section pixels to metres. The fixture fixes the clock so that velocities repeat. makeAt
 * sets the seed before the position.
 */
#include "tests/rivermodel_river/RiverFixture.h"

#include <climits>

namespace {

// track is the value passed to SetSitePosition; position is what SitePosition becomes after
// mapping.
struct ReferenceCase {
    int32_t seed;
    bool large;
    int32_t track;
    int32_t position;
    double width, maxDepth, gradientNoise, gradientDegrees;
};

// Computed independently, with double intermediates.
const ReferenceCase referenceCases[] = {
    {0, false, 200, 200, 2.575745, 1.044504, 1.137994, 3.378985},
    {0, true, 250, 313, 2.730034, 0.95691, 0.8952705, 2.362217},
    {0, false, 0, 0, 0.7, 0.4079687, 4.656613e-10, 8.0},
    {1000, false, 200, 200, 2.34605, 0.9165995, 1.897873, 4.138863},
    {1000, false, 400, 400, 4.0, 1.000063, 1.035866, 2.255875}, // width clamped
    {-5, false, 200, 200, 2.253124, 0.8648539, 0.8241946, 3.065185},
};

} // namespace

TEST_F(RiverTest, SeedAndPositionGiveTheReferenceRiver)
{
    for (const ReferenceCase &c : referenceCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " position " << c.position);
        TRiver &r = makeAt(c.large, c.seed, c.track);
        // The large reach maps track 250 to position 313.
        ASSERT_EQ(r.SitePosition, c.position);
        ExpectNearPrinted(r.Width, c.width);
        ExpectNearPrinted(r.MaxDepth(), c.maxDepth);
        ExpectNearPrinted(r.GradientNoise, c.gradientNoise);
        ExpectNearPrinted(static_cast<float>(Degrees(r.GradientAngle())), c.gradientDegrees);
        // The tangent must match tan of the angle to float precision.
        EXPECT_FLOAT_EQ(r.GradientTangent(), std::tan(r.GradientAngle()));
        // The same seed and position always give the same river.
        EXPECT_EQ(r.RiverWidth(), r.Width);
        EXPECT_EQ(r.MaxDepth(), r.MaxDepth());
    }
}

TEST_F(RiverTest, VelocityFollowsSeasonWithTheClockFixed)
{
    TRiver &r = make(false);
    ASSERT_EQ(r.SitePosition, 200);
    ExpectNearPrinted(r.Velocity, 0.8060058); // a fresh reach flows at autumn speed
    const struct {
        uint8_t season;
        double velocity;
    } cases[] = {{0, 2.418017}, {2, 0.4030029}, {1, 2 * 0.8060058}, {3, 0.8060058}, {9, 0.8060058}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << int(c.season));
        r.SetSeason(c.season);
        ExpectNearPrinted(r.Velocity, c.velocity);
    }
    TRiver &large = makeAt(true, 0, 250);
    ASSERT_EQ(large.SitePosition, 313);
    ExpectNearPrinted(large.Velocity, 0.9014478);
}

TEST_F(RiverTest, VelocityIsDrawnAfreshFromTheClock)
{
    TRiver &r = make(false);
    // Each SurfaceVelocity call reads the clock once, so changing clockValue between the two calls
    // changes the result.
    const float first = r.SurfaceVelocity();
    clockValue = 777;
    EXPECT_NE(r.SurfaceVelocity(), first);
    EXPECT_EQ(clockReads, 2);
}

TEST_F(RiverTest, WaterSurfaceNarrowsAsTheLevelDrops)
{
    TRiver &r = makeAt(false, 0, 200);
    const struct {
        uint8_t season;
        double width;
    } cases[] = {{0, 2.575745}, {1, 2.442116}, {2, 1.931809}, {3, 2.253777}, {7, 2.575745}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << int(c.season));
        r.SetSeason(c.season);
        ExpectNearPrinted(r.WaterSurfaceWidth(), c.width);
    }
    r.SetSeason(0);
    EXPECT_EQ(r.WaterSurfaceWidth(), r.Width);
    r.SetSeason(2);
    EXPECT_FLOAT_EQ(r.WaterSurfaceWidth(), 0.75f * r.Width);
}

TEST_F(RiverTest, ThalwegLiesBetweenATenthAndNineTenthsOfTheWidth)
{
    TRiver &r = make(true);
    for (int32_t track = 0; track <= 500; track += 7) {
        r.SetSitePosition(track);
        const TSectionGeometry g = r.SectionGeometry();
        // The 0.9999 and 1.0001 factors allow for float rounding at the bounds.
        EXPECT_GE(g.Thalweg, 0.1f * r.Width * 0.9999f);
        EXPECT_LE(g.Thalweg, 0.9f * r.Width * 1.0001f);
    }
}

TEST_F(RiverTest, CentreLinePoints)
{
    const struct {
        bool large;
        int32_t track;
        int i;
        QPoint point;
    } cases[] = {
        {false, 200, 0, {0, 130}}, {false, 200, 10, {10, 135}}, {false, 200, 420, {420, 177}},
        {true, 250, 0, {0, 189}},  {true, 250, 10, {10, 192}},  {true, 250, 520, {520, 192}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.i);
        TRiver &r = makeAt(c.large, 0, c.track);
        // Index i holds the point whose x is i.
        EXPECT_EQ(r.CentreLine.at(static_cast<size_t>(c.i)), c.point);
    }
}

TEST_F(RiverTest, CentreLineCrossesMidHeightAtTheMiddleOfEveryPosition)
{
    for (bool large : {false, true}) {
        TRiver &r = make(large);
        for (int32_t track = 0; track <= (large ? 500 : 400); track += 13) {
            r.SetSitePosition(track);
            // There is one point per pixel column, from 0 to ViewWidth inclusive.
            ASSERT_EQ(r.CentreLine.size(), static_cast<size_t>(r.ViewWidth) + 1);
            // The middle column's point sits at half of BaseLineY for every position.
            EXPECT_EQ(r.CentreLine[static_cast<size_t>(r.ViewWidth / 2)], QPoint(r.ViewWidth / 2, r.BaseLineY / 2));
            EXPECT_EQ(r.CentreLine.back().x(), r.ViewWidth);
        }
    }
}

TEST_F(RiverTest, TrackPositionsMapWithFourHundredAsDivisor)
{
    const struct {
        bool large;
        int32_t track, position;
    } cases[] = {{true, 2, 3}, {true, 250, 313}, {true, 500, 625}, {true, 0, 0}, {false, 400, 400}, {false, 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "track " << c.track);
        TRiver &r = make(c.large);
        r.SetSitePosition(c.track);
        EXPECT_EQ(r.SitePosition, c.position);
    }
}

TEST_F(RiverTest, FourNeighbouringPositionsShareOneDraw)
{
    TRiver &r = makeAt(false, 1000, 200);
    const float noise = r.GradientNoise;
    // Positions 200 to 203 share the draw of position div 4 = 50. Position 204 moves to 51.
    for (int32_t track : {201, 202, 203}) {
        r.SetSitePosition(track);
        EXPECT_EQ(r.GradientNoise, noise) << track;
    }
    r.SetSitePosition(204);
    EXPECT_NE(r.GradientNoise, noise);
}

TEST_F(RiverTest, WidthStaysWithinItsBoundsAlongTheWholeReach)
{
    TRiver &r = make(true);
    // The fields are assigned directly, scanning every large-reach position 0..625 for seeds up to
    // both int32 extremes.
    for (int32_t seed : {0, 1000, -5, 12345, INT_MIN, INT_MAX}) {
        r.Seed = seed;
        for (r.SitePosition = 0; r.SitePosition <= 625; ++r.SitePosition) {
            const float w = r.RiverWidth();
            ASSERT_GE(w, 0.4f) << "seed " << seed << " position " << r.SitePosition;
            ASSERT_LE(w, 4.0f) << "seed " << seed << " position " << r.SitePosition;
        }
    }
}

TEST_F(RiverTest, SeedAndPositionAddWithThirtyTwoBitWrapAround)
{
    TRiver &r = make(false);
    r.Seed = INT_MAX;
    r.SitePosition = 8; // 8 div 4 + INT_MAX wraps to INT_MIN + 1
    const float wrappedDepth = r.MaxDepth();
    r.Seed = INT_MIN + 1;
    r.SitePosition = 0;
    // Each position's mean depth: 0.4 at position 0, rising by (1 - e^-0.08) × 0.6 at position 8.
    const long double c8 = (1.0L - std::exp(-0.08L)) * 0.6L + 0.4L;
    const long double c0 = 0.4L;
    // Same draw, scaled to each position's mean: depth / mean agrees.
    EXPECT_NEAR(wrappedDepth / c8, r.MaxDepth() / c0, 1e-6);
}

TEST_F(RiverTest, CreationSeedsFromTheClockAndDrawsNothing)
{
    // An all-ones clock becomes seed -1 when read as int32.
    clockValue = 0xFFFFFFFFu;
    clockReads = 0;
    PictureSurface quiet;
    int notified = 0;
    quiet.setChangeHandler([&] { ++notified; });
    TRiver r(quiet, true);
    EXPECT_EQ(r.Seed, -1);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(clockReads, 2); // the seed, then the velocity
    // A fresh large reach starts at track 250 in autumn, season 3.
    EXPECT_EQ(r.SitePosition, 250);
    EXPECT_EQ(r.Season, 3);
    // The start position has the noise that moving there gives it.
    const float noise = r.GradientNoise;
    r.SetSitePosition(0);
    // Moving away and back to 200 reproduces the construction-time noise.
    r.SetSitePosition(200);
    EXPECT_EQ(r.GradientNoise, noise);
}

TEST(SeasonName, NamesEveryByte)
{
    const struct {
        uint8_t season;
        const char *name;
    } cases[] = {{0, "Winter"}, {1, "Spring"}, {2, "Summer"}, {3, "Autumn"}, {4, "Winter"}, {255, "Winter"}};
    for (const auto &c : cases)
        EXPECT_EQ(SeasonName(c.season), QString::fromLatin1(c.name)) << int(c.season);
}

TEST_F(RiverTest, SectionPixelsReadAsMetresFromTheWaterEdgeAndSurface)
{
    TRiver &r = makeAt(false, 0, 200); // autumn: the water stands half the depth down
    TSectionGeometry g = r.SectionGeometry();
    // Bank tops 210 -+ Round(0.5 x 2.5757 x 100); the left water edge 100 a / 8 = 16 px in.
    EXPECT_EQ(g.LeftBankX, 81);
    EXPECT_EQ(g.RightBankX, 339);
    EXPECT_EQ(g.LeftWaterX, 97);
    // Autumn water stands 52 pixels below the bank top at 172.
    EXPECT_EQ(g.WaterY, 172 + 52);
    const struct {
        int32_t zoom, dx, dy;
        float distance, depth;
    } cases[] = {
        {1, 0, 0, 0.0f, 0.0f},     {1, -5, 100, 0.0f, 1.0f}, {1, 50, -3, 0.5f, 0.0f},
        {1, 130, 77, 1.3f, 0.77f}, {3, 150, 30, 0.5f, 0.1f}, {3, 299, 299, 299 / 300.0f, 299 / 300.0f},
        {10, -1, -1, 0.0f, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " offset " << c.dx << "," << c.dy);
        r.SetZoom(c.zoom);
        g = r.SectionGeometry();
        const TSIPoint p = r.SectionPointAt(g.LeftWaterX + c.dx, g.WaterY + c.dy);
        EXPECT_FLOAT_EQ(p.X, c.distance);
        EXPECT_FLOAT_EQ(p.Y, c.depth);
    }
}
