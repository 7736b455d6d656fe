#pragma once
// One program's main window started as the program starts it, on the X
// server and window manager the calling script provides, walked page by
// page and tab by tab at the screen's size: every command of a toolbar
// visible or in an overflow menu that works, the edit-state label in view,
// page tabs whole, data grids large enough to type into, and secondary
// windows on the screen, centred on the main window.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MainFrame;
struct ProgramProfile;

// A further state of the window whose pages look different (Gravelon's
// sieve mode): entered once the first edit was checked (enter may end that
// edit), its pages walked, then a new edit begun and checked in it.
struct SmallScreenMode {
    QString name;
    std::function<void(MainFrame &)> enter;
};

struct SmallScreenProgram {
    QString name; // "Eddyworks": the folder under the programs folder, and the shots' prefix
    const ProgramProfile &profile;
    std::function<MainFrame *()> createWindow;
    QString newSiteCommand; // the command that starts an edit of a new site
    QList<SmallScreenMode> otherModes = {};
    QStringList dialogCommands = {}; // menu commands whose dialogs are checked like the other windows
};

int RunSmallScreenCheck(int argc, char **argv, const SmallScreenProgram &program);
