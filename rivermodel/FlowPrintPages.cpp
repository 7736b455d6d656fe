/*
 * Lays out and draws the flow printouts on a WinCanvas. Summary pages are landscape, with a grey
 * heading column and one column per site. Graph pages are portrait, with the chart and the
 * statistics table. Every page is framed by BeginFlowPage, which picks the printable rectangle and
 * centres the title, and EndFlowPage, which writes the user name. The page counts are worked out
 * with the same fonts and formulas the drawing uses. Font and brush are canvas state, so each
 * helper sets the font it measures in before it measures.
 */
#include "rivermodel/FlowPrintPages.h"

#include "platform/LineWrap.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "rivermodel/GeogConst.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

const QColor HeadingFill(225, 225, 225);
// One row for the site number plus one per printed quantity. The loops index texts[0..9], so
// PrintedQuantities must hold at least nine entries.
constexpr int SummaryRows = 10;

// All three font fields are set, so a call fully replaces whatever font an earlier helper left
// behind.
void UseFont(WinCanvas &canvas, int points, bool bold)
{
    canvas.Font.Name = QStringLiteral("arial");
    canvas.Font.Height = FontHeightForPoints(canvas, points);
    canvas.Font.Bold = bold;
}

void ClearBrush(WinCanvas &canvas)
{
    canvas.Brush.Style = WinBrushStyle::Clear;
}

void OutlineCell(WinCanvas &canvas, const WinRect &cell)
{
    // The brush is cleared first so that only the outline is drawn and text already in the cell
    // stays visible.
    ClearBrush(canvas);
    canvas.rectangle(WinRect(cell.Left, cell.Top, cell.Right + 1, cell.Bottom + 1));
}

void CentreText(WinCanvas &canvas, const WinRect &cell, const QString &text)
{
    // For example, a cell from 0 to 100 holding text 30 wide puts the text at x = 35.
    canvas.textOut(Div(cell.Left + cell.Right - canvas.textWidth(text), 2),
                   Div(cell.Top + cell.Bottom - canvas.textHeight(text), 2), text);
}

// The left edges of the columns and the right edge of the last, filling the
// width of T in the on-screen proportions.
// A column's room on paper: its longest text (the heading in bold) with a
// margin, measured in the printed fonts, so the table is the same whatever
// the grid's widths on the screen.
int NaturalColumnWidth(WinCanvas &canvas, const StatGridSnapshot &grid, int c)
{
    // The heading (row 0) is measured in bold and the data rows in plain, matching how
    // DrawStatTable prints them. The canvas is left at 10-point plain.
    UseFont(canvas, 10, true);
    int widest = canvas.textWidth(grid.cell(c, 0));
    UseFont(canvas, 10, false);
    for (int r = 1; r < grid.rowCount(); ++r)
        widest = std::max(widest, canvas.textWidth(grid.cell(c, r)));
    return widest + canvas.textWidth(QStringLiteral("mm"));
}

// The columns share T's width in proportion to their natural widths.
std::vector<int> ColumnEdges(WinCanvas &canvas, const StatGridSnapshot &grid, const WinRect &T)
{
    std::vector<int> widths;
    for (int c = 0; c < grid.colCount(); ++c)
        widths.push_back(NaturalColumnWidth(canvas, grid, c));
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    std::vector<int> edges{T.Left};
    for (int width : widths)
        edges.push_back(edges.back() + (total > 0 ? MulDiv(width, T.width(), total) : 0));
    return edges;
}

int HeaderHeight(const StatGridSnapshot &grid, int PpiY)
{
    // rowHeights are held at screen resolution and scaled from ScreenPpi to the target's PpiY.
    return grid.rowCount() > 0 ? MulDiv(grid.rowHeights[0], PpiY, ScreenPpi) : 0;
}

int DataRowHeight(const StatGridSnapshot &grid, int PpiY)
{
    // Row 1's height serves for every data row. With no data rows, the header height stands in.
    return grid.rowCount() > 1 ? MulDiv(grid.rowHeights[1], PpiY, ScreenPpi) : HeaderHeight(grid, PpiY);
}

int SummaryRowHeight(WinCanvas &canvas)
{
    return 2 * canvas.textHeight(QStringLiteral("M"));
}

// HeadingRight in the headings' font (10 point bold).
int HeadingRightOf(WinCanvas &canvas, const WinRect &P)
{
    // Only the caption of quantity 3 is measured, so every other heading must fit within that
    // width.
    return P.Left + canvas.textWidth(ParameterCaption(3) + QStringLiteral("mm"));
}

int SiteCount(const FlowPrintout &out)
{
    // A null Sites counts as no sites, so a summary page still draws its headings.
    return out.Sites ? out.Sites->count() : 0;
}

// The site columns' width in the canvas's font: four "m"s, or the study's
// widest value with half an "m" either side, so that no value touches its
// cell's border.
int ColumnWidth(WinCanvas &canvas, const FlowPrintout &out)
{
    int widest = 0;
    for (int index = 0; index < SiteCount(out); ++index)
        for (const QString &text : SummaryColumn(out.Sites->site(index), index, out.Options))
            widest = std::max(widest, canvas.textWidth(text));
    // For example, a widest value of 30 with an "m" of 8 gives 38, unless four "m"s are wider.
    return std::max(canvas.textWidth(QStringLiteral("mmmm")), widest + canvas.textWidth(QStringLiteral("m")));
}

} // namespace

QString StatGridSnapshot::cell(int col, int row) const
{
    // Rows may differ in length; any cell outside the rows gives an empty string.
    if (row < 0 || row >= int(rows.size()) || col < 0 || col >= rows[size_t(row)].size())
        return QString();
    return rows[size_t(row)][col];
}

WinRect BeginFlowPage(WinCanvas &canvas, const FlowPrintout &out, bool landscape, bool Printing, const WinRect &R)
{
    WinRect P = PrintableRect(out.Metrics, landscape);
    canvas.Pen = WinPen();
    ClearBrush(canvas);
    // The outline of R is drawn only on screen, never on paper.
    if (!Printing)
        canvas.rectangle(R);
    canvas.Font = WinFont();
    if (!out.Title.isEmpty()) {
        UseFont(canvas, 12, true);
        canvas.textOut(Div(P.Left + P.Right - canvas.textWidth(out.Title), 2), P.Top, out.Title);
        // The title takes two "M" heights, and the returned rectangle starts below it.
        P.Top += 2 * canvas.textHeight(QStringLiteral("M"));
    }
    return P;
}

void EndFlowPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &P)
{
    ClearBrush(canvas);
    canvas.textOut(P.Left, P.Bottom, out.UserName);
}

void DrawSummaryHeadings(WinCanvas &canvas, const WinRect &P, int &HeadingRight)
{
    // The caller must already have set 10-point bold, because both the row height and HeadingRight
    // are measured here.
    const int RowH = SummaryRowHeight(canvas);
    HeadingRight = HeadingRightOf(canvas, P);
    canvas.Brush = WinBrush{HeadingFill, WinBrushStyle::Solid};
    // One grey block covers all ten heading rows. The row outlines are then drawn over it with a
    // clear brush.
    canvas.rectangle(WinRect(P.Left, P.Top, HeadingRight + 1, P.Top + SummaryRows * RowH + 1));
    ClearBrush(canvas);
    QStringList texts{QStringLiteral("Site number")};
    for (int quantity : PrintedQuantities)
        texts << ParameterCaption(quantity);
    for (int i = 0; i < SummaryRows; ++i) {
        const WinRect cell(P.Left, P.Top + i * RowH, HeadingRight + 1, P.Top + (i + 1) * RowH + 1);
        canvas.rectangle(cell);
        canvas.textOut(cell.Left + canvas.textWidth(QStringLiteral("m")),
                       Div(cell.Top + cell.Bottom - canvas.textHeight(texts[i]), 2), texts[i]);
    }
}

int ColumnsPerPage(WinCanvas &canvas, const FlowPrintout &out)
{
    // The font is saved and restored because measuring changes it and this is called apart from
    // drawing.
    const WinFont kept = canvas.Font;
    const WinRect P = PrintableRect(out.Metrics, true);
    UseFont(canvas, 10, true);
    const int headingRight = HeadingRightOf(canvas, P);
    UseFont(canvas, 10, false);
    // The floor of 1 keeps the division below from dividing by zero.
    const int colW = std::max(ColumnWidth(canvas, out), 1);
    canvas.Font = kept;
    // At least one column per page, even when a column is wider than the room. For example, 500 of
    // room with 120-wide columns gives 4.
    return std::max(Div(P.Right - headingRight, colW), 1);
}

int SummaryPageCount(int sites, int columnsPerPage)
{
    columnsPerPage = std::max(columnsPerPage, 1);
    // Rounds up: 25 sites at 4 per page give 7 pages, and no sites still give one page of
    // headings.
    return std::max((sites + columnsPerPage - 1) / columnsPerPage, 1);
}

QStringList SummaryColumn(const TRiverSite &site, int index, const TCalcOptions &options)
{
    // The site number is 1-based, and the values follow in the same order as the heading texts.
    QStringList texts{FormatInt(index + 1)};
    for (int quantity : PrintedQuantities)
        texts << PrintedQuantityText(site, quantity, options);
    return texts;
}

void DrawSummaryPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page)
{
    const WinRect P = BeginFlowPage(canvas, out, true, Printing, R);
    UseFont(canvas, 10, true);
    const int RowH = SummaryRowHeight(canvas);
    int headingRight = 0;
    DrawSummaryHeadings(canvas, P, headingRight);
    UseFont(canvas, 10, false);
    const int colW = ColumnWidth(canvas, out);
    // The same formula as ColumnsPerPage, measured in the same fonts, so the columns drawn match
    // the page count.
    const int columns = std::max(colW > 0 ? Div(P.Right - headingRight, colW) : 1, 1);
    const int n = SiteCount(out);
    // When every site fits, each page shows all of them. Otherwise page p shows indexes
    // (p-1)·columns to p·columns-1, the last page cut at n-1: with 10 sites and 4 columns, page 3
    // shows 8..9. A page past the end draws no columns.
    const int first = columns < n ? (page - 1) * columns : 0;
    const int last = columns < n ? std::min(page * columns - 1, n - 1) : n - 1;
    for (int index = first; index <= last; ++index) {
        const int x = headingRight + (index - first) * colW;
        const QStringList texts = SummaryColumn(out.Sites->site(index), index, out.Options);
        for (int i = 0; i < SummaryRows; ++i) {
            const WinRect cell(x, P.Top + i * RowH, x + colW, P.Top + (i + 1) * RowH);
            OutlineCell(canvas, cell);
            CentreText(canvas, cell, texts[i]);
        }
    }
    EndFlowPage(canvas, out, P);
}

int StatTableHeight(const StatGridSnapshot &grid)
{
    // The sum is in screen units; callers scale it to the target resolution.
    return std::accumulate(grid.rowHeights.begin(), grid.rowHeights.end(), 0);
}

int DrawStatTable(WinCanvas &canvas, const WinRect &T, int PpiY, const StatGridSnapshot &grid, int first, int count)
{
    // An empty grid draws nothing and takes no height.
    if (grid.colCount() == 0 || grid.rowCount() == 0)
        return 0;
    const std::vector<int> edges = ColumnEdges(canvas, grid, T);
    const int headerH = HeaderHeight(grid, PpiY);
    const int rowH = DataRowHeight(grid, PpiY);
    UseFont(canvas, 10, true);
    canvas.Brush = WinBrush{HeadingFill, WinBrushStyle::Solid};
    // The heading band is filled once across all columns before any text, so the per-cell outlines
    // sit on top of it.
    canvas.fillRect(WinRect(edges.front(), T.Top, edges.back(), T.Top + headerH));
    for (int c = 0; c < grid.colCount(); ++c) {
        const WinRect cell(edges[size_t(c)], T.Top, edges[size_t(c) + 1], T.Top + headerH);
        ClearBrush(canvas);
        int y = cell.Top;
        // The heading is wrapped to the cell width, and its lines are stacked from the top with
        // each line centred.
        for (const QString &line : WrapLines(canvas, grid.cell(c, 0), cell.width())) {
            canvas.textOut(Div(cell.Left + cell.Right - canvas.textWidth(line), 2), y, line);
            y += canvas.textHeight(line);
        }
        OutlineCell(canvas, cell);
    }
    UseFont(canvas, 10, false);
    // Draws grid rows first+1 to first+count, clamped to the last row, since row 0 is the heading.
    // For example, first 10 and count 20 in a 25-row grid draw rows 11..24.
    const int last = std::min(first + count, grid.rowCount() - 1);
    for (int r = first + 1; r <= last; ++r) {
        const int top = T.Top + headerH + (r - first - 1) * rowH;
        for (int c = 0; c < grid.colCount(); ++c) {
            const WinRect cell(edges[size_t(c)], top, edges[size_t(c) + 1], top + rowH);
            CentreText(canvas, cell, grid.cell(c, r));
            OutlineCell(canvas, cell);
        }
    }
    // The height used is the header plus one rowH per data row drawn. With no rows drawn it is the
    // header alone.
    return headerH + std::max(last - first, 0) * rowH;
}

int DrawStatTable(WinCanvas &canvas, const WinRect &T, int PpiY, const StatGridSnapshot &grid)
{
    // Every data row, starting after the heading.
    return DrawStatTable(canvas, T, PpiY, grid, 0, std::max(grid.rowCount() - 1, 0));
}

void DrawChart(WinCanvas &canvas, const WinRect &R, const ChartPainter &chart)
{
    // Nothing is drawn without a chart painter or with an empty rectangle.
    if (!chart || R.isEmpty())
        return;
    canvas.drawEmbedded(R, QStringLiteral("chart"), [&](QPainter &painter) { chart(painter, QRectF(R.toQRect())); });
}

std::vector<GraphPageLayout> GraphPageLayouts(WinCanvas &canvas, const FlowPrintout &out, const WinRect &P)
{
    const int ppiY = out.Metrics.PpiY;
    const WinRect full = PrintableRect(out.Metrics, false);
    // The page count is the same with or without a title: the title's room is
    // always kept free when deciding it.
    WinRect counted = full;
    counted.Top += TitleReserve(canvas);
    const int dataRows = std::max(out.StatGrid.rowCount() - 1, 0);
    const int headerH = HeaderHeight(out.StatGrid, ppiY);
    const int rowH = std::max(DataRowHeight(out.StatGrid, ppiY), 1);
    const int tableH = MulDiv(StatTableHeight(out.StatGrid), ppiY, ScreenPpi);
    // half is the side of the chart square when the table spreads over more than one page.
    const int half = counted.width() / 2;

    // One page when the table fits below a square half the page wide. The table then takes at
    // least the height left under a square as wide as P. For example, P of 600 × 900 with tableH
    // 200 gives T = 300 and a chart area of 600 × 600.
    if (tableH <= counted.height() - half) {
        const int T = std::max(tableH, P.height() - P.width());
        return {{SquareRect(WinRect(P.Left, P.Top, P.Right, P.Bottom - T)),
                 WinRect(P.Left, P.Bottom - T, P.Right, P.Bottom),
                 {0, dataRows}}};
    }
    // Rows that fit on the first page and on each later page. For example, a counted height of
    // 1000, half 300, headerH 40 and rowH 20 give 33 and 48.
    const std::vector<RowRange> split = SplitRows(dataRows, (counted.height() - half - headerH) / rowH,
                                                  (counted.height() - headerH) / rowH);
    std::vector<GraphPageLayout> pages;
    for (size_t i = 0; i < split.size(); ++i) {
        GraphPageLayout layout;
        layout.Rows = split[i];
        if (i == 0) {
            // On the first page the chart takes a half-width square at the top left, with the
            // table across the full width below it.
            layout.Square = WinRect(P.Left, P.Top, P.Left + half, P.Top + half);
            layout.Table = WinRect(P.Left, P.Top + half, P.Right, P.Bottom);
        } else {
            // Later pages hold only the table; Square is left as constructed.
            layout.Table = P;
        }
        pages.push_back(layout);
    }
    return pages;
}

int GraphPageCount(WinCanvas &canvas, const FlowPrintout &out)
{
    // Counting uses the rectangle without the title, which leaves the result unchanged because the
    // split is decided on counted, not on P.
    return int(GraphPageLayouts(canvas, out, PrintableRect(out.Metrics, false)).size());
}

void DrawGraphPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page)
{
    const WinRect P = BeginFlowPage(canvas, out, false, Printing, R);
    const std::vector<GraphPageLayout> pages = GraphPageLayouts(canvas, out, P);
    // Page numbers outside the range are clamped to the first or last page.
    const GraphPageLayout &layout = pages[size_t(std::clamp(page, 1, int(pages.size())) - 1)];
    DrawStatTable(canvas, layout.Table, out.Metrics.PpiY, out.StatGrid, layout.Rows.first, layout.Rows.count);
    DrawChart(canvas, layout.Square, out.Chart);
    EndFlowPage(canvas, out, P);
}
