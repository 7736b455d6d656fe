#pragma once
// Gaugeline's printed site pages: one portrait page per site in list order,
// with the site's heading, its cross-section at the scale of the whole study,
// a ruled box of its values and field texts, its photograph beside the box
// and its notes in a framed box below. Drawn on any canvas, so the preview,
// the printer and the tests share every line of it.
#include "CalcOptions.h"
#include "PageGeometry.h"
#include "PrintPhoto.h"
#include "SiteList.h"
#include "WinRect.h"

#include <QString>

#include <map>

class TExRiverSite;
class WinCanvas;

class SitePages {
public:
    // The sites stay unchanged while the pages are shown (the preview is
    // modal), so each photograph is made ready once.
    SitePages(const SiteList &sites, const TCalcOptions &options);

    QString Title;      // centred at the top when not empty
    QString UserName;   // at the foot
    PrinterMetrics Metrics;
    PageMargins Margins = DefaultPageMargins;

    int SitePageCount() const { return sites_.count(); }
    // Page (from 1) shows the site with list index page - 1, portrait, in the
    // page rectangle R; the preview outlines the paper, the sheet does not.
    void DrawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page);
    // Everything on the page of the site with list index i inside the
    // printable rectangle P; an index outside the list draws the page of no
    // site (heading, empty diagram frame, labelled box).
    void DrawSiteContent(WinCanvas &canvas, int i, int ppiY, int ppiX, const WinRect &P);
    // The largest width and greatest depth over all sites, each at least 1;
    // 4 and 1 without sites.
    void GetDrawingScale(float &maxWidth, float &maxDepth) const;
    // The box of nine values and three field texts in B's upper left; T is
    // the box drawn.
    void DrawSiteDataBox(WinCanvas &canvas, const TExRiverSite *site, const WinRect &B, int ppiX, int ppiY,
                         WinRect &T) const;
    void DrawSitePhoto(WinCanvas &canvas, int siteIndex, const WinRect &A, WinRect &drawn);
    void DrawSiteNotes(WinCanvas &canvas, const TExRiverSite *site, const WinRect &R) const;

private:
    const TExRiverSite *siteAt(int i) const;
    const PrintablePhoto &photoOf(int i);

    const SiteList &sites_;
    TCalcOptions options_;
    std::map<int, PrintablePhoto> photos_;
};
