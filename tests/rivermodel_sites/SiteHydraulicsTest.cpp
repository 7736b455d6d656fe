/*
 * Checks the hydraulic quantities of TRiverSite against hand-worked tables, then point sorting,
 * equal-interval profiles, bounded point and time access, and Assign. The fixture row pins each
 * formula. Mean depth averages the point depths, the simple area is mean depth times width, and
 * the simple perimeter is width plus twice the mean depth. Method 1 integrates the profile by
 * trapezoids and sums segment lengths. Velocity is 0.85 times the marker distance over the mean
 * time, discharge is area times velocity, and radius is area over perimeter.
 */
#include "rivermodel/RiverSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TRiverSite makeSite(TSIArray points, TTimeArray times, float width, float markers)
{
    TRiverSite site;
    site.Points = std::move(points);
    site.Times = std::move(times);
    site.Width = width;
    site.MarkerDistance = markers;
    return site;
}

TCalcOptions methods(int area, int perimeter)
{
    // Unlike the grids test, this starts from a default-constructed TCalcOptions, since only the
    // two method fields matter here.
    TCalcOptions options;
    options.AreaMethod = area;
    options.PerimeterMethod = perimeter;
    return options;
}

struct HydraulicsCase {
    std::string name;
    TRiverSite site;
    float meanDepth, greatestDepth;
    float area0, area1, perimeter0, perimeter1;
    float radius00, radius11;
    float velocity, discharge0, discharge1;
};

// The absolute tolerance for every single-precision expectation below.
const float Tol = 1e-6f;

} // namespace

TEST(SiteHydraulics, Table)
{
    // The fixture traces as follows. Mean depth is (0+0.5+0.4+0)/4=0.225, simple area
    // 0.225×3=0.675 and simple perimeter 3+0.45=3.45. Drawn area is 0.25+0.45+0.2=0.9 and drawn
    // perimeter √1.25+√1.01+√1.16≈3.20005. Velocity is 0.85×10/15≈0.5667, and the two discharges
    // are 0.675 and 0.9 times that.
    const HydraulicsCase cases[] = {
        {"fixture", makeSite({{0, 0}, {1, 0.5f}, {2, 0.4f}, {3, 0}}, {10, 20}, 3, 10), 0.225f, 0.5f, 0.675f, 0.9f,
         3.45f, 3.200055f, 0.1956522f, 0.2812452f, 0.5666667f, 0.3825f, 0.51f},
        // Without points the simple perimeter is the width alone.
        {"no points", makeSite({}, {10}, 2, 10), 0, 0, 0, 0, 2, 0, 0, 0, 0.85f, 0, 0},
        // One point: nothing to integrate along, so the profile methods give 0.
        {"one point", makeSite({{1, 0.5f}}, {}, 2, 10), 0.5f, 0.5f, 1, 0, 3, 0, 0.3333333f, 0, 0, 0, 0},
        // All depths negative: the greatest depth starts from 0. Times summing
        // to 0 give no velocity rather than an infinite one.
        {"negative depths, zero times", makeSite({{0, -0.1f}, {1, -0.3f}}, {0, 0}, 1, 10), -0.2f, 0, -0.2f, -0.2f, 0.6f,
         1.0198039f, -0.3333333f, -0.1961161f, 0, 0, 0},
        {"times cancelling out", makeSite({{0, 1}, {1, 1}}, {5, -5}, 1, 10), 1, 1, 1, 1, 3, 1, 0.3333333f, 1, 0, 0, 0},
        // No width and no depth: the radius is 0, not a division by 0.
        {"zero perimeter", makeSite({}, {4}, 0, 8), 0, 0, 0, 0, 0, 0, 0, 0, 1.7f, 0, 0},
    };
    for (const HydraulicsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TRiverSite &s = c.site;
        EXPECT_NEAR(s.MeanDepth(), c.meanDepth, Tol);
        EXPECT_NEAR(s.GreatestDepth(), c.greatestDepth, Tol);
        EXPECT_NEAR(s.CrossSectionArea(0), c.area0, Tol);
        EXPECT_NEAR(s.CrossSectionArea(1), c.area1, Tol);
        EXPECT_NEAR(s.WettedPerimeter(0), c.perimeter0, Tol);
        EXPECT_NEAR(s.WettedPerimeter(1), c.perimeter1, Tol);
        EXPECT_NEAR(s.HydraulicRadius(methods(0, 0)), c.radius00, Tol);
        EXPECT_NEAR(s.HydraulicRadius(methods(1, 1)), c.radius11, Tol);
        EXPECT_NEAR(s.AverageVelocity(), c.velocity, Tol);
        EXPECT_NEAR(s.Discharge(methods(0, 0)), c.discharge0, Tol);
        EXPECT_NEAR(s.Discharge(methods(1, 1)), c.discharge1, Tol);
        // Mixed method choices must still give a finite discharge.
        EXPECT_TRUE(std::isfinite(s.Discharge(methods(1, 0))));
    }
}

TEST(SiteHydraulics, AnyNonZeroMethodMeansTheDrawnSection)
{
    const TRiverSite s = makeSite({{0, 0}, {1, 0.5f}, {2, 0.4f}, {3, 0}}, {10, 20}, 3, 10);
    // Any nonzero method, here 7 or -1, selects the drawn section.
    EXPECT_EQ(s.CrossSectionArea(7), s.CrossSectionArea(1));
    EXPECT_EQ(s.WettedPerimeter(-1), s.WettedPerimeter(1));
    // Mixed methods: drawn area over the simple perimeter.
    EXPECT_NEAR(s.HydraulicRadius(methods(1, 0)), 0.9f / 3.45f, Tol);
}

TEST(SiteHydraulics, SumsAreRoundedToSingleAtEachStep)
{
    // 2^24 + 1 + 1 in single precision stays 2^24 when each addition is
    // rounded; a wider accumulator would give 2^24 + 2.
    const float big = 16777216.0f;
    // Three points at one distance add only depths to the mean. The sum must stay 2^24, so the
    // mean equals 2^24/3.
    const TRiverSite s = makeSite({{0, big}, {0, 1}, {0, 1}}, {}, 0, 0);
    EXPECT_EQ(s.MeanDepth(), static_cast<float>(big / 3.0L));
}

TEST(SiteHydraulics, VelocityOfEachRun)
{
    // Index 2 (time 0), index 3 (negative) and index 4 (a tiny positive time) all give 0. So do
    // indices 5 and -1, which lie outside the five times.
    const TRiverSite s = makeSite({}, {10, 20, 0, -3, 0.000005f}, 0, 10);
    EXPECT_FLOAT_EQ(s.VelocityAt(0), 1.0f);
    EXPECT_FLOAT_EQ(s.VelocityAt(1), 0.5f);
    for (int index : {2, 3, 4, 5, -1})
        EXPECT_EQ(s.VelocityAt(index), 0.0f) << index;
}

TEST(SiteHydraulics, GreatestDistance)
{
    // The greatest distance starts from 0. No points, or only a negative distance, give 0;
    // otherwise it is the largest X wherever it stands.
    EXPECT_EQ(makeSite({}, {}, 0, 0).GreatestDistance(), 0.0f);
    EXPECT_EQ(makeSite({{-2, 0}}, {}, 0, 0).GreatestDistance(), 0.0f);
    EXPECT_EQ(makeSite({{1, 0}, {3.5f, 0}, {2, 0}}, {}, 0, 0).GreatestDistance(), 3.5f);
}

TEST(SiteProfile, ShellSortOrderDecidesEqualDistances)
{
    // Two pairs share distances 0 and 1, and the expected order swaps (1,0.3) with (1,0.4). The
    // perimeter depends on that order: 0.2+√1.04+0.1+√1.04≈2.3396.
    TRiverSite s = makeSite({{0, 0.0f}, {0, 0.2f}, {2, 0.5f}, {1, 0.3f}, {1, 0.4f}}, {}, 0, 0);
    s.SortPoints();
    const TSIArray expected{{0, 0.0f}, {0, 0.2f}, {1, 0.4f}, {1, 0.3f}, {2, 0.5f}};
    EXPECT_EQ(s.Points, expected);
    // A stable sort would put (1, 0.3) first and give 2.309975.
    EXPECT_NEAR(s.WettedPerimeter(1), 2.339608f, Tol);
}

TEST(SiteProfile, SortCases)
{
    const struct {
        TSIArray in, out;
    } cases[] = {
        {{}, {}},
        {{{3, 1}}, {{3, 1}}},
        {{{2, 0.5f}, {1, 0.3f}}, {{1, 0.3f}, {2, 0.5f}}}, // two points, larger distance first
        {{{3, 0}, {2, 0}, {1, 0}}, {{1, 0}, {2, 0}, {3, 0}}},
        {{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
    };
    for (const auto &c : cases) {
        TRiverSite s;
        s.Points = c.in;
        s.SortPoints();
        EXPECT_EQ(s.Points, c.out) << c.in.size();
    }
}

TEST(SiteProfile, EqualIntervals)
{
    TRiverSite s;
    // Ten intervals over 5 give 11 points 0.5 apart, all at depth 0.
    s.MakeEqualIntervals(10, 5.0f);
    ASSERT_EQ(s.PointCount(), 11);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(s.Points[i].X, 0.5f * i);
        EXPECT_EQ(s.Points[i].Y, 0.0f);
    }
    // A second call on a site that already has points leaves its 11 points in place.
    s.MakeEqualIntervals(2, 9.0f);
    EXPECT_EQ(s.PointCount(), 11);
}

TEST(SiteAccess, OutOfRangeReadsGiveZeroAndWritesAreIgnored)
{
    TRiverSite s = makeSite({{1, 2}}, {7}, 0, 0);
    // For index -1, one past the end and far past it, reads give a zero point or 0, and writes
    // must neither change nor grow the arrays.
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(s.GetPoint(index), TSIPoint()) << index;
        EXPECT_EQ(s.GetTime(index), 0.0f) << index;
        s.SetPoint(index, {9, 9});
        s.SetTime(index, 9);
    }
    EXPECT_EQ(s.Points, (TSIArray{{1, 2}}));
    EXPECT_EQ(s.Times, (TTimeArray{7}));

    s.SetPoint(0, {3, 4});
    s.SetTime(0, 8);
    s.AddPoint({5, 6});
    s.AddTime(11);
    EXPECT_EQ(s.GetPoint(1), (TSIPoint{5, 6}));
    EXPECT_EQ(s.GetTime(0), 8.0f);
    // Growing the point count pads with zero points, and a negative count empties the profile.
    s.SetPointCount(3);
    EXPECT_EQ(s.GetPoint(2), TSIPoint());
    s.SetTimeCount(1);
    EXPECT_EQ(s.TimeCount(), 1);
    s.SetPointCount(-4);
    EXPECT_EQ(s.PointCount(), 0);
}

TEST(SiteAccess, AssignCopiesEverythingAndNullDoesNothing)
{
    TRiverSite source = makeSite({{1, 2}}, {7, 8}, 3, 4);
    source.DistanceDownstream = 5;
    source.Gradient = 6;
    TRiverSite target = makeSite({{9, 9}, {8, 8}}, {1}, 1, 1);
    const TRiverSite before = target;
    // A null source leaves the target unchanged.
    target.Assign(nullptr);
    EXPECT_EQ(target.Points, before.Points);
    EXPECT_EQ(target.Times, before.Times);
    EXPECT_EQ(target.Width, before.Width);

    target.Assign(&source);
    // Changing the source after Assign must not reach the target.
    source.Points[0] = {0, 0}; // fresh copies, not shared
    EXPECT_EQ(target.Points, (TSIArray{{1, 2}}));
    EXPECT_EQ(target.Times, (TTimeArray{7, 8}));
    EXPECT_EQ(target.Width, 3.0f);
    EXPECT_EQ(target.MarkerDistance, 4.0f);
    EXPECT_EQ(target.DistanceDownstream, 5.0f);
    EXPECT_EQ(target.Gradient, 6.0f);
}
