// File > Print: the printouts of the study.
#include "eddyworks/DataPreview.h"
#include "eddyworks/GeogMain.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"

#include <QAction>
#include <QMenu>

void TGMainFrm::createPrintCommands(const QList<QAction *> &items)
{
    Informationtext1 = items.at(0);
    Summaryofresults1 = items.at(1);
    Graphandstatistics1 = items.at(2);
    Dataforcurrentsite1 = items.at(3);
    Dataforallsites1 = items.at(4);
    connect(Summaryofresults1, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::SummaryKind); });
    connect(Graphandstatistics1, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::GraphKind); });
    connect(Dataforcurrentsite1, &QAction::triggered, this, [this] { PrintResults1Click(TDataPrevFrm::CurrentSiteKind); });
    connect(Dataforallsites1, &QAction::triggered, this, [this] { PrintResults1Click(TDataPrevFrm::AllSitesKind); });
    connect(Print1, &QMenu::aboutToShow, this, &TGMainFrm::PrintAction1Execute);
}

void TGMainFrm::PrintAction1Execute()
{
    const bool siteSelected = SitesPage->SectionLB->selectedIndex() >= 0;
    Summaryofresults1->setEnabled(siteSelected);
    Graphandstatistics1->setEnabled(siteSelected);
    Dataforcurrentsite1->setEnabled(siteSelected);
    Dataforallsites1->setEnabled(siteSelected);
}

void TGMainFrm::PrintResults1Click(uint8_t kind)
{
    if (!EnsurePrintoutName(*this))
        return;
    TDataPrevFrm preview(*this, *Flow, kind, SitesPage->SectionLB->selectedIndex());
    preview.UserName = UserName;
    preview.SetWindowBounds(windowBounds());
    FlowPreviewShow::modal(preview);
}
