// The main window's side of the recorded sites: the Results page, the frame's
// site callbacks, the Edit menu's copy commands and the calculation options.
#include "GeogMain.h"

#include "SitesPage.h"
#include "UOptions.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>

QWidget *TGMainFrm::createSitesPage()
{
    SitesPage = new TSitesPage(*this, RightPC);
    connect(CopyData1, &QAction::triggered, SitesPage, &TSitesPage::CopyDataText);
    connect(CopySection1, &QAction::triggered, SitesPage, &TSitesPage::CopySectionDiagram);
    connect(SetOptions1, &QAction::triggered, this, &TGMainFrm::Setoptions1Click);
    for (QAction *command : {CopyData1, CopySection1, SetOptions1})
        command->setEnabled(true);
    return SitesPage;
}

// The page control takes what the river's panel leaves of the window. Worked
// out from the window, since the splitter lays out its panes only when shown.
int TGMainFrm::resultsPageWidth() const
{
    return width() - LeftPanel->width() - Splitter1->handleWidth();
}

void TGMainFrm::LayoutGrids()
{
    SitesPage->LayoutGrids(resultsPageWidth());
}

void TGMainFrm::ShowSiteData()
{
    SitesPage->ShowSiteData();
}

void TGMainFrm::ShowEditStatus(uint8_t state)
{
    SitesPage->ShowEditStatus(state);
}

void TGMainFrm::ClearSites()
{
    SitesPage->ClearSites();
}

bool TGMainFrm::postSiteEdit()
{
    // The caller saves next, so "Save file on update" does not save here too.
    return SitesPage->PostOpenEdit(false);
}

void TGMainFrm::newSite()
{
    SitesPage->NewSection1Execute();
}

void TGMainFrm::editSite()
{
    SitesPage->EditSection1Execute();
}

int TGMainFrm::siteCount() const
{
    return Sites.count();
}

void TGMainFrm::Setoptions1Click()
{
    const std::unique_ptr<TOptionFrm> dialog = TOptionFrm::Create(River->Options, River->Intervals, this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    River->Options = dialog->Options();
    River->SetIntervals(dialog->UpDownValue());
    SetModified();
    ShowSiteData();
    DrawGraph();
}
