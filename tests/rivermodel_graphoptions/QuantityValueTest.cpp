/*
 * Checks QuantityValue, which returns one of the nine site figures chosen by quantity number. It
 * does so on one fixture site under both settings of the area and perimeter methods, and checks
 * that numbers outside the table give the distance downstream.
 */
#include "rivermodel/GeogConst.h"
#include "rivermodel/RiverSections.h"

#include <gtest/gtest.h>

namespace {

// The flow-site fixture, with a distance and a gradient so that every
// quantity is told apart.
TRiverSite FixtureSite()
{
    TRiverSite site;
    site.Points = {{0, 0}, {1, 0.5f}, {2, 0.4f}, {3, 0}};
    site.Times = {10, 20};
    site.Width = 3;
    site.MarkerDistance = 10;
    site.DistanceDownstream = 2.5f;
    site.Gradient = 1.5f;
    return site;
}

TCalcOptions Methods(int area, int perimeter)
{
    TCalcOptions options;
    options.AreaMethod = area;
    options.PerimeterMethod = perimeter;
    return options;
}

TEST(QuantityValue, GivesTheSiteFiguresUnderBothMethods)
{
    const TRiverSite site = FixtureSite();
    struct Case {
        TCalcOptions options;
        float values[QuantityCount];
    };
    // The expected figures agree with this arithmetic on the fixture. Average depth is
    // (0+0.5+0.4+0)/4 = 0.225. Simple area is 0.225 × 3 = 0.675, while the drawn trapezium area is
    // 0.25+0.45+0.2 = 0.9. Velocity is 10/15 × 0.85 ≈ 0.5667, and discharge is area × velocity
    // (0.3825 or 0.51). Simple perimeter is 3 + 2 × 0.225 = 3.45, the drawn one is the summed
    // segment lengths ≈ 3.2, and hydraulic radius is area / perimeter.
    const Case cases[] = {
        {Methods(0, 0), {2.5f, 0.675f, 0.1956522f, 0.5666667f, 0.225f, 0.3825f, 1.5f, 3, 3.45f}},
        {Methods(1, 1), {2.5f, 0.9f, 0.2812452f, 0.5666667f, 0.225f, 0.51f, 1.5f, 3, 3.200055f}},
    };
    for (const Case &c : cases)
        for (int n = 0; n < QuantityCount; ++n)
            EXPECT_NEAR(QuantityValue(site, n, c.options), c.values[n], 1e-6f)
                << "quantity " << n << ", area method " << c.options.AreaMethod;
}

TEST(QuantityValue, NumbersOutsideTheTableGiveTheDistanceDownstream)
{
    const TRiverSite site = FixtureSite();
    // Negative numbers fall back as well, and the check uses exact equality because the distance
    // is returned unchanged.
    for (int n : {9, 127, 131, 255, -1})
        EXPECT_EQ(QuantityValue(site, n, TCalcOptions()), 2.5f) << n;
}

} // namespace
