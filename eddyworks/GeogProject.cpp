// The study's project file (.ew): what Eddyworks writes and reads, and the
// File commands on it, which the shared file commands carry out.
#include "eddyworks/GeogMain.h"

#include "rivermodel/EwProject.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include <QAction>
#include <QTabWidget>

void TGMainFrm::ConnectFileCommands()
{
    // The shared file commands carry out New, Open, Save and Save As; they are given the .ew
    // extension with its filter text, and this window twice.
    FileCommands = std::make_unique<ProjectFileCommands>(
        *this, *this, ProjectFileType{QStringLiteral(".ew"), QStringLiteral("Eddyworks fiiles (*.ew)")});
    FileCommands->ConnectCommands(New1, Open1, Save1, SaveAs1);
}

// The header collects the river's season, intervals and seed and the study's options, under
// EwMagic; writeEwProject adds the sites to it.
QByteArray TGMainFrm::projectBytes() const
{
    FlowProjectHeader header;
    header.Magic = EwMagic;
    header.Season = River->Season;
    header.Options = Study.Options;
    header.Intervals = River->Intervals;
    header.GraphOptions = Study.GraphOptions;
    header.Seed = River->Seed;
    return writeEwProject(header, Study.Sites);
}

std::function<int()> TGMainFrm::readProject(const QByteArray &bytes, const QString &fileName)
{
    // The bytes are parsed here, but the window changes only when the returned closure runs; the
    // shared pointer keeps the parsed project alive inside the copyable std::function.
    auto project = std::make_shared<EwProject>(readEwProject(bytes, fileName));
    return [self = this, project] {
        self->River->SetSeason(project->Header.Season);
        self->Study.Options = project->Header.Options;
        self->River->SetIntervals(project->Header.Intervals);
        self->Study.GraphOptions = project->Header.GraphOptions;
        self->River->SetSeed(project->Header.Seed);
        // Old sites are cleared first, and each loaded site is named by its place: with two sites
        // already appended the next gets "Site 3". Sites are moved out of the parsed project, so
        // the closure's second run would append moved-from sites.
        self->ClearSites();
        for (TRiverSite &site : project->Sites)
            self->Study.Sites.append(QStringLiteral("Site %1").arg(self->Study.Sites.count() + 1),
                                     std::make_unique<TRiverSite>(std::move(site)));
        self->Study.announceSitesReplaced();
        self->SitesPage->RefreshSiteList();
        // The closure returns the number of sites now in the study.
        return self->Study.Sites.count();
    };
}

void TGMainFrm::clearStudy()
{
    ClearSites();
}

// The float stops before the river changes under it or another site is shown.
void TGMainFrm::stopRunning()
{
    FloatStopped = true;
}

void TGMainFrm::endOpenEdit()
{
    SitesPage->EndOpenEdit();
}

void TGMainFrm::showWholeStudy()
{
    // The first site is selected and the grid tab shown only when there are sites; data, graph and
    // edit status are refreshed either way.
    if (!Study.Sites.isEmpty()) {
        SitesPage->SelectSite(0);
        RightPC->setCurrentWidget(GridTab);
    }
    ShowSiteData();
    DrawGraph();
    ShowEditStatus(EditState);
}

void TGMainFrm::OpenProject(const QString &fileName)
{
    FileCommands->OpenProject(fileName);
}

void TGMainFrm::openNamedProject(const QString &fileName)
{
    // Unlike OpenProject, this goes to OpenWithoutAsking.
    FileCommands->OpenWithoutAsking(fileName);
}

void TGMainFrm::New1Click()
{
    FileCommands->New();
}

void TGMainFrm::Open1Click()
{
    FileCommands->Open();
}

bool TGMainFrm::Save1Click()
{
    return FileCommands->Save();
}

bool TGMainFrm::SaveAs1Click()
{
    return FileCommands->SaveAs();
}

bool TGMainFrm::saveFile()
{
    // Saving by name takes the same path as the Save command.
    return Save1Click();
}
