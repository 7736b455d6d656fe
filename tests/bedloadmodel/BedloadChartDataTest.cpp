/*
 * Checks the chart data built from sites: points for each chart mode from sieves or pebbles, the
 * title and axes set up for each mode, the automatic bottom range, bottom axis labels under each
 * program's policy, where the Zingg class words sit, and the summary table with its plotted
 * points. Sites come from the shared fixtures, and exact values are compared, so any change in
 * rounding, order or formatting fails a test.
 */
#include "bedloadmodel/BedloadChartData.h"
#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Turns a summary row into a QStringList, so a whole row compares in one expectation and prints
// when it fails.
QStringList Texts(const SummaryRow &row)
{
    return QStringList(row.begin(), row.end());
}

} // namespace

TEST(SiteChartPoints, ByMode)
{
    const TQbSimSite site = Stack5km();
    const std::vector<ChartPoint> bars = SiteChartPoints(&site, ChartDistribution);
    // Eleven sieves, each at x = i - 5, so the first sits at -5 and the last at 5.
    ASSERT_EQ(bars.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(bars[i].x, float(i - 5));
        EXPECT_EQ(bars[i].y, site.GetSieve(i).Percent);
    }
    const std::vector<ChartPoint> cumulative = SiteChartPoints(&site, ChartCumulative);
    ASSERT_EQ(cumulative.size(), 11u);
    EXPECT_EQ(cumulative[2].y, site.GetSieve(2).CumPercent);
    EXPECT_EQ(cumulative.back().x, 5.0f); // the residue at its own phi
    EXPECT_NEAR(cumulative.back().y, 100, 1e-4);

    // Each Zingg point is (c/b, b/a): for {0, 5, 2}, c/b = 2/5 = 0.4 and b/a with a = 0 gives 0.
    const TQbSimSite pebbles = PebbleSite(1, {Pebble30246, {10, 0, 0}, {0, 5, 2}});
    const std::vector<ChartPoint> zingg = SiteChartPoints(&pebbles, ChartZingg);
    ASSERT_EQ(zingg.size(), 3u);
    EXPECT_EQ(zingg[0], (ChartPoint{0.25f, 0.8f}));
    EXPECT_EQ(zingg[1], (ChartPoint{0, 0}));    // b = 0: no division
    EXPECT_EQ(zingg[2], (ChartPoint{0.4f, 0})); // a = 0
    // A site with sieves but no pebbles has no Zingg points, and a null site has no points in any
    // mode.
    EXPECT_TRUE(SiteChartPoints(&site, ChartZingg).empty());
    EXPECT_TRUE(SiteChartPoints(nullptr, ChartDistribution).empty());
}

TEST(ZinggRatio, DivisorsNearZeroGiveZero)
{
    // Divisors of 1e-4 either side of zero give 0, while 2e-4 is already divided by.
    EXPECT_EQ(ZinggRatio(1, 1e-4f), 0.0f);
    EXPECT_EQ(ZinggRatio(1, -1e-4f), 0.0f);
    EXPECT_EQ(ZinggRatio(1, 2e-4f), 1 / 2e-4f);
    EXPECT_EQ(ZinggRatio(2, 3), 2.0f / 3.0f);
}

TEST(SetupChartMode, TitlesAxesAndSeriesByMode)
{
    // Distribution shows bars only, with an automatic x range and a y axis fixed at a top of 100.
    const ChartSetup bars = SetupChartMode(ChartDistribution);
    EXPECT_EQ(bars.title, "Distribution graph");
    EXPECT_EQ(bars.bottom.title, "Sieve size (phi)");
    EXPECT_TRUE(bars.bottom.automatic);
    EXPECT_EQ(bars.left.title, "Weight(%)");
    EXPECT_FALSE(bars.left.automatic);
    EXPECT_EQ(bars.left.max, 100);
    EXPECT_TRUE(bars.showBars && !bars.showLine && !bars.showPoints && !bars.showClassLines);

    const ChartSetup line = SetupChartMode(ChartCumulative);
    EXPECT_EQ(line.title, "Cumulative frequency graph");
    EXPECT_EQ(line.bottom.title, "Sieve size (phi)");
    EXPECT_EQ(line.left.title, "Weight(%)");
    EXPECT_TRUE(!line.showBars && line.showLine && !line.showPoints && !line.showClassLines);

    // Zingg fixes both axes to 0..1 and shows points with the class lines.
    const ChartSetup zingg = SetupChartMode(ChartZingg);
    EXPECT_EQ(zingg.title, "Zingg diagram");
    EXPECT_EQ(zingg.bottom.title, "c/b");
    EXPECT_EQ(zingg.left.title, "b/a");
    EXPECT_FALSE(zingg.bottom.automatic);
    EXPECT_EQ(std::make_pair(zingg.bottom.min, zingg.bottom.max), std::make_pair(0.0, 1.0));
    EXPECT_EQ(std::make_pair(zingg.left.min, zingg.left.max), std::make_pair(0.0, 1.0));
    EXPECT_TRUE(!zingg.showBars && !zingg.showLine && zingg.showPoints && zingg.showClassLines);
}

TEST(AutomaticBottomRange, CoversTheOuterBarsWhole)
{
    // Bars are one phi wide, so the outer bars at -5 and 5 widen the range by half a bar to
    // -5.5..5.5; the cumulative line stops at its end points. No points give 0..1, and a NaN x is
    // skipped, so the lone bar at 2 gives 1.5..2.5.
    const TQbSimSite site = Stack5km();
    EXPECT_EQ(AutomaticBottomRange(SiteChartPoints(&site, ChartDistribution), ChartDistribution),
              std::make_pair(-5.5, 5.5));
    EXPECT_EQ(AutomaticBottomRange(SiteChartPoints(&site, ChartCumulative), ChartCumulative),
              std::make_pair(-5.0, 5.0));
    EXPECT_EQ(AutomaticBottomRange({}, ChartCumulative), std::make_pair(0.0, 1.0));
    EXPECT_EQ(AutomaticBottomRange({{NAN, 3}, {2, 1}}, ChartDistribution), std::make_pair(1.5, 2.5));
}

TEST(BottomAxisLabel, Table)
{
    // Each case holds the policy, the pan's own phi with the phi it names, the tick label, and the
    // text the axis shows.
    struct Case {
        const BedloadPolicy &policy;
        PanPhis pan;
        const char *label;
        const char *shown;
    };
    // Gravelon writes ">4" at the pan and keeps every other label; Siftwell writes "> 4" with a
    // space and blanks labels past the pan.
    const Case cases[] = {
        {BedloadPolicy::Gravelon(), {5, 4}, "5", ">4"},
        {BedloadPolicy::Gravelon(), {5, 4}, "4", "4"},
        {BedloadPolicy::Gravelon(), {5, 4}, "-5", "-5"},
        {BedloadPolicy::Gravelon(), {5, 4}, "6", "6"},
        {BedloadPolicy::Siftwell(), {5, 4}, "5", "> 4"},
        {BedloadPolicy::Siftwell(), {5, 4}, "4", "4"},
        {BedloadPolicy::Siftwell(), {5, 4}, "6", ""},
        {BedloadPolicy::Siftwell(), {10, 9}, "2", "2"},
        {BedloadPolicy::Siftwell(), {10, 9}, "9", "9"},
        {BedloadPolicy::Siftwell(), {10, 9}, "10", "> 9"},
        {BedloadPolicy::Siftwell(), {10, 9}, "11", ""},
        {BedloadPolicy::Siftwell(), {-1, -2}, "-2", "-2"},
        {BedloadPolicy::Siftwell(), {-1, -2}, "-1", "> -2"},
        {BedloadPolicy::Siftwell(), {-1, -2}, "0", ""},
        {BedloadPolicy::Siftwell(), {-1, -2}, "3", ""},
        // phi 4 taken out of the set: the pan names phi 3
        {BedloadPolicy::Siftwell(), {5, 3}, "5", "> 3"},
        {BedloadPolicy::Siftwell(), {5, 3}, "3", "3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BottomAxisLabel(c.policy, QString::fromLatin1(c.label), c.pan), QString::fromLatin1(c.shown))
            << int(c.policy.program) << ' ' << c.pan.own << ' ' << c.label;
}

// Words are placed in thirds of the plot, 100 pixels each way here, using the widths 30, 51, 41
// and 27 given for the four words.
TEST(ZinggWordOrigins, CentredInTheirClassRegions)
{
    // Plot (50, 20)-(350, 320): W3 = H3 = 100; text height 13.
    const std::vector<ZinggWord> words = ZinggWordOrigins(50, 20, 350, 320, 13, {30, 51, 41, 27});
    ASSERT_EQ(words.size(), 4u);
    // DISC ends half its width before the first third line: 150 - 15, and sits centred in the top
    // third: 20 + 87 / 2 = 63.
    const std::vector<std::tuple<QString, int, int>> expected = {
        {"DISC", 50 + 100 - 15, 20 + (100 - 13) / 2},
        {"SPHERE", 350 - (100 + 51) / 2, 63},
        {"BLADE", 150 - 20, 320 - (13 + 200) / 2},
        {"ROD", 350 - 63, 214},
    };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::make_tuple(words[i].text, words[i].x, words[i].y), expected[i]) << i;
    // Integer halves: 350 - 151 / 2 = 350 - 75 = 275, and 320 - 213 / 2 = 320 - 106 = 214.
    EXPECT_EQ(words[1].x, 275);
    EXPECT_EQ(words[2].y, 214);
}

TEST(Summary, GravelonGivesEverySiteARowAndFillsOnlyPebbleSites)
{
    const TQbSimSite near = PebbleSite(1, {Pebble604020, Pebble30246, Pebble404040});
    const TQbSimSite empty = PebbleSite(2, {});
    TQbSimSite far = Stack5km();
    far.SetDistance(5);
    // The pebble-less site still shows its number and distance, while far, with sieves only, gets
    // a row of empty texts.
    const Summary summary = BuildSummary({&near, &empty, &far}, SummaryMean::Size, BedloadPolicy::Gravelon());
    ASSERT_EQ(summary.rows.size(), 3u);
    EXPECT_EQ(Texts(summary.rows[0]), QStringList({"1", "1.00", "33.33", "0.72", "266.67"}));
    EXPECT_EQ(Texts(summary.rows[1]), QStringList({"2", "2.00", "", "", ""}));
    EXPECT_EQ(Texts(summary.rows[2]), QStringList({"", "", "", "", ""}));
    // Only near has pebbles, so it gives the one point: distance 1 and its mean size, 100 / 3.
    ASSERT_EQ(summary.points.size(), 1u);
    EXPECT_EQ(summary.points[0], (ChartPoint{1, near.MeanSize()}));
    EXPECT_FLOAT_EQ(summary.points[0].y, 33.333332f);

    // Each mean plots its own value; the grid stays the same.
    const Summary flatness = BuildSummary({&near, &empty, &far}, SummaryMean::Flatness, BedloadPolicy::Gravelon());
    // The mean chosen changes only the points; the rows are the same.
    EXPECT_EQ(flatness.rows, summary.rows);
    EXPECT_EQ(flatness.points, (std::vector<ChartPoint>{{1, near.MeanFlatness()}}));
    EXPECT_EQ(BuildSummary({&near}, SummaryMean::Sphericity, BedloadPolicy::Gravelon()).points,
              (std::vector<ChartPoint>{{1, near.MeanSphericity()}}));
}

TEST(Summary, SiftwellHasNoRowsUntilASiteHasPebbles)
{
    const TQbSimSite a = PebbleSite(1, {});
    TQbSimSite b = PebbleSite(6, {});
    const TQbSimSite c = PebbleSite(8, {});
    const BedloadPolicy &siftwell = BedloadPolicy::Siftwell();
    const Summary none = BuildSummary({&a, &b, &c}, SummaryMean::Size, siftwell);
    // Under Siftwell no site with pebbles means no rows and no points at all.
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.points.empty());

    b.AddZing(Pebble30246);
    const Summary some = BuildSummary({&a, &b, &c}, SummaryMean::Size, siftwell);
    // Once b has a pebble, every site gets a row, a and c with empty means, and only b a point.
    ASSERT_EQ(some.rows.size(), 3u);
    EXPECT_EQ(Texts(some.rows[1]), QStringList({"2", "6.00", "20.00", "0.54", "450.00"}));
    EXPECT_EQ(Texts(some.rows[2]), QStringList({"3", "8.00", "", "", ""}));
    EXPECT_EQ(some.points, (std::vector<ChartPoint>{{6, b.MeanSize()}})); // beyond 3 km too
}

TEST(Summary, AxisTitles)
{
    EXPECT_EQ(SummaryAxisTitle(SummaryMean::Size), "Mean pebble size (mm)");
    EXPECT_EQ(SummaryAxisTitle(SummaryMean::Sphericity), "Mean sphericity index");
    EXPECT_EQ(SummaryAxisTitle(SummaryMean::Flatness), "Mean flatness index");
}
