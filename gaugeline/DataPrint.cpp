// File > Print and the toolbars' print commands: the printouts of the study.
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"
#include "gaugeline/DataMain.h"
#include "gaugeline/DataPP.h"

#include <QAction>
#include <QMenu>

// Builds File > Print's three printout rows. Each starts pending, calls PrintResults1Click with
// its kind and stores its action in the member given, so PrintAction1Execute can enable it later.
CommandTable TDataMainFrm::PrintoutRows()
{
    const auto printout = [this](const QString &caption, uint8_t kind, QAction **item) {
        return CommandRow::pending({}, caption).calls([this, kind] { PrintResults1Click(kind); }).into(item);
    };
    return {printout(QStringLiteral("Summary of results"), FlowResultsPreview::SummaryKind, &PrintResults1),
            printout(QStringLiteral("Graph and statistics"), FlowResultsPreview::GraphKind, &PrintGraph1),
            printout(QStringLiteral("Data for sites"), TDataPPFrm::SitesKind, &PrintSite1)};
}

// The site toolbar's drop-down offers two printouts, the summary and the site data; nothing here
// disables them.
void TDataMainFrm::CreatePrintPopup()
{
    PrintPopup = new QMenu(this);
    PrintResults2 = PrintPopup->addAction(QStringLiteral("Summary of results"));
    PrintSite2 = PrintPopup->addAction(QStringLiteral("Data for sites"));
    connect(PrintResults2, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::SummaryKind); });
    connect(PrintSite2, &QAction::triggered, this, [this] { PrintResults1Click(TDataPPFrm::SitesKind); });
}

void TDataMainFrm::PrintAction1Execute()
{
    // All three File > Print items are enabled only when a site is selected and EditState is 0.
    // With no selection (index -1) or an open edit, all three are disabled.
    const bool browsingASite = SitesPage->SectionLB->selectedIndex() >= 0 && EditState == 0;
    PrintResults1->setEnabled(browsingASite);
    PrintGraph1->setEnabled(browsingASite);
    PrintSite1->setEnabled(browsingASite);
}

void TDataMainFrm::PrintResults1Click(uint8_t kind)
{
    // Without a printout name the command stops before any preview is built.
    if (!EnsurePrintoutName(*this))
        return;
    // The preview lives on the stack, so it is destroyed once the modal show returns. It opens at
    // the selected site's page.
    TDataPPFrm preview(*this, CalcOptions, *Flow, kind, SitesPage->SectionLB->selectedIndex());
    preview.UserName = UserName;
    FlowPreviewShow::modal(preview);
}
