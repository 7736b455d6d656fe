/*
 * Carries out New, Open, Save and Save As for a project file. The frame's menu actions are bound
 * to handlers that work on a ProjectStudy, and each result is recorded in the frame's document
 * state: FileName, FileState, DataFolder, caption and re-open list. The open and save dialogs are
 * kept as replaceable functions in FileDialogs, built here from the file type. Opening reads the
 * whole file and gets an apply step from the study, then stops the study and applies; saving
 * writes the study's bytes. The type's bedloadRules flag changes the order of Open's steps and
 * whether Save As moves the data folder.
 */
#include "common/frame/ProjectFileCommands.h"

#include "common/frame/MainFrame.h"
#include "platform/BinStream.h"
#include "platform/Prompter.h"
#include "platform/widgets/GuardedCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString FolderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

} // namespace

ProjectFileCommands::ProjectFileCommands(MainFrame &frame, ProjectStudy &study, ProjectFileType type)
    : frame_(frame), study_(study), type_(std::move(type))
{
    QWidget *parent = &frame;
    // A copy is captured by value, so the dialogs keep their titles and filter without referring
    // back to this object's member.
    const ProjectFileType dialogType = type_;
    FileDialogs.openFileName = [parent, dialogType](const QString &folder) {
        return QFileDialog::getOpenFileName(parent, dialogType.openTitle, folder, dialogType.filter);
    };
    FileDialogs.saveFileName = [parent, dialogType](const QString &folder) {
        return QFileDialog::getSaveFileName(parent, dialogType.saveTitle, folder, dialogType.filter);
    };
}

void ProjectFileCommands::ConnectCommands(QAction *newItem, QAction *openItem, QAction *saveItem, QAction *saveAsItem)
{
    QObject::connect(newItem, &QAction::triggered, &frame_, [this] { New(); });
    QObject::connect(openItem, &QAction::triggered, &frame_, [this] { Open(); });
    QObject::connect(saveItem, &QAction::triggered, &frame_, [this] { Save(); });
    QObject::connect(saveAsItem, &QAction::triggered, &frame_, [this] { SaveAs(); });
    // The File menu makes these items disabled, so enabling them is part of connecting them.
    for (QAction *command : {newItem, openItem, saveItem, saveAsItem})
        command->setEnabled(true);
}

void ProjectFileCommands::TriggerFromButtons(std::initializer_list<std::pair<QAbstractButton *, QAction *>> buttons)
{
    // Each button click triggers its action, so the button and the menu item share one handler.
    for (const auto &[button, item] : buttons)
        QObject::connect(button, &QAbstractButton::clicked, item, &QAction::trigger);
}

// Only the file part is searched for a dot, so "x.d/plan" gets the extension appended. The
// comparison ignores case. With extension ".xyz", "a/b.XYZ" is kept and "a/b" becomes "a/b.xyz".
QString ProjectFileCommands::WithProjectExtension(const QString &name) const
{
    const QString file = QFileInfo(name).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + type_.extension;
    if (file.mid(dot).toUpper() == type_.extension.toUpper())
        return name;
    // name.size() - file.size() + dot is the dot's index in the full name. For "dir/f.txt": 9 - 5
    // + 1 = 5, giving "dir/f" plus the extension.
    return name.left(name.size() - file.size() + dot) + type_.extension;
}

void ProjectFileCommands::SaveProjectFile(const QString &fileName)
{
    writeFile(fileName, study_.projectBytes());
    // This runs only after writeFile returns, so a throwing write leaves FileState as it was.
    frame_.FileState = fsSavedUnchanged;
}

int ProjectFileCommands::LoadProjectFile(const QString &fileName)
{
    // The file is read and parsed before stopRunning, so the study is stopped only once
    // readProject has returned.
    const std::function<int()> apply = study_.readProject(ReadWholeFile(fileName), fileName);
    study_.stopRunning();
    const int count = apply();
    frame_.FileState = fsSavedUnchanged;
    return count;
}

void ProjectFileCommands::OpenAndShow(const QString &fileName, bool addToRecent)
{
    // If loading throws, the steps after it do not run, and FileName, DataFolder and caption keep
    // their old values.
    Guarded([&] {
        const QString path = QFileInfo(fileName).absoluteFilePath();
        const int count = LoadProjectFile(path);
        frame_.FileName = path;
        frame_.DataFolder = FolderOf(path);
        frame_.SetCaptionFileName(path);
        study_.showWholeStudy();
        // A file that gave no items stays off the re-open list.
        if (addToRecent && count > 0)
            frame_.AddRecentFile(path);
    });
}

void ProjectFileCommands::OpenProject(const QString &fileName)
{
    if (!frame_.CheckSaveChanges())
        return;
    study_.endOpenEdit();
    OpenAndShow(fileName, true);
}

// Skips the save question and the re-open list.
void ProjectFileCommands::OpenWithoutAsking(const QString &fileName)
{
    study_.endOpenEdit();
    OpenAndShow(fileName, false);
}

void ProjectFileCommands::New()
{
    if (!frame_.CheckSaveChanges())
        return;
    study_.endOpenEdit();
    // An empty name together with fsNewUnchanged sends the next Save to Save As.
    frame_.FileName.clear();
    frame_.SetCaptionFileName(QStringLiteral("untitled"));
    frame_.FileState = fsNewUnchanged;
    study_.clearStudy();
    study_.showWholeStudy();
}

void ProjectFileCommands::Open()
{
    // Without bedloadRules the dialog comes first, and a cancelled dialog asks nothing. With
    // bedloadRules the save question, the end of the edit and beforeOpenDialog all come before the
    // dialog.
    if (!type_.bedloadRules) {
        const QString fileName = FileDialogs.openFileName(frame_.DataFolder);
        if (!fileName.isEmpty())
            OpenProject(fileName);
        return;
    }
    if (!frame_.CheckSaveChanges())
        return;
    study_.endOpenEdit();
    study_.beforeOpenDialog();
    const QString fileName = FileDialogs.openFileName(frame_.DataFolder);
    if (fileName.isEmpty())
        return;
    OpenAndShow(fileName, false);
    // Added whatever count the file gave, unlike OpenAndShow's own rule.
    frame_.AddRecentFile(QFileInfo(fileName).absoluteFilePath());
}

bool ProjectFileCommands::Save()
{
    // Only a document that was opened or saved has a name to write to; any other state goes
    // through Save As.
    if (frame_.FileState != fsSavedUnchanged && frame_.FileState != fsSavedChanged)
        return SaveAs();
    try {
        SaveProjectFile(frame_.FileName);
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

bool ProjectFileCommands::SaveAs()
{
    try {
        const QString chosen = FileDialogs.saveFileName(frame_.DataFolder);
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
        frame_.FileName = fileName;
        // With bedloadRules the data folder stays where it was.
        if (!type_.bedloadRules)
            frame_.DataFolder = FolderOf(fileName);
        frame_.SetCaptionFileName(fileName);
        if (type_.saveAsListsFile)
            frame_.AddRecentFile(fileName);
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}
