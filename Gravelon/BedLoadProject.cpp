// The study's project file (.qbs): what Gravelon writes and reads, and the
// File commands on it, which the shared file commands carry out.
#include "BedLoad.h"

#include "BedloadGraphs.h"
#include "QbsProject.h"
#include "SiteListBox.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

void TGravelonFrm::connectFileCommands()
{
    ProjectFileType type{QStringLiteral(".qbs"), QStringLiteral("Gravelon files (*.qbs)")};
    type.bedloadRules = true;
    FileCommands = std::make_unique<ProjectFileCommands>(*this, *this, type);
    FileCommands->connectCommands(New1, Open1, Save1, SaveAs1);
    connect(NewBtn, &QToolButton::clicked, New1, &QAction::trigger);
    connect(OpenBtn, &QToolButton::clicked, Open1, &QAction::trigger);
    connect(SaveBtn, &QToolButton::clicked, Save1, &QAction::trigger);
}

QByteArray TGravelonFrm::projectBytes() const
{
    QbsProject project;
    project.sites.reserve(static_cast<size_t>(Sites.count()));
    for (int i = 0; i < Sites.count(); ++i)
        project.sites.push_back(Sites.site(i));
    return writeQbsProject(project, Styles.TakeRecords(BedloadProgram::Gravelon));
}

// The file is read and checked whole before the styles or the sites change;
// an older file brings no styles and the current ones stay.
std::function<int()> TGravelonFrm::readProject(const QByteArray &bytes, const QString &fileName)
{
    auto project = std::make_shared<QbsProject>(readQbsProject(bytes, fileName));
    return [self = this, project] {
        if (!project->styles.empty())
            self->Styles.ApplyGraphStyles(project->styles, BedloadProgram::Gravelon);
        self->ClearSites();
        for (TQbSimSite &site : project->sites)
            self->Sites.append(QStringLiteral("Site %1").arg(self->Sites.count() + 1),
                               std::make_unique<TQbSimSite>(std::move(site)));
        return self->Sites.count();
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

void TGravelonFrm::endOpenEdit()
{
    if (EditState != 0)
        NewSiteBtnClick(CancelBtn);
}

// After New, and after an open with or without sites: nothing of the former
// study stays in the grids, the graphs or the summary.
void TGravelonFrm::showWholeStudy()
{
    EditState = 0;
    selectSite(Sites.isEmpty() ? -1 : 0);
    if (Sites.isEmpty()) {
        ShowSite(nullptr);
        UpdateMode();
        FillSiteChart(SieveMode() ? ChartCumulative : ChartZingg);
    } else {
        SiteLBClick();
    }
    SetEditMode(false);
    SetStatus(EditState);
    FillSummary();
    // A study read from a file is shown on the Data page; New leaves the page.
    if (FileState == fsSavedUnchanged)
        RightPC->setCurrentWidget(DataTab);
}
