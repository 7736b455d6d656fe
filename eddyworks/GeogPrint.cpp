// File > Print: the printouts of the study.
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"
#include "eddyworks/DataPreview.h"
#include "eddyworks/GeogMain.h"

#include <QAction>
#include <QMenu>

// Builds the four printout rows of the Print menu; each row's command calls PrintResults1Click
// with its own kind, and the member whose address is passed is one of the four actions that
// PrintAction1Execute enables or disables.
CommandTable TGMainFrm::PrintoutRows()
{
    const auto printout = [this](const QString &caption, uint8_t kind, QAction **item) {
        return CommandRow::pending({}, caption).calls([this, kind] { PrintResults1Click(kind); }).into(item);
    };
    return {printout(QStringLiteral("Summary of results"), FlowResultsPreview::SummaryKind, &Summaryofresults1),
            printout(QStringLiteral("Graph and statistics"), FlowResultsPreview::GraphKind, &Graphandstatistics1),
            printout(QStringLiteral("Data for current site"), TDataPrevFrm::CurrentSiteKind, &Dataforcurrentsite1),
            printout(QStringLiteral("Data for all sites"), TDataPrevFrm::AllSitesKind, &Dataforallsites1)};
}

void TGMainFrm::PrintAction1Execute()
{
    // Every printout, "Data for all sites" included, is offered only while the site list has a
    // selection; with no selection (index -1) all four are disabled.
    const bool siteSelected = SitesPage->SectionLB->selectedIndex() >= 0;
    Summaryofresults1->setEnabled(siteSelected);
    Graphandstatistics1->setEnabled(siteSelected);
    Dataforcurrentsite1->setEnabled(siteSelected);
    Dataforallsites1->setEnabled(siteSelected);
}

void TGMainFrm::PrintResults1Click(uint8_t kind)
{
    // When EnsurePrintoutName returns false, no preview is made or shown.
    if (!EnsurePrintoutName(*this))
        return;
    // The kind chooses which printout the preview draws, and the list's selected index names the
    // site.
    TDataPrevFrm preview(*this, *Flow, kind, SitesPage->SectionLB->selectedIndex());
    preview.UserName = UserName;
    preview.SetWindowBounds(WindowBounds());
    // The preview is a local object, so it is destroyed when this method returns, after the modal
    // show ends.
    FlowPreviewShow::modal(preview);
}
