// What the Results page's grids show of a site and how typed grids are read
// back, without a display: one fixture site, shown and posted.
#include "rivermodel/SiteGrids.h"

#include "platform/BinStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Points (0,0), (2,0.5), (4,0); times 10 and 20; 1.5 km; markers 10 m;
// width 4 m; gradient 2 degrees.
TRiverSite Fixture()
{
    TRiverSite site;
    site.AddPoint({0, 0});
    site.AddPoint({2, 0.5f});
    site.AddPoint({4, 0});
    site.AddTime(10);
    site.AddTime(20);
    // The view shows this value with one decimal ("1.5"), while the other three measured values
    // get two ("4.00", "10.00", "2.00").
    site.DistanceDownstream = 1.5f;
    site.MarkerDistance = 10;
    site.Width = 4;
    site.Gradient = 2;
    return site;
}

TCalcOptions Methods(int area, int perimeter)
{
    // Starts from the gaugeline defaults and overrides only the two method choices. 0 picks the
    // simple area and perimeter and 1 the ones drawn from the profile, as the two views below
    // show.
    TCalcOptions options = TCalcOptions::gaugelineDefaults();
    options.AreaMethod = area;
    options.PerimeterMethod = perimeter;
    return options;
}

// The C locale formats with a decimal point, so the expected strings below do not depend on the
// machine's locale.
const QLocale C = QLocale::c();

// Comparing serialised bytes checks each stored value exactly, including values that print the
// same once rounded.
QByteArray StreamBytes(const TRiverSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

TEST(SiteGridsView, ShowsTheMeasuredValuesTheResultsAndTheRows)
{
    // The rows run distance downstream, width, markers, gradient, then computed values. Velocities
    // are 10/10=1 and 10/20=0.5, and the average is 0.85×10/15≈0.57. Mean depth is
    // (0+0.5+0)/3≈0.17 and area is 0.1667×4≈0.6667. Discharge is 0.6667×0.5667≈0.3778, perimeter
    // is 4+2×0.1667≈4.33 and radius is 0.6667/4.333≈0.15.
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(Fixture(), Methods(0, 0), C);
    const std::array<QString, 10> expected = {"1.5",  "4.00",   "10.00",  "2.00", "0.57",
                                              "0.17", "0.6667", "0.3778", "4.33", "0.15"};
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(view.results[row], expected[row]) << "row " << row + 1;
    const QStringList profile = {"0.00", "0.00", "2.00", "0.50", "4.00", "0.00"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(view.typed.distances[row].text, profile[2 * row]);
        EXPECT_EQ(view.typed.depths[row].text, profile[2 * row + 1]);
    }
    // The grid has more rows than the fixture's three points, so the fourth distance cell is
    // blank. Likewise velocities[2] has no time beside it.
    EXPECT_TRUE(view.typed.distances[3].text.isEmpty());
    EXPECT_EQ(view.typed.times[0].text, "10.00");
    EXPECT_EQ(view.velocities[0], "1.00");
    EXPECT_EQ(view.typed.times[1].text, "20.00");
    EXPECT_EQ(view.velocities[1], "0.50");
    EXPECT_TRUE(view.velocities[2].isEmpty());

    // The drawn methods (1,1) follow the profile. The area by trapezoids is 2×0.25+2×0.25=1.0 and
    // the perimeter is the two segment lengths, 2×√4.25≈4.12. So discharge is 1.0×0.5667 and
    // radius is 1/4.12≈0.24.
    const SiteGrids::SiteView drawn = SiteGrids::ViewOfSite(Fixture(), Methods(1, 1), C);
    EXPECT_EQ(drawn.results[6], "1.0000");
    EXPECT_EQ(drawn.results[7], "0.5667");
    EXPECT_EQ(drawn.results[8], "4.12");
    EXPECT_EQ(drawn.results[9], "0.24");
}

// No "inf" or "nan" reaches the grids: a site without a wetted perimeter or
// with zero times shows 0.00.
TEST(SiteGridsView, GuardsAgainstDividingByNothing)
{
    // With no points and width 0 the simple perimeter is 0, and the single time of 0 gives no
    // velocity, so both show as 0.00.
    TRiverSite site;
    site.AddTime(0);
    site.MarkerDistance = 10;
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(site, Methods(0, 0), C);
    EXPECT_EQ(view.results[4], "0.00"); // average velocity
    EXPECT_EQ(view.results[9], "0.00"); // hydraulic radius
    EXPECT_EQ(view.velocities[0], "0.00");
}

TEST(SiteGridsView, GermanNumbersUseTheDecimalComma)
{
    // German formatting must apply both when showing (decimal comma) and when reading typed text
    // back.
    const QLocale german(QLocale::German, QLocale::Germany);
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(Fixture(), Methods(0, 0), german);
    EXPECT_EQ(view.results[1], "4,00");
    EXPECT_EQ(view.results[0], "1,5");
    // TextsOf copies the shown cell texts, so a post without edits reads back what was displayed.
    // Here only the downstream distance cell changes.
    SiteGrids::Texts typed = SiteGrids::TextsOf(view.typed);
    typed.results[0] = "2,5";
    // ReadSiteGrids gets the stored site, the typed texts and the texts as they were shown, so it
    // can tell edited cells from untouched ones. It gives either a new site or a fault.
    const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(Fixture(), typed, view.typed, german);
    ASSERT_TRUE(post.site);
    EXPECT_EQ(post.site->DistanceDownstream, 2.5f);
}

// Each case is one edit. type changes the shown texts. check inspects the posted site, or, when it
// is null, grid, row, column and message describe the refusal expected.
struct PostCase {
    const char *name;
    std::function<void(SiteGrids::Texts &)> type;
    std::function<void(const TRiverSite &)> check; // null: refused
    // A refusal: the cell it points at and its text.
    int grid = -1, row = -1, column = -1;
    const char *message = "";
};

// Each row types into the grids of the fixture, as shown, and posts.
TEST(SiteGridsPost, ReadsTheTypedGridsIntoACopy)
{
    const std::vector<PostCase> cases = {
        {"a depth alone counts from the bank, a distance alone at depth 0",
         [](SiteGrids::Texts &t) {
             // Row 3, the first blank row, gets a depth with no distance, and row 4 a distance
             // with no depth. After sorting they sit at (0,0.4) and (5,0).
             t.distances[3] = "";
             t.depths[3] = "0.4";
             t.distances[4] = "5";
         },
         [](const TRiverSite &s) {
             ASSERT_EQ(s.PointCount(), 5);
             EXPECT_EQ(s.GetPoint(0).X, 0.0f);
             EXPECT_EQ(s.GetPoint(0).Y, 0.0f);
             EXPECT_EQ(s.GetPoint(1).X, 0.0f);
             EXPECT_EQ(s.GetPoint(1).Y, 0.4f);
             EXPECT_EQ(s.GetPoint(4).X, 5.0f);
             EXPECT_EQ(s.GetPoint(4).Y, 0.0f);
         }},
        {"points typed out of order are stored sorted",
         [](SiteGrids::Texts &t) {
             // Row 0 becomes (3,0.2). The stored points come out ordered by distance: 2, 3, 4.
             t.distances[0] = "3";
             t.depths[0] = "0.2";
         },
         [](const TRiverSite &s) {
             ASSERT_EQ(s.PointCount(), 3);
             EXPECT_EQ(s.GetPoint(0).X, 2.0f);
             EXPECT_EQ(s.GetPoint(1).X, 3.0f);
             EXPECT_EQ(s.GetPoint(2).X, 4.0f);
         }},
        {"cleared time cells leave the others in row order",
         [](SiteGrids::Texts &t) {
             // Blank time cells are dropped rather than read as 0, and the remaining times keep
             // their row order.
             t.times = {"1", "", "3", "", "5"};
         },
         [](const TRiverSite &s) {
             EXPECT_EQ(s.Times, (TTimeArray{1, 3, 5}));
         }},
        {"an empty results cell keeps the old value", [](SiteGrids::Texts &t) { t.results[1] = ""; },
         [](const TRiverSite &s) { EXPECT_EQ(s.Width, 4.0f); }},
        {"a lone decimal point in the profile is not a number", [](SiteGrids::Texts &t) { t.depths[1] = "."; }, nullptr,
         SiteGrids::DataGridCells, 1, SiteGrids::DepthColumn, "Row 2, depth: \".\" is not a number"},
        {"a time that is not a number", [](SiteGrids::Texts &t) { t.times[0] = "x"; }, nullptr,
         SiteGrids::DataGridCells, 0, SiteGrids::TimeColumn, "Row 1, time: \"x\" is not a number"},
        {"a measured value that is not a number", [](SiteGrids::Texts &t) { t.results[3] = "1.2.3"; }, nullptr,
         SiteGrids::ResultsGridCells, 3, SiteGrids::ResultValueColumn, "Gradient: \"1.2.3\" is not a number"},
        {"the first bad cell as the page reads: results, profile, then times",
         [](SiteGrids::Texts &t) {
             // Four bad cells at once. Results row 1 "4." still reads as a number, so the first
             // refusal is depth row 6 ("5.."). It comes ahead of distance row 7, because the
             // profile is read row by row, and times are read last.
             t.times[0] = "x";
             t.distances[6] = "0.2a";
             t.depths[5] = "5..";
             t.results[1] = "4.";
         },
         nullptr, SiteGrids::DataGridCells, 5, SiteGrids::DepthColumn, "Row 6, depth: \"5..\" is not a number"},
        {"a bad width is named by its caption", [](SiteGrids::Texts &t) { t.results[1] = "."; }, nullptr,
         SiteGrids::ResultsGridCells, 1, SiteGrids::ResultValueColumn, "Width of river: \".\" is not a number"},
    };
    const TRiverSite fixture = Fixture();
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(fixture, Methods(0, 0), C);
    for (const PostCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the shown texts, so edits from earlier cases do
        // not carry over.
        SiteGrids::Texts typed = SiteGrids::TextsOf(view.typed);
        c.type(typed);
        const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(fixture, typed, view.typed, C);
        // A refusal must give no site and a fault naming the cell. Messages use 1-based row
        // numbers, while place.row is 0-based.
        if (!c.check) {
            EXPECT_FALSE(post.site);
            ASSERT_TRUE(post.fault);
            EXPECT_EQ(post.fault->message, QString::fromUtf8(c.message));
            EXPECT_EQ(post.fault->place.grid, c.grid);
            EXPECT_EQ(post.fault->place.row, c.row);
            EXPECT_EQ(post.fault->place.column, c.column);
            continue;
        }
        ASSERT_TRUE(post.site);
        c.check(*post.site);
    }
}

// A time under a hundredth of a second would make the float impossibly fast
// (a 0 beside 16.2 doubles the site's velocity): the post names the cell.
TEST(SiteGridsPost, TimesTooShortAreRefusedNamingTheRow)
{
    struct TimeCase {
        std::vector<QString> times;
        int refusedRow; // -1: accepted
    };
    // Each list fills the time cells from the top. The refused row is the first time below 0.01,
    // zero and negative included, while 0.01 itself is accepted. Blank cells are skipped and never
    // refused.
    const std::vector<TimeCase> cases = {
        {{"0"}, 0},           {{"16.2", "0"}, 1},        {{"10", "", "0.009"}, 2}, {{"-3"}, 0},
        {{"0", "0", "0"}, 0}, {{"0.01", "", "8.1"}, -1}, {{"", ""}, -1}, // empty cells are no time at all
    };
    const TRiverSite fixture = Fixture();
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(fixture, Methods(0, 0), C);
    for (const TimeCase &c : cases) {
        SCOPED_TRACE(c.times.front().toStdString() + " ... refused row " + std::to_string(c.refusedRow));
        SiteGrids::Texts typed = SiteGrids::TextsOf(view.typed);
        // Every time cell is blanked first, so rows past the case's list are empty rather than
        // holding the fixture's 10 and 20.
        std::fill(typed.times.begin(), typed.times.end(), QString());
        std::copy(c.times.begin(), c.times.end(), typed.times.begin());
        const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(fixture, typed, view.typed, C);
        EXPECT_EQ(post.fault ? post.fault->place.row : -1, c.refusedRow);
        if (c.refusedRow < 0) {
            EXPECT_TRUE(post.site);
            continue;
        }
        EXPECT_FALSE(post.site);
        EXPECT_EQ(post.fault->place.column, SiteGrids::TimeColumn);
        // The message quotes the typed text as it stands and appends ShortTimeRule after it.
        EXPECT_EQ(post.fault->message,
                  QStringLiteral("Row %1, time: \"%2\" is too short. %3")
                      .arg(c.refusedRow + 1)
                      .arg(c.times[c.refusedRow], SiteGrids::ShortTimeRule));
    }
}

// A damaged file may hold a value that is no number: the cell showing it is
// not the pupil's mistake, so an edit elsewhere still posts.
TEST(SiteGridsPost, AnUntouchedCellIsNeverRefused)
{
    TRiverSite site = Fixture();
    // The NaN marker distance is shown and posted unchanged, so only the edited time row is read
    // and the NaN survives into the copy.
    site.MarkerDistance = std::numeric_limits<float>::quiet_NaN();
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(site, Methods(0, 0), C);
    SiteGrids::Texts typed = SiteGrids::TextsOf(view.typed);
    // Times row 2 is blank in the fixture's view, so typing 30 adds a third time.
    typed.times[2] = "30";
    const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(site, typed, view.typed, C);
    ASSERT_TRUE(post.site) << post.fault->message.toStdString();
    EXPECT_TRUE(std::isnan(post.site->MarkerDistance));
    EXPECT_EQ(post.site->TimeCount(), 3);
}

// Values the grids show rounded come back exactly as stored when their cells
// were not changed.
TEST(SiteGridsPost, UnchangedCellsKeepTheStoredBytes)
{
    TRiverSite site = Fixture();
    site.DistanceDownstream = 0.25f;
    // These values show rounded, for example 0.333 as "0.33". Since no cell is edited, the post
    // must return the stored floats, not the rounded text read again.
    site.Times = {12.345f, 7.777f};
    site.Points[1].Y = 0.333f;
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(site, Methods(0, 0), C);
    const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(site, SiteGrids::TextsOf(view.typed), view.typed, C);
    ASSERT_TRUE(post.site);
    EXPECT_EQ(StreamBytes(*post.site), StreamBytes(site));
}

// A site with more points and times than the grid's rows shows them all in
// more rows and comes back whole; a site within them keeps the grid's rows.
TEST(SiteGridsPost, RowsGrowToEveryPointAndTime)
{
    // rows() is max(count, DataRows). A short site keeps the default rows, and a long one adds
    // rows so every point and time shows.
    for (const int count : {3, 20, 25}) {
        SCOPED_TRACE(count);
        TRiverSite site = Fixture();
        site.Points.clear();
        site.Times.clear();
        for (int i = 0; i < count; ++i) {
            // Distances grow by 0.1, so the points are already sorted and sorting on post leaves
            // the bytes unchanged.
            site.AddPoint({0.1f * float(i), 0.013f * float(i % 5)});
            site.AddTime(10.0f + 0.7f * float(i));
        }
        const SiteGrids::SiteView view = SiteGrids::ViewOfSite(site, Methods(0, 0), C);
        EXPECT_EQ(view.rows(), std::max(count, SiteGrids::DataRows));
        EXPECT_EQ(int(view.velocities.size()), view.rows());
        const SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(site, SiteGrids::TextsOf(view.typed), view.typed,
                                                                    C);
        ASSERT_TRUE(post.site);
        EXPECT_EQ(StreamBytes(*post.site), StreamBytes(site));
    }
}

// During an edit the computed rows come from what was typed, and each
// velocity stands beside its own time, blank rows between times included.
TEST(SiteGridsView, ComputedRowsOfTheTypedGrids)
{
    const TRiverSite fixture = Fixture();
    const SiteGrids::SiteView view = SiteGrids::ViewOfSite(fixture, Methods(0, 0), C);
    SiteGrids::Texts typed = SiteGrids::TextsOf(view.typed);
    // Row 1's depth becomes 1, time row 1 is blanked and time row 3 gets 40. So the expected site
    // has point (2,1) and times {10,40}.
    typed.depths[1] = "1";
    typed.times[1] = "";
    typed.times[3] = "40";
    const auto computed = SiteGrids::ViewOfTyped(fixture, typed, view.typed, Methods(1, 0), C);
    ASSERT_TRUE(computed);
    TRiverSite expected = fixture;
    expected.Points[1].Y = 1;
    expected.Times = {10, 40};
    const SiteGrids::SiteView direct = SiteGrids::ViewOfSite(expected, Methods(1, 0), C);
    // Only rows from TypedResultRows on are computed from the typed grids. The earlier rows hold
    // typed measured values and are not compared.
    for (int row = SiteGrids::TypedResultRows; row < SiteGrids::ResultRows; ++row)
        EXPECT_EQ(computed->results[row], direct.results[row]) << row;
    // Velocities stay beside their own time cells. Row 0 has the velocity for 10 and blank row 1
    // has none. Row 3 has the velocity for 40, which the direct view shows at index 1.
    EXPECT_EQ(computed->velocities[0], direct.velocities[0]);
    EXPECT_EQ(computed->velocities[1], QString());
    EXPECT_EQ(computed->velocities[3], direct.velocities[1]);

    // ViewOfTyped gives nothing when any cell fails to read.
    typed.depths[2] = "x"; // nothing is computed from a cell that does not read
    EXPECT_FALSE(SiteGrids::ViewOfTyped(fixture, typed, view.typed, Methods(1, 0), C));
}

} // namespace
