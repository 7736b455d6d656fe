/*
 * Tests the drawing of one site's printed page by recording every canvas call and checking
 * positions, counts and texts. Each test builds a small study with the local helpers and wraps its
 * site list in SitePages. It then draws into a RecordingCanvas and filters the recorded calls by
 * operation or by the tag of an embedded object. The photograph test turns on background
 * conversion and polls PhotosPending before drawing again, so a draw may first show a placeholder
 * and later the image.
 */
#include "gaugeline/SitePages.h"
#include "platform/WinCanvas.h"
#include "rivermodel/ExRiverSite.h"
#include "rivermodel/GeogConst.h"
#include "tests/platform/A4Metrics.h"
#include "tests/platform/RecordedText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// A4 at 600 pixels per inch inside margins of 0.7 inch.
constexpr int Ppi = 600;
// P is the printable rectangle: 0.7 inch × 600 = 420 in from each edge of the 4960 × 7016 page, so
// 4960 − 420 = 4540 and 7016 − 420 = 6596.
const WinRect P(420, 420, 4540, 6596);

// A missing fixture marks the test failed through EXPECT_TRUE but still returns, with whatever
// readAll gives on the unopened file.
QByteArray FixtureBytes(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The cross-section is a triangle that is deepest, at depth, halfway across width, so its water
// polygon spans the full width.
std::unique_ptr<TExRiverSite> Site(float width, float depth)
{
    auto site = std::make_unique<TExRiverSite>();
    site->DistanceDownstream = 1.5f;
    site->Width = width;
    site->MarkerDistance = 10;
    site->Times = {20, 22};
    site->Gradient = 2;
    // The test of the whole study's scale relies on these three points to measure how far across
    // the frame the water reaches.
    site->Points = {{0, 0}, {width / 2, depth}, {width, 0}};
    site->GridRef = "SK 123 456";
    site->CameraDirection = "Upstream";
    site->FlowDirection = "S\xe9"; // Windows-1252 e acute
    return site;
}

// add names each site "Site N", with N one more than the count before appending. It returns the
// stored site as a TExRiverSite so tests can change it after the pages are built.
struct Study {
    SiteList sites;
    TExRiverSite &add(std::unique_ptr<TExRiverSite> site)
    {
        return static_cast<TExRiverSite &>(
            sites.append(QStringLiteral("Site %1").arg(sites.count() + 1), std::move(site)));
    }
};

// Keeps only embedded objects whose text equals tag. The tests pass "photo" or "notes" to tell the
// photograph from the notes.
std::vector<Call> Embedded(const RecordingCanvas &canvas, const char *tag)
{
    std::vector<Call> found;
    for (const Call &call : canvas.calls())
        if (call.op == Op::Embedded && call.text == QLatin1String(tag))
            found.push_back(call);
    return found;
}

TEST(SitePages, DataBoxRowsValuesAndOutline)
{
    Study study;
    TExRiverSite &site = study.add(Site(4, 0.5f));
    // B is the space below the diagram in the left half of P, where the data box is drawn.
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    const WinRect B(420, 3000, 2480, 6596);
    // The values begin a margin (120) after the widest label.
    int widestLabel = 0;
    // The widest caption among the printed quantities and "Direction of flow" sets where the value
    // column starts for every row.
    for (int q = 0; q < QuantityCount; ++q)
        widestLabel = std::max(widestLabel, int(ParameterCaption(PrintedQuantities[q]).size()));
    widestLabel = std::max(widestLabel, int(QStringLiteral("Direction of flow").size()));
    // Labels start 120 in from the box and values start 120 after the widest label, hence 240 plus
    // the label width in characters.
    const int valueX = B.Left + 240 + RecordingCanvas::CharWidth * widestLabel;
    // The loop draws once with the site and once with no site, and both must produce a box of the
    // same size.
    for (const TExRiverSite *shown : {&site, static_cast<TExRiverSite *>(nullptr)}) {
        RecordingCanvas canvas(Ppi, Ppi);
        WinRect T;
        pages.DrawSiteDataBox(canvas, shown, B, Ppi, Ppi, T);
        const auto texts = canvas.callsOf(Op::TextOut);
        // 12 labels each get a value when a site is shown, giving 24 texts; without a site only
        // the 12 labels are drawn.
        ASSERT_EQ(texts.size(), shown ? 24u : 12u);
        int line = 0;
        for (const Call &text : texts) {
            const bool label = text.points[0].x() == B.Left + 120;
            EXPECT_TRUE(label || (shown && text.points[0].x() == valueX)) << text.text.toStdString();
            // Rows are 20 apart from 10 below the top. With a site, the label and its value share
            // a row, so the row advances only after the value. Without a site, every label
            // advances it. The check therefore assumes each label is drawn before its value.
            EXPECT_EQ(text.points[0].y(), B.Top + 10 + 20 * line) << text.text.toStdString();
            if (!shown || !label)
                ++line;
        }
        const auto outlines = canvas.callsOf(Op::Rectangle);
        ASSERT_EQ(outlines.size(), 1u);
        // The outline is one unit larger than T on the right and bottom. The height 260 is 10 + 12
        // rows × 20 + 10. The width gives the value column one inch (Ppi) plus the 120 margin,
        // even when there are no values.
        EXPECT_EQ(outlines[0].rect, WinRect(B.Left, B.Top, valueX + Ppi + 121, B.Top + 261))
            << (shown ? "site" : "no site");
        EXPECT_EQ(T, WinRect(B.Left, B.Top, valueX + Ppi + 120, B.Top + 260));
    }

    RecordingCanvas canvas(Ppi, Ppi);
    WinRect T;
    pages.DrawSiteDataBox(canvas, &site, B, Ppi, Ppi, T);
    EXPECT_TRUE(FindText(canvas, QStringLiteral("Grid reference")));
    EXPECT_TRUE(FindText(canvas, QStringLiteral("SK 123 456")));
    // The field holds the Windows-1252 byte E9, and the canvas must receive it decoded as é.
    EXPECT_TRUE(FindText(canvas, QString::fromUtf8("S\u00e9"))) << "field texts are Windows-1252";
    // A width of 4 is written as 4.00.
    EXPECT_TRUE(FindText(canvas, QStringLiteral("4.00"))) << "the width with two decimals";

    // The longest value keeps the margin from the box's right border.
    site.GridRef = QByteArray(80, 'W');
    RecordingCanvas wide(Ppi, Ppi);
    WinRect boxed;
    pages.DrawSiteDataBox(wide, &site, B, Ppi, Ppi, boxed);
    EXPECT_EQ(boxed.Right, valueX + RecordingCanvas::CharWidth * 80 + 120);
}

TEST(SitePages, APreviewMarksThePhotographsPlaceUntilItIsReady)
{
    Study study;
    TExRiverSite &site = study.add(Site(4, 0.5f));
    site.Picture = SitePhoto::fromBytes(FixtureBytes("site-12x16.jpg"));
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    pages.PhotosInBackground = true;
    WinRect placeholder;
    {
        RecordingCanvas canvas(Ppi, Ppi);
        pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
        // If background conversion finishes before this draw, no placeholder is recorded and the
        // later comparison is skipped.
        if (Embedded(canvas, "photo").empty()) {
            // Not ready yet: a grey rectangle where the photograph goes.
            const auto rectangles = canvas.callsOf(Op::Rectangle);
            ASSERT_FALSE(rectangles.empty());
            // The placeholder is the last rectangle drawn, and it has a solid brush.
            EXPECT_EQ(rectangles.back().brush.Style, WinBrushStyle::Solid);
            placeholder = rectangles.back().rect;
        }
    }
    // Polls for up to 500 × 10 ms, about five seconds, for the conversion to finish.
    for (int tries = 0; pages.PhotosPending() && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(pages.PhotosPending());
    RecordingCanvas canvas(Ppi, Ppi);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
    const auto photos = Embedded(canvas, "photo");
    ASSERT_EQ(photos.size(), 1u);
    // The photograph must take exactly the rectangle the placeholder took.
    if (!placeholder.isEmpty()) {
        EXPECT_EQ(placeholder, photos[0].rect) << "the photograph takes the place marked for it";
    }
}

TEST(SitePages, PhotographBesideTheBoxAndNotesBelowIt)
{
    Study study;
    TExRiverSite &site = study.add(Site(4, 0.5f));
    site.Picture = SitePhoto::fromBytes(FixtureBytes("site-12x16.jpg"));
    site.Notes = "{\\rtf1 Some notes.\\par}";
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    RecordingCanvas canvas(Ppi, Ppi);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);

    const auto rectangles = canvas.callsOf(Op::Rectangle);
    ASSERT_GE(rectangles.size(), 3u);
    // The notes box is the last rectangle drawn, so the data box is the one before it.
    const WinRect outline = rectangles[rectangles.size() - 2].rect; // the data box
    // Removes the extra unit the outline has on the right and bottom, giving the box's own
    // rectangle.
    const WinRect T(outline.Left, outline.Top, outline.Right - 1, outline.Bottom - 1);
    const auto photos = Embedded(canvas, "photo");
    ASSERT_EQ(photos.size(), 1u);
    // The photograph sits 120 to the right of the box, with its top level with the box's top.
    EXPECT_EQ(photos[0].rect.Left, T.Right + 120);
    EXPECT_EQ(photos[0].rect.Top, T.Top);
    EXPECT_EQ(photos[0].rect.height(), T.height()) << "a portrait photograph is as high as the box";
    // The 12 × 16 photograph is scaled to the box height with rounding to nearest. For example, a
    // height of 102 gives (1224 + 8) / 16 = 77, the exact value being 76.5.
    EXPECT_EQ(photos[0].rect.width(), (T.height() * 12 + 8) / 16);

    // The notes box spans P's full width from 120 below the data box down to P's bottom.
    const WinRect notesBox(P.Left, T.Bottom + 120, P.Right, P.Bottom);
    EXPECT_EQ(rectangles.back().rect, notesBox);
    const auto embedded = Embedded(canvas, "notes");
    ASSERT_EQ(embedded.size(), 1u);
    EXPECT_EQ(embedded[0].text, QStringLiteral("notes"));
    // The notes text is inset 120 on three sides and may end above the inset bottom.
    EXPECT_EQ(embedded[0].rect.Left, notesBox.Left + 120);
    EXPECT_EQ(embedded[0].rect.Top, notesBox.Top + 120);
    EXPECT_EQ(embedded[0].rect.Right, notesBox.Right - 120);
    EXPECT_LE(embedded[0].rect.Bottom, notesBox.Bottom - 120);
}

TEST(SitePages, SiteWithoutPhotographOrNotesDrawsOnlyTheBox)
{
    Study study;
    study.add(Site(4, 0.5f));
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    RecordingCanvas canvas(Ppi, Ppi);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
    EXPECT_TRUE(Embedded(canvas, "photo").empty());
    EXPECT_TRUE(Embedded(canvas, "notes").empty());
    EXPECT_EQ(canvas.callsOf(Op::Rectangle).size(), 2u) << "the diagram frame and the data box";
}

TEST(SitePages, PhotographThatCannotBeConvertedLeavesItsSpaceEmpty)
{
    Study study;
    TExRiverSite &site = study.add(Site(4, 0.5f));
    // The fixture is cut to its first 40 bytes, which the test expects not to convert into a
    // photograph.
    site.Picture = SitePhoto::fromBytes(FixtureBytes("site-16x12.jpg").left(40));
    site.Notes = "{\\rtf1 Notes.\\par}";
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    RecordingCanvas canvas(Ppi, Ppi);
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
    EXPECT_TRUE(Embedded(canvas, "photo").empty());
    EXPECT_EQ(Embedded(canvas, "notes").size(), 1u) << "the notes still print";
    EXPECT_TRUE(FindText(canvas, QStringLiteral("Grid reference")));
}

// The water outline's extent across the frame drawn on a page.
struct Section {
    WinRect frame;
    int waterWidth;
};

// Draws page index and measures the x extent of its single water polygon. It takes the frame from
// the first rectangle drawn.
Section SectionOnPage(SitePages &pages, int index)
{
    RecordingCanvas canvas(Ppi, Ppi);
    pages.DrawSiteContent(canvas, index, Ppi, Ppi, P);
    const auto water = canvas.callsOf(Op::Polygon);
    EXPECT_EQ(water.size(), 1u);
    const auto xs = std::minmax_element(water[0].points.begin(), water[0].points.end(),
                                        [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const WinRect frame = canvas.callsOf(Op::Rectangle).front().rect;
    return {frame, xs.second->x() - xs.first->x()};
}

TEST(SitePages, EverySiteUsesTheScaleOfTheWholeStudy)
{
    Study study;
    study.add(Site(2, 0.4f));
    study.add(Site(6, 0.8f));
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    float maxWidth = 0;
    float maxDepth = 0;
    pages.GetDrawingScale(maxWidth, maxDepth);
    EXPECT_FLOAT_EQ(maxWidth, 6);
    // The deepest site is 0.8, but the returned depth is 1.
    EXPECT_FLOAT_EQ(maxDepth, 1) << "raised to 1";

    const Section narrow = SectionOnPage(pages, 0);
    const Section wide = SectionOnPage(pages, 1);
    EXPECT_EQ(narrow.frame, wide.frame);
    // The widest site's water spans the frame's width less one.
    EXPECT_EQ(wide.waterWidth, wide.frame.width() - 1);
    // A site 2 wide against a scale of 6 fills a third of the frame, to within one pixel.
    EXPECT_NEAR(narrow.waterWidth, wide.waterWidth / 3.0, 1);
}

TEST(SitePages, PageNShowsTheSiteAtListPositionN)
{
    Study study;
    for (int i = 0; i < 3; ++i)
        study.add(Site(3, 0.5f));
    // Swapping the first and last entries makes the list order differ from the order the sites
    // were added in.
    study.sites.swap(0, 2);
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    // With A4NoOffset metrics, the printable area on this paper is expected to match P.
    pages.Metrics = A4NoOffset();
    pages.UserName = QStringLiteral("jsmith");
    RecordingCanvas measure(Ppi, Ppi);
    EXPECT_EQ(pages.SitePageCount(measure), 3);
    // A4 at 600 pixels per inch.
    const WinRect paper(0, 0, 4960, 7016);
    for (const bool printing : {false, true}) {
        RecordingCanvas canvas(Ppi, Ppi);
        pages.DrawSitePage(canvas, paper, printing, 3);
        const Call *heading = FindText(canvas, QStringLiteral("Site 3"));
        ASSERT_TRUE(heading);
        EXPECT_TRUE(heading->font.Underline);
        // The underlined heading sits at P's top-left corner, and the user name at P's bottom-left
        // corner.
        EXPECT_EQ(heading->points[0], QPoint(P.Left, P.Top));
        EXPECT_EQ(FindText(canvas, QStringLiteral("jsmith"))->points[0], QPoint(P.Left, P.Bottom));
        const bool outlined = canvas.callsOf(Op::Rectangle).front().rect == paper;
        // The paper outline is drawn as the first rectangle only in the preview; printing omits
        // it.
        EXPECT_EQ(outlined, !printing) << "only the preview outlines the paper";
    }
}

TEST(SitePages, StudyWithoutSitesDrawsThePageOfNoSite)
{
    Study study;
    SitePages pages(study.sites, TCalcOptions::gaugelineDefaults());
    pages.Title = QStringLiteral("River Wey");
    RecordingCanvas measure(Ppi, Ppi);
    // With no sites the count is 0, and the scale falls back to a width of 4 and a depth of 1.
    EXPECT_EQ(pages.SitePageCount(measure), 0);
    float maxWidth = 0;
    float maxDepth = 0;
    pages.GetDrawingScale(maxWidth, maxDepth);
    EXPECT_FLOAT_EQ(maxWidth, 4);
    EXPECT_FLOAT_EQ(maxDepth, 1);
    RecordingCanvas canvas(Ppi, Ppi);
    // Page 0 is still drawn as "Site 1", with all labels, an empty frame and the data box.
    pages.DrawSiteContent(canvas, 0, Ppi, Ppi, P);
    EXPECT_TRUE(FindText(canvas, QStringLiteral("Site 1")));
    EXPECT_TRUE(FindText(canvas, QStringLiteral("Direction of flow")));
    EXPECT_TRUE(canvas.callsOf(Op::Polygon).empty()) << "no water in the empty frame";
    EXPECT_EQ(canvas.callsOf(Op::Rectangle).size(), 2u);
}

} // namespace
