#pragma once
// Siftwell's printed site data, free of widgets: each site's sieve pages
// (graphs, sieve table, photograph and notes), its pebble pages (Zingg
// diagram, means and the pebble table) and, for a site without sediment or
// whose photograph and notes no longer fit below its table, an information
// page. Drawn on any canvas, so the preview, the printer and the tests share
// every line of it.
#include "bedloadmodel/BedloadChartData.h"
#include "common/print/PrintNotes.h"
#include "platform/PageGeometry.h"
#include "platform/WinRect.h"
#include "platform/photoprint/PhotoShelf.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TQbSite;
class WinCanvas;

enum TQbPageKind : uint8_t {
    pkSieve = 1,
    pkFirstPebble = 2,
    pkPebble = 3,      // the pebble rows after the first page's
    pkInformation = 4, // photograph, grid reference, distance and notes;
                       // FirstRow counts the pages the notes go on over
};

struct TQbPageInfo {
    int32_t SiteIndex = 0;
    uint8_t PageKind = 0;
    int32_t FirstRow = 0; // the first table row on a sieve or pebble page
    friend bool operator==(const TQbPageInfo &a, const TQbPageInfo &b)
    {
        return a.SiteIndex == b.SiteIndex && a.PageKind == b.PageKind && a.FirstRow == b.FirstRow;
    }
};
using TQbPageInfoArray = std::vector<TQbPageInfo>;

class TQbA_DataPages {
public:
    // Draws the graph of the given chart kind (1 distribution, 4 cumulative,
    // 8 Zingg) of the site into the square.
    using ChartRoutine = std::function<void(WinCanvas &c, const WinRect &square, int chartKind, const TQbSite &site)>;

    // The sites are lent and stay unchanged while the pages are shown (the
    // preview is modal), so each photograph is made ready once, off the
    // interface thread.
    explicit TQbA_DataPages(std::vector<const TQbSite *> sites);

    QString Title;    // centred at the top of every page when not empty
    QString UserName; // at the foot of every page
    ChartRoutine DrawChart;
    // A preview's pages do not wait for a photograph: its place is marked
    // until it is ready. Paper (the default) always waits.
    bool PhotosInBackground = false;
    TQbPageInfoArray Pages;

    // The pages of every site for siteIndex -1, else of that site alone. P is
    // the printable rectangle without a title; titleReserve is kept free on
    // every page, so a title never changes the list. Text is measured on
    // measure, at its resolution. Notes too long for the information page's
    // box go on, in whole lines, over further information pages. Returns the
    // page count.
    int BuildPageList(int siteIndex, const WinRect &P, WinCanvas &measure, int titleReserve);
    // The site's last phi for a sieve page; false for any other page.
    bool GetSievePagePan(int pageIndex, PanPhis &pan) const;
    // The bottom axis label of the sieve graphs on the page being drawn.
    QString ChartGetAxisLabel(const QString &label) const;
    // The table rows a sieve or pebble page shows.
    int RowsOnPage(int pageIndex) const;

    // One page: paper is the whole page and P the printable rectangle, in the
    // canvas's pixels. Only the preview outlines the paper.
    void DrawPage(WinCanvas &canvas, const WinRect &paper, WinRect P, int pageIndex, bool toPrinter);
    void DrawPageContent(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX);
    // The photograph fitted into box; the rectangle it covers.
    WinRect DrawPhoto(WinCanvas &c, int siteIndex, const WinRect &box);
    // Whether a photograph is still being made ready.
    bool PhotosPending() const;
    void DrawNotes(WinCanvas &c, const TQbSite *site, const WinRect &R) const;

private:
    const TQbSite *SiteAt(int index) const;
    const TQbPageInfo *PageAt(int pageIndex) const;
    // Whether the site's photograph and notes went to an information page of
    // their own after its sieve pages.
    bool MovedToInformationPage(int pageIndex) const;
    void DrawSievePage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX);
    void DrawInformationPage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int PX, int LH);
    bool NotesFitBelowTable(WinCanvas &measure, const TQbSite &site, const WinRect &room, int y) const;
    // The notes box of the information page that shows piece of the notes.
    static WinRect InformationNotesBox(const TQbSite &site, const WinRect &P, int PY, int LH, int piece);
    // The site's notes cut for its information pages, kept for drawing them.
    const std::vector<NotesPiece> &InformationPieces(WinCanvas &measure, int siteIndex, const WinRect &room);
    void DrawFirstPebblePage(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int LH);
    void DrawPebbleRows(WinCanvas &c, int pageIndex, const WinRect &P, int PY, int top);
    void DrawNotesBox(WinCanvas &c, const TQbSite &site, const WinRect &box, int PY, int PX) const;
    void AddSitePages(int siteIndex, const WinRect &room, WinCanvas &measure);

    std::vector<const TQbSite *> sites_;
    PhotoShelf photos_;
    std::map<int, std::vector<NotesPiece>> notesPieces_;
    int drawnPage_ = -1;
};

// The heading of a site's pages.
QString SiteHeading(int siteIndex);
