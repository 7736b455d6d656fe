/*
 * Lays out and draws Gaugeline's site pages on any canvas. SitePageCount builds pages_, one entry
 * per printed page, each a pair of site index and notes piece. It gets the piece count for each
 * site from PiecesOf, which cuts the site's notes once and caches the result per site in pieces_.
 * DrawSitePage maps a 1-based page number onto pages_. It then draws either the site's own page
 * (heading, cross-section at the whole study's scale, data box, photo and first notes piece) or a
 * continuation page with a later piece. NotesBox repeats the vertical steps of DrawSiteContent
 * without drawing, so the first piece is cut for the box that page draws.
 */
#include "gaugeline/SitePages.h"

#include "platform/Cp1252.h"
#include "platform/Numeric.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "rivermodel/ExRiverSite.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/RiverSections.h"

#include <algorithm>

namespace {

// Rows in the data box. Both the drawn box and DataBoxHeight size it as BoxLines + 1 rows, because
// each label's top sits half a row below the row's top.
constexpr int BoxLines = 12;

QString FieldText(int line, const TExRiverSite &site)
{
    switch (line) {
    case 9: return Cp1252ToUnicode(site.GridRef);
    case 10: return Cp1252ToUnicode(site.CameraDirection);
    default: return Cp1252ToUnicode(site.FlowDirection);
    }
}

// Lines below QuantityCount take the caption of their printed quantity. Later lines index the
// three fixed labels counted from QuantityCount, so line must stay below QuantityCount + 3.
QString BoxLabel(int line)
{
    if (line < QuantityCount)
        return ParameterCaption(PrintedQuantities[line]);
    static const char *const labels[] = {"Grid reference", "Camera direction", "Direction of flow"};
    return QString::fromLatin1(labels[line - QuantityCount]);
}

// Quantity lines are formatted by PrintedQuantityText under the options, and the remaining lines
// are field texts.
QString BoxValue(int line, const TExRiverSite &site, const TCalcOptions &options)
{
    if (line >= QuantityCount)
        return FieldText(line, site);
    return PrintedQuantityText(site, PrintedQuantities[line], options);
}

} // namespace

SitePages::SitePages(const SiteList &sites, const TCalcOptions &options) : sites_(sites), options_(options) {}

// Null for an index outside the list and also for a site that is not a TExRiverSite; callers then
// draw the page of no site.
const TExRiverSite *SitePages::SiteAt(int i) const
{
    if (i < 0 || i >= sites_.count())
        return nullptr;
    return dynamic_cast<const TExRiverSite *>(&sites_.site(i));
}

// With notes cut into three pieces, site i gets pages (i,0), (i,1) and (i,2). A site with no
// pieces still gets its own page through the max with 1. An empty list answers 0.
int SitePages::SitePageCount(WinCanvas &canvas)
{
    // pieces_ is keyed by site index alone, so it must be emptied here; otherwise pieces cut for
    // earlier Metrics would be reused.
    pages_.clear();
    pieces_.clear();
    const WinRect P = PrintableRect(Metrics, false);
    for (int i = 0; i < sites_.count(); ++i) {
        const int pieces = std::max(int(PiecesOf(canvas, i, Metrics.PpiY, Metrics.PpiX, P).size()), 1);
        for (int piece = 0; piece < pieces; ++piece)
            pages_.push_back({i, piece});
    }
    return int(pages_.size());
}

// Linear search for site i's first entry. For pages (0,0), (1,0), (1,1), (2,0), site 2 is found at
// index 3 and answers page 4. A site not found, or a call before SitePageCount, answers 1.
int SitePages::FirstPageOf(int i) const
{
    const auto found = std::find_if(pages_.begin(), pages_.end(), [i](const Page &p) { return p.site == i; });
    return found == pages_.end() ? 1 : int(found - pages_.begin()) + 1;
}

// R is used only for the preview outline; the content is placed inside PrintableRect(Metrics).
void SitePages::DrawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    if (!Printing) {
        canvas.Pen = WinPen();
        canvas.Brush.Style = WinBrushStyle::Clear;
        canvas.rectangle(R);
    }
    // Builds the page list on first use, so a draw before SitePageCount still finds its page.
    if (pages_.empty())
        SitePageCount(canvas);
    const WinRect P = PrintableRect(Metrics, false);
    // page - 1 becomes the site index here. With no sites, page 1 gives index 0, which SiteAt
    // answers with null.
    if (page < 1 || page > int(pages_.size())) {
        // The page of no site: a study without sites still shows one.
        DrawSiteContent(canvas, page - 1, Metrics.PpiY, Metrics.PpiX, P);
        return;
    }
    const Page &shown = pages_[size_t(page - 1)];
    // Piece 0 is the site's own page, whose notes box shows the first piece; each later piece gets
    // a continuation page.
    if (shown.piece == 0)
        DrawSiteContent(canvas, shown.site, Metrics.PpiY, Metrics.PpiX, P);
    else
        DrawNotesContent(canvas, shown.site, shown.piece, Metrics.PpiY, Metrics.PpiX, P);
}

// Leaves the 10 pt heading font on the canvas. DrawSiteContent relies on this when it hands
// canvas.Font.Height to the diagram.
int SitePages::HeadingBottom(WinCanvas &canvas, int top)
{
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    return top + canvas.textHeight(QStringLiteral("M"));
}

// With an empty title, "Site n" (n = i + 1) sits at P.Top. Otherwise it sits TitleReserve below,
// and the font reset drops the title's bold.
int SitePages::DrawHeading(WinCanvas &canvas, int i, const QString &suffix, const WinRect &P)
{
    canvas.Pen = WinPen();
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font = WinFont();
    int top = P.Top;
    if (!Title.isEmpty()) {
        canvas.Font.Height = FontHeightForPoints(canvas, 12);
        canvas.Font.Bold = true;
        canvas.textOut((P.Left + P.Right - canvas.textWidth(Title)) / 2, P.Top, Title);
        top = P.Top + TitleReserve(canvas);
    }
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    canvas.Font.Underline = true;
    canvas.textOut(P.Left, top, QStringLiteral("Site %1").arg(i + 1) + suffix);
    return HeadingBottom(canvas, top);
}

// The upper third of the room below top, at full width. With top 100 and P.Bottom 1000, the area
// spans 100 to 400.
WinRect SitePages::DiagramArea(const WinRect &P, int top)
{
    return WinRect(P.Left, top, P.Right, top + (P.Bottom - top) / 3);
}

// Diagram rect, a ppiY/5 gap, the data box height and a second ppiY/5 gap, in the same order
// DrawSiteContent draws them. The notes box then runs down to P.Bottom.
WinRect SitePages::NotesBox(WinCanvas &canvas, const WinRect &P, int top, int ppiY) const
{
    float maxWidth = 0;
    float maxDepth = 0;
    GetDrawingScale(maxWidth, maxDepth);
    const WinRect diagram = SectionDiagramRect(canvas, DiagramArea(P, top), maxWidth, maxDepth,
                                               FontHeightForPoints(canvas, 10));
    const int boxBottom = diagram.Bottom + ppiY / 5 + DataBoxHeight(canvas, ppiY);
    return WinRect(P.Left, boxBottom + ppiY / 5, P.Right, P.Bottom);
}

// Insets ppiX/5 on the left and right and ppiY/5 on the top and bottom; at 600 ppi that is 120
// pixels on each side.
WinRect SitePages::NotesInside(const WinRect &box, int ppiY, int ppiX)
{
    return WinRect(box.Left + ppiX / 5, box.Top + ppiY / 5, box.Right - ppiX / 5, box.Bottom - ppiY / 5);
}

// Answers a reference into pieces_, which stays valid until SitePageCount clears the map. The
// first piece fits the box on the site's own page. Later pieces fit the full height below a
// heading, at the same width, since both rects span P.Left to P.Right. A site that SiteAt rejects
// caches an empty list.
const std::vector<NotesPiece> &SitePages::PiecesOf(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P)
{
    auto found = pieces_.find(i);
    if (found != pieces_.end())
        return found->second;
    std::vector<NotesPiece> pieces;
    if (const TExRiverSite *site = SiteAt(i)) {
        // Laid out with a title's room kept, whether or not there is a title.
        const int top = HeadingBottom(canvas, P.Top + TitleReserve(canvas));
        const WinRect first = NotesInside(NotesBox(canvas, P, top, ppiY), ppiY, ppiX);
        const WinRect later = NotesInside(WinRect(P.Left, top + ppiY / 5, P.Right, P.Bottom), ppiY, ppiX);
        pieces = SplitNotes(site->Notes, first.width(), first.height(), later.height(), ppiX, ppiY);
    }
    return pieces_.emplace(i, std::move(pieces)).first->second;
}

void SitePages::DrawNotesPiece(WinCanvas &canvas, int i, int piece, const WinRect &box, const WinRect &P, int ppiY,
                               int ppiX)
{
    const TExRiverSite *site = SiteAt(i);
    if (!site)
        return;
    const std::vector<NotesPiece> &pieces = PiecesOf(canvas, i, ppiY, ppiX, P);
    canvas.Pen = WinPen();
    canvas.Brush.Style = WinBrushStyle::Clear;
    // The frame is drawn even for a piece past the end of the list, so the box is framed with
    // nothing inside it.
    canvas.rectangle(box);
    if (piece >= int(pieces.size()))
        return;
    PrintNotesPiece(canvas, site->Notes, NotesInside(box, ppiY, ppiX), pieces[size_t(piece)]);
    // Marks the box as continued only when a further piece follows.
    if (piece + 1 < int(pieces.size()))
        PrintNotesContinued(canvas, box);
}

void SitePages::DrawFooter(WinCanvas &canvas, const WinRect &P)
{
    // Footer text in the 10 pt font, starting at P's left edge on its bottom line.
    canvas.Font = WinFont();
    canvas.Font.Height = FontHeightForPoints(canvas, 10);
    canvas.textOut(P.Left, P.Bottom, UserName);
}

// The order of steps matters: the heading sets the font the diagram uses, and the diagram's drawn
// rect sets the data box top. The box's drawn rect then places the photo beside it and the notes
// below it. Without a site, only the heading, the diagram, the labelled box and the footer are
// drawn.
void SitePages::DrawSiteContent(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P)
{
    const TExRiverSite *site = SiteAt(i);
    const int top = DrawHeading(canvas, i, QString(), P);

    float maxWidth = 0;
    float maxDepth = 0;
    GetDrawingScale(maxWidth, maxDepth);
    WinRect diagram;
    DrawSectionDiagram(site, canvas, DiagramArea(P, top), maxWidth, maxDepth, canvas.Font.Height, diagram);

    WinRect box;
    // The box is offered the left half, but its drawn width follows its widest label and value.
    DrawSiteDataBox(canvas, site, WinRect(P.Left, diagram.Bottom + ppiY / 5, (P.Left + P.Right) / 2, P.Bottom), ppiX,
                    ppiY, box);
    if (site) {
        // The photo is drawn only when PictureKind() is nonzero. It takes the box's top and bottom
        // and the width from ppiX/5 past the box to P.Right.
        if (site->PictureKind() != 0) {
            WinRect drawn;
            DrawSitePhoto(canvas, i, WinRect(box.Right + ppiX / 5, box.Top, P.Right, box.Bottom), drawn);
        }
        if (!site->Notes.isEmpty())
            DrawNotesPiece(canvas, i, 0, WinRect(P.Left, box.Bottom + ppiY / 5, P.Right, P.Bottom), P, ppiY, ppiX);
    }
    DrawFooter(canvas, P);
}

void SitePages::DrawNotesContent(WinCanvas &canvas, int i, int piece, int ppiY, int ppiX, const WinRect &P)
{
    const int top = DrawHeading(canvas, i, QStringLiteral(": notes (continued)"), P);
    // Notes start ppiY/5 below the heading and run to P.Bottom, the same room PiecesOf uses for
    // later pieces.
    DrawNotesPiece(canvas, i, piece, WinRect(P.Left, top + ppiY / 5, P.Right, P.Bottom), P, ppiY, ppiX);
    DrawFooter(canvas, P);
}

// Every site's diagram shares this scale. Widths 3.5 and 6 with depths 0.4 and 0.8 give 6 and 1,
// since the floor of 1 lifts 0.8.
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

int SitePages::DataBoxRowHeight(WinCanvas &canvas, int ppiY)
{
    // Row height is 1.5 times the height of "M" in the 10 pt font, so a text height of 40 gives
    // 60.
    canvas.Font.Height = -MulDiv(10, ppiY, 72);
    return MulDiv(canvas.textHeight(QStringLiteral("M")), 3, 2);
}

int SitePages::DataBoxHeight(WinCanvas &canvas, int ppiY)
{
    return (BoxLines + 1) * DataBoxRowHeight(canvas, ppiY);
}

void SitePages::DrawSiteDataBox(WinCanvas &canvas, const TExRiverSite *site, const WinRect &B, int ppiX, int ppiY,
                                WinRect &T) const
{
    const int rowH = DataBoxRowHeight(canvas, ppiY);
    canvas.Brush.Style = WinBrushStyle::Clear;
    const int margin = ppiX / 5;
    const int labelX = B.Left + margin;
    // The values begin after the widest label and the box ends a margin after
    // the widest value; without a site the box still spans its labels.
    int labelWidth = 0;
    for (int line = 0; line < BoxLines; ++line)
        labelWidth = std::max(labelWidth, canvas.textWidth(BoxLabel(line)));
    const int valueX = labelX + labelWidth + margin;
    // The value column is at least ppiX wide, even without a site.
    int valueWidth = ppiX;
    for (int line = 0; line < BoxLines; ++line) {
        const int y = B.Top + rowH / 2 + line * rowH;
        canvas.textOut(labelX, y, BoxLabel(line));
        if (!site)
            continue;
        const QString value = BoxValue(line, *site, options_);
        canvas.textOut(valueX, y, value);
        valueWidth = std::max(valueWidth, canvas.textWidth(value));
    }
    const int right = valueX + valueWidth + margin;
    const int height = (BoxLines + 1) * rowH;
    // The outline reaches right + 1 and bottom + 1, while T records right and bottom.
    canvas.rectangle(B.Left, B.Top, right + 1, B.Top + height + 1);
    T = WinRect(B.Left, B.Top, right, B.Top + height);
}

void SitePages::DrawSitePhoto(WinCanvas &canvas, int siteIndex, const WinRect &A, WinRect &drawn)
{
    const SitePhoto &picture = SiteAt(siteIndex)->Picture;
    // The photo is asked for at A's size with !PhotosInBackground, and a null answer draws the
    // placeholder in A instead.
    const PrintablePhoto *ready = photos_.photo(siteIndex, picture, A.toQRect().size(), !PhotosInBackground);
    drawn = ready ? PrintPhoto(canvas, *ready, A) : PrintPhotoPlaceholder(canvas, picture, A);
}

bool SitePages::PhotosPending() const
{
    // Forwards to photos_.
    return photos_.pending();
}
