// A page toolbar too narrow for its commands: "»" opens a menu holding every
// hidden command, whether added as an action or as a button, and the entries
// do what the buttons do; the toolbar itself never grows over the page.
#include "common/controls/PageToolBar.h"
#include "common/controls/PageTabs.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

class PageToolBarTest : public QObject {
    Q_OBJECT

private slots:
    void overflowMenuHoldsTheHiddenCommands();
    void tabsLoseTheirPicturesBeforeTheyAreCut();
};

namespace {

// Collects the captions of the menu's actions in menu order, so comparing the result with a list
// checks order as well as content.
QStringList captions(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << action->text();
    return texts;
}

} // namespace

// Four text-only commands: Home and Help as actions, Print as a plain button, and Font as a button
// with its own menu. Help is disabled to see whether the menu copies that state.
void PageToolBarTest::overflowMenuHoldsTheHiddenCommands()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *toolbar = new PageToolBar(&page);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(toolbar);
    layout->addStretch(1);
    int fontChosen = 0;
    int printed = 0;
    QAction *home = toolbar->addAction(QStringLiteral("Home"));
    auto *print = new QToolButton(toolbar);
    print->setText(QStringLiteral("Print the whole page"));
    connect(print, &QToolButton::clicked, [&printed] { ++printed; });
    toolbar->addWidget(print);
    auto *font = new QToolButton(toolbar);
    font->setText(QStringLiteral("Font"));
    auto *sizes = new QMenu(font);
    connect(sizes->addAction(QStringLiteral("12 point")), &QAction::triggered, [&fontChosen] { ++fontChosen; });
    font->setMenu(sizes);
    toolbar->addWidget(font);
    QAction *help = toolbar->addAction(QStringLiteral("Help with a long caption"));
    help->setEnabled(false);

    // At 110 pixels wide the captions cannot all fit, so later commands are hidden while Home,
    // added first, stays on the bar.
    page.resize(110, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QList<QAction *> hidden = toolbar->overflowActions();
    QVERIFY(!hidden.isEmpty());
    QVERIFY(!hidden.contains(home));
    QVERIFY(hidden.contains(help));

    // QToolBar names its extension button qt_toolbar_ext_button; finding it by that name lets the
    // test click it as a user would.
    auto *extension = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(extension && extension->isVisible());
    const QRect before = toolbar->geometry();
    QStringList seen;
    bool helpEnabled = true;
    // The click below opens a popup that runs until it is closed, so the inspection is queued
    // first; it must close the menu for the click to return.
    QTimer::singleShot(100, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        seen = captions(*menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == help->text())
                helpEnabled = action->isEnabled();
            if (action->text() == print->text())
                action->trigger();
        }
        menu->close();
    });
    QTest::mouseClick(extension, Qt::LeftButton);
    QCOMPARE(toolbar->geometry(), before);
    // Entries appear in toolbar order (Print, Font, Help) with the buttons' own texts as captions.
    QCOMPARE(seen, (QStringList{print->text(), font->text(), help->text()}));
    QVERIFY(!helpEnabled);
    // Triggering the Print entry emitted the button's clicked signal exactly once.
    QCOMPARE(printed, 1);

    // The button's menu is reached through the entry of the same name.
    QTimer::singleShot(100, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == font->text()) {
                // The submenu is never opened here, so aboutToShow is emitted by hand to let
                // anything connected to it run as on opening, before the first entry, 12 point, is
                // triggered.
                emit action->menu()->aboutToShow();
                action->menu()->actions().value(0)->trigger();
            }
        }
        menu->close();
    });
    QTest::mouseClick(extension, Qt::LeftButton);
    QCOMPARE(fontChosen, 1);
    QVERIFY(!QApplication::activePopupWidget());
}

// Four tabs with 24-pixel icons under KeepPageTabsWhole: at full width the icons stay, a window
// narrower than the tab bar wants must still hold every tab whole, and widening restores the
// icons.
void PageToolBarTest::tabsLoseTheirPicturesBeforeTheyAreCut()
{
    QTabWidget tabs;
    tabs.setIconSize(QSize(24, 24));
    QPixmap picture(24, 24);
    picture.fill(Qt::blue);
    for (const char *caption : {"Information", "Results", "Graph", "Statistics"})
        tabs.addTab(new QWidget, QIcon(picture), QString::fromLatin1(caption));
    KeepPageTabsWhole(&tabs);
    tabs.resize(1000, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(tabs.iconSize(), QSize(24, 24));
    QVERIFY(!tabs.tabIcon(3).isNull());

    // Ten pixels narrower than the tab bar's preferred width, so the bar as it stands cannot fit.
    tabs.resize(tabs.tabBar()->sizeHint().width() - 10, 300);
    // QTRY_VERIFY retries while the event loop runs, since the bar settles only after the resize
    // is processed.
    QTRY_VERIFY(tabs.tabBar()->sizeHint().width() <= tabs.width());
    for (int i = 0; i < tabs.count(); ++i)
        QVERIFY(tabs.tabBar()->rect().contains(tabs.tabBar()->tabRect(i)));

    tabs.resize(1000, 300);
    QTRY_COMPARE(tabs.iconSize(), QSize(24, 24));
    QVERIFY(!tabs.tabIcon(3).isNull());
}

QTEST_MAIN(PageToolBarTest)
#include "PageToolBarTest.moc"
