/*
 * Checks how MainFrame turns a table of CommandRow values into its menu bar, menus and actions.
 * Rows are applied in table order, and each names the menu it goes into by caption; an empty place
 * means the menu bar. Builder calls such as into, tagged, callsWithItem, keys, picture and pending
 * set the caption pointers and the state of the action each row makes. BuildMenus throws
 * std::invalid_argument when a row names a menu that no earlier row made. The last test builds the
 * shared File and Help rows from FileMenuRows and HelpMenuRows, then checks the frame's named
 * actions and the toolbar helpers built from them.
 */
#include "common/frame/CommandTable.h"
#include "common/frame/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

// Flattens a menu's actions into captions, so a whole menu can be compared in one QCOMPARE; a
// separator shows as "-" in the expected lists.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

} // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    // The rows land in the menus their places name, in table order, with
    // their state, and the window's slots point at what was made.
    void buildsTheMenusTheRowsName()
    {
        MainFrame frame(ProgramProfile::eddyworks());
        QMenu *view = nullptr;
        QMenu *colours = nullptr;
        QAction *plan = nullptr;
        QAction *copy = nullptr;
        QAction *later = nullptr;
        QList<QAction *> picked;
        int shown = 0;
        // Records each action that callsWithItem hands over, so the test can check that the
        // callback gets the triggered item itself.
        const auto pick = [&picked](QAction *item) { picked << item; };
        const QString tools = QStringLiteral("Tools");
        // Rows with an empty place go on the menu bar in row order, which gives View, Tools and
        // then the frame's appearance menu under the caption given as the third argument.
        frame.BuildMenus(
            {CommandRow::submenu({}, QStringLiteral("View")).into(&view).onShow([&shown] { ++shown; }),
             CommandRow::submenu({}, tools),
             CommandRow::command(QStringLiteral("View"), QStringLiteral("Plan"))
                 .tagged(0)
                 .callsWithItem(pick)
                 .into(&plan),
             CommandRow::command(QStringLiteral("View"), QStringLiteral("Section")).tagged(1).callsWithItem(pick),
             CommandRow::separator(QStringLiteral("View")),
             CommandRow::submenu(QStringLiteral("View"), QStringLiteral("Colour")).into(&colours),
             CommandRow::command(tools, QStringLiteral("Copy")).keys(QKeySequence::Copy).picture(4).into(&copy),
             CommandRow::pending(tools, QStringLiteral("Later")).into(&later),
             CommandRow::frameEntry(tools, frame.SaveOnPostAction()),
             CommandRow::frameEntry({}, frame.AppearanceMenu(), QStringLiteral("&Appearance"))});

        QCOMPARE(texts(frame.menuBar()->actions()), QStringList({"View", "Tools", "&Appearance"}));
        QCOMPARE(texts(view->actions()), QStringList({"Plan", "Section", "-", "Colour"}));
        QCOMPARE(view->actions().last()->menu(), colours);
        // Item tooltips are on in the top-level View menu but not in its Colour submenu, so the
        // setting is per menu and not passed down.
        QVERIFY(view->toolTipsVisible());
        QVERIFY(!colours->toolTipsVisible());
        // The frameEntry row puts the frame's own SaveOnPostAction into Tools under its existing
        // caption, after the pending item.
        QCOMPARE(texts(frame.menuBar()->actions().at(1)->menu()->actions()),
                 QStringList({"Copy", "Later", "Save file on update"}));

        // tagged makes the item checkable and keeps the tag in data(): 0 for Plan and 1 for
        // Section.
        QVERIFY(plan->isCheckable());
        QCOMPARE(plan->data().toInt(), 0);
        // Section is triggered before Plan, so picked must list them in that order.
        view->actions().at(1)->trigger();
        plan->trigger();
        QCOMPARE(picked, QList<QAction *>({view->actions().at(1), plan}));
        // Emitting aboutToShow by hand stands in for opening the menu; the onShow callback must
        // run once for it.
        emit view->aboutToShow();
        QCOMPARE(shown, 1);

        QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(!copy->icon().isNull());
        QVERIFY(copy->isEnabled());
        // A pending row is added to its menu but left disabled, while an ordinary command stays
        // enabled.
        QVERIFY(!later->isEnabled());
    }

    // A row whose menu is not made before it is a mistake in the table, found
    // when the window is built rather than left out of the menus.
    void refusesARowBeforeItsMenu()
    {
        MainFrame frame(ProgramProfile::eddyworks());
        // Edit is named before the row that makes it, so the table is refused even though Edit is
        // made later in the same table.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 frame.BuildMenus({CommandRow::command(QStringLiteral("Edit"), QStringLiteral("Copy")),
                                                   CommandRow::submenu({}, QStringLiteral("Edit"))}));
        // File exists here, but no row made its Print submenu, so a nested place needs that
        // submenu made too.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            frame.BuildMenus({CommandRow::submenu({}, QStringLiteral("File")),
                              CommandRow::command(QStringLiteral("File>Print"), QStringLiteral("Notes"))}));
    }

    // The shared File and Help menus: the printouts go into the Print
    // submenu after the information text, and the frame's commands work.
    void fileAndHelpMenus()
    {
        MainFrame frame(ProgramProfile::gravelon());
        int printShown = 0;
        // The fields are, in order: Print's caption, the information text's caption, extra
        // printout rows, a field left empty here, and a callback run when the Print submenu opens.
        CommandTable table = frame.FileMenuRows({QStringLiteral("&Print..."),
                                                 QStringLiteral("Information text"),
                                                 {CommandRow::pending({}, QStringLiteral("Summary data"))},
                                                 {},
                                                 [&printShown] { ++printShown; }});
        // The Help rows go after the File rows, so Help becomes the bar's second menu.
        append(table, frame.HelpMenuRows(QStringLiteral("Help")));
        frame.BuildMenus(table);

        QCOMPARE(texts(frame.File1->actions()),
                 QStringList({"&New", "&Open...", "Re-open", "&Save", "Save &As...", "&Print...", "P&rint Setup...",
                              "-", "E&xit"}));
        // The Summary data row given to FileMenuRows follows the built-in information text item.
        QCOMPARE(texts(frame.Print1->actions()), QStringList({"Information text", "Summary data"}));
        QCOMPARE(frame.Print1->actions().first(), frame.PrintInfoText);
        emit frame.Print1->aboutToShow();
        QCOMPARE(printShown, 1);
        for (QAction *pending : {frame.New1, frame.Open1, frame.Save1, frame.SaveAs1, frame.PrintInfoText})
            QVERIFY(!pending->isEnabled());
        QVERIFY(frame.PrintSetup1->isEnabled());
        QCOMPARE(frame.File1->actions().last(), frame.ExitAction());
        QCOMPARE(texts(frame.menuBar()->actions().at(1)->menu()->actions()),
                 QStringList({"&Contents", "&Search for Help On...", "&About..."}));
        QCOMPARE(frame.menuBar()->actions().at(1)->menu()->actions().last(), frame.About1);

        // The toolbars' file buttons: the caption without mnemonic or dots,
        // the short hint as tooltip, the long one for the status line.
        const QToolButton *open = frame.ToolbarButtonFor(frame.Open1, &frame);
        // The caption "&Print..." style is stripped of its ampersand and dots, so "&Open..."
        // becomes "Open".
        QCOMPARE(open->text(), QStringLiteral("Open"));
        QCOMPARE(open->toolTip(), QStringLiteral("Open"));
        QCOMPARE(open->statusTip(), QStringLiteral("Open an existing file"));
        QVERIFY(!open->icon().isNull());
        // For a submenu, the toolbar action is built from its menuAction and takes the submenu's
        // own hints.
        const QAction *print = frame.ToolbarActionFor(frame.Print1->menuAction(), &frame);
        QCOMPARE(print->text(), QStringLiteral("Print"));
        QCOMPARE(print->statusTip(), QStringLiteral("Print options"));
        // ToolbarButtonFor refuses Save As, throwing std::invalid_argument instead of returning a
        // button.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, frame.ToolbarButtonFor(frame.SaveAs1, &frame));
    }
};

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
