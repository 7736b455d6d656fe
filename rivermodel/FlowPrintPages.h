#pragma once
// The printed pages of the flow programs' results, drawn on a WinCanvas in
// printer pixels, the same for the preview panel and the paper:
// - the summary of results (landscape): a grey column of headings and one
//   column of values per site, as many site columns as fit, over as many
//   pages as the sites need;
// - graph and statistics (portrait): the chart in a square above the ranked
//   table; a table too long for the page goes on over further pages, with
//   its heading row repeated.
// Every page carries the title (when there is one) at the top and the name
// of the person printing at the foot.
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/SiteList.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The statistics grid as the screen shows it: cell texts, row heights and
// column widths in screen pixels. Row 0 is the heading row.
struct StatGridSnapshot {
    std::vector<int> colWidths;
    std::vector<int> rowHeights;
    std::vector<QStringList> rows; // rows[row][col]

    int colCount() const { return int(colWidths.size()); }
    int rowCount() const { return int(rowHeights.size()); }
    QString cell(int col, int row) const;
};

// Paints the chart, laid out as a square, into target on painter.
using ChartPainter = std::function<void(QPainter &painter, const QRectF &target)>;

struct FlowPrintout {
    const SiteList *Sites = nullptr;
    TCalcOptions Options;
    PrinterMetrics Metrics;
    QString Title;
    QString UserName;
    StatGridSnapshot StatGrid;
    ChartPainter Chart;
};

// The page's frame, steps common to every page: the printable rectangle P of
// the orientation, the outline in the preview, the title (moving P.Top down),
// then the content, then the user name at (P.Left, P.Bottom).
WinRect BeginFlowPage(WinCanvas &canvas, const FlowPrintout &out, bool landscape, bool Printing, const WinRect &R);
void EndFlowPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &P);

// Summary of results.
void DrawSummaryHeadings(WinCanvas &canvas, const WinRect &P, int &HeadingRight);
int ColumnsPerPage(WinCanvas &canvas, const FlowPrintout &out); // at least 1
int SummaryPageCount(int sites, int columnsPerPage);
void DrawSummaryPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page);
// The ten texts of one site's column; index is the site's 0-based position.
QStringList SummaryColumn(const TRiverSite &site, int index, const TCalcOptions &options);

// Graph and statistics.
int StatTableHeight(const StatGridSnapshot &grid); // screen pixels
// Rows first .. first + count - 1 of the grid's data rows (1-based grid rows
// first + 1 ...) under the heading row, filling T's width, each column's
// share in proportion to its longest printed text. Answers the table's height.
int DrawStatTable(WinCanvas &canvas, const WinRect &T, int PpiY, const StatGridSnapshot &grid, int first, int count);
int DrawStatTable(WinCanvas &canvas, const WinRect &T, int PpiY, const StatGridSnapshot &grid);
void DrawChart(WinCanvas &canvas, const WinRect &R, const ChartPainter &chart);

// Where the graph page puts its parts.
struct GraphPageLayout {
    WinRect Square; // the chart; empty on pages after the first
    WinRect Table;  // the table's top-left and width
    RowRange Rows;  // the grid's data rows on the page
};
// The layout of every page of the graph kind; P is the printable rectangle
// after the title.
std::vector<GraphPageLayout> GraphPageLayouts(WinCanvas &canvas, const FlowPrintout &out, const WinRect &P);
int GraphPageCount(WinCanvas &canvas, const FlowPrintout &out);
void DrawGraphPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page = 1);
