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
    PrinterMetrics printerInLandscape = A4Offset100();
    printerInLandscape.Landscape = true;
    std::swap(printerInLandscape.W, printerInLandscape.H);
    const Case cases[] = {
        {"portrait", A4Offset100(), false, {0, 0, 762, 1091}, {350, 350, 4410, 6466}},
        {"landscape", A4Offset100(), true, {0, 0, 1091, 762}, {350, 350, 6466, 4410}},
        {"no offset", A4NoOffset(), false, {0, 0, 794, 1123}, {420, 420, 4540, 6596}},
        {"printer landscape, page portrait", printerInLandscape, false, {0, 0, 762, 1091}, {350, 350, 4410, 6466}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ScreenPageRect(c.metrics, c.landscape), c.screen) << c.name;
        EXPECT_EQ(PrintableRect(c.metrics, c.landscape), c.printable) << c.name;
    }
}

TEST(PageGeometry, TransposeAndSquare)
{
    const WinRect tall(10, 20, 110, 320);
    const WinRect wide(10, 20, 310, 120);
    EXPECT_EQ(TransposeRect(tall), WinRect(10, 20, 310, 120));
    EXPECT_EQ(TransposeRect(wide), WinRect(10, 20, 110, 320));
    EXPECT_EQ(SquareRect(tall), WinRect(10, 20, 110, 120));
    EXPECT_EQ(SquareRect(wide), WinRect(10, 20, 110, 120));
}

TEST(PageGeometry, PaperPanelFitsHeightOrZoomedWidth)
{
    const PrinterMetrics a4 = A4NoOffset();
    EXPECT_EQ(PaperPanelSize(a4, QSize(620, 820), false), QSize(566, 800));
    EXPECT_EQ(PaperPanelSize(a4, QSize(620, 820), true), QSize(600, 849));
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
    for (const Case &c : cases)
        EXPECT_EQ(SheetOrder(c.first, c.last, c.copies, c.collate), c.sheets)
            << c.first << ".." << c.last << " x" << c.copies << " collate " << c.collate;
}

TEST(PageGeometry, SplitRowsOverPages)
{
    using R = std::vector<RowRange>;
    EXPECT_EQ(SplitRows(0, 5, 10), (R{{0, 0}}));
    EXPECT_EQ(SplitRows(5, 5, 10), (R{{0, 5}}));
    EXPECT_EQ(SplitRows(6, 5, 10), (R{{0, 5}, {5, 1}}));
    EXPECT_EQ(SplitRows(26, 5, 10), (R{{0, 5}, {5, 10}, {15, 10}, {25, 1}}));
    EXPECT_EQ(SplitRows(3, 0, 0), (R{{0, 1}, {1, 1}, {2, 1}})) << "a page always takes a row";
}

TEST(PageGeometry, TitleReserveIsTwoTitleLinesAndKeepsTheFont)
{
    RecordingCanvas canvas(600, 600);
    canvas.Font.Height = -17;
    EXPECT_EQ(TitleReserve(canvas), 2 * RecordingCanvas::CellHeight);
    EXPECT_EQ(canvas.Font.Height, -17);
    EXPECT_FALSE(canvas.Font.Bold);
    EXPECT_EQ(FontHeightForPoints(canvas, 12), -100);
}
