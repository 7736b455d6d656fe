/*
 * Checks the printed layout of bedload data on a RecordingCanvas, which keeps each drawing call so
 * the texts, their positions and the lines drawn can be read back. A fixed A4 rectangle at 600
 * pixels per inch, a 300-pixel heading and 113-pixel rows pin exact pixels for the sieve, pebble
 * and summary tables and the Zingg square. The page tests check how site data and summary rows are
 * split over pages. DrawSiteDataPage takes a chart callback, which the tests use to record the
 * graph kinds and rectangles asked for.
 */
#include "bedloadmodel/BedloadPrintPages.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A4 at 600 pixels per inch, offsets 0, margins 0.7 inch.
const WinRect A4P(420, 420, 4540, 6596);
// Used for both axes of each RecordingCanvas.
constexpr int Ppi = 600;
// Half an inch at 600 pixels per inch.
constexpr int HeaderH = 300;
constexpr int RowH = 113;

// One drawn text and the point it was drawn at.
struct Text {
    int x;
    int y;
    QString text;
};

std::vector<Text> Texts(const RecordingCanvas &c)
{
    std::vector<Text> texts;
    for (const auto &call : c.callsOf(RecordingCanvas::Op::TextOut))
        texts.push_back({call.points[0].x(), call.points[0].y(), call.text});
    return texts;
}

QStringList TextList(const RecordingCanvas &c)
{
    QStringList list;
    for (const Text &t : Texts(c))
        list << t.text;
    return list;
}

// The y of the first text equal to text; when there is none, the test fails and -1 comes back.
int TextY(const RecordingCanvas &c, const QString &text)
{
    for (const Text &t : Texts(c))
        if (t.text == text)
            return t.y;
    ADD_FAILURE() << "no text " << text.toStdString();
    return -1;
}

// The x of each LineTo end point, which is where the tables draw their column rules.
std::vector<int> LineXs(const RecordingCanvas &c)
{
    std::vector<int> xs;
    for (const auto &call : c.callsOf(RecordingCanvas::Op::LineTo))
        xs.push_back(call.points[0].x());
    return xs;
}

// Addresses into sites, so sites must outlive the list returned.
std::vector<const TQbBaseSite *> Pointers(const std::vector<TQbSimSite> &sites)
{
    std::vector<const TQbBaseSite *> list;
    for (const TQbSimSite &site : sites)
        list.push_back(&site);
    return list;
}

} // namespace

TEST(PrintTables, ZinggSquareShrinksWithTheTable)
{
    const struct {
        int rows;
        int side;
    } cases[] = {{10, 2400}, {30, 2325}, {40, 1200}, {50, 75}, {60, -1050}};
    for (const auto &k : cases) {
        const WinRect g = GetZinggGraphRect(WinRect(0, 0, 4800, 6000), 600, k.rows);
        EXPECT_EQ(g, WinRect(0, 0, k.side, k.side)) << k.rows;
    }
}

TEST(PrintTables, SieveHeadingEdgesAndLinePositions)
{
    RecordingCanvas c(Ppi, Ppi);
    const int y = 1000;
    // Seven columns of 4120 / 7 = 588 pixels from 420; the last one ends at the rectangle's right
    // edge, 4540, so it takes the 4 pixels left over.
    const SieveEdges e = DrawSieveHeader(c, A4P, HeaderH, y);
    EXPECT_EQ(e, (SieveEdges{420, 1008, 1596, 2184, 2772, 3360, 3948, 4540}));
    // A rule at every edge but the left one.
    EXPECT_EQ(LineXs(c), (std::vector<int>{1008, 1596, 2184, 2772, 3360, 3948, 4540}));
    const auto fills = c.callsOf(RecordingCanvas::Op::Rectangle);
    ASSERT_EQ(fills.size(), 1u);
    // The grey fill reaches one pixel past the heading's bottom, y + HeaderH.
    EXPECT_EQ(fills[0].rect, WinRect(420, y, 4540, y + HeaderH + 1));
    EXPECT_EQ(fills[0].brush.Color, QColor(240, 240, 240));
    EXPECT_EQ(TextY(c, "Sieve Size"), y + 137);
    EXPECT_EQ(TextY(c, "(mm)"), y + 150);
    EXPECT_EQ(TextY(c, "Empty"), y + 144);
    EXPECT_EQ(TextY(c, "Weight (g)"), y + 156);
    EXPECT_EQ(TextY(c, "Sieve"), y + 130);
    EXPECT_FALSE(c.Font.Bold);
}

TEST(PrintTables, SieveRowsOfTheFiveKilometreStack)
{
    const TQbSimSite site = Stack5km();
    RecordingCanvas c(Ppi, Ppi);
    const SieveEdges e = DrawSieveHeader(c, A4P, HeaderH, 0);
    const struct {
        int row;
        QStringList expected;
    } cases[] = {
        {9, {"0.063", "4"}}, {10, {"Residue", ">4"}}, {3, {"893.00", "43.51"}}, {10, {"100.00"}}, {0, {"32.000", "-5"}},
    };
    for (const auto &k : cases) {
        c.clear();
        // Each row gives seven texts 50 below its top, all on one line at 2050.
        DrawSieveRow(c, site, e, RowH, 2000, k.row, 5);
        const QStringList texts = TextList(c);
        EXPECT_EQ(texts.size(), 7) << k.row;
        for (const QString &t : k.expected)
            EXPECT_TRUE(texts.contains(t))
                << k.row << " " << t.toStdString() << " in " << texts.join('|').toStdString();
        for (const Text &t : Texts(c))
            EXPECT_EQ(t.y, 2050);
        // Rows leave out the rule at the right edge that the heading draws.
        EXPECT_EQ(LineXs(c), (std::vector<int>{1008, 1596, 2184, 2772, 3360, 3948}));
        EXPECT_EQ(c.callsOf(RecordingCanvas::Op::Rectangle)[0].rect, WinRect(420, 2000, 4540, 2000 + RowH + 1));
    }
}

// The texts of one row of an unweighed stack from firstPhi to lastPhi.
QStringList UnweighedRow(int firstPhi, int lastPhi, int row)
{
    TQbSimSite site;
    site.InitSieves(firstPhi, lastPhi);
    RecordingCanvas c(Ppi, Ppi);
    const SieveEdges e = DrawSieveHeader(c, A4P, HeaderH, 0);
    c.clear();
    // With no weights, only the size and the empty weight are printed.
    DrawSieveRow(c, site, e, RowH, 0, row, lastPhi);
    return TextList(c);
}

TEST(PrintTables, UnweighedSieveShowsOnlyItsSizeAndEmptyWeight)
{
    // Three texts instead of the seven of a weighed row.
    const QStringList texts = UnweighedRow(-5, 5, 2);
    EXPECT_EQ(texts.size(), 3);
    EXPECT_FALSE(texts.contains("-1.00"));
}

TEST(PrintTables, ResidueFollowsTheLastPhi)
{
    // For sieves -2 to 3, row 5 is the residue and names the sieve before it, phi 2.
    const QStringList texts = UnweighedRow(-2, 3, 5);
    EXPECT_TRUE(texts.contains("Residue"));
    EXPECT_TRUE(texts.contains(">2"));
}

TEST(PrintTables, PebbleHeadingEdges)
{
    RecordingCanvas c(Ppi, Ppi);
    const PebbleEdges e = DrawPebbleHeader(c, A4P, HeaderH, 0);
    // Ten edges with a rule at each but the left, nine in all.
    EXPECT_EQ(e, (PebbleEdges{420, 877, 1334, 1791, 2248, 2705, 2759, 2813, 2921, 4540}));
    EXPECT_EQ(LineXs(c).size(), 9u);
    EXPECT_EQ(TextY(c, "Sphericity"), 150 - 6);
    EXPECT_EQ(TextY(c, "Sample"), 150 - 6);
}

TEST(PrintTables, PebbleRows)
{
    RecordingCanvas c(Ppi, Ppi);
    const PebbleEdges e = DrawPebbleHeader(c, A4P, HeaderH, 0);
    const struct {
        TZingRec zing;
        QStringList texts;
    } cases[] = {
        {{60, 40, 20}, {"1", "60", "40", "20", "40.00", "0.67", "0.50", "0.61", "250.00"}},
        {{0, 40, 20}, {"1", "0", "40", "20", "20.00", "0.50"}},
        // An axis with a fraction gives every axis of the site one decimal.
        {{2.5f, 3.5f, 1}, {"1", "2.5", "3.5", "1.0", "2.33", "1.40", "0.29"}},
        {{40.5f, 34.5f, 26.5f}, {"1", "40.5", "34.5", "26.5", "33.83", "0.85", "0.77"}},
    };
    // For 60, 40, 20: mean (60 + 40 + 20) / 3 = 40.00, b/a 0.67, c/b 0.50; with a = 0 the row is
    // shorter, since b/a is left out.
    for (const auto &k : cases) {
        TQbSimSite site;
        site.AddZing(k.zing);
        c.clear();
        DrawPebbleRow(c, site, e, RowH, 0, 0);
        const QStringList texts = TextList(c);
        for (int i = 0; i < k.texts.size(); ++i)
            EXPECT_EQ(texts.value(i), k.texts[i]) << k.zing.A << " column " << i;
        // Eight rules for the ten edges: no rule at the left or the right edge.
        EXPECT_EQ(LineXs(c).size(), 8u);
    }
    // a = 0 leaves b/a empty: the ratio c/b sits in column 7.
    TQbSimSite site;
    site.AddZing({0, 40, 20});
    c.clear();
    DrawPebbleRow(c, site, e, RowH, 0, 0);
    for (const Text &t : Texts(c))
        EXPECT_FALSE(t.x > e[5] && t.x < e[6]) << t.text.toStdString();
}

TEST(PrintTables, SummaryHeadingAndRows)
{
    RecordingCanvas c(Ppi, Ppi);
    const SummaryEdges e = DrawSummaryHeader(c, A4P, HeaderH, 0);
    // Five columns of 4120 / 5 = 824 pixels each.
    EXPECT_EQ(e, (SummaryEdges{420, 1244, 2068, 2892, 3716, 4540}));
    EXPECT_EQ(LineXs(c), (std::vector<int>{1244, 2068, 2892, 3716}));
    EXPECT_EQ(TextY(c, "Site Number"), 137);
    EXPECT_EQ(TextY(c, "Distance"), 130);
    EXPECT_EQ(TextY(c, "Downstream"), 144);
    EXPECT_EQ(TextY(c, "(km)"), 156);
    c.clear();
    DrawSummaryRow(c, {"2", "2.00", "", "", ""}, e, RowH, 0);
    // Empty cells draw nothing, yet all four inner rules are drawn.
    EXPECT_EQ(TextList(c), (QStringList{"2", "2.00"}));
    EXPECT_EQ(LineXs(c).size(), 4u);
}

TEST(PrintPages, SiteDataPageLists)
{
    const std::vector<TQbSimSite> sites{SamePebbles(10), SamePebbles(31), SamePebbles(100), TQbSimSite(), [] {
                                            TQbSimSite both = Stack5km();
                                            both.AddZing(Pebble604020);
                                            return both;
                                        }()};
    const auto list = Pointers(sites);
    using K = BedloadPageKind;
    // The first page of a site holds 30 pebbles and later pages 51, so 100 splits 30, 51, 19; a
    // site with no data gets an Empty page, and one with both sieves and pebbles only a Sieve
    // page.
    const std::vector<BedloadPage> all{{0, K::Pebble, 0, 10}, {1, K::Pebble, 0, 30},  {1, K::Pebble, 30, 1},
                                       {2, K::Pebble, 0, 30}, {2, K::Pebble, 30, 51}, {2, K::Pebble, 81, 19},
                                       {3, K::Empty, 0, 0},   {4, K::Sieve, 0, 11}};
    // -1 lists the pages of every site, and an index only that site's pages.
    EXPECT_EQ(SiteDataPages(list, -1, A4P, Ppi, 26), all);
    EXPECT_EQ(SiteDataPages(list, 1, A4P, Ppi, 26), (std::vector<BedloadPage>{all[1], all[2]}));
    EXPECT_EQ(SiteDataPages(list, 4, A4P, Ppi, 26), (std::vector<BedloadPage>{all[7]}));
}

TEST(PrintPages, SmallPaperKeepsTheZinggSquareAnInch)
{
    const std::vector<TQbSimSite> sites{SamePebbles(30)};
    const WinRect small(60, 60, 1400, 2400); // about 2 by 4 inches at 600 ppi
    const auto pages = SiteDataPages(Pointers(sites), -1, small, Ppi, 26);
    ASSERT_GT(pages.size(), 1u);
    // The first page's rows still leave the Zingg square at least one inch wide, on a page 26
    // pixels below the small rectangle's top.
    EXPECT_GE(GetZinggGraphRect(WinRect(60, 86, 1400, 2400), Ppi, pages[0].rowCount).width(), Ppi);
}

TEST(PrintPages, SummaryPageCounts)
{
    const struct {
        int rows;
        std::vector<RowRange> ranges;
    } cases[] = {{32, {{0, 32}}},
                 {33, {{0, 32}, {32, 1}}},
                 {45, {{0, 32}, {32, 13}}},
                 {200, {{0, 32}, {32, 51}, {83, 51}, {134, 51}, {185, 15}}}};
    for (const auto &k : cases) {
        const auto pages = SummaryPages(k.rows, A4P, Ppi, 26);
        ASSERT_EQ(pages.size(), k.ranges.size()) << k.rows;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ((RowRange{pages[i].firstRow, pages[i].rowCount}), k.ranges[i]) << k.rows;
    }
}

TEST(PrintPages, PrintedSummaryFollowsEachProgram)
{
    std::vector<TQbSimSite> sites{PebbleSite(1, {Pebble604020, Pebble30246, Pebble404040}), PebbleSite(2, {}),
                                  Stack5km(), PebbleSite(3, {Pebble604020})};
    sites[2].SetDistance(5);
    const Summary gravelon = PrintedSummary(Pointers(sites), SummaryMean::Size, BedloadPolicy::Gravelon());
    // Unlike BuildSummary, the sieve-only site at 5 km gets no row, and the next row is numbered 4
    // after the site's place in the list.
    ASSERT_EQ(gravelon.rows.size(), 3u);
    EXPECT_EQ(gravelon.rows[0], (SummaryRow{"1", "1.00", "33.33", "0.72", "266.67"}));
    EXPECT_EQ(gravelon.rows[1], (SummaryRow{"2", "2.00", "", "", ""}));
    EXPECT_EQ(gravelon.rows[2].front(), "4");
    ASSERT_EQ(gravelon.points.size(), 2u);
    EXPECT_FLOAT_EQ(gravelon.points[0].y, 100.0f / 3);

    std::vector<TQbSimSite> field{PebbleSite(1, {Pebble604020}), PebbleSite(2, {Pebble30246}),
                                  PebbleSite(5, {Pebble404040})};
    const Summary siftwell = PrintedSummary(Pointers(field), SummaryMean::Flatness, BedloadPolicy::Siftwell());
    // Each site has pebbles, so each gives a row and a point.
    EXPECT_EQ(siftwell.rows.size(), 3u);
    EXPECT_EQ(siftwell.points.size(), 3u);
}

TEST(PrintPages, SummaryKinds)
{
    // Kinds 1 to 3 give chart kinds 9 to 11, and any kind above 3 counts as 3.
    EXPECT_EQ(SummaryChartKind(1), 9);
    EXPECT_EQ(SummaryChartKind(2), 10);
    EXPECT_EQ(SummaryChartKind(3), 11);
    EXPECT_EQ(SummaryChartKind(7), 11);
    EXPECT_EQ(SummaryAxisTitle(SummaryMeanOfKind(7)), "Mean flatness index");
}

TEST(PrintPages, LongPebbleTableStaysInsideThePrintableRectangle)
{
    const std::vector<TQbSimSite> sites{SamePebbles(60)};
    const auto list = Pointers(sites);
    // 60 pebbles split 30 and 30 over two pages.
    const auto pages = SiteDataPages(list, 0, A4P, Ppi, 26);
    ASSERT_EQ(pages.size(), 2u);
    QStringList samples;
    int charts = 0;
    for (const BedloadPage &page : pages) {
        RecordingCanvas c(Ppi, Ppi);
        // The drawing area starts 26 pixels below A4P's top, the same 26 given to SiteDataPages.
        const WinRect p(A4P.Left, A4P.Top + 26, A4P.Right, A4P.Bottom);
        DrawSiteDataPage(c, list, page, p, Ppi, 5, [&](WinCanvas &, const WinRect &, int kind, int) {
            EXPECT_EQ(kind, 8);
            ++charts;
        });
        for (const Text &t : Texts(c)) {
            EXPECT_LE(t.y + RecordingCanvas::CellHeight, A4P.Bottom) << t.text.toStdString();
            // Texts left of 877, the first pebble column, are the sample numbers, apart from the
            // heading "Sample".
            if (t.x < 877 && t.text != "Sample")
                samples << t.text;
        }
    }
    // Only one Zingg chart, kind 8, for the site's two pages, and samples 1 to 60 are printed in
    // order across them.
    EXPECT_EQ(charts, 1);
    ASSERT_EQ(samples.size(), 60);
    EXPECT_EQ(samples.front(), "1");
    EXPECT_EQ(samples.back(), "60");
}

TEST(PrintPages, PebblePageShowsTheSiteMeans)
{
    const std::vector<TQbSimSite> sites{PebbleSite(1, {Pebble604020, Pebble30246})};
    RecordingCanvas c(Ppi, Ppi);
    DrawSiteDataPage(c, Pointers(sites), {0, BedloadPageKind::Pebble, 0, 2}, A4P, Ppi, 5,
                     [](WinCanvas &, const WinRect &, int, int) {});
    const QStringList texts = TextList(c);
    for (const char *line : {"Data for site 1", "Distance downstream = 1.00 km", "Mean size = 30.00 mm",
                             "Mean sphericity index = 0.57", "Mean flatness index = 350.00"})
        EXPECT_TRUE(texts.contains(line)) << line << " in " << texts.join('|').toStdString();
}

TEST(PrintPages, SievePageDrawsBothGraphsSideBySide)
{
    const std::vector<TQbSimSite> sites{Stack5km()};
    RecordingCanvas c(Ppi, Ppi);
    std::vector<std::pair<int, WinRect>> charts;
    DrawSiteDataPage(c, Pointers(sites), {0, BedloadPageKind::Sieve, 0, 11}, A4P, Ppi, 5,
                     [&](WinCanvas &, const WinRect &g, int kind, int) {
                         charts.push_back({kind, g});
                     });
    ASSERT_EQ(charts.size(), 2u);
    // Two graphs, each half of 4120 wide and 2060 high: kind 1 on the left and kind 4 on the
    // right.
    EXPECT_EQ(charts[0], std::make_pair(1, WinRect(420, 570, 2480, 2630)));
    EXPECT_EQ(charts[1], std::make_pair(4, WinRect(2480, 570, 4540, 2630)));
    // The table starts under the graphs, so the Residue row, row 10, puts its text at its top plus
    // 50.
    EXPECT_EQ(TextY(c, "Residue"), 2630 + HeaderH + 10 * RowH + 50);
}
