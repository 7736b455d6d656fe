/*
 * Checks the printed data pages for river sites by drawing them on a RecordingCanvas and comparing
 * the recorded calls with positions worked out by hand for an A4 sheet at 600 pixels per inch.
 * FrameAt and TableAt give the rectangles a site block should have from its top edge. Study builds
 * a list of V-shaped sites and a printout that points into that list. Rectangles and Underlined
 * pick the calls that the tests compare. The tests cover page counts, two blocks to a page, the
 * difference between preview and sheet, the title of the current-site page, the site table of a
 * golden project and a site that has no points.
 */
#include "eddyworks/SiteDataPages.h"
#include "platform/WinCanvas.h"
#include "rivermodel/EwProject.h"
#include "rivermodel/GeogConst.h"
#include "tests/platform/A4Metrics.h"
#include "tests/platform/RecordedText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// A4 at 600 pixels per inch without printer offsets: margins of 0.7 inch.
constexpr int Ppi = 600;
// Paper is the whole A4 sheet in device pixels, and P is Paper pulled in by 420 pixels (0.7 × 600)
// on every side.
const WinRect Paper(0, 0, 4960, 7016);
const WinRect P(420, 420, 4540, 6596);
constexpr int TextH = RecordingCanvas::CellHeight;

// A site block whose rectangle starts at top: the diagram's frame at 101
// pixels per 0.1 m (the width decides: (4120 - 6 x 9) / 40), five "m" in from
// the left and two text heights down; under it the caption line, the gap of
// a fifth of an inch and the table of five rows of 20 pixels.
WinRect FrameAt(int top)
{
    // Left edge 465 is P.Left + 45. The width 4041 is 40 × 101 + 1 and the height 1011 is 10 × 101
    // + 1, so both edges carry one pixel beyond whole steps of 101.
    return WinRect(465, top + 2 * TextH, 4506, top + 2 * TextH + 1011);
}
WinRect TableAt(int top)
{
    // This adds 1010 where FrameAt's bottom adds 1011, so the caption line is counted from one
    // pixel above the frame's bottom edge. Ppi / 5 gives 120 pixels.
    const int tableTop = top + 2 * TextH + 1010 + TextH + Ppi / 5;
    // The height of 101 is five rows of 20 plus one pixel.
    return WinRect(465, tableTop, 4506, tableTop + 101);
}

// A V-shaped section half a metre deep, 1.5 km downstream on a 2 degree slope.
std::unique_ptr<TRiverSite> VSection(float width)
{
    auto site = std::make_unique<TRiverSite>();
    // Three points, deepest in the middle: for width 2 they are (0,0), (1,0.5) and (2,0).
    site->Points = {{0, 0}, {width / 2, 0.5f}, {width, 0}};
    site->Width = width;
    site->DistanceDownstream = 1.5f;
    site->Gradient = 2;
    return site;
}

// out.Sites holds the address of sites, so a copied Study would leave its printout pointing at the
// original's list.
struct Study {
    SiteList sites;
    FlowPrintout out;

    explicit Study(int n)
    {
        for (int i = 0; i < n; ++i)
            sites.append(QStringLiteral("Site %1").arg(i + 1), VSection(2 + i));
        out.Sites = &sites;
        out.Options = TCalcOptions::eddyworksDefaults();
        out.Metrics = A4NoOffset();
        // The pages print this user name at the foot of each sheet.
        out.UserName = QStringLiteral("jsmith");
    }
};

std::vector<WinRect> Rectangles(const RecordingCanvas &canvas)
{
    std::vector<WinRect> rects;
    // Rectangles are kept in drawing order, so the tests can compare whole sequences and index
    // them.
    for (const Call &call : canvas.callsOf(Op::Rectangle))
        rects.push_back(call.rect);
    return rects;
}

std::vector<Call> Underlined(const RecordingCanvas &canvas)
{
    std::vector<Call> found;
    // Site headings are the only underlined text these pages draw, so this returns the headings.
    for (const Call &call : canvas.callsOf(Op::TextOut))
        if (call.font.Underline)
            found.push_back(call);
    return found;
}

QByteArray Fixture(const char *name)
{
    // TIDEMARK_SOURCE_DIR is joined to the literal at compile time. If the open fails, the check
    // fails without stopping the test and an empty array comes back.
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(EddyworksSitePages, TwoSitesToAPage)
{
    struct Case {
        int sites, pages;
    };
    // Pages are half the site count rounded up: 3 sites give 2 pages, 31 give 16, and no sites
    // give no pages.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{31, 16}})
        EXPECT_EQ(AllSitesPageCount(c.sites), c.pages) << c.sites << " sites";
}

TEST(EddyworksSitePages, AllSitesPagesPutTheSecondSiteHalfwayDown)
{
    Study study(3);
    RecordingCanvas first(Ppi, Ppi);
    // true draws the sheet and false the preview. The last argument is the 1-based page number.
    DrawAllSitesPage(first, study.out, Paper, true, 1);

    const auto headings = Underlined(first);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0].text, QStringLiteral("Site 1"));
    EXPECT_EQ(headings[0].points[0], QPoint(420, 420));
    // Font heights are negative character heights: 10 pt × 600 / 72 = 83.3, which truncates to 83.
    EXPECT_EQ(headings[0].font.Height, -83) << "10 point at 600 pixels per inch";
    EXPECT_FALSE(headings[0].font.Bold);
    EXPECT_EQ(headings[1].text, QStringLiteral("Site 2"));
    // Halfway down the space below the first heading: (446 + 6596) div 2.
    EXPECT_EQ(headings[1].points[0], QPoint(420, 3521));
    // Each block starts 26 pixels below its heading: 420 gives 446 and 3521 gives 3547.
    EXPECT_EQ(Rectangles(first), (std::vector<WinRect>{FrameAt(446), TableAt(446), FrameAt(3547), TableAt(3547)}));
    // Each site's water is drawn as one polygon.
    EXPECT_EQ(first.callsOf(Op::Polygon).size(), 2u) << "the water of both sites";

    RecordingCanvas second(Ppi, Ppi);
    DrawAllSitesPage(second, study.out, Paper, true, 2);
    const auto lastHeadings = Underlined(second);
    ASSERT_EQ(lastHeadings.size(), 1u);
    EXPECT_EQ(lastHeadings[0].text, QStringLiteral("Site 3"));
    EXPECT_EQ(lastHeadings[0].points[0], QPoint(420, 420));
    EXPECT_EQ(Rectangles(second), (std::vector<WinRect>{FrameAt(446), TableAt(446)}))
        << "the lower half of the last page stays empty";

    // On every page the last call is the user name, placed at P's bottom-left corner (6596 is
    // P.Bottom).
    for (const RecordingCanvas *page : {&first, &second}) {
        const Call &last = page->calls().back();
        EXPECT_EQ(last.text, QStringLiteral("jsmith"));
        EXPECT_EQ(last.points[0], QPoint(420, 6596)) << "the user name just below the printable rectangle";
    }
}

TEST(EddyworksSitePages, PreviewOutlinesThePaperAndTheSheetDoesNot)
{
    Study study(1);
    RecordingCanvas preview(Ppi, Ppi);
    DrawAllSitesPage(preview, study.out, Paper, false, 1);
    // The preview's first rectangle outlines the whole paper. The sheet starts straight with the
    // first frame.
    EXPECT_EQ(Rectangles(preview).front(), Paper);
    RecordingCanvas sheet(Ppi, Ppi);
    DrawAllSitesPage(sheet, study.out, Paper, true, 1);
    EXPECT_EQ(Rectangles(sheet).front(), FrameAt(446));
}

TEST(EddyworksSitePages, CurrentSitePageIsTitledAndHasNoHeading)
{
    Study study(3);
    study.out.Title = CurrentSiteTitle(1);
    // The index is zero-based, so index 1 is titled as site 2.
    EXPECT_EQ(study.out.Title, QStringLiteral("Information for site 2"));
    RecordingCanvas canvas(Ppi, Ppi);
    DrawCurrentSitePage(canvas, study.out, 1, Paper, true);

    const Call *title = FindText(canvas, study.out.Title);
    ASSERT_TRUE(title);
    const int titleWidth = RecordingCanvas::CharWidth * int(study.out.Title.size());
    // The title is centred across P using the canvas's fixed CharWidth for every character, and it
    // sits at P.Top.
    EXPECT_EQ(title->points[0], QPoint((P.Left + P.Right - titleWidth) / 2, P.Top));
    // 12 pt × 600 / 72 = 100.
    EXPECT_EQ(title->font.Height, -100) << "12 point";
    EXPECT_TRUE(title->font.Bold);
    EXPECT_TRUE(Underlined(canvas).empty());
    EXPECT_FALSE(FindText(canvas, QStringLiteral("Site 2")));
    // The title takes two heights of "M"; the block starts below it.
    EXPECT_EQ(Rectangles(canvas), (std::vector<WinRect>{FrameAt(446), TableAt(446)}));
    EXPECT_TRUE(FindText(canvas, QStringLiteral("3.00"))) << "the width of site 2";
    EXPECT_FALSE(FindText(canvas, QStringLiteral("4.00"))) << "not the width of site 3";
    const Call *label = FindText(canvas, ParameterCaption(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->font.Height, -83);
    EXPECT_FALSE(label->font.Bold) << "the block is plain 10 point after the title";

    study.out.Title.clear();
    RecordingCanvas untitled(Ppi, Ppi);
    DrawCurrentSitePage(untitled, study.out, 1, Paper, true);
    // With an empty title the block starts right at P.Top, 420.
    EXPECT_EQ(Rectangles(untitled).front(), FrameAt(420)) << "a cleared title gives its space back";
}

TEST(EddyworksSitePages, CurrentSitePageWithoutASiteShowsLabelsOnly)
{
    Study study(2);
    // Index -1 stands for no selected site and gives an empty title.
    EXPECT_TRUE(CurrentSiteTitle(-1).isEmpty());
    RecordingCanvas canvas(Ppi, Ppi);
    DrawCurrentSitePage(canvas, study.out, -1, Paper, true);
    EXPECT_EQ(Rectangles(canvas), (std::vector<WinRect>{FrameAt(420), TableAt(420)}));
    EXPECT_TRUE(canvas.callsOf(Op::Polygon).empty()) << "no water";
    for (int q = 0; q < QuantityCount; ++q)
        EXPECT_TRUE(FindText(canvas, ParameterCaption(q))) << q;
    // Every VSection lies 1.5 km downstream, so a missing "1.50" shows that no values were
    // printed.
    EXPECT_FALSE(FindText(canvas, QStringLiteral("1.50"))) << "no values";
}

// The table under a diagram: the texts in each half, top to bottom.
struct TableTexts {
    std::vector<Call> leftLabels, leftValues, rightLabels, rightValues;
};

// Sorts the text calls into four columns by x. Labels start 9 pixels in from the left of each
// half, and the values sit at mid - 45 and D.Right - 36. Text at any other x fails the test, so
// stray text in the table is caught.
TableTexts Sorted(const RecordingCanvas &canvas, const WinRect &D)
{
    const int mid = (D.Left + D.Right) / 2;
    TableTexts t;
    for (const Call &call : canvas.callsOf(Op::TextOut)) {
        const int x = call.points[0].x();
        if (x == D.Left + 9)
            t.leftLabels.push_back(call);
        else if (x == mid - 45)
            t.leftValues.push_back(call);
        else if (x == mid + 9)
            t.rightLabels.push_back(call);
        else if (x == D.Right - 36)
            t.rightValues.push_back(call);
        else
            ADD_FAILURE() << call.text.toStdString() << " at x = " << x;
    }
    return t;
}

QStringList Texts(const std::vector<Call> &calls)
{
    QStringList texts;
    for (const Call &call : calls)
        texts << call.text;
    return texts;
}

TEST(EddyworksSitePages, GoldenSiteTableGeometryAndValues)
{
    const EwProject golden = readEwProject(Fixture("golden.ew"), QStringLiteral("golden.ew"));
    ASSERT_EQ(golden.Sites.size(), 1u);
    // D is the diagram rectangle. DrawSiteTable draws the table starting at D.Bottom.
    const WinRect D(465, 472, 4505, 1615);
    RecordingCanvas canvas(Ppi, Ppi);
    // The 10-point height that the page code uses, set here because DrawSiteTable is called on its
    // own.
    canvas.Font.Height = -83;
    DrawSiteTable(canvas, &golden.Sites[0], D, golden.Header.Options);

    const auto outline = canvas.callsOf(Op::Rectangle);
    ASSERT_EQ(outline.size(), 1u);
    // The outline is one pixel wider than D, 101 pixels high, and left unfilled.
    EXPECT_EQ(outline[0].rect, WinRect(D.Left, D.Bottom, D.Right + 1, D.Bottom + 101));
    EXPECT_TRUE(outline[0].brush.isClear());
    const auto rule = canvas.callsOf(Op::LineTo);
    ASSERT_EQ(rule.size(), 1u);
    // There is one vertical rule at the middle, (465 + 4505) / 2 = 2485, and it is 100 pixels
    // high.
    EXPECT_EQ(rule[0].points, (std::vector<QPoint>{{2485, D.Bottom}, {2485, D.Bottom + 100}}));

    const TableTexts t = Sorted(canvas, D);
    // Nine quantities are split five to the left and four to the right. The caption order shown
    // below, 0, 7, 4, 1, 8 and then 2, 3, 5, 6, is not numeric order.
    EXPECT_EQ(Texts(t.leftValues), (QStringList{"2.50", "2.00", "0.17", "0.333", "2.24"}));
    EXPECT_EQ(Texts(t.rightValues), (QStringList{"0.15", "0.567", "0.189", "3.00"}));
    const QStringList leftCaptions{ParameterCaption(0), ParameterCaption(7), ParameterCaption(4), ParameterCaption(1),
                                   ParameterCaption(8)};
    const QStringList rightCaptions{ParameterCaption(2), ParameterCaption(3), ParameterCaption(5), ParameterCaption(6)};
    EXPECT_EQ(Texts(t.leftLabels), leftCaptions);
    EXPECT_EQ(Texts(t.rightLabels), rightCaptions);
    // In each column the rows step down by 20 pixels, starting 3 pixels below D.Bottom.
    for (const auto *half : {&t.leftLabels, &t.leftValues, &t.rightLabels, &t.rightValues})
        for (size_t j = 0; j < half->size(); ++j)
            EXPECT_EQ((*half)[j].points[0].y(), D.Bottom + 3 + 20 * int(j)) << (*half)[j].text.toStdString();
}

TEST(EddyworksSitePages, EverySiteAtFourMetresAcross)
{
    Study study(0);
    auto narrow = std::make_unique<TRiverSite>();
    narrow->Width = 1;
    // A site 1 m across with its deepest point in the middle.
    narrow->Points = {{0, 0}, {0.5f, 0.4f}, {1, 0}};
    study.sites.append(QStringLiteral("Site 1"), std::move(narrow));
    // This site has a width and a distance but no points, so it has no water to draw.
    auto bare = std::make_unique<TRiverSite>();
    bare->Width = 3;
    bare->DistanceDownstream = 1.25f;
    study.sites.append(QStringLiteral("Site 2"), std::move(bare));

    RecordingCanvas canvas(Ppi, Ppi);
    DrawAllSitesPage(canvas, study.out, Paper, true, 1);
    const auto water = canvas.callsOf(Op::Polygon);
    ASSERT_EQ(water.size(), 1u) << "the site without points has no water";
    const auto xs = std::minmax_element(water[0].points.begin(), water[0].points.end(),
                                        [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const WinRect frame = FrameAt(446);
    // One metre on a diagram four metres across covers a quarter of the frame's width less its
    // extra pixel. The 1-pixel tolerance allows for rounding.
    EXPECT_NEAR(xs.second->x() - xs.first->x(), (frame.width() - 1) / 4.0, 1) << "a quarter of the frame";

    // The rectangles run: block 1 frame, block 1 table, then block 2 frame.
    EXPECT_EQ(Rectangles(canvas)[2], FrameAt(3547)) << "the frame of the site without points";
    const WinRect D(465, 3547, 4505, TableAt(3547).Top);
    int values = 0;
    for (const Call &call : canvas.callsOf(Op::TextOut))
        if (call.points[0].y() >= D.Bottom && (call.points[0].x() == 2440 || call.points[0].x() == 4469))
            ++values;
    EXPECT_EQ(values, QuantityCount) << "all nine values of the site without points";
    EXPECT_TRUE(FindText(canvas, QStringLiteral("1.25")));
}

} // namespace
