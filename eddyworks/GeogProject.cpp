// The study's project file (.ew) and the File menu's New, Open, Save and Save
// As, the re-open entries and the file named on the command line.
//
// A file is read and checked whole before anything of the window changes, so
// a damaged or foreign file leaves the open study, its name and its state as
// they were. Saving writes beside the old file and renames over it, so a
// failed save leaves the old file.
#include "GeogMain.h"

#include "EwProject.h"
#include "GuardedCommands.h"
#include "Prompter.h"
#include "SitesPage.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabWidget>

namespace {

const QString ProjectFilter = QStringLiteral("Eddyworks fiiles (*.ew)");

QString FolderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

QByteArray ReadWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileFormat(fileName + QLatin1Char('\r') + file.errorString());
    return file.readAll();
}

} // namespace

QString TGMainFrm::WithProjectExtension(const QString &name)
{
    const QString file = QFileInfo(name).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QStringLiteral(".ew");
    if (file.mid(dot).toUpper() == QLatin1String(".EW"))
        return name;
    return name.left(name.size() - file.size() + dot) + QStringLiteral(".ew");
}

void TGMainFrm::connectFileCommands()
{
    FileDialogs.openFileName = [this](const QString &folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder, ProjectFilter);
    };
    FileDialogs.saveFileName = [this](const QString &folder) {
        return QFileDialog::getSaveFileName(this, QString(), folder, ProjectFilter);
    };
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(New1, &QAction::triggered, this, &TGMainFrm::New1Click);
    connect(Open1, &QAction::triggered, this, &TGMainFrm::Open1Click);
    connect(Save1, &QAction::triggered, this, &TGMainFrm::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TGMainFrm::SaveAs1Click);
    for (QAction *command : {New1, Open1, Save1, SaveAs1})
        command->setEnabled(true);
}

void TGMainFrm::SaveProjectFile(const QString &fileName)
{
    EwProject project;
    project.Header.Season = River->Season;
    project.Header.Options = River->Options;
    project.Header.Intervals = River->Intervals;
    project.Header.GraphOptions = GraphOptions;
    project.Header.Seed = River->Seed;
    project.Sites.reserve(static_cast<std::size_t>(Sites.count()));
    for (int i = 0; i < Sites.count(); ++i)
        project.Sites.push_back(Sites.site(i));
    const QByteArray bytes = writeEwProject(project);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFileFormat(fileName + QLatin1Char('\r') + file.errorString());
    FileState = fsSavedUnchanged;
}

int TGMainFrm::LoadProjectFile(const QString &fileName)
{
    const EwProject project = readEwProject(ReadWholeFile(fileName), fileName);

    // The river changes under a running float, so it stops first.
    FloatStopped = true;
    River->SetSeason(project.Header.Season);
    River->Options = project.Header.Options;
    River->SetIntervals(project.Header.Intervals);
    GraphOptions = project.Header.GraphOptions;
    River->SetSeed(project.Header.Seed);
    ClearSites();
    for (const TRiverSite &site : project.Sites)
        Sites.append(QStringLiteral("Site %1").arg(Sites.count() + 1), std::make_unique<TRiverSite>(site));
    SitesPage->RefreshSiteList();
    FileState = fsSavedUnchanged;
    return Sites.count();
}

// Leaves an open site edit without storing it: an edited site gets back what
// it held, a new site that was never posted goes.
void TGMainFrm::endOpenEdit()
{
    if (EditState == 0)
        return;
    SitesPage->CancelEdit1Execute();
    EditState = 0;
    SitesPage->SetGridEditMode(false);
    ShowEditStatus(0);
}

// Grids, graph and statistics from the study as it now is, so nothing of a
// former study stays on screen.
void TGMainFrm::showWholeStudy()
{
    if (!Sites.isEmpty()) {
        SitesPage->SelectSite(0);
        RightPC->setCurrentWidget(GridTab);
    }
    ShowSiteData();
    DrawGraph();
    ShowEditStatus(EditState);
}

void TGMainFrm::openAndShow(const QString &fileName, bool addToRecent)
{
    Guarded([&] {
        const QString path = QFileInfo(fileName).absoluteFilePath();
        const int count = LoadProjectFile(path);
        FileName = path;
        DataFolder = FolderOf(path);
        SetCaptionFileName(path);
        showWholeStudy();
        if (addToRecent && count > 0)
            addRecentFile(path);
    });
}

void TGMainFrm::OpenProject(const QString &fileName)
{
    if (!CheckSaveChanges())
        return;
    endOpenEdit();
    openAndShow(fileName, true);
}

// The re-open entries (which ask and list the name themselves) and the
// command-line file (where nothing can have changed yet).
void TGMainFrm::openProject(const QString &fileName)
{
    endOpenEdit();
    openAndShow(fileName, false);
}

void TGMainFrm::New1Click()
{
    if (!CheckSaveChanges())
        return;
    endOpenEdit();
    FileName.clear();
    SetCaptionFileName(QStringLiteral("untitled"));
    FileState = fsNewUnchanged;
    ClearSites();
    showWholeStudy();
}

void TGMainFrm::Open1Click()
{
    const QString fileName = FileDialogs.openFileName(DataFolder);
    if (!fileName.isEmpty())
        OpenProject(fileName);
}

bool TGMainFrm::Save1Click()
{
    if (FileState != fsSavedUnchanged && FileState != fsSavedChanged)
        return SaveAs1Click();
    try {
        SaveProjectFile(FileName);
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

bool TGMainFrm::SaveAs1Click()
{
    try {
        const QString chosen = FileDialogs.saveFileName(DataFolder);
        if (chosen.isEmpty())
            return false;
        // The dialog asked about the name as typed; a changed extension names
        // another file, which must not be replaced unasked.
        const QString fileName = QFileInfo(WithProjectExtension(chosen)).absoluteFilePath();
        if (fileName != QFileInfo(chosen).absoluteFilePath() && QFileInfo::exists(fileName)
            && !CurrentPrompter().confirm(fileName + QStringLiteral(" already exists.") + QLatin1Char('\r')
                                          + QStringLiteral("Do you want to replace it?")))
            return false;
        SaveProjectFile(fileName);
        FileName = fileName;
        DataFolder = FolderOf(fileName);
        SetCaptionFileName(fileName);
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

bool TGMainFrm::saveFile()
{
    return Save1Click();
}
