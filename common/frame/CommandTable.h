#pragma once
// A program's menu commands as one table, a row per command: its caption,
// shortcut, menu picture, handler, whether it is checkable, the menu that
// shows it and, for a command that a toolbar shows too, the toolbar button's
// picture and hint. MainFrame::BuildMenus makes the menu bar from it;
// MainFrame::ToolbarButtonFor and ToolbarActionFor make a command's toolbar button.
//
// Places. A row's place names its menu by the titles from the menu bar down,
// joined by '>' ("File", "File>&Print"); a menu row with an empty place goes
// into the menu bar. A menu must come before the rows placed in it; rows show
// in their menu in table order, and the bar's menus in the order of their
// menu rows.
//
// Enabling. A row with a handler is connected to it. A pending row (work not
// yet built in, or a command its owner enables when it applies) starts
// disabled; whoever connects it enables it.
#include <QKeySequence>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QAction;
class QMenu;

struct CommandRow {
    enum Kind {
        Command, // a menu item
        Menu,    // a menu or submenu
        Separator,
        FrameEntry // an action or menu the frame owns (Exit, Re-open, Appearance ...)
    };

    Kind kind = Command;
    QString place;
    QString caption; // a FrameEntry's caption, when given, retitles it
    QKeySequence shortcut;
    int menuImage = -1;    // index in the 16-pixel image list; -1 for none
    int toolbarImage = -1; // index in the 24-pixel image list; -1: on no toolbar
    QString toolbarHint;   // "short|long" as applyHint takes it
    std::function<void(QAction *item)> handler;
    bool checkable = false;
    bool enabled = true;
    QVariant tag;                      // the item's data
    QAction **item = nullptr;          // where the window keeps the item
    QMenu **menu = nullptr;            // where the window keeps the menu
    std::function<void()> aboutToShow; // a menu's: runs as it opens
    QAction *frameAction = nullptr;    // a FrameEntry's action (a menu's menuAction())

    static CommandRow command(const QString &place, const QString &caption);
    // Disabled until connected (see Enabling above).
    static CommandRow pending(const QString &place, const QString &caption);
    static CommandRow submenu(const QString &place, const QString &title);
    static CommandRow separator(const QString &place);
    static CommandRow frameEntry(const QString &place, QAction *action);
    static CommandRow frameEntry(const QString &place, QMenu *menu, const QString &title = {});

    CommandRow &keys(const QKeySequence &sequence);
    CommandRow &picture(int index);
    CommandRow &onToolbar(int image, const QString &hint);
    CommandRow &calls(std::function<void()> run);
    // The handler is told which item ran it (items sharing one handler).
    CommandRow &callsWithItem(std::function<void(QAction *)> run);
    // A checkable item carrying tag as its data.
    CommandRow &tagged(int value);
    CommandRow &into(QAction **slot);
    CommandRow &into(QMenu **slot);
    CommandRow &onShow(std::function<void()> run);
};

using CommandTable = std::vector<CommandRow>;

// Appends rows to a table.
void append(CommandTable &table, const CommandTable &rows);

// The place of a submenu inside a menu: "File" and "&Print" give "File>&Print".
QString placeIn(const QString &menu, const QString &submenu);
