// The main window's side of the recorded sites: the Results page, the frame's
// site callbacks, the Edit menu's copy commands and the calculation options.
#include "eddyworks/GeogMain.h"

#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "rivermodel/widgets/FlowSitesPage.h"
#include "rivermodel/widgets/UOptions.h"

#include <QAction>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

QWidget *TGMainFrm::CreateSitesPage()
{
    SitesPage = new FlowSitesPage(Study, *this, *this, RightPC);
    // Every change of the study marks the document; nothing else does for a site.
    connect(&Study, &FlowStudy::modified, this, [this] { SetModified(); });
    connect(CopyData1, &QAction::triggered, SitesPage, &FlowSitesPage::CopyDataText);
    connect(CopySection1, &QAction::triggered, SitesPage, &FlowSitesPage::CopySectionDiagram);
    connect(SetOptions1, &QAction::triggered, this, &TGMainFrm::Setoptions1Click);
    for (QAction *command : {CopyData1, CopySection1, SetOptions1})
        command->setEnabled(true);
    return SitesPage;
}

// The page control takes what the river's panel leaves of the window. Worked
// out from the window, since the splitter lays out its panes only when shown.
int TGMainFrm::ResultsPageWidth() const
{
    return width() - LeftPanel->width() - Splitter1->handleWidth();
}

void TGMainFrm::LayoutGrids()
{
    SitesPage->LayoutGrids(ResultsPageWidth());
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

bool TGMainFrm::postEditBeforeSave()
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

int32_t TGMainFrm::FindSiteAtPosition() const
{
    const float here = DistanceDownstream();
    for (int i = 0; i < Study.Sites.count(); ++i)
        if (std::abs(here - Study.Sites.site(i).DistanceDownstream) < 0.01f)
            return i;
    return -1;
}

bool TGMainFrm::confirmNewSite()
{
    const int32_t existing = FindSiteAtPosition();
    if (existing < 0)
        return true;
    const QString question = QStringLiteral("You already have data for ") + Study.Sites.name(existing)
        + QStringLiteral(" at ") + FormatNumber("%1.1f", DistanceDownstream()) + QStringLiteral(" km downstream.")
        + QLatin1Char('\r') + QStringLiteral("Do you want to continue?");
    return CurrentPrompter().confirm(question);
}

// A new site starts as the river is at the track position.
void TGMainFrm::fillNewSite(TRiverSite &site)
{
    site.MakeEqualIntervals(River->Intervals, River->WaterSurfaceWidth());
    if (Study.Options.AutoComplete & TCalcOptions::AutoWidth)
        site.Width = River->WaterSurfaceWidth();
    if (Study.Options.AutoComplete & TCalcOptions::AutoDistance)
        site.DistanceDownstream = DistanceDownstream();
}

// The river moves to the site shown.
void TGMainFrm::siteShown(const TRiverSite &site)
{
    RiverPosTB->setValue(std::clamp(DistanceToPosition(site.DistanceDownstream), 0, RiverPosTB->maximum()));
}

void TGMainFrm::showSitesPage()
{
    RightPC->setCurrentWidget(GridTab);
}

void TGMainFrm::offerEditMode()
{
    AskEditMode();
}

// While a site is edited the river stays where it is.
void TGMainFrm::setEditing(bool editing)
{
    RiverPosTB->setEnabled(!editing);
}

void TGMainFrm::redrawGraph()
{
    DrawGraph();
}

void TGMainFrm::saveAfterPost()
{
    if (SaveOnPostTicked())
        saveFile();
}

int TGMainFrm::siteCount() const
{
    return Study.Sites.count();
}

void TGMainFrm::Setoptions1Click()
{
    const std::unique_ptr<TOptionFrm> dialog = TOptionFrm::Create(Study.Options, River->Intervals, this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    Study.Options = dialog->Options();
    River->SetIntervals(dialog->UpDownValue());
    SetModified();
    SitesPage->ShowByNewOptions();
    DrawGraph();
}
