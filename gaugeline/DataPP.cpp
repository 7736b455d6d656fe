/*
 * Draws the site pages of the results preview through one SitePages object, built in the
 * constructor from the host's sites and the preview's own copy of the calculation options. Before
 * counting or drawing, each method copies the preview's current metrics into it, and drawing also
 * copies the title and user name. The preview counts as still preparing while SitePages reports
 * photographs pending.
 */
#include "gaugeline/DataPP.h"

#include "gaugeline/SitePages.h"
#include "rivermodel/widgets/FlowGraph.h"

#include <algorithm>

TDataPPFrm::TDataPPFrm(FlowGraphHost &host, const TCalcOptions &calcOptions, const FlowGraph &graph, uint8_t kind,
                       int32_t siteIndex, QWidget *parent)
    : FlowResultsPreview(host, graph, kind, siteIndex, parent),
      CalcOptions(calcOptions),
      sitePages_(std::make_unique<SitePages>(host.graphSites(), calcOptions))
{
    // Only the sites kind renames the printout, and it does so before start() is called.
    if (Kind == SitesKind)
        PrintoutKind = QStringLiteral("Data for sites");
    start();
}

TDataPPFrm::~TDataPPFrm() = default;

int TDataPPFrm::sitePageCount(WinCanvas &canvas)
{
    // The pages are counted with the preview's current metrics.
    sitePages_->Metrics = Metrics();
    // A study without sites still shows the one page of no site.
    return std::max(sitePages_->SitePageCount(canvas), 1);
}

int TDataPPFrm::siteFirstPage()
{
    return sitePages_->FirstPageOf(SiteIndex);
}

void TDataPPFrm::drawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    sitePages_->Title = Title;
    sitePages_->UserName = UserName;
    sitePages_->Metrics = Metrics();
    // Photographs are prepared in the background only for the on-screen preview, never while
    // printing.
    sitePages_->PhotosInBackground = !Printing;
    sitePages_->DrawSitePage(canvas, R, Printing, page);
}

bool TDataPPFrm::PageStillPreparing() const
{
    return sitePages_->PhotosPending();
}
