#include "SitePages.h"

#include "Cp1252.h"
#include "ExRiverSite.h"
#include "GeogConst.h"
#include "Numeric.h"
#include "PageGeometry.h"
#include "PrintNotes.h"
#include "WinCanvas.h"

#include <algorithm>

namespace {

constexpr int BoxLines = 12;

QString FieldText(int line, const TExRiverSite &site)
{
    switch (line) {
    case 9: return Cp1252ToUnicode(site.GridRef);
    case 10: return Cp1252ToUnicode(site.CameraDirection);
    default: return Cp1252ToUnicode(site.FlowDirection);
    }
}

QString BoxLabel(int line)
{
    if (line < QuantityCount)
        return ParameterCaption(PrintedQuantities[line]);
    static const char *const labels[] = {"Grid reference", "Camera direction", "Direction of flow"};
    return QString::fromLatin1(labels[line - QuantityCount]);
}

QString BoxValue(int line, const TExRiverSite &site, const TCalcOptions &options)
{
    if (line >= QuantityCount)
        return FieldText(line, site);
    return PrintedQuantityText(site, PrintedQuantities[line], options);
}

} // namespace

SitePages::SitePages(const SiteList &sites, const TCalcOptions &options) : sites_(sites), options_(options) {}

const TExRiverSite *SitePages::siteAt(int i) const
{
    if (i < 0 || i >= sites_.count())
        return nullptr;
    return dynamic_cast<const TExRiverSite *>(&sites_.site(i));
}

void SitePages::DrawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    if (!Printing) {
        canvas.Pen = WinPen();
        canvas.Brush.Style = WinBrushStyle::Clear;
        canvas.Rectangle(R);
    }
    DrawSiteContent(canvas, page - 1, Metrics.PpiY, Metrics.PpiX, PrintableRect(Metrics, false, Margins));
}

void SitePages::DrawSiteContent(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P)
{
    const TExRiverSite *site = siteAt(i);
    canvas.Pen = WinPen();
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font = WinFont();
    int top = P.Top;
    if (!Title.isEmpty()) {
        canvas.Font.Height = FontHeightForPoints(canvas, 12);
        canvas.Font.Bold = true;
        canvas.TextOut((P.Left + P.Right - canvas.TextWidth(Title)) / 2, P.Top, Title);
        top = P.Top + TitleReserve(canvas);
    }
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    canvas.Font.Underline = true;
    canvas.TextOut(P.Left, top, QStringLiteral("Site %1").arg(i + 1));
    canvas.Font.Underline = false;
    top += canvas.TextHeight(QStringLiteral("M"));

    float maxWidth = 0;
    float maxDepth = 0;
    GetDrawingScale(maxWidth, maxDepth);
    WinRect diagram;
    DrawSectionDiagram(site, canvas, WinRect(P.Left, top, P.Right, top + (P.Bottom - top) / 3), maxWidth, maxDepth,
                       canvas.Font.Height, diagram);

    WinRect box;
    DrawSiteDataBox(canvas, site, WinRect(P.Left, diagram.Bottom + ppiY / 5, (P.Left + P.Right) / 2, P.Bottom), ppiX,
                    ppiY, box);
    if (site) {
        if (site->PictureKind() != 0) {
            WinRect drawn;
            DrawSitePhoto(canvas, i, WinRect(box.Right + ppiX / 5, box.Top, P.Right, box.Bottom), drawn);
        }
        if (!site->Notes.isEmpty()) {
            const WinRect notes(P.Left, box.Bottom + ppiY / 5, P.Right, P.Bottom);
            canvas.Pen = WinPen();
            canvas.Brush.Style = WinBrushStyle::Clear;
            canvas.Rectangle(notes);
            DrawSiteNotes(canvas, site,
                          WinRect(notes.Left + ppiX / 5, notes.Top + ppiY / 5, notes.Right - ppiX / 5,
                                  notes.Bottom - ppiY / 5));
        }
    }
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    canvas.TextOut(P.Left, P.Bottom, UserName);
}

void SitePages::GetDrawingScale(float &maxWidth, float &maxDepth) const
{
    if (sites_.isEmpty()) {
        maxWidth = 4;
        maxDepth = 1;
        return;
    }
    maxWidth = 0;
    maxDepth = 0;
    for (int i = 0; i < sites_.count(); ++i) {
        maxWidth = std::max(maxWidth, sites_.site(i).Width);
        maxDepth = std::max(maxDepth, sites_.site(i).GreatestDepth());
    }
    maxWidth = std::max(maxWidth, 1.0f);
    maxDepth = std::max(maxDepth, 1.0f);
}

void SitePages::DrawSiteDataBox(WinCanvas &canvas, const TExRiverSite *site, const WinRect &B, int ppiX, int ppiY,
                                WinRect &T) const
{
    canvas.Font.Height = -MulDiv(10, ppiY, 72);
    const int rowH = MulDiv(canvas.TextHeight(QStringLiteral("M")), 3, 2);
    canvas.Brush.Style = WinBrushStyle::Clear;
    const int margin = ppiX / 5;
    const int labelX = B.Left + margin;
    // The values begin after the widest label and the box ends a margin after
    // the widest value; without a site the box still spans its labels.
    int labelWidth = 0;
    for (int line = 0; line < BoxLines; ++line)
        labelWidth = std::max(labelWidth, canvas.TextWidth(BoxLabel(line)));
    const int valueX = labelX + labelWidth + margin;
    int valueWidth = ppiX;
    for (int line = 0; line < BoxLines; ++line) {
        const int y = B.Top + rowH / 2 + line * rowH;
        canvas.TextOut(labelX, y, BoxLabel(line));
        if (!site)
            continue;
        const QString value = BoxValue(line, *site, options_);
        canvas.TextOut(valueX, y, value);
        valueWidth = std::max(valueWidth, canvas.TextWidth(value));
    }
    const int right = valueX + valueWidth + margin;
    canvas.Rectangle(B.Left, B.Top, right + 1, B.Top + 13 * rowH + 1);
    T = WinRect(B.Left, B.Top, right, B.Top + 13 * rowH);
}

const PrintablePhoto &SitePages::photoOf(int i)
{
    auto found = photos_.find(i);
    if (found == photos_.end())
        found = photos_.emplace(i, PrintablePhoto(siteAt(i)->Picture)).first;
    return found->second;
}

void SitePages::DrawSitePhoto(WinCanvas &canvas, int siteIndex, const WinRect &A, WinRect &drawn)
{
    drawn = PrintPhoto(canvas, photoOf(siteIndex), A);
}

void SitePages::DrawSiteNotes(WinCanvas &canvas, const TExRiverSite *site, const WinRect &R) const
{
    if (site)
        PrintNotes(canvas, site->Notes, R);
}
