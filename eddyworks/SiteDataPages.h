#pragma once
// Eddyworks' printed site pages, in printer pixels on any canvas, so that the
// preview, the printer and the tests share every line:
// - "Data for current site": one portrait page with the selected site under
//   a title that names it;
// - "Data for all sites": two sites to a portrait page in list order, each
//   under an underlined heading.
// A site is shown as its cross-section, always at 4 m across by 1 m deep so
// that every printed section shares one scale, with a ruled table of its nine
// values under it.
#include "rivermodel/FlowPrintPages.h"

#include <QString>

// The title the current-site page starts with; empty for no site.
QString CurrentSiteTitle(int siteIndex);
// Two sites to a page: (n + 1) div 2.
int AllSitesPageCount(int sites);

// The page of the site with list index siteIndex; -1 draws the block without
// a site (frame, captions and labels).
void DrawCurrentSitePage(WinCanvas &canvas, const FlowPrintout &out, int siteIndex, const WinRect &R, bool Printing);
// Page (from 1) of all sites: sites 2 x (page - 1) and the one after it.
void DrawAllSitesPage(WinCanvas &canvas, const FlowPrintout &out, const WinRect &R, bool Printing, int page);
// The ruled table of the nine values under a diagram whose rectangle, with
// the gap below it already added, is D. Without a site only the labels.
void DrawSiteTable(WinCanvas &canvas, const TRiverSite *site, const WinRect &D, const TCalcOptions &options);
