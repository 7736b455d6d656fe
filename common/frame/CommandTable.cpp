/*
 * Builds the rows of a command table: each static maker sets a row's kind, place and caption, and
 * the chained setters fill in the other fields and return the same row, so one expression
 * describes a whole command. Nothing here touches a widget; MainFrame::BuildMenus reads the
 * finished rows and makes the menus and items from them.
 */
#include "common/frame/CommandTable.h"

#include <QAction>
#include <QMenu>

namespace {

// Every maker starts here, so a row keeps the struct's defaults (enabled, no pictures, no handler,
// not checkable) except for kind, place and caption.
CommandRow row(CommandRow::Kind kind, const QString &place, const QString &caption)
{
    CommandRow made;
    made.kind = kind;
    made.place = place;
    made.caption = caption;
    return made;
}

} // namespace

CommandRow CommandRow::command(const QString &place, const QString &caption)
{
    return row(Command, place, caption);
}

CommandRow CommandRow::pending(const QString &place, const QString &caption)
{
    // A pending row differs from a command row only in starting disabled.
    CommandRow made = row(Command, place, caption);
    made.enabled = false;
    return made;
}

CommandRow CommandRow::submenu(const QString &place, const QString &title)
{
    return row(Menu, place, title);
}

CommandRow CommandRow::separator(const QString &place)
{
    return row(Separator, place, {});
}

CommandRow CommandRow::frameEntry(const QString &place, QAction *action)
{
    // A frame entry carries an existing action rather than a caption, so BuildMenus adds the
    // frame's own action instead of making a new item.
    CommandRow made = row(FrameEntry, place, {});
    made.frameAction = action;
    return made;
}

CommandRow CommandRow::frameEntry(const QString &place, QMenu *menu, const QString &title)
{
    CommandRow made = row(FrameEntry, place, title);
    // The menu's own action stands for the menu; a non-empty title makes BuildMenus retitle the
    // menu when it adds it.
    made.frameAction = menu->menuAction();
    return made;
}

CommandRow &CommandRow::keys(const QKeySequence &sequence)
{
    shortcut = sequence;
    return *this;
}

CommandRow &CommandRow::picture(int index)
{
    menuImage = index;
    return *this;
}

CommandRow &CommandRow::onToolbar(int image, const QString &hint)
{
    toolbarImage = image;
    toolbarHint = hint;
    return *this;
}

CommandRow &CommandRow::calls(std::function<void()> run)
{
    // The plain handler is wrapped to ignore the item, so every row's handler has the one
    // signature that BuildMenus calls with the triggering item.
    handler = [run = std::move(run)](QAction *) { run(); };
    return *this;
}

CommandRow &CommandRow::callsWithItem(std::function<void(QAction *)> run)
{
    handler = std::move(run);
    return *this;
}

CommandRow &CommandRow::tagged(int value)
{
    tag = value;
    // Tagging also makes the item checkable, so tagged rows are always check items whose data is
    // the tag.
    checkable = true;
    return *this;
}

CommandRow &CommandRow::into(QAction **slot)
{
    item = slot;
    return *this;
}

CommandRow &CommandRow::into(QMenu **slot)
{
    menu = slot;
    return *this;
}

CommandRow &CommandRow::onShow(std::function<void()> run)
{
    aboutToShow = std::move(run);
    return *this;
}

void append(CommandTable &table, const CommandTable &rows)
{
    table.insert(table.end(), rows.begin(), rows.end());
}

QString placeIn(const QString &menu, const QString &submenu)
{
    // An empty menu means a menu-bar menu, whose place is its title alone: "" and "File" give
    // "File". This matches the key BuildMenus stores for menu-bar menus.
    return menu.isEmpty() ? submenu : menu + QLatin1Char('>') + submenu;
}
