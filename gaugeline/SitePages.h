#pragma once
// Gaugeline's printed site pages: one portrait page per site in list order,
// with the site's heading, its cross-section at the scale of the whole study,
// a ruled box of its values and field texts, its photograph beside the box
// and its notes in a framed box below. Notes longer than their box go on, in
// whole lines, on pages of their own after the site's page. Drawn on any
// canvas, so the preview, the printer and the tests share every line of it.
#include "common/print/PrintNotes.h"
#include "platform/PageGeometry.h"
#include "platform/WinRect.h"
#include "platform/photoprint/PhotoShelf.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/SiteList.h"

#include <QString>

#include <map>
#include <vector>

class TExRiverSite;
class WinCanvas;

class SitePages {
public:
    // The sites stay unchanged while the pages are shown (the preview is
    // modal), so each photograph is made ready once, off the interface
    // thread.
    SitePages(const SiteList &sites, const TCalcOptions &options);

    QString Title;    // centred at the top when not empty
    QString UserName; // at the foot
    PrinterMetrics Metrics;
    // A preview's pages do not wait for a photograph: its place is marked
    // until it is ready. Paper (the default) always waits.
    bool PhotosInBackground = false;

    // Lays the pages out for Metrics, measuring on the canvas: a
    // page per site and one more for each further piece of its notes. The
    // room of a title is always kept, so a title never changes the pages.
    int SitePageCount(WinCanvas &canvas);
    // The first page (from 1) of the site with list index i.
    int FirstPageOf(int i) const;
    // Page (from 1) in the page rectangle R, portrait; the preview outlines
    // the paper, the sheet does not.
    void DrawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page);
    // Everything on the page of the site with list index i inside the
    // printable rectangle P; an index outside the list draws the page of no
    // site (heading, empty diagram frame, labelled box). The notes box shows
    // the first piece of the notes.
    void DrawSiteContent(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P);
    // A page that goes on with piece (from 1) of the notes of site i.
    void DrawNotesContent(WinCanvas &canvas, int i, int piece, int ppiY, int ppiX, const WinRect &P);
    // The largest width and greatest depth over all sites, each at least 1;
    // 4 and 1 without sites.
    void GetDrawingScale(float &maxWidth, float &maxDepth) const;
    // The box of nine values and three field texts in B's upper left; T is
    // the box drawn.
    void DrawSiteDataBox(WinCanvas &canvas, const TExRiverSite *site, const WinRect &B, int ppiX, int ppiY,
                         WinRect &T) const;
    // The box's row height and its height (twelve rows and half a row above
    // and below), in the box's font, which they leave on the canvas.
    static int DataBoxRowHeight(WinCanvas &canvas, int ppiY);
    static int DataBoxHeight(WinCanvas &canvas, int ppiY);
    void DrawSitePhoto(WinCanvas &canvas, int siteIndex, const WinRect &A, WinRect &drawn);
    // Whether a photograph is still being made ready.
    bool PhotosPending() const;

private:
    struct Page {
        int site = 0;
        int piece = 0; // of the site's notes; 0 is the site's own page
    };
    // The heading of a page of site i (title, then "Site n" with suffix);
    // answers the top of the room below it.
    int DrawHeading(WinCanvas &canvas, int i, const QString &suffix, const WinRect &P);
    // Below a heading line at top, in the heading's font.
    static int HeadingBottom(WinCanvas &canvas, int top);
    // The room of the cross-section below top.
    static WinRect DiagramArea(const WinRect &P, int top);
    // Where the site's page puts its notes box, measured without drawing.
    WinRect NotesBox(WinCanvas &canvas, const WinRect &P, int top, int ppiY) const;
    static WinRect NotesInside(const WinRect &box, int ppiY, int ppiX);
    // The site's notes cut for its pages (none without notes), laid out for
    // the printable rectangle P once.
    const std::vector<NotesPiece> &PiecesOf(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P);
    void DrawNotesPiece(WinCanvas &canvas, int i, int piece, const WinRect &box, const WinRect &P, int ppiY, int ppiX);
    void DrawFooter(WinCanvas &canvas, const WinRect &P);
    const TExRiverSite *SiteAt(int i) const;

    const SiteList &sites_;
    TCalcOptions options_;
    PhotoShelf photos_;
    std::vector<Page> pages_;
    std::map<int, std::vector<NotesPiece>> pieces_;
};
