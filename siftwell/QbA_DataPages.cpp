/*
 * Lays out and draws the printed data pages of Siftwell sites. BuildPageList measures on a canvas
 * and turns each site into entries of Pages: sieve table pages, information pages for the
 * photograph and notes, and pebble pages. It also stores each site's split notes in notesPieces_.
 * DrawPage then draws one entry and works out that entry's rows from the entry that follows it.
 * The layout helpers here repeat the drawing code's geometry, so the page list holds only for the
 * room and canvas it was built with.
 */
#include "siftwell/QbA_DataPages.h"

#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/BedloadPrintPages.h"
#include "bedloadmodel/Qb_Objects.h"
#include "common/print/PrintNotes.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"

#include <QStringList>

#include <algorithm>

namespace {

// A distance is printed only above this (km).
constexpr float LeastPrintedDistance = 0.001f;

bool HasPhoto(const TQbSite &site)
{
    return site.PhotoKind() != SitePhoto::KindNone;
}

bool HasNotes(const TQbSite &site)
{
    return !site.FNotes.isEmpty();
}

QString GridRefText(const TQbSite &site)
{
    return QStringLiteral("Grid ref. ") + Cp1252ToUnicode(site.FGridRef);
}

QString DistanceText(const TQbSite &site)
{
    return QStringLiteral("Distance downstream %1 km").arg(FormatNumber("%f", site.FDistance));
}

// The grid reference and the distance, each when the site has one.
QStringList PlaceLines(const TQbSite &site)
{
    QStringList lines;
    if (!site.FGridRef.isEmpty())
        lines << GridRefText(site);
    if (site.FDistance > LeastPrintedDistance)
        lines << DistanceText(site);
    return lines;
}

void SetArial10(WinCanvas &c)
{
    c.Font.Name = QStringLiteral("arial");
    // 10 points in device pixels: at 600 ppi, MulDiv(10, 600, 72) gives 83, which is stored as a
    // negative height.
    c.Font.Height = -MulDiv(10, c.ppiY(), 72);
}

void Heading(WinCanvas &c, int x, int y, int siteIndex)
{
    // Underline is switched off again afterwards, so later text is plain.
    c.Font.Underline = true;
    c.textOut(x, y, SiteHeading(siteIndex));
    c.Font.Underline = false;
}

// Lines of text below (x, y), each 2 x LH below the one before; the y of
// the last line written.
int TextLines(WinCanvas &c, int x, int y, int LH, const QStringList &lines)
{
    // With no lines, y comes back unchanged. Starting from y 100 with LH 20, two lines go at 140
    // and 180, and 180 is returned.
    for (const QString &line : lines) {
        y += 2 * LH;
        c.textOut(x, y, line);
    }
    return y;
}

// A table's heading at top and rows first..end - 1 below it in the regular
// 10-point font; the y below the last row.
template <class Header, class Row>
int DrawTable(WinCanvas &c, int PY, int top, int first, int end, Header drawHeader, Row drawRow)
{
    SetArial10(c);
    c.Font.Bold = false;
    const int rowH = TableRowHeight(PY);
    // The header returns the column edges that every row is drawn with.
    const auto edges = drawHeader(TableHeaderHeight(PY), top);
    int y = top + TableHeaderHeight(PY);
    // When first equals end no row is drawn, and the y just below the header is returned.
    for (int i = first; i < end; ++i, y += rowH)
        drawRow(edges, rowH, y, i);
    return y;
}

// Where a photograph goes in box: fitted by its header's size, or the whole
// box when the header cannot be read.
WinRect PhotoPlace(const TQbSite &site, const WinRect &box)
{
    const QSize size = site.Photo().pictureSize();
    // A photograph whose header cannot be read fills the whole box.
    return size.isValid() ? FitPhoto(box, size.width(), size.height()) : box;
}

// The information page's photograph: in the upper left quarter.
WinRect InformationPhotoBox(const WinRect &P)
{
    // For example, P of (0, 0, 800, 1000) gives (0, 0, 400, 500).
    return WinRect(P.Left, P.Top, (P.Left + P.Right) / 2, (P.Top + P.Bottom) / 2);
}

WinRect NotesInside(const WinRect &box, int PY, int PX)
{
    // Inset by a fifth of an inch on each side, which is 120 pixels at 600 ppi.
    return WinRect(box.Left + PX / 5, box.Top + PY / 5, box.Right - PX / 5, box.Bottom - PY / 5);
}

int RowsTop(const WinRect &room, int ppiY, bool underGraphs)
{
    // Matches the first sieve page of DrawSievePage: the graphs start a quarter inch down and are
    // square, as high as half the width. With Top 200, width 4000 and 600 ppi, the table starts at
    // 200 + 150 + 2000 = 2350.
    const int tableTop = underGraphs ? room.Top + ppiY / 4 + (room.Right - room.Left) / 2 : room.Top;
    return tableTop + TableHeaderHeight(ppiY);
}

} // namespace

QString SiteHeading(int siteIndex)
{
    // Numbered from 1, so index 0 gives "Data for site 1".
    return QStringLiteral("Data for site %1").arg(siteIndex + 1);
}

TQbA_DataPages::TQbA_DataPages(std::vector<const TQbSite *> sites) : sites_(std::move(sites)) {}

const TQbSite *TQbA_DataPages::SiteAt(int index) const
{
    // Null for an index outside the list; a null entry also comes back as null.
    return index >= 0 && index < int(sites_.size()) ? sites_[size_t(index)] : nullptr;
}

const TQbPageInfo *TQbA_DataPages::PageAt(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < int(Pages.size()) ? &Pages[size_t(pageIndex)] : nullptr;
}

int TQbA_DataPages::BuildPageList(int siteIndex, const WinRect &P, WinCanvas &measure, int titleReserve)
{
    WinRect room = P;
    // Leaves room for the title that DrawPage puts above the content.
    room.Top += titleReserve;
    // Both lists are rebuilt from scratch, so pieces from an earlier layout never survive.
    Pages.clear();
    notesPieces_.clear();
    for (int i = 0; i < int(sites_.size()); ++i) {
        // A negative siteIndex takes every site; null sites get no pages.
        if ((siteIndex < 0 || i == siteIndex) && sites_[size_t(i)])
            AddSitePages(i, room, measure);
    }
    return int(Pages.size());
}

void TQbA_DataPages::AddSitePages(int siteIndex, const WinRect &room, WinCanvas &measure)
{
    const TQbSite &site = *sites_[size_t(siteIndex)];
    const int ppiY = measure.ppiY();
    // The number of rows a continuation page holds, with its table starting at the room's top.
    const int later = TableRowsBelow(room, room.Top, ppiY);
    // Without sediment, a photograph or notes always get a page of their own.
    bool information = HasPhoto(site) || HasNotes(site);
    if (site.HasSediment()) {
        // The first sieve page holds fewer rows, because they sit under the two graphs.
        const std::vector<RowRange> ranges = SplitRows(site.SieveCount(), RowsUnderHalfSquare(room, ppiY), later);
        for (const RowRange &range : ranges)
            Pages.push_back({siteIndex, pkSieve, range.first});
        // The photograph (two inches high) or, without one, the notes (at
        // least an inch, and all of them) go below the table's last row and
        // an empty row.
        const RowRange &last = ranges.back();
        // last.first == 0 means the table ends on its first page, under the graphs. With 10 rows
        // on that page, y is the top of the rows plus 11 row heights.
        const int y = RowsTop(room, ppiY, last.first == 0) + (last.count + 1) * TableRowHeight(ppiY);
        const int needed = HasPhoto(site) ? 2 * ppiY : HasNotes(site) ? ppiY : 0;
        // An information page is added only when there is something to place and it runs past the
        // bottom, or when the notes need more than one piece.
        information = needed > 0 && (y + needed > room.Bottom || !NotesFitBelowTable(measure, site, room, y));
    }
    if (information) {
        // At least one page is added even with no notes, so a photograph alone still gets one;
        // FirstRow carries the piece number.
        const int pieces = std::max(int(InformationPieces(measure, siteIndex, room).size()), 1);
        for (int piece = 0; piece < pieces; ++piece)
            Pages.push_back({siteIndex, pkInformation, piece});
    }
    if (site.ZingCount() > 0) {
        const std::vector<RowRange> ranges = SplitRows(site.ZingCount(), PebbleFirstCapacity(room, ppiY), later);
        for (const RowRange &range : ranges)
            Pages.push_back({siteIndex, range.first == 0 ? pkFirstPebble : pkPebble, range.first});
    }
}

bool TQbA_DataPages::GetSievePagePan(int pageIndex, PanPhis &pan) const
{
    const TQbPageInfo *page = PageAt(pageIndex);
    const TQbSite *site = page ? SiteAt(page->SiteIndex) : nullptr;
    if (!site || page->PageKind != pkSieve)
        return false;
    pan = {site->LastPhi(), site->PanLabelPhi()};
    return true;
}

QString TQbA_DataPages::ChartGetAxisLabel(const QString &label) const
{
    PanPhis pan;
    // drawnPage_ is -1 outside DrawPageContent, so the label is then returned unchanged.
    if (!GetSievePagePan(drawnPage_, pan))
        return label;
    return BottomAxisLabel(BedloadPolicy::Siftwell(), label, pan);
}

int TQbA_DataPages::RowsOnPage(int pageIndex) const
{
    const TQbPageInfo *page = PageAt(pageIndex);
    const TQbSite *site = page ? SiteAt(page->SiteIndex) : nullptr;
    if (!site || page->PageKind == pkInformation)
        return 0;
    const bool sieves = page->PageKind == pkSieve;
    // Rows run to the end of the table unless the next page cuts them off.
    int end = sieves ? site->SieveCount() : site->ZingCount();
    // The table goes on while the next page continues it.
    const TQbPageInfo *next = PageAt(pageIndex + 1);
    // Pebble continuations are pkPebble, never pkFirstPebble. For example, 30 sieves split at rows
    // 0, 12 and 24 give 12, 12 and 6 rows.
    if (next && next->SiteIndex == page->SiteIndex && next->PageKind == (sieves ? pkSieve : pkPebble))
        end = next->FirstRow;
    return std::max(end - page->FirstRow, 0);
}

bool TQbA_DataPages::MovedToInformationPage(int pageIndex) const
{
    const TQbPageInfo *page = PageAt(pageIndex);
    const TQbPageInfo *next = PageAt(pageIndex + 1);
    // True when the site's photograph and notes went on to their own page after this one.
    return next && next->SiteIndex == page->SiteIndex && next->PageKind == pkInformation;
}

void TQbA_DataPages::DrawPage(WinCanvas &canvas, const WinRect &paper, WinRect P, int pageIndex, bool toPrinter)
{
    canvas.Pen = WinPen();
    // Only the screen preview gets the sheet's outline.
    if (!toPrinter) {
        // The sheet's outline.
        canvas.Brush = WinBrush();
        canvas.rectangle(paper);
    }
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font = WinFont();
    canvas.Font.Name = QStringLiteral("arial");
    canvas.Font.Bold = true;
    if (!Title.isEmpty()) {
        canvas.Font.Height = -MulDiv(12, canvas.ppiY(), 72);
        canvas.textOut((P.Left + P.Right - canvas.textWidth(Title)) / 2, P.Top, Title);
        // The content starts two line heights of the 12-point title further down.
        P.Top += 2 * canvas.textHeight(QStringLiteral("M"));
    }
    DrawPageContent(canvas, pageIndex, P, canvas.ppiY(), canvas.ppiX());
    // The user name goes at the bottom edge of the printable area.
    canvas.textOut(P.Left, P.Bottom, UserName);
}

void TQbA_DataPages::DrawPageContent(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX)
{
    SetArial10(c);
    const TQbPageInfo *page = PageAt(pageIndex);
    if (!page || !SiteAt(page->SiteIndex))
        return;
    // The line height of the 10-point font set above.
    const int LH = c.textHeight(QStringLiteral("M"));
    // Set while drawing so that ChartGetAxisLabel, when the charts call it, knows which page they
    // belong to; it is reset afterwards.
    drawnPage_ = pageIndex;
    switch (page->PageKind) {
    case pkSieve: DrawSievePage(c, pageIndex, P, PY, PX); break;
    case pkInformation: DrawInformationPage(c, pageIndex, P, PY, PX, LH); break;
    case pkFirstPebble: DrawFirstPebblePage(c, pageIndex, P, PY, LH); break;
    case pkPebble: DrawPebbleRows(c, pageIndex, P, PY, P.Top); break;
    default: break;
    }
    drawnPage_ = -1;
}

void TQbA_DataPages::DrawSievePage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX)
{
    const TQbPageInfo &page = Pages[size_t(pageIndex)];
    const TQbSite &site = *sites_[size_t(page.SiteIndex)];
    int tableTop = P.Top;
    if (page.FirstRow == 0) {
        // The heading, grid reference and distance stand on one line.
        Heading(c, P.Left, P.Top, page.SiteIndex);
        // A fifth of an inch separates the heading from each place text.
        int x = P.Left + c.textWidth(SiteHeading(page.SiteIndex)) + PX / 5;
        c.Font.Bold = true;
        for (const QString &text : PlaceLines(site)) {
            c.textOut(x, P.Top, text);
            x += c.textWidth(text) + PX / 5;
        }
        const int half = (P.Right - P.Left) / 2;
        // Two square graphs side by side, each half the width, placed a quarter inch below the
        // heading.
        const WinRect left(P.Left, P.Top + PY / 4, P.Left + half, P.Top + PY / 4 + half);
        if (DrawChart) {
            DrawChart(c, left, ChartDistribution, site);
            DrawChart(c, WinRect(left.Left + half, left.Top, left.Right + half, left.Bottom), ChartCumulative, site);
        }
        // The table goes below the graph area even when no DrawChart is set.
        tableTop = left.Bottom;
    }
    const int end = page.FirstRow + RowsOnPage(pageIndex);
    int y = DrawTable(
        c, PY, tableTop, page.FirstRow, end, [&](int h, int top) { return DrawSieveHeader(c, P, h, top); },
        [&](const SieveEdges &e, int h, int rowY, int i) { DrawSieveRow(c, site, e, h, rowY, i, site.LastPhi()); });
    // The photograph and notes follow only the table's last rows, and only when they were not
    // moved to an information page.
    if (end < site.SieveCount() || MovedToInformationPage(pageIndex))
        return;
    // One empty row comes before them.
    y += TableRowHeight(PY);
    WinRect notes(P.Left, y, P.Right, P.Bottom);
    if (HasPhoto(site)) {
        // The photograph's box is 3 inches wide and 2 high; the notes take the rest of the width
        // to the right of the drawn photograph.
        const WinRect D = DrawPhoto(c, page.SiteIndex, WinRect(P.Left, y, P.Left + 3 * PX, y + 2 * PY));
        notes = WinRect(D.Right + PX / 5, D.Top, P.Right, P.Bottom);
    }
    DrawNotesBox(c, site, notes, PY, PX);
}

void TQbA_DataPages::DrawInformationPage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX, int LH)
{
    const TQbPageInfo &page = Pages[size_t(pageIndex)];
    const TQbSite &site = *sites_[size_t(page.SiteIndex)];
    const int piece = page.FirstRow;
    // FirstRow of an information page holds the notes piece.
    if (piece > 0) {
        c.Font.Underline = true;
        c.textOut(P.Left, P.Top, SiteHeading(page.SiteIndex) + QStringLiteral(": notes (continued)"));
        c.Font.Underline = false;
    } else {
        int x = P.Left;
        if (HasPhoto(site))
            x = DrawPhoto(c, page.SiteIndex, InformationPhotoBox(P)).Right + PY / 10;
        Heading(c, x, P.Top, page.SiteIndex);
        c.Font.Bold = false;
        TextLines(c, x, P.Top, LH, PlaceLines(site));
    }
    const WinRect box = InformationNotesBox(site, P, PY, LH, piece);
    const auto pieces = notesPieces_.find(page.SiteIndex);
    // When no split is stored for the site, all its notes go in one box.
    if (pieces == notesPieces_.end() || piece >= int(pieces->second.size())) {
        DrawNotesBox(c, site, box, PY, PX);
        return;
    }
    c.Pen = WinPen();
    c.Brush.Style = WinBrushStyle::Clear;
    c.rectangle(box);
    PrintNotesPiece(c, site.FNotes, NotesInside(box, PY, PX), pieces->second[size_t(piece)]);
    // A continuation mark is added when further pieces follow.
    if (piece + 1 < int(pieces->second.size()))
        PrintNotesContinued(c, box);
}

void TQbA_DataPages::DrawFirstPebblePage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int LH)
{
    const TQbPageInfo &page = Pages[size_t(pageIndex)];
    const TQbSite &site = *sites_[size_t(page.SiteIndex)];
    // The size of the Zingg graph depends on how many rows share the page.
    const WinRect G = GetZinggGraphRect(P, PY, RowsOnPage(pageIndex));
    if (DrawChart && !G.isEmpty())
        DrawChart(c, G, ChartZingg, site);
    SetArial10(c);
    // The text sits to the right of the graph and starts a quarter inch below its top.
    const int x = G.Right + PY / 10;
    Heading(c, x, G.Top + PY / 4, page.SiteIndex);
    c.Font.Bold = false;
    QStringList lines = PlaceLines(site);
    lines << QStringLiteral("Mean size = %1 mm").arg(FormatNumber("%f", site.MeanSize()))
          << QStringLiteral("Mean sphericity index = %1").arg(FormatNumber("%f", site.MeanSphericity()))
          << QStringLiteral("Mean flatness index = %1").arg(FormatNumber("%f", site.MeanFlatness()));
    // DrawLeftOutLines starts below the last line written.
    DrawLeftOutLines(c, site, x, TextLines(c, x, G.Top + PY / 4, LH, lines), P.Right);
    // The table starts below the graph.
    DrawPebbleRows(c, pageIndex, P, PY, G.Bottom);
}

void TQbA_DataPages::DrawPebbleRows(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int top)
{
    const TQbPageInfo &page = Pages[size_t(pageIndex)];
    const TQbSite &site = *sites_[size_t(page.SiteIndex)];
    DrawTable(
        c, PY, top, page.FirstRow, page.FirstRow + RowsOnPage(pageIndex),
        [&](int h, int tableTop) { return DrawPebbleHeader(c, P, h, tableTop); },
        [&](const PebbleEdges &e, int h, int y, int i) { DrawPebbleRow(c, site, e, h, y, i); });
}

void TQbA_DataPages::DrawNotesBox(WinCanvas &c, const TQbSite &site, const WinRect &box, int PY, int PX) const
{
    // Without notes, no box is drawn.
    if (!HasNotes(site))
        return;
    c.Pen = WinPen();
    c.Brush.Style = WinBrushStyle::Clear;
    c.rectangle(box);
    DrawNotes(c, &site, NotesInside(box, PY, PX));
}

WinRect TQbA_DataPages::DrawPhoto(WinCanvas &c, int siteIndex, const WinRect &box)
{
    const TQbSite *site = SiteAt(siteIndex);
    if (!site)
        return WinRect(box.Left, box.Top, box.Right, box.Top + 1);
    // A photograph that is not yet ready is drawn as a placeholder.
    const PrintablePhoto *ready = photos_.photo(siteIndex, site->Photo(), box.toQRect().size(), !PhotosInBackground);
    return ready ? PrintPhoto(c, *ready, box) : PrintPhotoPlaceholder(c, site->Photo(), box);
}

bool TQbA_DataPages::PhotosPending() const
{
    return photos_.pending();
}

void TQbA_DataPages::DrawNotes(WinCanvas &c, const TQbSite *site, const WinRect &R) const
{
    if (site)
        PrintNotes(c, site->FNotes, R);
}

bool TQbA_DataPages::NotesFitBelowTable(WinCanvas &measure, const TQbSite &site, const WinRect &room, int y) const
{
    if (!HasNotes(site))
        return true;
    // Beside the photograph, placed by its header.
    const int PY = measure.ppiY();
    const int PX = measure.ppiX();
    WinRect box(room.Left, y, room.Right, room.Bottom);
    // The same 3 by 2 inch box as in DrawSievePage. It is placed by the photograph's header,
    // because nothing is drawn here.
    if (HasPhoto(site))
        box.Left = PhotoPlace(site, WinRect(room.Left, y, room.Left + 3 * PX, y + 2 * PY)).Right + PX / 5;
    const WinRect inner = NotesInside(box, PY, PX);
    // The first and later pieces get the same height; one piece or none means the notes fit.
    return SplitNotes(site.FNotes, inner.width(), inner.height(), inner.height(), measure.ppiX(), measure.ppiY()).size()
        <= 1;
}

WinRect TQbA_DataPages::InformationNotesBox(const TQbSite &site, const WinRect &P, int PY, int LH, int piece)
{
    if (piece > 0)
        return WinRect(P.Left, P.Top + 2 * LH, P.Right, P.Bottom);
    if (HasPhoto(site))
        return WinRect(P.Left, PhotoPlace(site, InformationPhotoBox(P)).Bottom + PY / 2, P.Right, P.Bottom);
    // Below the heading and place lines. With 2 lines and LH 100, the heading is at Top, the lines
    // at Top + 200 and Top + 400, and the box starts at Top + 600.
    return WinRect(P.Left, P.Top + 2 * LH * (int(PlaceLines(site).size()) + 1), P.Right, P.Bottom);
}

const std::vector<NotesPiece> &TQbA_DataPages::InformationPieces(WinCanvas &measure, int siteIndex, const WinRect &room)
{
    const TQbSite &site = *sites_[size_t(siteIndex)];
    const int PY = measure.ppiY();
    const int PX = measure.ppiX();
    // The same 10-point font as the drawing uses, so LH matches.
    SetArial10(measure);
    const int LH = measure.textHeight(QStringLiteral("M"));
    const WinRect first = NotesInside(InformationNotesBox(site, room, PY, LH, 0), PY, PX);
    const WinRect later = NotesInside(InformationNotesBox(site, room, PY, LH, 1), PY, PX);
    // Stored under the site index for DrawInformationPage; the returned reference points to the
    // stored vector.
    return notesPieces_[siteIndex] = SplitNotes(site.FNotes, first.width(), first.height(), later.height(), PX, PY);
}
