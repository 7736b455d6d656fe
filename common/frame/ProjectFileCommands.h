#pragma once
// The File menu's New, Open..., Save and Save As..., the re-open entries and
// the file named on the command line, for a program whose study is one
// project file. The program gives its extension, the dialogs' filter and a
// ProjectStudy that turns the study into the file's bytes and back.
//
// A file is read whole and checked before anything of the study changes, so
// a damaged or foreign file leaves the open study, its name and its state as
// they were. Saving writes beside the old file and renames over it, so a
// failed save leaves the old file, shows why and keeps FileState.
#include "platform/WholeFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class MainFrame;
class QAbstractButton;
class QAction;
class QWidget;

// What the file commands need from a program's study.
class ProjectStudy {
public:
    virtual ~ProjectStudy() = default;
    // The project file's bytes for the study as it is.
    virtual QByteArray projectBytes() const = 0;
    // Reads and checks a whole file; raises with nothing changed. The answer
    // puts the read study in place of the open one and answers its number of
    // sites.
    virtual std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) = 0;
    // New: a study without sites; the options stay.
    virtual void clearStudy() = 0;
    // Stops whatever runs on the study (a float, a shaking sieve) before the
    // study is replaced.
    virtual void stopRunning() {}
    // Runs after the save question of Open, before its dialog shows (the
    // bedload programs' rules only).
    virtual void beforeOpenDialog() {}
    // Leaves an open site edit without storing it, as Cancel edit does.
    virtual void endOpenEdit() = 0;
    // Grids, pictures, graph and statistics from the study as it now is, so
    // nothing of a former study stays on screen.
    virtual void showWholeStudy() = 0;
};

// The study's file format as the dialogs and the Save As naming rule see it.
struct ProjectFileType {
    QString extension; // with its dot: ".ew"
    QString filter;    // the dialogs' filter: "Eddyworks fiiles (*.ew)"
    // The bedload programs ask the save question before the Open dialog, put
    // the dialog's name on the re-open list even when it could not be read,
    // and move DataFolder only when a file opens. The flow programs show the
    // dialog first, list a file once it opened with sites, and Save As moves
    // DataFolder too.
    bool bedloadRules = false;
    QString openTitle = {}; // the Open and Save As dialogs' captions; "" for the system's own
    QString saveTitle = {};
    bool saveAsListsFile = false; // Save As puts the file on the re-open list
};

class ProjectFileCommands {
public:
    ProjectFileCommands(MainFrame &frame, ProjectStudy &study, ProjectFileType type);

    // The Open and Save As dialogs, given the folder to start in; they answer
    // a file name or "" for Cancel. Tests put their own answers here.
    struct Dialogs {
        std::function<QString(const QString &folder)> openFileName;
        std::function<QString(const QString &folder)> saveFileName;
    };
    Dialogs FileDialogs;
    // Where the bytes go; tests put a failing writer here.
    std::function<void(const QString &fileName, const QByteArray &bytes)> writeFile = WriteWholeFile;

    // Connects and enables the four commands.
    void ConnectCommands(QAction *newItem, QAction *openItem, QAction *saveItem, QAction *saveAsItem);
    // Toolbar buttons that trigger the menu's items, so a disabled item
    // leaves its button idle too.
    static void TriggerFromButtons(std::initializer_list<std::pair<QAbstractButton *, QAction *>> buttons);

    // Writes the study; raises on failure, FileState then unchanged.
    void SaveProjectFile(const QString &fileName);
    // Reads and checks the whole file, then applies it; answers the number of
    // sites. Raises with nothing of the study changed.
    int LoadProjectFile(const QString &fileName);
    void OpenProject(const QString &fileName); // the Open command's question, load and show
    void New();
    void Open();
    bool Save();   // true only when the file was written
    bool SaveAs(); // false also when cancelled
    // The re-open entries (which ask and list the name themselves) and the
    // command-line file (where nothing can have changed yet).
    void OpenWithoutAsking(const QString &fileName);

    // A name whose extension is not the project's (in any case) gets the
    // project's in its place; only the file name is looked at, not folders.
    QString WithProjectExtension(const QString &name) const;

private:
    void OpenAndShow(const QString &fileName, bool addToRecent);

    MainFrame &frame_;
    ProjectStudy &study_;
    ProjectFileType type_;
};
