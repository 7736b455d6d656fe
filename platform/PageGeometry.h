#pragma once
// The geometry of printed pages, shared by every printout of the four
// programs: the printer's metrics, the paper at screen size, the printable
// rectangle inside the margins, the preview panel's size, the order in which
// sheets go on paper, and the split of a long table over pages. Pure
// functions, so that they test without a printer.
#include "platform/WinRect.h"

#include <QMarginsF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

class WinCanvas;

// Every screen picture of the programs is laid out at this resolution.
constexpr int ScreenPpi = 96;

// The printer as the page routines see it, all in printer pixels of the
// printer's current orientation.
struct PrinterMetrics {
    int PaperWidth = 0;
    int PaperHeight = 0;
    int W = 0; // printable width
    int H = 0; // printable height
    int PpiX = 96;
    int PpiY = 96;
    int OffX = 0; // printable area's offset from the paper's left edge
    int OffY = 0; // and from its top edge
    bool Landscape = false;
    // The margins chosen in Print Setup, in millimetres from the paper's
    // edges (left, top, right, bottom of the page as it lies); none until the
    // user chooses some, and each printout keeps its own default.
    std::optional<QMarginsF> ChosenMargins;
};

// The largest margin Print Setup accepts, in millimetres: even A5 keeps a
// usable page inside four of them.
constexpr double LargestMarginMm = 40;
// The data printouts' default margin, 7 tenths of an inch, as Print Setup
// shows it.
constexpr double DataMarginMm = 17.8;
// Why margins cannot be used, naming the first refused one and what is
// accepted; empty when all four are accepted.
QString MarginProblem(const QMarginsF &millimetres);

// The whole sheet at screen resolution in the asked orientation.
WinRect ScreenPageRect(const PrinterMetrics &m, bool landscape);
// The whole sheet in printer pixels from the printable area's corner.
WinRect PaperRect(const PrinterMetrics &m, bool landscape);

// Where a page goes on the sheet, in printer pixels from the printable
// area's corner. Everything printed lies in Content, the paper less the
// margins. The page is laid out in Layout and drawn at Scale (at most 1)
// about Content's top-left corner: Layout is never smaller than the
// printout's default one, so what does not fit inside larger margins is drawn
// smaller, and nothing is cut.
struct PageFrame {
    WinRect Paper;
    WinRect Content;
    WinRect Layout;
    qreal Scale = 1;
    // From layout pixels to printer pixels.
    QTransform toPrinter() const;
    // The sheet in layout pixels.
    WinRect paperInLayout() const;
};
// The frame of a printout whose default layout rectangle is defaultLayout,
// with footer printer pixels kept below Layout for a foot line (inside
// Content). Without chosen margins the default holds unchanged.
PageFrame FrameOnSheet(const PrinterMetrics &m, bool landscape, const WinRect &defaultLayout, int footer);
// The frame of every data printout: margins of 7 tenths of (pixels per inch
// less the physical offset) by default, and the name of the person printing
// in a band a quarter of an inch high below Layout.
PageFrame DataPageFrame(const PrinterMetrics &m, bool landscape);
// The rectangle a data printout lays out in: DataPageFrame's Layout.
// Horizontal margins use the X metrics and vertical ones the Y metrics,
// whatever the orientation.
WinRect PrintableRect(const PrinterMetrics &m, bool landscape);
// (Left, Top, Left + height, Top + width): the rectangle turned a quarter.
WinRect TransposeRect(const WinRect &r);
// The largest square at the rectangle's top-left corner.
WinRect SquareRect(const WinRect &r);

// The preview panel for the whole paper in a scroll box with the given client
// size: the largest that fits the box, or fitted to the width when zoomed,
// keeping the paper's proportions; 20 pixels are left for the scroll bars.
QSize PaperPanelSize(const PrinterMetrics &m, QSize client, bool zoom, int windowPpi = ScreenPpi);

// The pages first..last in the order they go on paper, copies times each:
// collated 1, 2, 3, 1, 2, 3; uncollated 1, 1, 2, 2, 3, 3.
std::vector<int> SheetOrder(int first, int last, int copies, bool collate);

// The height a page title takes: twice the height of "M" in the 12-point bold
// title font. The canvas's font is left as it was.
int TitleReserve(WinCanvas &canvas);

// Rows first .. first + count - 1 of a table on one page.
struct RowRange {
    int first = 0;
    int count = 0;
    friend bool operator==(const RowRange &a, const RowRange &b) { return a.first == b.first && a.count == b.count; }
};
// The row ranges of a table of rows rows that continues over pages: as many
// as fit on the first page, then laterCapacity on each next one. At least one
// range (empty for no rows); a capacity below 1 counts as 1.
std::vector<RowRange> SplitRows(int rows, int firstCapacity, int laterCapacity);

// The canvas height of a font of points points at the canvas's resolution
// (the Windows convention: negative is the character height).
int FontHeightForPoints(const WinCanvas &canvas, int points);
