/*
 * Checks one program's main window at the current screen size and prints a FAIL line for each
 * layout fault it finds. run() walks every combination of visible tab widgets and menu-bar page
 * buttons, and checkLeaf checks each page it reaches for tabs, toolbars, grids, typing boxes,
 * information pages and charts. It then opens the About box and other secondary windows, starts an
 * edit with the program's new-site command, and repeats the walk and the edit for each of the
 * program's other modes. Two timers keep the walk going through modal loops: a watchdog in run()
 * closes stray popups and dialogs, and a poll in checkSecondary judges and closes each window it
 * opens. The openingSecondary_ flag pauses the watchdog while that poll is in charge.
 */
#include "tests/small_screen/SmallScreenCheck.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/MainFrame.h"
#include "common/frame/ProgramProfile.h"
#include "common/frame/uAbout.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"
#include "common/media/MediaLauncher.h"
#include "platform/ContentPaths.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GuardedCommands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <set>

namespace {

// Drops every mnemonic ampersand and trims the ends, so "&New site " becomes "New site". Page
// paths are built from these captions, and captions are compared with the program's command names
// in this form.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

class Checker {
public:
    Checker(const SmallScreenProgram &program, MainFrame &window) : program_(program), window_(window)
    {
        // The primary screen's size names the run in every message, for example "1024x600".
        const QSize size = QGuiApplication::primaryScreen()->size();
        sizeName_ = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }

    int run();

private:
    void fail(const QString &page, const QString &check, const QString &detail);
    void walk(std::set<QWidget *> &switching, const QString &path);
    void checkLeaf(const QString &path);
    void checkTabs(const QString &path);
    void checkToolbars(const QString &path);
    void checkOverflow(const QString &path, QToolBar *toolbar, const QList<QAction *> &hidden);
    void checkEditState(const QString &path);
    void checkGrids(const QString &path);
    void checkBoxes(const QString &path);
    void checkInformationPages(const QString &path);
    void checkCharts(const QString &path);
    void checkSecondaryWindows();
    void checkSecondary(const QString &name, const std::function<void()> &open);
    void checkPlacement(const QString &name, QWidget *window);
    void checkWholeGrids(const QString &name, QWidget *window);
    void checkEdit(const QString &path);
    void shoot(const QString &path);
    void enterEdit();
    void showPageOf(QWidget *widget);
    QList<QWidget *> pageSwitchers() const;
    // QTest::qWait keeps processing events while it waits, so layouts, repaints and the timers
    // below run during each pause.
    static void settle(int ms = 150) { QTest::qWait(ms); }
    // The available geometry leaves out the areas that panels and taskbars reserve, so a window
    // counts as off the screen when it reaches under them.
    QRect screenArea() const { return window_.screen()->availableGeometry(); }
    QAction *findAction(const QString &caption) const;
    QString toolbarName(QToolBar *toolbar) const;

    const SmallScreenProgram &program_;
    MainFrame &window_;
    QString sizeName_;
    int failures_ = 0;
    // Set while checkSecondary waits for a window to open, so that the watchdog in run() does not
    // close that window first.
    bool openingSecondary_ = false;
    // Counts the watchdog ticks, 500 ms apart, for which a popup has stayed open.
    int popupTicks_ = 0;
    // The modal dialog the watchdog saw on its last tick. dialogTicks_ counts how many ticks in a
    // row it has stayed.
    QDialog *pageDialog_ = nullptr;
    int dialogTicks_ = 0;
    // Failure lines already printed, so that the same fault found again on the same page is
    // neither printed nor counted twice.
    std::set<QString> reported_;
};

void Checker::fail(const QString &page, const QString &check, const QString &detail)
{
    // The page is part of the key, so one fault met on two pages gives two failures. The same
    // fault met twice on one page gives one.
    const QString key = QStringLiteral("%1 %2: %3").arg(program_.name, page, check);
    const QString line = QStringLiteral("%1 at %2 (%3)").arg(key, sizeName_, detail);
    if (!reported_.insert(line).second)
        return;
    ++failures_;
    std::printf("FAIL: %s\n", qPrintable(line));
    // Flushed at once because the process ends through std::_Exit, which does not flush stdio
    // buffers.
    std::fflush(stdout);
}

// Only switchers that are visible now are returned, so the result depends on the page currently
// shown. A tab widget inside a hidden page is not among them.
QList<QWidget *> Checker::pageSwitchers() const
{
    QList<QWidget *> found;
    for (QTabWidget *tabs : window_.findChildren<QTabWidget *>())
        if (tabs->isVisible())
            found << tabs;
    // Gaugeline's pages are buttons beside the menu bar.
    if (QWidget *corner = window_.menuBar()->cornerWidget())
        if (corner->isVisible())
            found << corner;
    return found;
}

// Every combination of the page switchers in view: a page's own tabs are
// opened on each page that shows them.
void Checker::walk(std::set<QWidget *> &switching, const QString &path)
{
    for (QWidget *switcher : pageSwitchers()) {
        // A switcher that an outer level is already cycling is skipped; otherwise the recursion
        // would select its pages again without end.
        if (switching.count(switcher))
            continue;
        switching.insert(switcher);
        if (auto *tabs = qobject_cast<QTabWidget *>(switcher)) {
            const int keep = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                walk(switching,
                     path.isEmpty() ? plain(tabs->tabText(i)) : path + QLatin1Char('/') + plain(tabs->tabText(i)));
            }
            // The tab that was current before the walk is restored, so the outer level sees the
            // page as it was.
            tabs->setCurrentIndex(keep);
        } else {
            for (QAbstractButton *button : switcher->findChildren<QAbstractButton *>()) {
                if (!button->isCheckable())
                    continue;
                button->click();
                settle();
                walk(switching,
                     path.isEmpty() ? plain(button->text()) : path + QLatin1Char('/') + plain(button->text()));
            }
        }
        settle();
        // Removing the switcher leaves the set empty once the walk returns, so run() can reuse it
        // for each mode.
        switching.erase(switcher);
        // Only the first free switcher is handled at this level. The ones after it are reached by
        // the recursive calls, each of which finds them free again.
        return;
    }
    checkLeaf(path);
}

void Checker::checkLeaf(const QString &path)
{
    std::printf("%s at %s: %s\n", qPrintable(program_.name), qPrintable(sizeName_), qPrintable(path));
    std::fflush(stdout);
    // A longer wait than between switches, so the page is laid out before it is measured and
    // photographed.
    settle(250);
    checkTabs(path);
    checkToolbars(path);
    checkGrids(path);
    checkBoxes(path);
    checkInformationPages(path);
    checkCharts(path);
    shoot(path);
}

void Checker::checkTabs(const QString &path)
{
    // A page wider than the room left makes the window wider than the screen.
    if (!screenArea().contains(window_.frameGeometry()))
        fail(path, QStringLiteral("tabs"),
             QStringLiteral("the main window leaves the screen: %1 px wide").arg(window_.frameGeometry().width()));
    for (QTabBar *bar : window_.findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        // A tab whose rectangle is clipped by the bar's visible region, for example by scroll
        // arrows or the parent's edge, counts as not wholly visible.
        const QRect shown = bar->visibleRegion().boundingRect();
        for (int i = 0; i < bar->count(); ++i)
            if (!shown.contains(bar->tabRect(i)))
                fail(path, QStringLiteral("tabs"),
                     QStringLiteral("tab \"%1\" not wholly visible").arg(plain(bar->tabText(i))));
    }
    if (QWidget *corner = window_.menuBar()->cornerWidget()) {
        for (QAbstractButton *button : corner->findChildren<QAbstractButton *>()) {
            // The button's rectangle is mapped into window coordinates so that it can be compared
            // with the window's own rect.
            const QRect inWindow(button->mapTo(&window_, QPoint()), button->size());
            if (button->isVisible() && !window_.rect().contains(inWindow))
                fail(path, QStringLiteral("tabs"),
                     QStringLiteral("page button \"%1\" outside the window").arg(plain(button->text())));
        }
    }
}

QString Checker::toolbarName(QToolBar *toolbar) const
{
    // Only the toolbar placed directly on the main window gets this name. Any other toolbar is
    // named by its captions, for example "toolbar [Add,Delete]".
    if (toolbar->parentWidget() == &window_)
        return QStringLiteral("%1 main toolbar").arg(program_.name);
    QStringList captions;
    for (QAction *action : toolbar->actions())
        if (!action->text().isEmpty())
            captions << plain(action->text());
    return QStringLiteral("toolbar [%1]").arg(captions.join(QLatin1Char(',')));
}

// An action added as a widget often has no text of its own, so the caption is taken from its
// button or label. An empty string is returned when none of these has one.
QString commandText(QToolBar *toolbar, QAction *action)
{
    if (!action->text().isEmpty())
        return plain(action->text());
    if (auto *button = qobject_cast<QAbstractButton *>(toolbar->widgetForAction(action)))
        return plain(button->text());
    if (auto *label = qobject_cast<QLabel *>(toolbar->widgetForAction(action)))
        return plain(label->text());
    return QString();
}

void Checker::checkToolbars(const QString &path)
{
    for (QToolBar *toolbar : window_.findChildren<QToolBar *>()) {
        if (!toolbar->isVisible())
            continue;
        QList<QAction *> hidden;
        // QToolBar hides the widget of an action that does not fit and offers that action in its
        // overflow menu. Visible, non-separator actions with a hidden widget are therefore the
        // ones that did not fit.
        for (QAction *action : toolbar->actions()) {
            QWidget *widget = toolbar->widgetForAction(action);
            if (action->isVisible() && !action->isSeparator() && widget && !widget->isVisible())
                hidden << action;
        }
        for (QAction *action : hidden) {
            QWidget *widget = toolbar->widgetForAction(action);
            const bool command = qobject_cast<QToolButton *>(widget);
            // Only tool buttons are offered in the overflow menu in a usable form, so any other
            // hidden widget is a failure in itself.
            if (!command)
                fail(path, QStringLiteral("toolbar"),
                     QStringLiteral("%1: \"%2\" (not a command) hidden")
                         .arg(toolbarName(toolbar), commandText(toolbar, action)));
        }
        if (!hidden.isEmpty())
            checkOverflow(path, toolbar, hidden);
    }
}

QStringList menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << plain(action->text());
    return entries;
}

void Checker::checkOverflow(const QString &path, QToolBar *toolbar, const QList<QAction *> &hidden)
{
    const QString name = toolbarName(toolbar);
    // This object name is the one Qt gives to the toolbar's own extension button.
    auto *extension = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (!extension || !extension->isVisible()) {
        fail(path, QStringLiteral("toolbar"), QStringLiteral("%1: commands hidden with no overflow button").arg(name));
        return;
    }
    // A menu button runs its menu's own loop: the menu is looked at and
    // closed from a timer while the click waits.
    const QRect before = toolbar->geometry();
    const auto open = [&](const std::function<void(QMenu *)> &whileOpen) {
        bool opened = false;
        // The click on a menu button may not return until its menu closes. The menu is therefore
        // read and closed from this timer, which runs inside that loop. The 500 ms settle outlasts
        // the 300 ms timer, so the timer fires before the captured locals go out of scope.
        QTimer::singleShot(300, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                opened = true;
                whileOpen(menu);
            }
        });
        QTest::mouseClick(extension, Qt::LeftButton);
        settle(500);
        return opened;
    };
    QStringList entries;
    const bool opened = open([&](QMenu *menu) {
        entries = menuEntries(menu);
        if (!screenArea().contains(menu->geometry()))
            fail(path, QStringLiteral("overflow"), QStringLiteral("%1: the overflow menu leaves the screen").arg(name));
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // A toolbar whose geometry changed has expanded in place instead of showing a menu. A second
    // click collapses it before the checks go on.
    if (toolbar->geometry() != before) {
        fail(path, QStringLiteral("overflow"),
             QStringLiteral("%1: the overflow grows the toolbar over the page").arg(name));
        QTest::mouseClick(extension, Qt::LeftButton);
        settle();
    }
    // Checked after the geometry test because an expanding toolbar opens no popup menu, and it
    // still has to be collapsed first.
    if (!opened) {
        fail(path, QStringLiteral("toolbar"), QStringLiteral("%1: the overflow button opens no menu").arg(name));
        return;
    }
    if (QApplication::activePopupWidget())
        fail(path, QStringLiteral("overflow"), QStringLiteral("%1: Esc leaves the overflow open").arg(name));
    // Only hidden tool buttons must appear as menu entries; hidden widgets of other kinds were
    // reported in checkToolbars.
    for (QAction *action : hidden) {
        if (!qobject_cast<QToolButton *>(toolbar->widgetForAction(action)))
            continue;
        const QString text = commandText(toolbar, action);
        if (!entries.contains(text))
            fail(path, QStringLiteral("toolbar"),
                 QStringLiteral("%1: \"%2\" hidden and not in the overflow menu").arg(name, text));
    }
    // The second opening clicks at (-20, -20) relative to the menu, a point outside it, to see
    // whether a click elsewhere closes the menu.
    open([](QMenu *menu) { QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-20, -20)); });
    if (QWidget *popup = QApplication::activePopupWidget()) {
        fail(path, QStringLiteral("overflow"),
             QStringLiteral("%1: a click elsewhere leaves the overflow open").arg(name));
        popup->close();
    }
}

void Checker::checkEditState(const QString &path)
{
    QLabel *status = nullptr;
    for (QLabel *label : window_.findChildren<QLabel *>())
        if (label->text().startsWith(QStringLiteral("Editing data")))
            status = label;
    if (!status) {
        fail(path, QStringLiteral("edit state"), QStringLiteral("no label says \"Editing data\""));
        return;
    }
    const QRect shown = status->visibleRegion().boundingRect();
    const int textWidth = status->fontMetrics().horizontalAdvance(status->text());
    const QRect inWindow(status->mapTo(&window_, QPoint()), status->size());
    // The label must show at least the smaller of its text width and its own width, at least one
    // line of height, and overlap the window. For example, a 180 px text in a 120 px label needs
    // 120 px shown. If it is shown whole, the next branch still reports it as cut to 120 px.
    if (!status->isVisible() || shown.width() < std::min(textWidth, status->width())
        || shown.height() < status->fontMetrics().height() || !window_.rect().intersects(inWindow))
        fail(path, QStringLiteral("edit state"), QStringLiteral("\"%1\" not in view").arg(status->text()));
    else if (status->width() < textWidth)
        fail(path, QStringLiteral("edit state"),
             QStringLiteral("\"%1\" cut to %2 px").arg(status->text()).arg(status->width()));
}

void Checker::checkGrids(const QString &path)
{
    for (DataGrid *grid : window_.findChildren<DataGrid *>()) {
        if (!grid->isVisible() || grid->rowCount() == 0)
            continue;
        // A column takes typing when it checks what is typed, or when the
        // grid is being edited and the column is not read-only.
        QList<int> typed;
        for (int col = grid->fixedCols(); col < grid->columnCount(); ++col)
            if (!grid->isColumnHidden(col) && (grid->columnValidator(col) || grid->isEditing())
                && !grid->isReadOnly(col, grid->gridRowCount() - 1))
                typed << col;
        if (typed.isEmpty())
            continue;
        // Scrolling back to the origin makes the viewport positions below count from the grid's
        // start.
        grid->verticalScrollBar()->setValue(0);
        grid->horizontalScrollBar()->setValue(0);
        settle(50);
        const QRect shown = grid->viewport()->visibleRegion().boundingRect();
        int rows = 0;
        int dataRows = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Rows that are fixed in the first typed column, or hidden, are not data rows and are
            // not counted.
            if (grid->isFixed(typed.first(), row + grid->firstDataRow()) || grid->isRowHidden(row))
                continue;
            ++dataRows;
            const int top = grid->rowViewportPosition(row);
            // QRect's bottom() is inclusive, hence the + 1. The same holds for right() in the
            // column test.
            if (top >= shown.top() && top + grid->rowHeight(row) <= shown.bottom() + 1)
                ++rows;
        }
        // The grid must show min(5, data rows) whole rows. A grid with 3 data rows needs all 3;
        // one with 40 needs 5.
        if (rows < std::min(5, dataRows))
            fail(path, QStringLiteral("grid"), QStringLiteral("a grid shows %1 of %2 rows").arg(rows).arg(dataRows));
        for (int col : typed) {
            const int left = grid->columnViewportPosition(col);
            if (left < shown.left() || left + grid->columnWidth(col) > shown.right() + 1)
                fail(path, QStringLiteral("grid"),
                     QStringLiteral("column \"%1\" outside the view")
                         .arg(grid->hasHeadingRow() ? grid->cells(col, 0).simplified() : QString::number(col)));
        }
    }
}

// A chart writes its numbers and titles whole: the chart shortens a text
// that has no room to an ellipsis.
void Checker::checkCharts(const QString &path)
{
    for (const ChartPanel *chart : window_.findChildren<ChartPanel *>()) {
        if (!chart->isVisible())
            continue;
        for (const QGraphicsItem *item : chart->scene()->items()) {
            const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            if (!text || !text->isVisible())
                continue;
            const QString shown = text->toPlainText();
            // Both three dots and the single ellipsis character U+2026 count as a shortened text.
            if (shown.endsWith(QLatin1String("...")) || shown.endsWith(QChar(0x2026)))
                fail(path, QStringLiteral("chart"),
                     QStringLiteral("\"%1\" on a chart %2 px high").arg(shown).arg(chart->height()));
        }
    }
}

// A box typed into lies wholly in view.
void Checker::checkBoxes(const QString &path)
{
    for (QLineEdit *box : window_.findChildren<QLineEdit *>()) {
        // Skipped are cell editors, whose parent's parent is an item view, and the line edits
        // inside spin boxes and combo boxes, which are parts of a larger control.
        if (!box->isVisible() || box->isReadOnly()
            || qobject_cast<QAbstractItemView *>(box->parentWidget()->parentWidget())
            || box->parentWidget()->inherits("QAbstractSpinBox") || box->parentWidget()->inherits("QComboBox"))
            continue;
        const QRect shown = box->visibleRegion().boundingRect();
        const QRect inWindow(box->mapTo(&window_, QPoint()), box->size());
        // A 2 px shortfall in each direction is tolerated before a box counts as cut.
        if (shown.width() < box->width() - 2 || shown.height() < box->height() - 2
            || !window_.rect().contains(inWindow))
            fail(path, QStringLiteral("box"),
                 QStringLiteral("a box for typing is cut to %1x%2 of %3x%4")
                     .arg(shown.width())
                     .arg(shown.height())
                     .arg(box->width())
                     .arg(box->height()));
    }
}

// Every information page, pictures and all, fits the viewer's width: none
// needs a horizontal scroll bar.
void Checker::checkInformationPages(const QString &path)
{
    for (InfoViewer *viewer : window_.findChildren<InfoViewer *>()) {
        if (!viewer->isVisible())
            continue;
        const QString shown = viewer->currentFile();
        // Only the .htm files directly in HtmlFolder are loaded, not those in its subfolders.
        QDirIterator pages(window_.HtmlFolder, {QStringLiteral("*.htm")}, QDir::Files);
        while (pages.hasNext()) {
            const QString page = pages.next();
            // A page that fails to load is skipped rather than reported.
            if (!viewer->loadFile(page))
                continue;
            settle(50);
            if (viewer->horizontalScrollBar()->maximum() > 0)
                fail(path, QStringLiteral("information page"),
                     QStringLiteral("%1 is %2 px wider than the viewer")
                         .arg(QFileInfo(page).fileName())
                         .arg(viewer->horizontalScrollBar()->maximum()));
        }
        // The file that was shown before is loaded again, so later screenshots and checks see the
        // page the walk left.
        if (!shown.isEmpty())
            viewer->loadFile(shown);
    }
}

void Checker::shoot(const QString &path)
{
    const QString folder = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
    // Screenshots are taken only when TIDEMARK_SHOT_DIR is set; without it, shoot does nothing.
    if (folder.isEmpty())
        return;
    QString name = QStringLiteral("%1-%2-%3").arg(program_.name, sizeName_, path);
    // Slashes and spaces are replaced, so the path "Data/Site list" gives a file name ending in
    // "-Data-Site_list.png".
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    QDir().mkpath(folder);
    // grabWindow(0) grabs the whole screen, so popups and dialogs over the window are in the
    // picture too.
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QAction *Checker::findAction(const QString &caption) const
{
    // Returns the first action in findChildren order whose plain caption matches, or null if none
    // does.
    for (QAction *action : window_.findChildren<QAction *>())
        if (plain(action->text()) == caption)
            return action;
    return nullptr;
}

void Checker::showPageOf(QWidget *widget)
{
    for (QWidget *switcher : pageSwitchers()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(switcher)) {
            // Every tab that is, or contains, the widget is selected.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == widget || tabs->widget(i)->isAncestorOf(widget))
                    tabs->setCurrentIndex(i);
        } else {
            // With button switchers, checkable buttons are clicked in turn while the widget is
            // still hidden. The clicks stop at the first one that shows it.
            for (QAbstractButton *button : switcher->findChildren<QAbstractButton *>())
                if (!widget->isVisible() && button->isCheckable())
                    button->click();
        }
        settle(300);
    }
}

// Brings the page with the site list to the front, then starts an edit.
void Checker::enterEdit()
{
    // The site list's page is brought forward first, because the new-site command may be placed on
    // that page.
    if (auto *list = window_.findChild<SiteListBox *>())
        showPageOf(list);
    for (QAbstractButton *button : window_.findChildren<QAbstractButton *>()) {
        // A button with the command's caption is preferred; otherwise a menu or toolbar action
        // with that caption is triggered.
        if (plain(button->text()) == program_.newSiteCommand) {
            button->click();
            settle(400);
            return;
        }
    }
    if (QAction *action = findAction(program_.newSiteCommand)) {
        action->trigger();
        settle(400);
        return;
    }
    fail(QStringLiteral("edit"), QStringLiteral("edit state"),
         QStringLiteral("no command \"%1\"").arg(program_.newSiteCommand));
}

void Checker::checkPlacement(const QString &name, QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect owner = window_.frameGeometry();
    const QRect area = screenArea();
    if (!area.contains(frame))
        fail(QStringLiteral("windows"), QStringLiteral("window"),
             QStringLiteral("%1 leaves the screen: %2,%3 %4x%5")
                 .arg(name)
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(frame.width())
                 .arg(frame.height()));
    // Centring is judged only when a copy of the window centred on the main window would fit on
    // the screen. Near the edge a shifted window is accepted. For example, with the main window
    // centred at (512, 300) and a dialog at (530, 300), the offset of 18 px exceeds the 12 px
    // allowed.
    QRect centred = frame;
    centred.moveCenter(owner.center());
    const QPoint off = frame.center() - owner.center();
    if (area.contains(centred) && (std::abs(off.x()) > 12 || std::abs(off.y()) > 12))
        fail(QStringLiteral("windows"), QStringLiteral("window"),
             QStringLiteral("%1 not centred on the main window: off by %2,%3").arg(name).arg(off.x()).arg(off.y()));
}

// Opens a secondary window with open(), which may run a modal loop: the
// window is checked and closed from within it.
void Checker::checkSecondary(const QString &name, const std::function<void()> &open)
{
    // Pauses the watchdog, which would otherwise treat the new window as a dialog the page opened
    // by itself.
    openingSecondary_ = true;
    QWidget *seen = nullptr;
    QTimer poll;
    int waited = 0;
    // Windows that exist before open() never count as the new one.
    const QSet<QWidget *> before = [] {
        const QWidgetList list = QApplication::topLevelWidgets();
        return QSet<QWidget *>(list.begin(), list.end());
    }();
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        waited += 100;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Menus are left out, so a popup cannot be mistaken for the window. If several new
            // windows show, the last one in the list is judged.
            if (top == &window_ || !top->isVisible() || before.contains(top) || qobject_cast<QMenu *>(top))
                continue;
            if (!seen)
                waited = 0;
            seen = top;
        }
        // The window manager frames the window and the program may resize it
        // once it knows its final size: judged after a second.
        if (seen && waited >= 1000) {
            poll.stop();
            checkPlacement(name, seen);
            checkWholeGrids(name, seen);
            if (auto *dialog = qobject_cast<QDialog *>(seen))
                dialog->reject();
            else
                seen->close();
        } else if (!seen && waited > 5000) {
            poll.stop();
            fail(QStringLiteral("windows"), QStringLiteral("window"), QStringLiteral("%1 did not open").arg(name));
        }
    });
    poll.start();
    // open() may run a modal loop and not return until the poll closes its window. The poll's
    // timer keeps firing inside that loop.
    open();
    // A window that opens without a modal loop lets open() return at once, so the wait continues
    // here until the poll stops.
    while (poll.isActive())
        settle(100);
    settle(300);
    openingSecondary_ = false;
}

// A dialog's grid shows every row it holds: the dialogs' grids are short.
void Checker::checkWholeGrids(const QString &name, QWidget *window)
{
    for (DataGrid *grid : window->findChildren<DataGrid *>()) {
        if (!grid->isVisible())
            continue;
        const QRect shown = grid->viewport()->visibleRegion().boundingRect();
        int rows = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const int top = grid->rowViewportPosition(row);
            if (top >= shown.top() && top + grid->rowHeight(row) <= shown.bottom() + 1)
                ++rows;
        }
        // Unlike checkGrids, every row of a secondary window's grid must be shown whole, fixed
        // rows included.
        if (rows < grid->rowCount())
            fail(QStringLiteral("windows"), QStringLiteral("grid"),
                 QStringLiteral("%1 shows %2 of %3 rows whole").arg(name).arg(rows).arg(grid->rowCount()));
    }
}

void Checker::checkSecondaryWindows()
{
    checkSecondary(QStringLiteral("About"), [this] { window_.About1Click(); });
    for (const QString &command : program_.dialogCommands) {
        if (QAction *action = findAction(command))
            checkSecondary(command, [action] { action->trigger(); });
        else
            fail(QStringLiteral("windows"), QStringLiteral("window"), QStringLiteral("no command \"%1\"").arg(command));
    }
    // Only the first .jpg found, searching subfolders too, is opened in the picture window.
    QDirIterator pictures(window_.HtmlFolder, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    if (pictures.hasNext()) {
        const QString picture = pictures.next();
        checkSecondary(QStringLiteral("Picture window"),
                       [this, picture] { window_.Media().showLinkedPicture(picture); });
    }
    auto *info = window_.findChild<InformationPage *>();
    if (!info)
        return;
    showPageOf(info);
    // An information page with an enabled print button prints from that button. Otherwise the File
    // menu's Print submenu is tried.
    if (info->HTMLPrintBtn && info->HTMLPrintBtn->isEnabled()) {
        checkSecondary(QStringLiteral("Information text print preview"), [info] { info->HTMLPrintBtn->click(); });
        return;
    }
    // The bedload programs print it from the File menu's Print submenu,
    // which sets its items as it opens.
    if (QMenu *print = window_.Print1)
        emit print->aboutToShow();
    // Both captions are tried because programs name this command differently.
    for (const QString &caption : {QStringLiteral("Print information text"), QStringLiteral("Information text")}) {
        QAction *print = findAction(caption);
        if (print && print->isEnabled()) {
            checkSecondary(QStringLiteral("Information text print preview"), [print] { print->trigger(); });
            return;
        }
    }
    fail(QStringLiteral("windows"), QStringLiteral("window"), QStringLiteral("no command prints the information text"));
}

void Checker::checkEdit(const QString &path)
{
    // The edit state gets the page checks that typing affects, plus the check for the "Editing
    // data" label.
    checkEditState(path);
    checkGrids(path);
    checkBoxes(path);
    checkToolbars(path);
    shoot(path);
}

int Checker::run()
{
    // A command started by mistake must not stop the walk: its window is
    // reported and closed.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        // While checkSecondary is waiting, its own poll judges and closes windows, so the watchdog
        // stays out of the way.
        if (openingSecondary_)
            return;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A popup closes on the fifth tick in a row that finds it, about 2.5 s after first
            // being seen.
            if (++popupTicks_ > 4) {
                fail(QStringLiteral("walk"), QStringLiteral("overflow"), QStringLiteral("a popup stays open"));
                popup->close();
            }
            return;
        }
        popupTicks_ = 0;
        // A dialog a page opens by itself (Graph properties at the first
        // showing of a graph) is checked like the others, then closed.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A different dialog, or none, restarts the count, so only a dialog that stays across
        // ticks is checked.
        if (dialog != pageDialog_) {
            pageDialog_ = dialog;
            dialogTicks_ = 0;
        } else if (dialog && ++dialogTicks_ >= 2) {
            checkPlacement(dialog->windowTitle(), dialog);
            dialog->reject();
        }
    });
    watchdog.start(500);
    std::set<QWidget *> switching;
    walk(switching, QString());
    // Printing waits while a site is edited.
    checkSecondaryWindows();
    enterEdit();
    checkEdit(QStringLiteral("edit"));
    for (const SmallScreenMode &mode : program_.otherModes) {
        mode.enter(window_);
        settle(300);
        // Each mode's pages are walked under a path that starts with the mode's name, for example
        // "Name/Tab". The emptied switching set is reused.
        walk(switching, mode.name);
        enterEdit();
        checkEdit(mode.name + QStringLiteral(" edit"));
    }
    std::printf("%s at %s: %d failures\n", qPrintable(program_.name), qPrintable(sizeName_), failures_);
    std::fflush(stdout);
    // The exit status is 0 with no failures and 1 with any; RunSmallScreenCheck returns 2 when the
    // window never shows.
    return failures_ == 0 ? 0 : 1;
}

} // namespace

int RunSmallScreenCheck(int argc, char **argv, const SmallScreenProgram &program)
{
    GuardedApplication app(argc, argv);
    SetProgramVersion(QStringLiteral("1.0"));
    // A substitution applies when the requested family is missing, so texts asking for Tahoma are
    // measured in Liberation Sans.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QCoreApplication::setApplicationName(program.profile.title);
    // TIDEMARK_PROGRAMS_DIR is a literal known at build time; the program's name picks its folder
    // under it.
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/") + program.name);
    const std::unique_ptr<MainFrame> window(program.createWindow());
    // FormCreate is given the first command-line argument as its only argument.
    window->FormCreate({QCoreApplication::arguments().first()});
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 2;
    // The wait before any measurement gives the window manager time to frame and place the window.
    QTest::qWait(1500); // framed by the window manager, placed and settled
    Checker checker(program, *window);
    const int result = checker.run();
    // std::_Exit skips destructors and atexit handlers, so the window is never closed and cannot
    // ask to save. The result is never returned to the caller.
    std::_Exit(result); // no "save changes?" on the way out
}
