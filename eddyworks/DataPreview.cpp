/*
 * Sets up the results preview for one site's data or for all sites' data. The constructor picks
 * the title and printout name from the kind and then starts the preview. The preview asks
 * sitePageCount how many pages there are and calls drawSitePage for each page, which hands the
 * work to the site data page helpers.
 */
#include "eddyworks/DataPreview.h"

#include "eddyworks/SiteDataPages.h"
#include "rivermodel/widgets/FlowGraph.h"

#include <algorithm>

TDataPrevFrm::TDataPrevFrm(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex,
                           QWidget *parent)
    : FlowResultsPreview(host, graph, kind, siteIndex, parent)
{
    if (Kind == CurrentSiteKind)
        Title = CurrentSiteTitle(SiteIndex);
    if (Kind == CurrentSiteKind)
        PrintoutKind = QStringLiteral("Data for current site");
    else if (Kind == AllSitesKind)
        PrintoutKind = QStringLiteral("Data for all sites");
    start();
}

int TDataPrevFrm::sitePageCount(WinCanvas &canvas)
{
    Q_UNUSED(canvas)
    if (Kind == CurrentSiteKind)
        return 1;
    // The menu offers the pages only with a site selected; an empty study
    // still shows its one empty page.
    return std::max(AllSitesPageCount(host_.graphSites().count()), 1);
}

void TDataPrevFrm::drawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    // The current-site kind always has one page, so the page number is ignored on that branch.
    if (Kind == CurrentSiteKind)
        DrawCurrentSitePage(canvas, printout(), SiteIndex, R, Printing);
    else
        DrawAllSitesPage(canvas, printout(), R, Printing, page);
}
