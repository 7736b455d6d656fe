/*
 * Builds data pages from test sites, draws them onto recording canvases and checks which pages
 * exist, how many rows each holds and where text, outlines, photographs and notes land. Study owns
 * the sites. Its pages() hands their pointers to TQbA_DataPages and runs BuildPageList before any
 * page is drawn. Drawn then draws one page of that list onto a fresh RecordingCanvas, Ops and
 * TextCall filter the recorded calls, and RowCounts asks the built list for each page's rows.
 * Every test shares Paper and the print area P, so expected coordinates are measured from P.
 */
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "siftwell/QbA_DataPages.h"
#include "tests/siftwell_pages/SiftwellSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// A4 at 600 pixels per inch, margins of 0.7 inch.
constexpr int Ppi = 600;
// At 600 pixels per inch, A4 (210 by 297 mm) comes to 4960 by 7016 pixels.
const WinRect Paper(0, 0, 4960, 7016);
// Margins of 0.7 inch are 420 pixels, so P ends at 4960 - 420 = 4540 and 7016 - 420 = 6596.
const WinRect P(420, 420, 4540, 6596);

// Owns the sites for one test. pages() passes pointers to them, so each test keeps its Study alive
// while it draws those pages.
struct Study {
    std::vector<std::unique_ptr<TQbSite>> owned;

    // Returns a reference to the stored site so the caller can keep filling it after handing it
    // over. The site lives on the heap, so the reference stays good as owned grows.
    TQbSite &add(std::unique_ptr<TQbSite> site)
    {
        owned.push_back(std::move(site));
        return *owned.back();
    }
    TQbSite &add() { return add(std::make_unique<TQbSite>()); }

    // By default the list covers every site, and a siteIndex such as 1 limits it to that site,
    // whose index still appears in each page entry. Measuring uses a canvas at the same 600 pixels
    // per inch as drawing, and TitleReserve is taken from it.
    TQbA_DataPages pages(int siteIndex = -1) const
    {
        std::vector<const TQbSite *> sites;
        for (const auto &site : owned)
            sites.push_back(site.get());
        TQbA_DataPages pages(sites);
        RecordingCanvas measure(Ppi, Ppi);
        pages.BuildPageList(siteIndex, P, measure, TitleReserve(measure));
        return pages;
    }
};

// Filters by operation and, when text is given, by exact text. An empty text matches every call of
// that operation, so Ops(canvas, Op::Embedded) returns all embedded items.
std::vector<Call> Ops(const RecordingCanvas &canvas, Op op, const QString &text = QString())
{
    std::vector<Call> found;
    for (const Call &call : canvas.calls())
        if (call.op == op && (text.isEmpty() || call.text == text))
            found.push_back(call);
    return found;
}

// Returns the first text call, in drawing order, whose text starts with start, or nullptr. The
// pointer points into the canvas's own record, so it is used only while that canvas lives.
const Call *TextCall(const RecordingCanvas &canvas, const QString &start)
{
    for (const Call &call : canvas.calls())
        if (call.op == Op::TextOut && call.text.startsWith(start))
            return &call;
    return nullptr;
}

// Each page gets its own canvas so calls from different pages never mix. toPrinter defaults to the
// printed form, and false gives the preview.
std::unique_ptr<RecordingCanvas> Drawn(TQbA_DataPages &pages, int pageIndex, bool toPrinter = true)
{
    auto canvas = std::make_unique<RecordingCanvas>(Ppi, Ppi);
    pages.DrawPage(*canvas, Paper, P, pageIndex, toPrinter);
    return canvas;
}

std::vector<int> RowCounts(const TQbA_DataPages &pages)
{
    std::vector<int> counts;
    for (int i = 0; i < int(pages.Pages.size()); ++i)
        counts.push_back(pages.RowsOnPage(i));
    return counts;
}

} // namespace

// Each case lists the expected page entries as site index, page kind and first row, plus the rows
// on each page. A first pebble page holds 30 pebbles and each later one holds 51: 100 pebbles fill
// 30, then 51 from row 30, then 19 from row 81. A site with sieves keeps its photograph and notes
// on the sieve page. A site with only one of them gets an information page of no rows, and an
// empty site gets no page.
TEST(SiftwellDataPages, PageListOfEachKindOfSite)
{
    struct Case {
        const char *name;
        std::function<void(Study &)> make;
        TQbPageInfoArray pages;
        std::vector<int> rows;
    };
    const std::vector<Case> cases{
        {"sediment, photograph, notes and 45 pebbles",
         [](Study &s) { s.add(FullSite(45)); },
         {{0, pkSieve, 0}, {0, pkFirstPebble, 0}, {0, pkPebble, 30}},
         {10, 30, 15}},
        {"30 pebbles", [](Study &s) { AddPebbles(s.add(), 30); }, {{0, pkFirstPebble, 0}}, {30}},
        {"31 pebbles", [](Study &s) { AddPebbles(s.add(), 31); }, {{0, pkFirstPebble, 0}, {0, pkPebble, 30}}, {30, 1}},
        {"100 pebbles",
         [](Study &s) { AddPebbles(s.add(), 100); },
         {{0, pkFirstPebble, 0}, {0, pkPebble, 30}, {0, pkPebble, 81}},
         {30, 51, 19}},
        {"a photograph alone", [](Study &s) { AddPhoto(s.add()); }, {{0, pkInformation, 0}}, {0}},
        {"notes alone", [](Study &s) { s.add().FNotes = SomeNotes; }, {{0, pkInformation, 0}}, {0}},
        {"nothing", [](Study &s) { s.add(); }, {}, {}},
        {"sieves weighed empty",
         [](Study &s) {
             // SieveSite weighs each sieve at 310 against an empty weight of 300. Setting 300 back
             // leaves no sediment, and this case expects no page at all.
             TQbSite &site = s.add(SieveSite(10));
             for (int i = 0; i < 10; ++i)
                 site.SetFullWeight(i, 300);
         },
         {},
         {}},
        {"all sites in list order",
         [](Study &s) {
             // The empty second site produces no page, yet the later sites keep their list indices
             // 2 and 3 in the page entries.
             AddPebbles(s.add(), 2);
             s.add();
             AddPhoto(s.add());
             s.add(SieveSite(3));
         },
         {{0, pkFirstPebble, 0}, {2, pkInformation, 0}, {3, pkSieve, 0}},
         {2, 0, 3}},
    };
    for (const Case &c : cases) {
        Study study;
        c.make(study);
        const TQbA_DataPages pages = study.pages();
        EXPECT_EQ(pages.Pages, c.pages) << c.name;
        EXPECT_EQ(RowCounts(pages), c.rows) << c.name;
    }

    Study study;
    AddPebbles(study.add(), 2);
    AddPhoto(study.add());
    EXPECT_EQ(study.pages(1).Pages, (TQbPageInfoArray{{1, pkInformation, 0}})) << "one site alone";
}

// A table of 20 rows leaves room for the photograph and notes on its own page, while 21 rows push
// both onto an information page. 40 rows split as 32 and 8, with the second sieve page starting at
// row 32 and carrying the photograph. Every page is drawn and checked for one photograph and one
// notes item on the expected page, none elsewhere, and no call reaching below P.
TEST(SiftwellDataPages, LongSieveTablesAndWhereThePhotographGoes)
{
    struct Case {
        int rows;
        TQbPageInfoArray pages;
        std::vector<int> rowCounts;
        int photoPage; // the page that shows the photograph and the notes
    };
    const std::vector<Case> cases{
        {20, {{0, pkSieve, 0}}, {20}, 0},
        {21, {{0, pkSieve, 0}, {0, pkInformation, 0}}, {21, 0}, 1},
        {40, {{0, pkSieve, 0}, {0, pkSieve, 32}}, {32, 8}, 1},
    };
    for (const Case &c : cases) {
        Study study;
        TQbSite &site = study.add(SieveSite(c.rows));
        AddPhoto(site);
        site.FNotes = SomeNotes;
        TQbA_DataPages pages = study.pages();
        ASSERT_EQ(pages.Pages, c.pages) << c.rows;
        EXPECT_EQ(RowCounts(pages), c.rowCounts) << c.rows;
        for (int page = 0; page < int(pages.Pages.size()); ++page) {
            const auto canvas = Drawn(pages, page);
            const auto photos = Ops(*canvas, Op::Embedded, QStringLiteral("photo"));
            const size_t expected = page == c.photoPage ? 1 : 0;
            EXPECT_EQ(photos.size(), expected) << c.rows << " rows, page " << page;
            EXPECT_EQ(Ops(*canvas, Op::Embedded, QStringLiteral("notes")).size(), expected) << c.rows;
            for (const Call &call : canvas->calls())
                EXPECT_LE(call.rect.Bottom, P.Bottom) << c.rows << " rows: everything inside P";
        }
    }
}

// For 8 sieves ending at lastPhi, the last row pairs Residue with ">" and lastPhi - 1, for example
// ">4" when lastPhi is 5. That row must hold the lowest non-empty text, and the bare number
// lastPhi - 1 must appear once, as the sieve row above it.
TEST(SiftwellDataPages, ResidueRowFollowsTheSitesLastPhi)
{
    for (int lastPhi : {3, 5, 6, 10}) {
        Study study;
        study.add(SieveSite(8, lastPhi));
        TQbA_DataPages pages = study.pages();
        const auto canvas = Drawn(pages, 0);
        const auto residues = Ops(*canvas, Op::TextOut, QStringLiteral("Residue"));
        ASSERT_EQ(residues.size(), 1u) << lastPhi;
        const auto below = Ops(*canvas, Op::TextOut, QStringLiteral(">%1").arg(lastPhi - 1));
        ASSERT_EQ(below.size(), 1u) << lastPhi;
        EXPECT_EQ(below[0].points[0].y(), residues[0].points[0].y());
        int lowest = 0;
        for (const Call &call : Ops(*canvas, Op::TextOut))
            if (!call.text.isEmpty())
                lowest = std::max(lowest, call.points[0].y());
        EXPECT_EQ(residues[0].points[0].y(), lowest) << "on the last row only";
        EXPECT_EQ(Ops(*canvas, Op::TextOut, QString::number(lastPhi - 1)).size(), 1u) << "the sieve above is a sieve";
    }
}

// Site 0 (10 sieves ending at phi 5, 40 pebbles) gives a sieve page, a first pebble page of 30 and
// a pebble page of 10. Site 1 (4 sieves ending at phi 3, a photograph) gives one sieve page, so
// there are four pages in all.
TEST(SiftwellDataPages, AxisLabelHookOnSievePagesOnly)
{
    Study study;
    TQbSite &site = study.add(SieveSite(10, 5));
    AddPebbles(site, 40);
    AddPhoto(study.add(SieveSite(4, 3)));
    TQbA_DataPages pages = study.pages();
    ASSERT_EQ(pages.Pages.size(), 4u);

    struct Seen {
        int page;
        int chartKind;
        QString five;
        QString six;
    };
    std::vector<Seen> seen;
    int page = 0;
    // Records the page being drawn and what ChartGetAxisLabel makes of 5 and 6 at that moment. The
    // lambda captures page by reference, so the loop below must reuse that same variable.
    pages.DrawChart = [&](WinCanvas &, const WinRect &, int chartKind, const TQbSite &) {
        seen.push_back({page, chartKind, pages.ChartGetAxisLabel(QStringLiteral("5")),
                        pages.ChartGetAxisLabel(QStringLiteral("6"))});
    };
    for (page = 0; page < int(pages.Pages.size()); ++page)
        Drawn(pages, page);
    // Five charts are drawn: kinds 1 and 4 on each sieve page, kind 8 on the first pebble page,
    // and none on page 2. On site 0's page (last phi 5) the label 5 becomes "> 4" and 6 is
    // blanked. On site 1's page (last phi 3) both are blank, and on the pebble page both pass
    // through unchanged.
    ASSERT_EQ(seen.size(), 5u);
    const std::vector<std::tuple<int, int, const char *, const char *>> expected{
        {0, 1, "> 4", ""}, {0, 4, "> 4", ""}, {1, 8, "5", "6"}, {3, 1, "", ""}, {3, 4, "", ""}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].page, std::get<0>(expected[i])) << i;
        EXPECT_EQ(seen[i].chartKind, std::get<1>(expected[i])) << i;
        EXPECT_EQ(seen[i].five, QLatin1String(std::get<2>(expected[i]))) << i;
        EXPECT_EQ(seen[i].six, QLatin1String(std::get<3>(expected[i]))) << i;
    }
    // After drawing has finished, labels come back unchanged.
    EXPECT_EQ(pages.ChartGetAxisLabel(QStringLiteral("6")), QStringLiteral("6")) << "outside a page";

    // Page 3, the sieve page of the site ending at phi 3, reports own 3 and named 2. Pebble pages,
    // a page past the end and -1 all report false.
    PanPhis pan;
    EXPECT_TRUE(pages.GetSievePagePan(3, pan));
    EXPECT_EQ(pan.own, 3);
    EXPECT_EQ(pan.named, 2);
    for (int other : {1, 2, 4, -1})
        EXPECT_FALSE(pages.GetSievePagePan(other, pan)) << other;
}

TEST(SiftwellDataPages, PortraitPhotographAndNotesBesideIt)
{
    Study study;
    TQbSite &site = study.add(SieveSite(10));
    AddPhoto(site, "site-12x16.jpg");
    site.FNotes = SomeNotes;
    TQbA_DataPages pages = study.pages();
    const auto canvas = Drawn(pages, 0);
    const auto photos = Ops(*canvas, Op::Embedded, QStringLiteral("photo"));
    ASSERT_EQ(photos.size(), 1u);
    // The portrait fixture is drawn 900 by 1200 pixels, 1.5 by 2 inches at 600 pixels per inch, at
    // P's left edge. Its top works out as 420 + 150 + 2060 + 300 + 1243 = 4173.
    const WinRect D = photos[0].rect;
    EXPECT_EQ(D.Left, P.Left);
    EXPECT_EQ(D.width(), 900);
    EXPECT_EQ(D.height(), 1200);
    // Graphs a quarter inch below the heading, the table heading, ten rows
    // and an empty one.
    EXPECT_EQ(D.Top, P.Top + 150 + 2060 + 300 + 11 * 113);
    const auto outlines = Ops(*canvas, Op::Rectangle);
    ASSERT_FALSE(outlines.empty());
    // With D.Right at 420 + 900 = 1320, the notes rectangle starts 120 further at 1440. The notes
    // inside it sit 120 in from its left and top, at 1560 and D.Top + 120.
    EXPECT_EQ(outlines.back().rect, WinRect(D.Right + 120, D.Top, P.Right, P.Bottom)) << "the notes rectangle";
    const auto notes = Ops(*canvas, Op::Embedded, QStringLiteral("notes"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rect.Left, D.Right + 240);
    EXPECT_EQ(notes[0].rect.Top, D.Top + 120);

    // Without a photograph the notes take the page's width.
    site.SetPhoto(nullptr);
    // The pages are rebuilt after the photograph is removed. The notes rectangle then starts at
    // P.Left but keeps the top it had before.
    TQbA_DataPages withoutPhoto = study.pages();
    const auto plain = Drawn(withoutPhoto, 0);
    EXPECT_EQ(Ops(*plain, Op::Rectangle).back().rect, WinRect(P.Left, D.Top, P.Right, P.Bottom));
}

// This fixture yields no embedded photograph, yet the notes still move aside by a 3 inch box plus
// the 120 pixel gap: 420 + 1800 + 120 = 2340.
TEST(SiftwellDataPages, PhotographThatCannotBeConvertedLeavesItsBoxEmpty)
{
    Study study;
    TQbSite &site = study.add(SieveSite(10));
    AddPhoto(site, "site-2x2.bmp");
    site.FNotes = SomeNotes;
    TQbA_DataPages pages = study.pages();
    const auto canvas = Drawn(pages, 0);
    EXPECT_TRUE(Ops(*canvas, Op::Embedded, QStringLiteral("photo")).empty());
    const WinRect notes = Ops(*canvas, Op::Rectangle).back().rect;
    EXPECT_EQ(notes.Left, P.Left + 3 * Ppi + 120) << "placed as if the photograph filled its box";
}

// A distance of 0.001 km shows no distance line while 0.0011 km does, and a grid reference appears
// only when its bytes are not empty. Both sites get the same values, so all three pages are
// checked: site 0's sieve and first pebble pages and site 1's information page. The single byte
// 0xE9 must come out as é.
TEST(SiftwellDataPages, GridReferenceAndDistanceOnlyWhenGiven)
{
    struct Case {
        float km;
        QByteArray gridRef;
        bool distance;
    };
    const int headingWidth = RecordingCanvas::CharWidth * 15; // "Data for site 1"
    for (const Case &c : {Case{0.001f, "", false}, Case{0.0011f, "", true}, Case{2.5f, "SK 12\xe9", true}}) {
        Study study;
        TQbSite &site = study.add(SieveSite(5));
        site.FDistance = c.km;
        site.FGridRef = c.gridRef;
        AddPhoto(study.add());
        AddPebbles(site, 3);
        study.owned[1]->FDistance = c.km;
        study.owned[1]->FGridRef = c.gridRef;
        TQbA_DataPages pages = study.pages();
        ASSERT_EQ(pages.Pages.size(), 3u);
        for (int page = 0; page < 3; ++page) {
            const auto canvas = Drawn(pages, page);
            const Call *grid = TextCall(*canvas, QStringLiteral("Grid ref. "));
            const Call *distance = TextCall(*canvas, QStringLiteral("Distance downstream "));
            EXPECT_EQ(grid != nullptr, !c.gridRef.isEmpty()) << c.km << " page " << page;
            EXPECT_EQ(distance != nullptr, c.distance) << c.km << " page " << page;
            if (grid) {
                EXPECT_EQ(grid->text, QString::fromUtf8("Grid ref. SK 12\u00e9"));
            }
            // Only page 0 gets position checks. On its heading line each item starts 120 pixels
            // after the one before, widths count CharWidth per character, and everything sits at
            // P.Top.
            if (page != 0 || !distance)
                continue;
            // The sieve page's heading line.
            int x = P.Left + headingWidth + 120;
            if (grid) {
                EXPECT_EQ(grid->points[0], QPoint(x, P.Top));
                x += grid->text.size() * RecordingCanvas::CharWidth + 120;
            }
            EXPECT_EQ(distance->points[0], QPoint(x, P.Top));
            // 2.5 km is written with two decimals.
            if (c.km == 2.5f) {
                EXPECT_EQ(distance->text, QStringLiteral("Distance downstream 2.50 km"));
            }
            EXPECT_TRUE(distance->font.Bold);
            EXPECT_FALSE(distance->font.Underline);
        }
    }
}

// Every pebble measures 60, 40 and 20, so each mean equals that one pebble's value. The first page
// carries the underlined site heading and rows 1 to 30. The second carries rows 31 to 45, with the
// column heading near P's top and no site heading. DrawChart is never set here, so no chart is
// embedded.
TEST(SiftwellDataPages, PebblePagesShowTheMeansAndTheirRows)
{
    Study study;
    TQbSite &site = study.add();
    AddPebbles(site, 45);
    site.FDistance = 1.5f;
    TQbA_DataPages pages = study.pages();
    const auto first = Drawn(pages, 0);
    for (const char *text : {"Data for site 1", "Distance downstream 1.50 km", "Mean size = 40.00 mm",
                             "Mean sphericity index = 0.61", "Mean flatness index = 250.00"})
        EXPECT_TRUE(TextCall(*first, QLatin1String(text))) << text;
    const Call *heading = TextCall(*first, QStringLiteral("Data for site 1"));
    EXPECT_TRUE(heading->font.Underline);
    const auto charts = Ops(*first, Op::Embedded);
    EXPECT_TRUE(charts.empty()) << "no chart routine, no chart";
    for (int row : {1, 30})
        EXPECT_EQ(Ops(*first, Op::TextOut, QString::number(row)).size(), 1u) << row;
    EXPECT_TRUE(Ops(*first, Op::TextOut, QStringLiteral("31")).empty());

    const auto second = Drawn(pages, 1);
    EXPECT_FALSE(TextCall(*second, QStringLiteral("Data for site")));
    for (int row : {31, 45})
        EXPECT_EQ(Ops(*second, Op::TextOut, QString::number(row)).size(), 1u) << row;
    const Call *sample = TextCall(*second, QStringLiteral("Sample"));
    ASSERT_TRUE(sample);
    EXPECT_LT(sample->points[0].y(), P.Top + 300) << "the heading at P's top";
}

// Printed pages draw no outline and put the user name at P's bottom left, while the preview
// outlines the whole sheet first.
TEST(SiftwellDataPages, PageFrameTitleAndName)
{
    Study study;
    AddPhoto(study.add());
    TQbA_DataPages pages = study.pages();
    pages.UserName = QStringLiteral("Ana");
    const auto printed = Drawn(pages, 0, true);
    EXPECT_TRUE(Ops(*printed, Op::Rectangle).empty()) << "no outline on paper";
    const Call *name = TextCall(*printed, QStringLiteral("Ana"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->points[0], QPoint(P.Left, P.Bottom));

    const auto shown = Drawn(pages, 0, false);
    ASSERT_FALSE(Ops(*shown, Op::Rectangle).empty());
    EXPECT_EQ(Ops(*shown, Op::Rectangle).front().rect, Paper) << "the sheet's outline in the preview";

    pages.Title = QStringLiteral("River Wey");
    const auto titled = Drawn(pages, 0, false);
    const Call *title = TextCall(*titled, QStringLiteral("River Wey"));
    ASSERT_TRUE(title);
    // The nine-letter title is centred across P: (420 + 4540 - 81) / 2 = 2439 with integer
    // division. With a title set, the site heading drops to 26 pixels below P.Top.
    EXPECT_EQ(title->points[0], QPoint((P.Left + P.Right - 9 * 9) / 2, P.Top));
    EXPECT_TRUE(title->font.Bold);
    const Call *heading = TextCall(*titled, QStringLiteral("Data for site 1"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->points[0].y(), P.Top + 26);
    EXPECT_TRUE(heading->font.Bold) << "the page's bold font carries into the heading";
}
