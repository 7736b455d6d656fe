/*
 * Tests the page geometry used for printing and previews, in device pixels, taken from
 * PrinterMetrics fixtures. It covers the screen and printable rectangles in both orientations, the
 * frame that fits a data page and its name band inside chosen margins, and the margin range check.
 * It also covers transposing and squaring rectangles, the preview panel size, the order of printed
 * sheets with and without collation, the split of table rows over pages, and the title reserve
 * measured on a recording canvas.
 */
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "tests/platform/A4Metrics.h"

#include <gtest/gtest.h>

TEST(PageGeometry, RectanglesInBothOrientations)
{
    struct Case {
        const char *name;
        PrinterMetrics metrics;
        bool landscape;
        WinRect screen;
        WinRect printable;
    };
    // A printer set to landscape reports its width and height swapped. The expected rectangles
    // match plain portrait, so only the landscape argument decides the orientation.
    PrinterMetrics printerInLandscape = A4Offset100();
    printerInLandscape.Landscape = true;
    std::swap(printerInLandscape.W, printerInLandscape.H);
    std::swap(printerInLandscape.PaperWidth, printerInLandscape.PaperHeight);
    // The screen rectangle is the whole sheet, as the previews show it.
    const Case cases[] = {
        {"portrait", A4Offset100(), false, {0, 0, 794, 1123}, {350, 350, 4410, 6466}},
        {"landscape", A4Offset100(), true, {0, 0, 1123, 794}, {350, 350, 6466, 4410}},
        {"no offset", A4NoOffset(), false, {0, 0, 794, 1123}, {420, 420, 4540, 6596}},
        {"printer landscape, page portrait", printerInLandscape, false, {0, 0, 794, 1123}, {350, 350, 4410, 6466}},
    };
    // In landscape, the right and bottom edges of both rectangles swap while the top-left corners
    // stay where they are.
    for (const Case &c : cases) {
        EXPECT_EQ(ScreenPageRect(c.metrics, c.landscape), c.screen) << c.name;
        EXPECT_EQ(PrintableRect(c.metrics, c.landscape), c.printable) << c.name;
    }
}

// Every data printout lies inside the paper less the chosen margins: laid
// out in a rectangle never smaller than the default one and drawn smaller
// where the margins leave less room; the name's band below it stays inside.
TEST(PageGeometry, FrameKeepsThePageInsideTheMargins)
{
    struct Case {
        const char *name;
        PrinterMetrics metrics;
        bool landscape;
        QMarginsF mm;
        WinRect content;
    };
    const int mm40 = 945; // 40 mm at 600 pixels per inch
    // 10 mm at 600 pixels per inch is 10/25.4*600 = 236.2, which gives 236. For 40 mm, 944.9
    // rounds to 945.
    const int mm10 = 236;
    const Case cases[] = {
        {"no margins", A4NoOffset(), false, {0, 0, 0, 0}, {0, 0, 4960, 7016}},
        {"wide left and top", A4NoOffset(), false, {40, 40, 10, 10}, {mm40, mm40, 4960 - mm10, 7016 - mm10}},
        {"wide right and bottom", A4NoOffset(), false, {10, 10, 40, 40}, {mm10, mm10, 4960 - mm40, 7016 - mm40}},
        {"landscape", A4NoOffset(), true, {40, 10, 10, 10}, {mm40, mm10, 7016 - mm10, 4960 - mm10}},
        {"printer offset", A4Offset100(), false, {10, 10, 10, 10}, {mm10 - 100, mm10 - 100, 4860 - mm10, 6916 - mm10}},
    };
    // The expected content is the paper, 4960 by 7016, less each margin. With A4Offset100 the
    // paper starts at -100, so every edge moves by 100.
    for (const Case &c : cases) {
        PrinterMetrics m = c.metrics;
        // Taken before the margins are set; this is the smallest layout the frame may use.
        const WinRect defaultLayout = PrintableRect(m, c.landscape);
        m.ChosenMargins = c.mm;
        const PageFrame frame = DataPageFrame(m, c.landscape);
        EXPECT_EQ(frame.Content, c.content) << c.name;
        EXPECT_GE(frame.Layout.width(), defaultLayout.width()) << c.name;
        EXPECT_GE(frame.Layout.height(), defaultLayout.height()) << c.name;
        // Scale stays 1 only when the content is at least as wide as the default layout and at
        // least as tall as it plus the name band of a quarter inch.
        const bool roomier = c.content.width() >= defaultLayout.width()
            && c.content.height() >= defaultLayout.height() + m.PpiY / 4;
        EXPECT_EQ(frame.Scale == 1, roomier) << c.name;
        // The layout and the name's band below it, on paper.
        const WinRect withFooter(frame.Layout.Left, frame.Layout.Top, frame.Layout.Right,
                                 frame.Layout.Bottom + m.PpiY / 4);
        const QRectF printed = frame.toPrinter().mapRect(QRectF(withFooter.toQRect()));
        // The half pixel of slack on each side allows for rounding in the printer transform. The
        // next check asks the scaled page to fill the width to within 3 pixels.
        const QRectF inside = QRectF(c.content.toQRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(inside.contains(printed)) << c.name;
        EXPECT_GT(printed.width(), c.content.width() - 3) << c.name << ": the page fills the width it is given";
    }
}

TEST(PageGeometry, DefaultFrameIsThePrintableRectangle)
{
    const PageFrame frame = DataPageFrame(A4Offset100(), false);
    EXPECT_EQ(frame.Layout, WinRect(350, 350, 4410, 6466));
    // The name band adds PpiY/4 = 150 pixels below the layout.
    EXPECT_EQ(frame.Content, WinRect(350, 350, 4410, 6466 + 150)) << "the name's band below it";
    EXPECT_EQ(frame.Scale, 1);
    // The paper is the 4960 by 7016 sheet shifted by the -100 offset. With Scale 1, paperInLayout
    // returns it unchanged.
    EXPECT_EQ(frame.Paper, WinRect(-100, -100, 4860, 6916));
    EXPECT_EQ(frame.paperInLayout(), frame.Paper);
}

TEST(PageGeometry, MarginsBeyondTheLargestAreRefused)
{
    EXPECT_EQ(MarginProblem(QMarginsF(0, 0, 0, 0)), QString());
    EXPECT_EQ(MarginProblem(QMarginsF(40, 40, 40, 40)), QString());
    const std::pair<QMarginsF, const char *> refused[] = {
        {{40.1, 0, 0, 0}, "left"},
        {{0, -1, 0, 0}, "top"},
        {{0, 0, 100, 0}, "right"},
        {{0, 0, 0, qQNaN()}, "bottom"},
    };
    // 40 mm on every side is still accepted, so the bound is inclusive. A negative value, a value
    // above 40 and NaN are all refused, and the message names the side and the range.
    for (const auto &[mm, side] : refused) {
        const QString problem = MarginProblem(mm);
        EXPECT_TRUE(problem.contains(QStringLiteral("The %1 margin").arg(QLatin1String(side))))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("from 0 to 40 mm"))) << problem.toStdString();
    }
}

TEST(PageGeometry, TransposeAndSquare)
{
    const WinRect tall(10, 20, 110, 320);
    const WinRect wide(10, 20, 310, 120);
    // TransposeRect keeps the top-left corner and swaps width and height. SquareRect keeps the
    // corner and cuts the longer side to the shorter, which is 100 for both rectangles.
    EXPECT_EQ(TransposeRect(tall), WinRect(10, 20, 310, 120));
    EXPECT_EQ(TransposeRect(wide), WinRect(10, 20, 110, 320));
    EXPECT_EQ(SquareRect(tall), WinRect(10, 20, 110, 120));
    EXPECT_EQ(SquareRect(wide), WinRect(10, 20, 110, 120));
}

TEST(PageGeometry, PaperPanelFitsHeightOrZoomedWidth)
{
    const PrinterMetrics a4 = A4NoOffset();
    // The expected sizes fit within 600 by 800. A4's height sets 800 and gives a width of
    // 800*4960/7016 = 565.6, so 566. Zoomed, the width sets 600, and 600*7016/4960 = 848.7 gives
    // 849. The landscape sheet gets 600 by 424.
    EXPECT_EQ(PaperPanelSize(a4, QSize(620, 820), false), QSize(566, 800));
    EXPECT_EQ(PaperPanelSize(a4, QSize(620, 820), true), QSize(600, 849));
    PrinterMetrics landscape = a4;
    std::swap(landscape.PaperWidth, landscape.PaperHeight);
    EXPECT_EQ(PaperPanelSize(landscape, QSize(620, 820), false), QSize(600, 424)) << "a wide sheet fits the width";
    EXPECT_EQ(PaperPanelSize(PrinterMetrics{}, QSize(620, 820), false), QSize(0, 0)) << "no paper, no panel";
}

TEST(PageGeometry, SheetOrderFollowsCollate)
{
    struct Case {
        int first, last, copies;
        bool collate;
        std::vector<int> sheets;
    };
    const Case cases[] = {
        {1, 2, 2, true, {1, 2, 1, 2}}, {1, 2, 2, false, {1, 1, 2, 2}},
        {2, 2, 3, true, {2, 2, 2}},    {1, 3, 1, false, {1, 2, 3}},
        {3, 2, 1, true, {}},           {1, 2, 0, true, {}},
    };
    // Collated copies repeat the whole range, and uncollated copies repeat each sheet in turn. A
    // range with first after last, or zero copies, prints nothing.
    for (const Case &c : cases)
        EXPECT_EQ(SheetOrder(c.first, c.last, c.copies, c.collate), c.sheets)
            << c.first << ".." << c.last << " x" << c.copies << " collate " << c.collate;
}

TEST(PageGeometry, SplitRowsOverPages)
{
    using R = std::vector<RowRange>;
    // Each range is a start and a count. The first page takes up to the first count (5 here) and
    // each later page up to the second (10). No rows still give one empty page.
    EXPECT_EQ(SplitRows(0, 5, 10), (R{{0, 0}}));
    EXPECT_EQ(SplitRows(5, 5, 10), (R{{0, 5}}));
    EXPECT_EQ(SplitRows(6, 5, 10), (R{{0, 5}, {5, 1}}));
    EXPECT_EQ(SplitRows(26, 5, 10), (R{{0, 5}, {5, 10}, {15, 10}, {25, 1}}));
    EXPECT_EQ(SplitRows(3, 0, 0), (R{{0, 1}, {1, 1}, {2, 1}})) << "a page always takes a row";
}

TEST(PageGeometry, TitleReserveIsTwoTitleLinesAndKeepsTheFont)
{
    // The recording canvas gives every text line a fixed CellHeight. The reserve is two such
    // lines, and the font's height and boldness are the same after the call as before it.
    RecordingCanvas canvas(600, 600);
    canvas.Font.Height = -17;
    EXPECT_EQ(TitleReserve(canvas), 2 * RecordingCanvas::CellHeight);
    EXPECT_EQ(canvas.Font.Height, -17);
    EXPECT_FALSE(canvas.Font.Bold);
    // 12 points at 600 pixels per inch is 12/72*600 = 100. The minus sign follows the Windows
    // convention for a character height.
    EXPECT_EQ(FontHeightForPoints(canvas, 12), -100);
}
