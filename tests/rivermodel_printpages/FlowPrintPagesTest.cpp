/*
 * Tests the flow printout's page layout on a recording canvas that logs each drawing call. It
 * covers the printable rectangle and title, how many site columns fit on a summary page, column
 * widths set by the widest value, and a column read from a stored project. It also covers the
 * graph page's chart square and statistics table, which carries on to a second page under a
 * repeated heading. The helpers build site lists, statistics grids, and a printout on A4 metrics
 * with no offset.
 */
#include "rivermodel/FlowPrintPages.h"
#include "rivermodel/EwProject.h"
#include "rivermodel/GeogConst.h"
#include "tests/platform/A4Metrics.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Op = RecordingCanvas::Op;

// Sites are named "Site 1".."Site n" and have distances 0..n-1, so the value texts grow wider as n
// grows.
SiteList SitesOf(int n)
{
    SiteList sites;
    for (int i = 0; i < n; ++i) {
        auto site = std::make_unique<TRiverSite>();
        site->DistanceDownstream = float(i);
        sites.append(QStringLiteral("Site %1").arg(i + 1), std::move(site));
    }
    return sites;
}

// A statistics grid of a 48-pixel heading row and 20-pixel rows: one row per
// site and Spearman's rank under them, as the flow graph lays it out.
StatGridSnapshot GridFor(int sites)
{
    StatGridSnapshot grid;
    grid.colWidths = {120, 60, 60};
    grid.rowHeights = {48};
    grid.rows = {{QStringLiteral("Site"), QStringLiteral("Width rank"), QStringLiteral("Depth rank")}};
    for (int i = 0; i < sites; ++i) {
        grid.rowHeights.push_back(20);
        grid.rows.push_back({QStringLiteral("Site %1").arg(i + 1), QString::number(i + 1), QString::number(sites - i)});
    }
    grid.rowHeights.push_back(20);
    // The closing Spearman's row lets the tests tell on which page the table ended.
    grid.rows.push_back({QStringLiteral("Spearman's rank"), QStringLiteral("-1.00"), QString()});
    return grid;
}

// The printout keeps a pointer to sites, so the list passed in must outlive it. The chart callback
// draws nothing.
FlowPrintout Printout(const SiteList &sites)
{
    FlowPrintout out;
    out.Sites = &sites;
    out.Metrics = A4NoOffset();
    out.Chart = [](QPainter &, const QRectF &) {};
    return out;
}

// Whole-page rectangles in device units; landscape swaps portrait's sides.
const WinRect Portrait(0, 0, 4960, 7016);
const WinRect Landscape(0, 0, 7016, 4960);

// Gathers the text of every TextOut call, in the order drawn.
QStringList TextsOf(const RecordingCanvas &canvas)
{
    QStringList texts;
    for (const auto &call : canvas.callsOf(Op::TextOut))
        texts << call.text;
    return texts;
}

} // namespace

TEST(FlowSummaryPage, PrintableRectAndTitle)
{
    const SiteList sites = SitesOf(2);
    FlowPrintout out = Printout(sites);
    RecordingCanvas canvas(600, 600);
    // With no title, the printable rectangle is the landscape page inset 420 on each side: 7016 -
    // 420 = 6596 and 4960 - 420 = 4540.
    EXPECT_EQ(BeginFlowPage(canvas, out, true, true, Landscape), WinRect(420, 420, 6596, 4540));
    out.Title = QStringLiteral("Test");
    canvas.clear();
    const WinRect P = BeginFlowPage(canvas, out, true, false, Landscape);
    // A title moves the printable top down by TitleReserve and leaves the sides alone.
    EXPECT_EQ(P.Top, 420 + TitleReserve(canvas));
    ASSERT_EQ(canvas.callsOf(Op::Rectangle).size(), 1u) << "the outline, in the preview only";
    EXPECT_EQ(canvas.calls()[0].rect, Landscape);
    const auto title = canvas.callsOf(Op::TextOut).at(0);
    EXPECT_EQ(title.text, QStringLiteral("Test"));
    EXPECT_TRUE(title.font.Bold);
    EXPECT_EQ(title.font.Height, -100);
    // The title sits at the printable top, centred across the printable width by this expression.
    EXPECT_EQ(title.points[0], QPoint((420 + 6596 - 36) / 2, 420));
}

TEST(FlowSummaryPage, PagesHoldColumnsPerPageSites)
{
    RecordingCanvas canvas(600, 600);
    // Sites all at one distance: the columns are as wide for any count.
    const auto alike = [](int n) {
        SiteList sites = SitesOf(n);
        for (int i = 0; i < n; ++i)
            sites.site(i).DistanceDownstream = 1;
        return sites;
    };
    // C must exceed 1 so that the page-count cases below are distinct.
    const int C = ColumnsPerPage(canvas, Printout(alike(1)));
    ASSERT_GT(C, 1);
    struct Case {
        int sites;
        int pages;
    };
    // Pages are the site count over C, rounded up, with at least one: 0 sites give 1 page, and C +
    // 1 sites give 2.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{C, 1}, Case{C + 1, 2}, Case{2 * C, 2}})
        EXPECT_EQ(SummaryPageCount(c.sites, C), c.pages) << c.sites;
    EXPECT_EQ(SummaryPageCount(5, 0), 5) << "headings wider than the paper still give pages";

    const SiteList sites = alike(C + 1);
    canvas.clear();
    // Page 2 of C + 1 sites holds only the last site, so its number C + 1 appears and C does not.
    DrawSummaryPage(canvas, Printout(sites), Landscape, true, 2);
    const QStringList texts = TextsOf(canvas);
    EXPECT_TRUE(texts.contains(QString::number(C + 1)));
    EXPECT_FALSE(texts.contains(QString::number(C)));
    // Ten heading cells and the one column's ten cells.
    EXPECT_EQ(canvas.callsOf(Op::Rectangle).size(), 1u + 10u + 10u);
}

TEST(FlowSummaryPage, ColumnsHoldTheWidestValueClearOfTheirBorders)
{
    SiteList sites = SitesOf(3);
    // Site 2's distance now prints as "12345.50", the widest value text.
    sites.site(1).DistanceDownstream = 12345.5f;
    RecordingCanvas canvas(600, 600);
    DrawSummaryPage(canvas, Printout(sites), Landscape, true, 1);
    const auto cells = canvas.callsOf(Op::Rectangle);
    const QString widest = QStringLiteral("12345.50");
    const auto texts = canvas.callsOf(Op::TextOut);
    const auto value = std::find_if(texts.begin(), texts.end(), [&](const auto &call) { return call.text == widest; });
    ASSERT_NE(value, texts.end());
    // The text's width on the recording canvas: CharWidth for each of its 8 characters.
    const int width = RecordingCanvas::CharWidth * int(widest.size());
    // Every site column is as wide as the widest value and an "m".
    EXPECT_EQ(cells.back().rect.width() - 1, width + RecordingCanvas::CharWidth);
    // Finds the cell that contains both the value's start point and its full width.
    const int x = value->points[0].x();
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const auto &call) {
        return call.rect.Left <= x && x + width < call.rect.Right && call.rect.Top <= value->points[0].y()
            && value->points[0].y() < call.rect.Bottom;
    });
    ASSERT_NE(cell, cells.end());
    // At least half a character of space lies between the text and each border of its cell.
    EXPECT_GE(x - cell->rect.Left, RecordingCanvas::CharWidth / 2);
    EXPECT_GE(cell->rect.Right - 1 - (x + width), RecordingCanvas::CharWidth / 2);
}

TEST(FlowSummaryPage, GoldenSiteColumn)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/golden.ew"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const EwProject project = readEwProject(file.readAll(), QStringLiteral("golden.ew"));
    ASSERT_FALSE(project.Sites.empty());
    // For index 0 the column starts with the site number "1", followed by the site's values as
    // formatted with the project's options.
    EXPECT_EQ(SummaryColumn(project.Sites[0], 0, project.Header.Options),
              (QStringList{"1", "2.50", "2.00", "0.17", "0.333", "2.24", "0.15", "0.567", "0.189", "3.00"}));
}

TEST(FlowGraphPage, SquareAndTableFollowTheSites)
{
    struct Case {
        int sites;
        int square;
        int pages;
    };
    // The square starts as the printable width, 4960 - 840 = 4120, and shrinks as the table grows:
    // 4001 at 14 sites and 2126 at 29. At 30 sites the table needs a second page.
    const Case cases[] = {{0, 4120, 1}, {13, 4120, 1}, {14, 4001, 1}, {29, 2126, 1}, {30, 2060, 2}};
    for (const Case &c : cases) {
        const SiteList sites = SitesOf(c.sites);
        FlowPrintout out = Printout(sites);
        out.StatGrid = GridFor(c.sites);
        RecordingCanvas canvas(600, 600);
        EXPECT_EQ(GraphPageCount(canvas, out), c.pages) << c.sites;
        canvas.clear();
        DrawGraphPage(canvas, out, Portrait, true, 1);
        const auto charts = canvas.callsOf(Op::Embedded);
        ASSERT_EQ(charts.size(), 1u) << c.sites;
        EXPECT_EQ(charts[0].rect.width(), c.square) << c.sites;
        EXPECT_EQ(charts[0].rect.height(), c.square) << c.sites;
        // No title is set on this pass, so the chart starts at the printable top.
        EXPECT_EQ(charts[0].rect.Top, 420) << c.sites;
        out.Title = QStringLiteral("A title");
        // Setting the title after the count must leave the count unchanged.
        EXPECT_EQ(GraphPageCount(canvas, out), c.pages) << "a title never changes the count, " << c.sites;
    }
}

TEST(FlowGraphPage, LongTableGoesOnUnderARepeatedHeading)
{
    const SiteList sites = SitesOf(30);
    FlowPrintout out = Printout(sites);
    out.StatGrid = GridFor(30);
    RecordingCanvas canvas(600, 600);
    DrawGraphPage(canvas, out, Portrait, true, 1);
    // With 30 sites, page 1 ends at the Site 30 row, and the Spearman's row moves to page 2.
    EXPECT_FALSE(TextsOf(canvas).contains(QStringLiteral("Spearman's rank")));
    EXPECT_TRUE(TextsOf(canvas).contains(QStringLiteral("Site 30")));
    canvas.clear();
    DrawGraphPage(canvas, out, Portrait, true, 2);
    const QStringList texts = TextsOf(canvas);
    // Page 2 has no chart, only the repeated heading and the rest of the table.
    EXPECT_TRUE(canvas.callsOf(Op::Embedded).empty());
    EXPECT_TRUE(texts.contains(QStringLiteral("Site")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Spearman's rank")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Site 30")));
    // The heading band starts at P's top, under where a title would go.
    const auto fills = canvas.callsOf(Op::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect.Top, 420);
    // Row heights here are the grid's scaled by 6.25: the 48 heading becomes 300, and each 20 row
    // becomes 125.
    EXPECT_EQ(fills[0].rect.height(), 300);
}

TEST(FlowGraphPage, TableColumnsShareTheWidthByTheirLongestText)
{
    // Natural widths (9 per character, 18 of margin): "Spearman's rank" 153,
    // "Width rank" and "Depth rank" 108 each; the screen's widths do not count.
    for (const std::vector<int> &screenWidths : {std::vector<int>{120, 60, 60}, std::vector<int>{200, 40, 90}}) {
        StatGridSnapshot grid = GridFor(2);
        grid.colWidths = screenWidths;
        RecordingCanvas canvas(600, 600);
        const WinRect T(100, 1000, 4100, 3000);
        const int height = DrawStatTable(canvas, T, 600, grid);
        // The 300 heading plus three rows of 125: two sites and Spearman's.
        EXPECT_EQ(height, 300 + 3 * 125);
        std::vector<int> lefts;
        for (const auto &call : canvas.callsOf(Op::Rectangle))
            if (call.rect.Top == 1000)
                lefts.push_back(call.rect.Left);
        // The 4000-unit width is shared as 153 : 108 : 108 of 369. The first column gets about
        // 1659, so the second starts at 1759; the second gets about 1171, so the third starts at
        // 2930.
        EXPECT_EQ(lefts, (std::vector<int>{100, 1759, 2930}));
        const auto band = canvas.callsOf(Op::FillRect).at(0);
        EXPECT_EQ(band.rect.Left, 100);
        EXPECT_EQ(band.rect.Top, 1000);
        EXPECT_EQ(band.rect.Bottom, 1300);
        // The heading band is filled light grey across the top of the table.
        EXPECT_EQ(band.brush.Color, QColor(225, 225, 225));
    }
}
