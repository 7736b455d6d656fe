// File > Print and the toolbars' print commands: the printouts of the study.
#include "gaugeline/DataMain.h"
#include "gaugeline/DataPP.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"

#include <QAction>
#include <QMenu>

void TDataMainFrm::createPrintCommands(const QList<QAction *> &menuItems)
{
    Informationtext1 = menuItems.at(0);
    PrintResults1 = menuItems.at(1);
    PrintGraph1 = menuItems.at(2);
    PrintSite1 = menuItems.at(3);
    PrintPopup = new QMenu(this);
    PrintResults2 = PrintPopup->addAction(QStringLiteral("Summary of results"));
    PrintSite2 = PrintPopup->addAction(QStringLiteral("Data for sites"));
    for (QAction *item : {PrintResults1, PrintResults2})
        connect(item, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::SummaryKind); });
    connect(PrintGraph1, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::GraphKind); });
    for (QAction *item : {PrintSite1, PrintSite2})
        connect(item, &QAction::triggered, this, [this] { PrintResults1Click(TDataPPFrm::SitesKind); });
    connect(Print1, &QMenu::aboutToShow, this, &TDataMainFrm::PrintAction1Execute);
}

void TDataMainFrm::PrintAction1Execute()
{
    const bool browsingASite = SitesPage->SectionLB->selectedIndex() >= 0 && EditState == 0;
    PrintResults1->setEnabled(browsingASite);
    PrintGraph1->setEnabled(browsingASite);
    PrintSite1->setEnabled(browsingASite);
}

void TDataMainFrm::PrintResults1Click(uint8_t kind)
{
    if (!EnsurePrintoutName(*this))
        return;
    TDataPPFrm preview(*this, CalcOptions, *Flow, kind, SitesPage->SectionLB->selectedIndex());
    preview.UserName = UserName;
    FlowPreviewShow::modal(preview);
}
