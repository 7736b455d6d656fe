/*
 * Draws the printed site pages on a WinCanvas. Each page begins with BeginFlowPage, which gives
 * the rectangle to draw in, and ends with EndFlowPage. Between them, DrawSiteBlock draws a site's
 * cross-section at the fixed 4 by 1 scale, then a ruled two-half table of its printed quantities
 * below it. The current-site page draws one block; the all-sites page draws two, the second
 * starting halfway down. A missing site passes null on, and the table then draws its captions
 * without values.
 */
#include "eddyworks/SiteDataPages.h"

#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/RiverSections.h"

namespace {

// Every site is drawn at this scale, whatever its size.
constexpr float PrintedWidth = 4;
constexpr float PrintedDepth = 1;
// Rows in the table; the left half uses all five, and the right half takes the lines from the
// sixth on.
constexpr int TableRows = 5;
// The first printed quantities go in the table's left half, the rest in its right.
constexpr int LeftHalfLines = 5;

void UsePlainFont(WinCanvas &canvas, bool underline = false)
{
    // Starting from a default font clears the underline and any other setting left from earlier
    // text before the 10-point height is set.
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    canvas.Font.Underline = underline;
}

const TRiverSite *SiteAt(const FlowPrintout &out, int index)
{
    // Null for a missing site list or an index outside it, -1 included.
    if (!out.Sites || index < 0 || index >= out.Sites->count())
        return nullptr;
    return &out.Sites->site(index);
}

// The diagram at P's top, a fifth of an inch of space, then the table.
void DrawSiteBlock(WinCanvas &canvas, const TRiverSite *site, const WinRect &P, const FlowPrintout &out)
{
    WinRect D;
    DrawSectionDiagram(site, canvas, P, PrintedWidth, PrintedDepth, canvas.Font.Height, D);
    // A fifth of an inch of gap before the table: at 600 pixels per inch, 120 pixels.
    D.Bottom += out.Metrics.PpiY / 5;
    UsePlainFont(canvas);
    DrawSiteTable(canvas, site, D, out.Options);
}

// "Site n" underlined at P's top; P's top moves below it.
void DrawSiteHeading(WinCanvas &canvas, int index, WinRect &P)
{
    UsePlainFont(canvas, true);
    canvas.textOut(P.Left, P.Top, QStringLiteral("Site %1").arg(index + 1));
    UsePlainFont(canvas);
    // Two text heights below: one for the heading, one left blank.
    P.Top += 2 * canvas.textHeight(QStringLiteral("M"));
}

} // namespace

QString CurrentSiteTitle(int siteIndex)
{
    return siteIndex == -1 ? QString() : QStringLiteral("Information for site %1").arg(siteIndex + 1);
}

int AllSitesPageCount(int sites)
{
    // Rounds up: 5 sites give 2 + 1 = 3 pages; 0 sites give 0.
    return sites / 2 + sites % 2;
}

void DrawCurrentSitePage(WinCanvas &canvas, const FlowPrintout &out, int siteIndex, const WinRect &R, bool Printing)
{
    const WinRect P = BeginFlowPage(canvas, out, false, Printing, R);
    UsePlainFont(canvas);
    DrawSiteBlock(canvas, SiteAt(out, siteIndex), P, out);
    EndFlowPage(canvas, out, P);
}

void DrawAllSitesPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page)
{
    WinRect P = BeginFlowPage(canvas, out, false, Printing, R);
    const int n = out.Sites ? out.Sites->count() : 0;
    // Page 1 holds sites 0 and 1; page 3 holds 4 and 5, and with 5 sites only site 4 is drawn.
    const int i = 2 * (page - 1);
    if (i < n) {
        DrawSiteHeading(canvas, i, P);
        DrawSiteBlock(canvas, SiteAt(out, i), P, out);
    }
    if (i + 1 < n) {
        // The second site starts halfway down the space below the first heading.
        P.Top = Div(P.Top + P.Bottom, 2);
        DrawSiteHeading(canvas, i + 1, P);
        DrawSiteBlock(canvas, SiteAt(out, i + 1), P, out);
    }
    EndFlowPage(canvas, out, P);
}

void DrawSiteTable(WinCanvas &canvas, const TRiverSite *site, const WinRect &D, const TCalcOptions &options)
{
    const int textH = canvas.textHeight(QStringLiteral("M"));
    // Rows are one and a half text heights, so with text 40 pixels high a row is 60 and the text
    // sits (60 - 40) / 2 = 10 below the row's top.
    const int rowH = MulDiv(textH, 3, 2);
    const int mid = Div(D.Left + D.Right, 2);
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.rectangle(D.Left, D.Bottom, D.Right + 1, D.Bottom + TableRows * rowH + 1);
    canvas.moveTo(mid, D.Bottom);
    canvas.lineTo(mid, D.Bottom + TableRows * rowH);

    const int margin = canvas.textWidth(QStringLiteral("m"));
    // Values are placed five m-widths left of the middle in the left half and four m-widths left
    // of the right edge in the right half.
    const int leftValueX = mid - canvas.textWidth(QStringLiteral("mmmmm"));
    const int rightValueX = D.Right - canvas.textWidth(QStringLiteral("mmmm"));
    for (int line = 0; line < QuantityCount; ++line) {
        const bool left = line < LeftHalfLines;
        const int y = D.Bottom + Div(rowH - textH, 2) + (left ? line : line - LeftHalfLines) * rowH;
        const int quantity = PrintedQuantities[line];
        canvas.textOut(left ? D.Left + margin : mid + margin, y, ParameterCaption(quantity));
        if (site)
            canvas.textOut(left ? leftValueX : rightValueX, y, PrintedQuantityText(*site, quantity, options));
    }
}
