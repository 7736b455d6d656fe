// The study's project file (.qbs): what Gravelon writes and reads, and the
// File commands on it, which the shared file commands carry out.
#include "Gravelon/BedLoad.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/controls/SiteListBox.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

void TGravelonFrm::ConnectFileCommands()
{
    ProjectFileType type{QStringLiteral(".qbs"), QStringLiteral("Gravelon files (*.qbs)")};
    type.bedloadRules = true;
    FileCommands = std::make_unique<ProjectFileCommands>(*this, *this, type);
    FileCommands->ConnectCommands(New1, Open1, Save1, SaveAs1);
    ProjectFileCommands::TriggerFromButtons({{NewBtn, New1}, {OpenBtn, Open1}, {SaveBtn, Save1}});
}

// The file is read and checked whole before the styles or the sites change.
std::function<int()> TGravelonFrm::readProject(const QByteArray &bytes, const QString &fileName)
{
    std::function<int()> apply = Study.readProject(bytes, fileName);
    return [this, apply] {
        ClearSites();
        return apply();
    };
}

// New keeps the track bar, the 3-D rock and the graph styles.
void TGravelonFrm::clearStudy()
{
    ClearSites();
    SivSim->SetState(TSivSim::StateEmpty);
    SivSim->ResetSieves();
}

void TGravelonFrm::beforeOpenDialog()
{
    SivSim->ResetSieves();
}

// After New, and after an open with or without sites: nothing of the former
// study stays in the grids, the graphs or the summary.
void TGravelonFrm::showWholeStudy()
{
    EditState = 0;
    SitesPage->SelectSite(Study.Sites.isEmpty() ? -1 : 0);
    if (Study.Sites.isEmpty()) {
        ShowSite(nullptr);
        UpdateMode();
        FillSiteChart(SieveMode() ? ChartCumulative : ChartZingg);
    } else {
        showSelectedSite();
    }
    setEditing(false);
    SitesPage->ShowEditStatus(EditState);
    FillSummary();
    // A study read from a file is shown on the Data page; New leaves the page.
    if (FileState == fsSavedUnchanged)
        RightPC->setCurrentWidget(DataTab);
}
