/*
 * Checks the statistics and plot data built from a site list, without any widget. It covers the
 * rank texts and Spearman coefficient from ComputeFlowStatistics, RankKey rounding, tie handling
 * in RankValues, point order from PlotPoints and curve values from CurveValues. The helpers build
 * sites with x as distance downstream and y as width, plotted as quantity 0 against 7, so each
 * case is just two value lists. Texts use the C locale.
 */
#include "platform/NumberFormat.h"
#include "rivermodel/FlowGraphData.h"
#include "rivermodel/SiteList.h"
#include "rivermodel/SpearmanRank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Sites carrying x as their distance downstream and y as their width, which the
// graph options below plot as quantities 0 and 7.
SiteList SitesOf(const std::vector<float> &xs, const std::vector<float> &ys)
{
    // xs and ys must be the same length, because ys is indexed by the position in xs.
    SiteList sites;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        auto site = std::make_unique<TRiverSite>();
        site->DistanceDownstream = xs[i];
        site->Width = ys[i];
        sites.append(QString(), std::move(site));
    }
    sites.renumber();
    return sites;
}

TGraphOptions DistanceAgainstWidth()
{
    TGraphOptions options;
    options.XQuantity = 0;
    options.YQuantity = 7;
    return options;
}

TFlowStatistics StatisticsOf(const std::vector<float> &xs, const std::vector<float> &ys)
{
    return ComputeFlowStatistics(SitesOf(xs, ys), DistanceAgainstWidth(), TCalcOptions());
}

struct RankCase {
    const char *name;
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<const char *> rankX;
    std::vector<const char *> rankY;
    const char *rho;
};

class RankTable : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTable, GridTextsAndCoefficient)
{
    const RankCase &c = GetParam();
    const TFlowStatistics stats = StatisticsOf(c.xs, c.ys);
    ASSERT_EQ(stats.Rows.size(), c.xs.size());
    // C locale so ranks read "2.50" with a point.
    const QLocale c_locale(QLocale::C);
    for (std::size_t k = 0; k < stats.Rows.size(); ++k) {
        // cells[0] is the site number; cells[3] and cells[4] are the x and y ranks.
        const QStringList cells = StatRowCells(stats.Rows[k], c_locale);
        EXPECT_EQ(cells[0], QString::number(k + 1));
        EXPECT_EQ(cells[3], QLatin1String(c.rankX[k])) << "site " << k + 1;
        EXPECT_EQ(cells[4], QLatin1String(c.rankY[k])) << "site " << k + 1;
    }
    EXPECT_EQ(StatValueText(stats.Rho, c_locale), QLatin1String(c.rho));
}

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

// The largest value ranks first, and tied keys share the mean rank. With no site or one site, rho
// reads "0.00"; when non-numbers leave fewer than two sites, it is empty. two_decimal_tie: x ranks
// 2.5, 2.5, 1 and y ranks 1, 3, 2, so Σd² = 3.5 and rho = 1 - 21/24 = 0.125, shown as "0.13".
// five: d = (1, -1, 1, -1, 0), giving 1 - 24/120 = 0.8. infinities_left_out: three finite sites, d
// = (0, -1, 1), giving 0.5.
INSTANTIATE_TEST_SUITE_P(
    Sites, RankTable,
    ::testing::Values(RankCase{"none", {}, {}, {}, {}, "0.00"}, RankCase{"one", {2}, {5}, {"1.00"}, {"1.00"}, "0.00"},
                      RankCase{"falling_x_rising_y", {3, 1}, {1, 2}, {"1.00", "2.00"}, {"2.00", "1.00"}, "-1.00"},
                      RankCase{"two_decimal_tie",
                               {1.004f, 1.001f, 2},
                               {3, 1, 2},
                               {"2.50", "2.50", "1.00"},
                               {"1.00", "3.00", "2.00"},
                               "0.13"},
                      RankCase{"five",
                               {1, 2, 3, 4, 5},
                               {2, 1, 4, 3, 5},
                               {"5.00", "4.00", "3.00", "2.00", "1.00"},
                               {"4.00", "5.00", "2.00", "3.00", "1.00"},
                               "0.80"},
                      // A site whose x or y is not a number takes no rank; the
                      // others are ranked among themselves: d = (1, -1, 1, -1).
                      RankCase{"one_site_nan_among_five",
                               {1, 2, nan, 4, 5},
                               {2, 1, 3, 5, 4},
                               {"4.00", "3.00", "", "2.00", "1.00"},
                               {"3.00", "4.00", "", "1.00", "2.00"},
                               "0.60"},
                      RankCase{"infinities_left_out",
                               {1, inf, 3, 2, 7},
                               {1, 2, 3, 4, -inf},
                               {"3.00", "", "1.00", "2.00", ""},
                               {"3.00", "", "2.00", "1.00", ""},
                               "0.50"},
                      // Fewer than two sites left: no coefficient at all.
                      RankCase{"all_nan", {nan, nan, nan}, {nan, nan, nan}, {"", "", ""}, {"", "", ""}, ""},
                      RankCase{"y_column_nan", {1, 2, 3}, {nan, nan, nan}, {"", "", ""}, {"", "", ""}, ""},
                      RankCase{"one_left", {inf, 4}, {1, 2}, {"", "1.00"}, {"", "1.00"}, ""}),
    [](const ::testing::TestParamInfo<RankCase> &info) { return std::string(info.param.name); });

// With n = 3, n(n² - 1) is 24, the divisor in the formula below.
TEST(SpearmanRank, TiesUseTheFormulaNotPearsonOnRanks)
{
    // d = (2.5-1, 2.5-3, 1-2): sum 4.5, 1 - 27/24.
    EXPECT_FLOAT_EQ(StatisticsOf({1.004f, 1.001f, 2}, {3, 1, 2}).Rho.value(), 0.125f);
}

// x rises while y falls, so every rank is reversed. Here 1300 × (1300² - 1) = 2,196,998,700, which
// exceeds the 32-bit maximum 2,147,483,647, yet rho must still be exactly -1.
TEST(SpearmanRank, ThousandsOfReversedSitesGiveExactlyMinusOne)
{
    // n (n^2 - 1) no longer fits 32 bits from 1291 sites on.
    std::vector<float> xs, ys;
    for (int i = 1; i <= 1300; ++i) {
        xs.push_back(float(i));
        ys.push_back(float(1301 - i));
    }
    EXPECT_EQ(StatisticsOf(xs, ys).Rho.value(), -1.0f);
}

TEST(SpearmanRank, ValuesThatRoundAlikeShareTheMeanRank)
{
    // 0.996, 1.001 and 1.004 all have key 100, whatever their list order.
    TSpearManArray entries{{1.004f, 0, 1, false}, {5, 0, 2, false}, {1.001f, 0, 3, false}, {0.996f, 0, 4, false}};
    // 5 takes rank 1. The three values with key 100 fill ranks 2, 3 and 4 and share their mean, 3,
    // wherever they sit in the list.
    RankValues(entries);
    const std::vector<float> ranks = RanksBySite(entries);
    EXPECT_FLOAT_EQ(ranks[0], 3);
    EXPECT_FLOAT_EQ(ranks[1], 1);
    EXPECT_FLOAT_EQ(ranks[2], 3);
    EXPECT_FLOAT_EQ(ranks[3], 3);
}

TEST(SpearmanRank, KeyRoundsHalvesToEven)
{
    // 0.125 x 100 = 12.5 exactly: halves to even gives 12, so 0.125 and 0.12 tie.
    EXPECT_EQ(RankKey(0.125f), 12);
    // 0.375 × 100 is also exactly 37.5, and its even neighbour is 38.
    EXPECT_EQ(RankKey(0.375f), 38);
}

TEST(FlowGraphData, PointsAscendInXAndKeepListOrderForEqualX)
{
    // Points are sorted by x, with equal x kept in list order: the two sites at 3 come out with y
    // 10 and then 30.
    const SiteList sites = SitesOf({3, 1, 3, 2}, {10, 20, 30, 40});
    const TGraphPoints points = PlotPoints(sites, DistanceAgainstWidth(), TCalcOptions());
    ASSERT_EQ(points.size(), 4u);
    const float expectedX[] = {1, 2, 3, 3};
    const float expectedY[] = {20, 40, 10, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].X, expectedX[i]);
        EXPECT_EQ(points[i].Y, expectedY[i]);
    }
}

TEST(FlowGraphData, CurveKeepsPowersAndSumInSingle)
{
    // The first coefficient is the constant term.
    const TGraphPoints points{{0.1f, 0}, {3, 0}};
    const std::vector<float> coeff{0.3f, 0.7f, 1.1f};
    const TGraphPoints curve = CurveValues(points, coeff);
    ASSERT_EQ(curve.size(), 2u);
    // The expected value repeats the curve's order of float operations: the constant, plus c1·x,
    // then the square formed separately and added times c2. EXPECT_EQ demands the same
    // single-precision result, not just a close one.
    for (std::size_t i = 0; i < 2; ++i) {
        const float x = points[i].X;
        float sum = 0.3f;
        sum += 0.7f * x;
        const float square = x * x;
        sum += 1.1f * square;
        EXPECT_EQ(curve[i].X, x);
        EXPECT_EQ(curve[i].Y, sum);
    }
}

} // namespace
