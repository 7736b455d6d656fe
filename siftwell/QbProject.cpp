// The study's project file (.qba): what Siftwell writes and reads, and the
// File commands on it, which the shared file commands carry out.
#include "siftwell/QbMain.h"

#include "common/controls/SiteListBox.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

void TQbMainFrm::ConnectFileCommands()
{
    FileCommands = std::make_unique<ProjectFileCommands>(
        *this, *this,
        ProjectFileType{QStringLiteral(".qba"), QStringLiteral("Siftwell files (*.qba)"), true,
                        QStringLiteral("Open a river project file"), QStringLiteral("Save a river project file"),
                        true});
    FileCommands->ConnectCommands(New1, Open1, Save1, SaveAs1);
    ProjectFileCommands::TriggerFromButtons({{NewBtn, New1}, {OpenBtn, Open1}, {SaveBtn, Save1}});
}

// The file is read and checked whole before the default set, the styles or
// the sites change.
std::function<int()> TQbMainFrm::readProject(const QByteArray &bytes, const QString &fileName)
{
    std::function<int()> apply = Study.readProject(bytes, fileName);
    return [this, apply] {
        const int count = apply();
        SitesPage->RefreshSiteList();
        return count;
    };
}

// New keeps the default sieve set and the graph styles.
void TQbMainFrm::clearStudy()
{
    ClearSites();
    ClearGraphs();
}

// After New, and after an open with or without sites; a study read from a
// file is shown on the "Sieve sizes" page.
void TQbMainFrm::showWholeStudy()
{
    if (!Study.Sites.isEmpty())
        SitesPage->SelectSite(0);
    if (FileState == fsSavedUnchanged)
        MainPC->setCurrentWidget(SieveTab);
    EditState = 0;
    setEditing(false);
    showSelectedSite();
}
