/*
 * Builds the main window of each of four programs and checks its commands. Every menu action,
 * submenus included, and every action added to the window itself is gathered with a path naming
 * where it sits. No key sequence may belong to two of them, and the frame's file, print and help
 * actions must all be among them. The window maker travels through a QTest data column, and the
 * window is deleted at the end of its row.
 */
#include "Gravelon/BedLoad.h"
#include "eddyworks/GeogMain.h"
#include "gaugeline/DataMain.h"
#include "siftwell/QbMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<MainFrame *()>;

// Every command of the menu bar, submenus included, with where it is.
void collect(const QList<QAction *> &actions, const QString &path, QList<QPair<QString, QAction *>> &into)
{
    // Submenus are walked into rather than listed, and separators are dropped. With an empty
    // starting path, Open under File is recorded as ">File>Open".
    for (QAction *action : actions) {
        const QString place = path + QLatin1Char('>') + action->text();
        if (QMenu *menu = action->menu())
            collect(menu->actions(), place, into);
        else if (!action->isSeparator())
            into << qMakePair(place, action);
    }
}

} // namespace

class ProgramMenusTest : public QObject {
    Q_OBJECT

private slots:
    void menusOfEachProgram_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("Eddyworks") << WindowMaker([] { return new TGMainFrm; });
        QTest::newRow("Gaugeline") << WindowMaker([] { return new TDataMainFrm; });
        QTest::newRow("Gravelon") << WindowMaker([] { return new TGravelonFrm; });
        QTest::newRow("Siftwell") << WindowMaker([] { return new TQbMainFrm; });
    }

    // A key that two commands claim runs neither (Qt calls it ambiguous), so
    // the menus and the window's own commands never share one; and the frame's
    // File and Help commands are all in place.
    void menusOfEachProgram()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<MainFrame> window(make());
        QList<QPair<QString, QAction *>> commands;
        collect(window->menuBar()->actions(), QString(), commands);
        // Actions added to the window itself can carry shortcuts too, so they join the same check.
        for (QAction *own : window->actions())
            commands << qMakePair(QStringLiteral("window>") + own->text(), own);

        QHash<QKeySequence, QString> owners;
        for (const auto &[place, action] : commands) {
            // Every shortcut of an action counts, not only the first.
            for (const QKeySequence &key : action->shortcuts()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + " is both " + owners.value(key) + " and " + place));
                owners.insert(key, place);
            }
        }

        for (QAction *item : {window->New1, window->Open1, window->Save1, window->SaveAs1, window->PrintInfoText,
                              window->PrintSetup1, window->Contents1, window->SearchHelp1, window->About1}) {
            QVERIFY(item);
            // Each item must be non-null and must be one of the collected actions, reachable from
            // the menus or the window.
            QVERIFY(std::any_of(commands.begin(), commands.end(), [item](const auto &c) { return c.second == item; }));
        }
    }
};

QTEST_MAIN(ProgramMenusTest)
#include "ProgramMenusTest.moc"
