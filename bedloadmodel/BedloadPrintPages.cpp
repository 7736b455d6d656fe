/*
 * Splits bedload data into printed pages and draws each one on a WinCanvas. SiteDataPages and
 * SummaryPages cut each table into BedloadPage records from the room below a title reserve. The
 * first page of a table holds fewer rows because it also holds the charts. DrawSiteDataPage and
 * DrawSummaryDataPage draw one record: on its first page a heading and the charts, through the
 * drawChart callback, then the table heading and rows. Heights come from the vertical resolution
 * alone, and paging and drawing use the same measures, so each page's rows fit where they are
 * drawn.
 */
#include "bedloadmodel/BedloadPrintPages.h"

#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "platform/LineWrap.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Light grey fill behind every table heading row.
const QColor HeaderFill(240, 240, 240);

void SetTableFont(WinCanvas &c, bool bold, bool underline = false)
{
    c.Font.Name = QStringLiteral("arial");
    // 10-point text in device pixels at the canvas's vertical resolution, stored negated; 720 ppi
    // gives -100.
    c.Font.Height = -MulDiv(10, c.ppiY(), 72);
    c.Font.Bold = bold;
    c.Font.Underline = underline;
}

void CentredText(WinCanvas &c, int left, int right, int y, const QString &text)
{
    // Empty cells draw nothing; the text's left edge is set from its measured width so it centres
    // between left and right.
    if (!text.isEmpty())
        c.textOut((left + right - c.textWidth(text)) / 2, y, text);
}

void VerticalLines(WinCanvas &c, const int *edges, int count, int y, int h)
{
    for (int k = 0; k < count; ++k) {
        c.moveTo(edges[k], y);
        c.lineTo(edges[k], y + h);
    }
}

// The heading's lines of text, centred about the row's middle m.
void HeadingText(WinCanvas &c, int left, int right, int m, int lh, const QStringList &lines)
{
    // One line centres on m, two lines straddle it, and three centre the middle line on m. A
    // heading with more than three lines draws only its first three.
    std::vector<int> ys;
    switch (lines.size()) {
    case 1: ys = {m - lh / 2}; break;
    case 2: ys = {m - lh, m}; break;
    default: ys = {m - MulDiv(lh, 3, 2), m - lh / 2, m + lh / 2}; break;
    }
    for (int k = 0; k < lines.size() && k < int(ys.size()); ++k)
        CentredText(c, left, right, ys[size_t(k)], lines[k]);
}

// Grey heading row, bold texts per column, then back to the regular font
// and the column lines.
template <size_t N>
void DrawHeading(WinCanvas &c, const WinRect &r, const std::array<int, N> &e, int h, int y,
                 const std::vector<QStringList> &headings, int lineCount, int oneLineAtTop = -1)
{
    c.Font.Bold = true;
    c.Brush = WinBrush{HeaderFill, WinBrushStyle::Solid};
    // The grey box runs from the left to the right of r and is one pixel taller than h.
    c.rectangle(r.Left, y, r.Right, y + h + 1);
    // The brush is cleared after the fill, so later rectangles leave the grey and the text alone.
    c.Brush.Style = WinBrushStyle::Clear;
    const int m = y + h / 2;
    const int lh = c.textHeight(QStringLiteral("M"));
    for (size_t k = 0; k < headings.size(); ++k) {
        // The column named by oneLineAtTop draws only its first line, one line height above the
        // middle; the summary's "Site Number" uses this.
        if (int(k) == oneLineAtTop)
            CentredText(c, e[k], e[k + 1], m - lh, headings[k].front());
        else
            HeadingText(c, e[k], e[k + 1], m, lh, headings[k]);
    }
    c.Font.Bold = false;
    // lineCount lines are drawn from e[1] onward; the left edge comes from the rectangle.
    VerticalLines(c, &e[1], lineCount, y, h);
}

// A data row: the outline, the cell texts and the column lines.
template <size_t N>
void DrawCells(WinCanvas &c, const std::array<int, N> &e, int h, int y, const QStringList &cells, int lineCount)
{
    c.Brush.Style = WinBrushStyle::Clear;
    c.rectangle(e.front(), y, e.back(), y + h + 1);
    // Text top that centres one line of text in the row height.
    const int ty = y + (h - c.textHeight(QStringLiteral("M"))) / 2;
    // Cells beyond the last column are dropped, and a shorter list leaves the trailing columns
    // blank, as for an unweighed sieve.
    for (int k = 0; k < cells.size() && k + 1 < int(N); ++k)
        CentredText(c, e[size_t(k)], e[size_t(k) + 1], ty, cells[k]);
    VerticalLines(c, &e[1], lineCount, y, h);
}

template <size_t N> std::array<int, N> EqualEdges(const WinRect &r, int columns)
{
    std::array<int, N> e{};
    // Integer division can leave a remainder, which the last edge takes up by snapping to r.Right:
    // 1000 pixels in 7 columns give 142 each and 148 for the last.
    const int w = (r.Right - r.Left) / columns;
    e[0] = r.Left;
    for (size_t k = 1; k < N; ++k)
        e[k] = e[k - 1] + w;
    e[N - 1] = r.Right;
    return e;
}

QString TwoDecimals(double value)
{
    return FormatNumber("%f", value);
}

bool Whole(float value)
{
    // A difference under 1e-4 counts as whole, so a stored 40.00001 prints as 40.
    return std::fabs(value - std::round(value)) < 1e-4f;
}

// Axes are printed as they were typed: whole millimetres, or one decimal for
// the whole table when any axis of the site has a fraction, so a column
// never mixes the two.
int AxisDecimals(const TQbBaseSite &site)
{
    for (int i = 0; i < site.ZingCount(); ++i) {
        const TZingRec z = site.GetZing(i);
        if (!Whole(z.A) || !Whole(z.B) || !Whole(z.C))
            return 1;
    }
    return 0;
}

// A denominator near zero leaves the cell blank instead of printing a huge ratio.
QString RatioCell(float num, float den)
{
    return std::fabs(den) > 1e-4f ? TwoDecimals(num / den) : QString();
}

// An index of zero or below prints blank.
QString IndexCell(float index)
{
    return index > 0 ? TwoDecimals(index) : QString();
}

} // namespace

int TableHeaderHeight(int ppiY)
{
    // Half an inch; at 320 ppi, 160 pixels.
    return ppiY / 2;
}

int TableRowHeight(int ppiY)
{
    // Six thirty-seconds of an inch; at 320 ppi, 60 pixels.
    return MulDiv(ppiY, 6, 32);
}

int TableRowsBelow(const WinRect &P, int y, int ppiY)
{
    // Rows that fit below y after one heading. With bottom 3000, y 1000 and 320 ppi: (3000 - 1000
    // - 160) / 60 = 30. The result never goes below 0, and the divisor at least 1 avoids a
    // division by zero.
    return std::max(0, (P.Bottom - y - TableHeaderHeight(ppiY)) / std::max(TableRowHeight(ppiY), 1));
}

int RowsUnderHalfSquare(const WinRect &P, int ppiY)
{
    // The first page of a sieve or summary table has charts half the page wide, a quarter inch
    // below the top, with the table under them as the draw functions place it.
    return TableRowsBelow(P, P.Top + ppiY / 4 + (P.Right - P.Left) / 2, ppiY);
}

int PebbleFirstCapacity(const WinRect &P, int ppiY)
{
    // More rows shrink the Zingg square, so counts are tried from PebbleRowsFirstPage down. The
    // first count whose square is at least an inch wide and whose table still fits above P.Bottom
    // wins; 1 is the fallback.
    for (int n = PebbleRowsFirstPage; n > 1; --n) {
        const WinRect g = GetZinggGraphRect(P, ppiY, n);
        if (g.width() >= ppiY && g.Bottom + TableHeaderHeight(ppiY) + n * TableRowHeight(ppiY) <= P.Bottom)
            return n;
    }
    return 1;
}

WinRect GetZinggGraphRect(const WinRect &P, int ppiY, int rows)
{
    // The side is the smaller of half the page width and the height left after the rows and the
    // half-inch heading. At 320 ppi, a page 2560 wide and 3500 high with 20 rows gives min(1280,
    // 3500 - 1360) = 1280.
    const int side = std::min((P.Right - P.Left) / 2, (P.Bottom - P.Top) - (MulDiv(rows * ppiY, 6, 32) + ppiY / 2));
    return WinRect(P.Left, P.Top, P.Left + side, P.Top + side);
}

SieveEdges DrawSieveHeader(WinCanvas &c, const WinRect &r, int h, int y)
{
    // Seven equal columns, eight edges.
    const SieveEdges e = EqualEdges<8>(r, 7);
    static const std::vector<QStringList> headings{{"Sieve Size", "(mm)"},
                                                   {"Sieve Size", "(phi)"},
                                                   {"Sieve", "Empty", "Weight (g)"},
                                                   {"Sieve", "Full", "Weight (g)"},
                                                   {"Weight of", "Sediment (g)"},
                                                   {"% of ", "Sediment"},
                                                   {"Cumulative", "%"}};
    DrawHeading(c, r, e, h, y, headings, 7);
    return e;
}

void DrawSieveRow(WinCanvas &c, const TQbBaseSite &site, const SieveEdges &e, int h, int y, int i, int lastPhi)
{
    const TSieveRec s = site.GetSieve(i);
    // A phi at or beyond lastPhi is the pan. It shows "Residue" and ">" with PanLabelPhi instead
    // of a size in mm.
    const bool residue = s.Phi >= lastPhi;
    QStringList cells{residue ? QStringLiteral("Residue") : FormatFixed(PhiToMm(s.Phi), 3),
                      residue ? QStringLiteral(">") + FormatInt(site.PanLabelPhi()) : FormatInt(s.Phi),
                      TwoDecimals(s.EmptyWeight)};
    // A sieve not weighed yet has nothing to show beyond its empty weight.
    if (s.FullWeight > 0)
        cells << TwoDecimals(s.FullWeight) << TwoDecimals(s.FullWeight - s.EmptyWeight) << TwoDecimals(s.Percent)
              << TwoDecimals(s.CumPercent);
    DrawCells(c, e, h, y, cells, 6);
}

PebbleEdges DrawPebbleHeader(WinCanvas &c, const WinRect &r, int h, int y)
{
    c.Font.Bold = true;
    PebbleEdges e{};
    // The bold heading font is set before measuring, so the b/a and c/b columns fit their bold
    // headings. The first five columns take a ninth of the width, b/a and c/b the width of "
    // mmmmm", sphericity that of "mSphericitym", and flatness the rest up to r.Right.
    const int w = (r.Right - r.Left) / 9;
    e[0] = r.Left;
    for (size_t k = 1; k <= 5; ++k)
        e[k] = e[k - 1] + w;
    e[6] = e[5] + c.textWidth(QStringLiteral(" mmmmm"));
    e[7] = e[6] + c.textWidth(QStringLiteral(" mmmmm"));
    e[8] = e[7] + c.textWidth(QStringLiteral("mSphericitym"));
    e[9] = r.Right;
    static const std::vector<QStringList> headings{{"Sample"},
                                                   {"a- Axis", "(mm)"},
                                                   {"b- Axis", "(mm)"},
                                                   {"c- Axis", "(mm)"},
                                                   {"Mean", "Size (mm)"},
                                                   {"b/a"},
                                                   {"c/b"},
                                                   {"Krumbein's", "Sphericity", "Index"},
                                                   {"Flatness", "Index"}};
    DrawHeading(c, r, e, h, y, headings, 9);
    return e;
}

void DrawPebbleRow(WinCanvas &c, const TQbBaseSite &site, const PebbleEdges &e, int h, int y, int i)
{
    const TZingRec z = site.GetZing(i);
    // Mean of the three axes: 40, 20 and 10 give 23.33.
    const float mean = (z.A + z.B + z.C) / 3;
    // Decided over all the site's pebbles, so every row of the table prints its axes with the same
    // number of decimals.
    const int decimals = AxisDecimals(site);
    const QStringList cells{FormatInt(i + 1),           FormatFixed(z.A, decimals),
                            FormatFixed(z.B, decimals), FormatFixed(z.C, decimals),
                            TwoDecimals(mean),          RatioCell(z.B, z.A),
                            RatioCell(z.C, z.B),        IndexCell(SphericityIndex(z)),
                            IndexCell(FlatnessIndex(z))};
    DrawCells(c, e, h, y, cells, 8);
}

SummaryEdges DrawSummaryHeader(WinCanvas &c, const WinRect &r, int h, int y)
{
    // Five equal columns, six edges.
    const SummaryEdges e = EqualEdges<6>(r, 5);
    static const std::vector<QStringList> headings{{"Site Number"},
                                                   {"Distance", "Downstream", "(km)"},
                                                   {"Mean", "Pebble Size", "(mm)"},
                                                   {"Mean", "Sphericity", "Index"},
                                                   {"Mean", "Flatness", "Index"}};
    DrawHeading(c, r, e, h, y, headings, 4, 0);
    return e;
}

void DrawLeftOutLines(WinCanvas &c, const TQbBaseSite &site, int x, int y, int right)
{
    // Nothing is drawn when the site has no left-out text. Otherwise the wrapped lines start two
    // line heights below y and fit the width right - x.
    const QString leftOut = SiteEntry::LeftOutLine(&site);
    if (leftOut.isEmpty())
        return;
    const int lh = c.textHeight(QStringLiteral("M"));
    y += lh;
    for (const QString &line : WrapLines(c, leftOut, right - x)) {
        y += lh;
        c.textOut(x, y, line);
    }
}

void DrawSummaryRow(WinCanvas &c, const SummaryRow &row, const SummaryEdges &e, int h, int y)
{
    // Copies the row's cells into the QStringList that DrawCells takes.
    DrawCells(c, e, h, y, QStringList(row.begin(), row.end()), 4);
}

namespace {

WinRect BelowReserve(WinRect P, int titleReserve)
{
    // P is taken by value, so the caller's rectangle keeps its top.
    P.Top += titleReserve;
    return P;
}

void AddTablePages(std::vector<BedloadPage> &pages, int site, BedloadPageKind kind, int rows, int first, int later)
{
    // Each range of rows from SplitRows becomes one page record.
    for (const RowRange &range : SplitRows(rows, first, later))
        pages.push_back({site, kind, range.first, range.count});
}

} // namespace

std::vector<BedloadPage> SiteDataPages(const std::vector<const TQbBaseSite *> &sites, int siteIndex, const WinRect &P,
                                       int ppiY, int titleReserve)
{
    const WinRect room = BelowReserve(P, titleReserve);
    // Pages after the first have no charts, so their tables start at the top of the room.
    const int later = TableRowsBelow(room, room.Top, ppiY);
    std::vector<BedloadPage> pages;
    for (int i = 0; i < int(sites.size()); ++i) {
        // A negative siteIndex pages every site; otherwise only that one.
        if (siteIndex >= 0 && i != siteIndex)
            continue;
        const TQbBaseSite &site = *sites[size_t(i)];
        // Sieves come first: a site with both sieves and pebbles prints only its sieve table. A
        // site with neither gets one Empty page, which DrawSiteDataPage leaves blank.
        if (site.SieveCount() > 0)
            AddTablePages(pages, i, BedloadPageKind::Sieve, site.SieveCount(), RowsUnderHalfSquare(room, ppiY), later);
        else if (site.ZingCount() > 0)
            AddTablePages(pages, i, BedloadPageKind::Pebble, site.ZingCount(), PebbleFirstCapacity(room, ppiY), later);
        else
            pages.push_back({i, BedloadPageKind::Empty, 0, 0});
    }
    return pages;
}

std::vector<BedloadPage> SummaryPages(int rows, const WinRect &P, int ppiY, int titleReserve)
{
    const WinRect room = BelowReserve(P, titleReserve);
    std::vector<BedloadPage> pages;
    AddTablePages(pages, 0, BedloadPageKind::Summary, rows, RowsUnderHalfSquare(room, ppiY),
                  TableRowsBelow(room, room.Top, ppiY));
    return pages;
}

Summary PrintedSummary(const std::vector<const TQbBaseSite *> &sites, SummaryMean mean, const BedloadPolicy &policy)
{
    Summary summary = BuildSummary(sites, mean, policy);
    // The screen grid keeps an empty row for each of Gravelon's sites beyond
    // the pebble limit; the printout leaves them out.
    summary.rows.erase(std::remove_if(summary.rows.begin(), summary.rows.end(),
                                      [](const SummaryRow &row) { return row.empty() || row.front().isEmpty(); }),
                       summary.rows.end());
    return summary;
}

int SummaryChartKind(int previewKind)
{
    // Preview kind 1 gives 9, 2 gives 10 and any other gives 11. SummaryMeanOfKind maps the same
    // kinds to size, sphericity and flatness.
    return previewKind == 1 ? 9 : previewKind == 2 ? 10 : 11;
}

SummaryMean SummaryMeanOfKind(int previewKind)
{
    return previewKind == 1 ? SummaryMean::Size : previewKind == 2 ? SummaryMean::Sphericity : SummaryMean::Flatness;
}

namespace {

void PageHeading(WinCanvas &c, int x, int y, const QString &text)
{
    SetTableFont(c, true, true);
    c.textOut(x, y, text);
}

// The pebble page's heading and the site's means beside the Zingg square,
// between x and right.
void PebbleFacts(WinCanvas &c, const TQbBaseSite &site, int siteIndex, int x, int y, int right)
{
    // The regular font is set first so lh is measured in it. PageHeading then switches to bold
    // underline, and the second call restores the regular font for the facts.
    SetTableFont(c, false);
    const int lh = c.textHeight(QStringLiteral("M"));
    PageHeading(c, x, y, QStringLiteral("Data for site ") + FormatInt(siteIndex + 1));
    SetTableFont(c, false);
    const QStringList lines{QStringLiteral("Distance downstream = %1 km").arg(TwoDecimals(site.Distance())),
                            QStringLiteral("Mean size = %1 mm").arg(TwoDecimals(site.MeanSize())),
                            QStringLiteral("Mean sphericity index = %1").arg(TwoDecimals(site.MeanSphericity())),
                            QStringLiteral("Mean flatness index = %1").arg(TwoDecimals(site.MeanFlatness()))};
    for (const QString &line : lines) {
        // Each fact sits two line heights below the one before, the first two below the heading.
        y += 2 * lh;
        c.textOut(x, y, line);
    }
    DrawLeftOutLines(c, site, x, y, right);
}

} // namespace

void DrawSiteDataPage(WinCanvas &c, const std::vector<const TQbBaseSite *> &sites, const BedloadPage &page,
                      const WinRect &P, int ppiY, int lastPhi, const DrawChartFn &drawChart)
{
    // A missing or out-of-range site and Empty or Summary pages draw nothing.
    if (page.site < 0 || page.site >= int(sites.size()) || !sites[size_t(page.site)]
        || page.kind == BedloadPageKind::Empty || page.kind == BedloadPageKind::Summary)
        return;
    const TQbBaseSite &site = *sites[size_t(page.site)];
    // Only the page that starts at row 0 carries the heading and charts; later pages start the
    // table at P.Top.
    const bool first = page.firstRow == 0;
    int tableTop = P.Top;
    if (page.kind == BedloadPageKind::Sieve) {
        if (first) {
            PageHeading(c, P.Left, P.Top, QStringLiteral("Data for site ") + FormatInt(page.site + 1));
            const int half = (P.Right - P.Left) / 2;
            WinRect g(P.Left, P.Top + ppiY / 4, P.Left + half, P.Top + ppiY / 4 + half);
            // Mode 1, the distribution bars, fills the left half-width square; mode 4, the
            // cumulative line, fills the square beside it.
            drawChart(c, g, 1, page.site);
            g = WinRect(g.Left + half, g.Top, g.Right + half, g.Bottom);
            drawChart(c, g, 4, page.site);
            // The table starts under the charts, as RowsUnderHalfSquare assumes.
            tableTop = g.Bottom;
        }
        SetTableFont(c, false);
        const SieveEdges e = DrawSieveHeader(c, P, TableHeaderHeight(ppiY), tableTop);
        int y = tableTop + TableHeaderHeight(ppiY);
        for (int i = page.firstRow; i < page.firstRow + page.rowCount; ++i, y += TableRowHeight(ppiY))
            DrawSieveRow(c, site, e, TableRowHeight(ppiY), y, i, lastPhi);
        return;
    }
    if (first) {
        // Sized from this page's own row count, the same test PebbleFirstCapacity applies.
        const WinRect g = GetZinggGraphRect(P, ppiY, page.rowCount);
        // A square under an inch would be unreadable; it is left empty.
        if (g.width() >= ppiY)
            drawChart(c, g, 8, page.site);
        // The facts sit a tenth of an inch right of the square and an inch below the top.
        PebbleFacts(c, site, page.site, g.Right + ppiY / 10, P.Top + ppiY, P.Right);
        tableTop = g.Bottom;
    }
    SetTableFont(c, false);
    const PebbleEdges e = DrawPebbleHeader(c, P, TableHeaderHeight(ppiY), tableTop);
    int y = tableTop + TableHeaderHeight(ppiY);
    for (int i = page.firstRow; i < page.firstRow + page.rowCount; ++i, y += TableRowHeight(ppiY))
        DrawPebbleRow(c, site, e, TableRowHeight(ppiY), y, i);
}

void DrawSummaryDataPage(WinCanvas &c, const Summary &summary, const BedloadPage &page, const WinRect &P, int ppiY,
                         int chartKind, const DrawChartFn &drawChart)
{
    int tableTop = P.Top;
    // Only the summary's first page carries the heading and the chart of the chosen mean.
    if (page.firstRow == 0) {
        PageHeading(c, P.Left, P.Top, QStringLiteral("Summary of data"));
        const int half = (P.Right - P.Left) / 2;
        const WinRect g(P.Left, P.Top + ppiY / 4, P.Left + half, P.Top + ppiY / 4 + half);
        drawChart(c, g, chartKind, 0);
        tableTop = g.Bottom;
    }
    SetTableFont(c, false);
    const SummaryEdges e = DrawSummaryHeader(c, P, TableHeaderHeight(ppiY), tableTop);
    int y = tableTop + TableHeaderHeight(ppiY);
    // The end is held to the rows that exist, so a page record longer than the summary never reads
    // past it.
    const int end = std::min(page.firstRow + page.rowCount, int(summary.rows.size()));
    for (int i = page.firstRow; i < end; ++i, y += TableRowHeight(ppiY))
        DrawSummaryRow(c, summary.rows[size_t(i)], e, TableRowHeight(ppiY), y);
}
