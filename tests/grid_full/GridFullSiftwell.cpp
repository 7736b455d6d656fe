// Siftwell's grids through keys on the real window: 52 pebbles typed from
// row 1 keep the first 50 as typed and say the grid is full, the sieve grid
// stops at its last row, the grids show row 1 after another site, New site,
// Cancel edit, New and Open, and an axis too small to measure is refused at
// its cell.
#include "tests/grid_full/GridKeys.h"

#include "bedloadmodel/SiteEntryRules.h"
#include "common/controls/SiteListBox.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "siftwell/QbMain.h"
#include "siftwell/SieveMsg.h"

#include <QAction>
#include <QDialog>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int AxisA = SiteEntry::FirstAxisColumn;

// Builds a Siftwell main window on an in-memory settings store and answers every notice dialog
// with Rejected, so no dialog waits for input. FormCreate runs only after the program folder, the
// settings store and the notice hook are in place. The window is sized and shown so the grids have
// a real viewport for the scroll-bar and rowAt checks that follow.
std::unique_ptr<TQbMainFrm> start()
{
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
    auto w = std::make_unique<TQbMainFrm>();
    w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    w->ShowNoticeDialog = [](TSMsgFrm &) { return int(QDialog::Rejected); };
    w->FormCreate({QStringLiteral("siftwell")});
    w->SaveOnPostAction()->setChecked(false);
    w->resize(800, 600);
    w->show();
    return w;
}

// Pebble n of a field sheet: a Tab b Tab c Enter, a >= b >= c.
QStringList pebbleKeys(int n)
{
    // Every n gives a > b > c. For n = 1 the keys are "101", Tab, "51", Tab, "21", Enter; for n =
    // 50 they are 150, 51 (50 + 50 % 7) and 26 (20 + 50 % 11). a is at least 101, b is at most 56,
    // and c is at most 30.
    return {QString::number(100 + n), "Tab", QString::number(50 + n % 7), "Tab", QString::number(20 + n % 11), "Enter"};
}

// Picks the three typed values out of the key list and joins them as "a/b/c", for example
// "101/51/21" for n = 1, so they compare with pebbleRow.
QString typedPebble(int n)
{
    QStringList keys = pebbleKeys(n);
    return QStringList{keys[0], keys[2], keys[4]}.join(QLatin1Char('/'));
}

// Reads the a, b and c columns of one row in the same "a/b/c" form. The tests find pebble n at
// cells row n while its current row is n - 1, so the row index of cells runs one above currentRow.
QString pebbleRow(const DataGrid &grid, int row)
{
    return QStringList{grid.cells(AxisA, row), grid.cells(AxisA + 1, row), grid.cells(AxisA + 2, row)}.join(
        QLatin1Char('/'));
}

// A site of count pebbles through the model, posted as shown.
void addSiteOfPebbles(TQbMainFrm &w, int count)
{
    // Adds a new site, appends count pebbles {100 + n, 50, 20} straight to the model's last site
    // (the one just made), redraws the grid from the model, and checks that posting succeeds.
    // Fifty pebbles fill the pebble grid exactly, as the first test shows.
    w.SitesPage->NewSiteCommand();
    for (int n = 1; n <= count; ++n)
        w.Study.Sites.site(w.Study.Sites.count() - 1).AddZing({float(100 + n), 50, 20});
    // Without this redraw the grid would still show the new, empty site when the edit is posted.
    w.ShowSiteData(w.SelectedSite());
    QVERIFY(w.SitesPage->PostOpenEdit(false));
}

// A new site, its grid on page in front with the keyboard's focus.
DataGrid &newSiteTypingInto(TQbMainFrm &w, QWidget *page, DataGrid *grid)
{
    // Puts a new site in edit, brings the given tab page to the front and gives its grid the
    // keyboard focus, so PressKeys types into that site's first row.
    w.SitesPage->NewSiteCommand();
    w.MainPC->setCurrentWidget(page);
    grid->setFocus();
    return *grid;
}

void scrollDown(DataGrid &grid)
{
    // Moves the current cell to the last row and scrolls there. A later showsRowOne can then tell
    // a grid that was reset from one left where it was.
    grid.setCurrentCell(grid.rowCount() - 1, AxisA);
    grid.scrollToBottom();
}

bool showsRowOne(const DataGrid &grid)
{
    // All three must hold: current row 0, vertical scroll bar at the top, and row 0 as the first
    // visible row.
    return grid.currentRow() == 0 && grid.verticalScrollBar()->value() == 0 && grid.rowAt(0) == 0;
}

} // namespace

class GridFullSiftwellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations. The C locale makes numbers such as
        // "0.00001" read and print with a dot, as the test types and expects them.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    // Pebbles 51 and 52 together bring a single full-grid message. The first 50 rows keep their
    // typed values, and the cursor stays on row 49, the fiftieth.
    void fiftyTwoPebblesKeepTheFirstFiftyAndSayTheGridIsFull()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        DataGrid &grid = newSiteTypingInto(*w, w->PebbleTab, w->ZingGrid);
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.currentColumn(), AxisA);
        for (int n = 1; n <= 52; ++n)
            PressKeys(grid, pebbleKeys(n));
        QCOMPARE(prompter.texts(), QStringList{SiteEntry::PebbleGridFullMessage});
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(pebbleRow(grid, n), typedPebble(n));
        QCOMPARE(grid.currentRow(), 49);
        // The return value is not checked here; EditState 0 and the site's fifty pebbles confirm
        // the post.
        w->SitesPage->PostOpenEdit(false);
        QCOMPARE(w->EditState, 0);
        const TQbSite &site = w->Study.Sites.site(0);
        QCOMPARE(site.ZingCount(), 50);
        QCOMPARE(site.GetZing(0).A, 101.0f);
        // The fiftieth pebble's c is 20 + 50 % 11 = 26.
        QCOMPARE(site.GetZing(49).C, float(20 + 50 % 11));
    }

    // Typing 500 in the last row and pressing Enter brings the message sized from rowCount. The
    // 500 stays in the last row, nothing appears in row one, and the cursor stays on the last row.
    // Going Up and back Down, typing 600 and pressing Tab brings the same message a second time
    // and leaves 600 in place of 500.
    void theSieveGridStopsAtItsLastRow()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        DataGrid &grid = newSiteTypingInto(*w, w->SieveTab, w->SieveGrid);
        const int last = grid.rowCount() - 1;
        const QString message = SiteEntry::SieveGridFullMessage(grid.rowCount());
        // The last row is chosen so that Enter has no row below it to move to.
        grid.setCurrentCell(last, SiteEntry::FullWeightColumn);
        PressKeys(grid, {"500", "Enter", "7", "Tab", "8", "Enter"});
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(grid.cells(SiteEntry::FullWeightColumn, last + 1), QStringLiteral("500")); // the residue
        // Cells row 1 is the grid's first row. An empty cell there shows the typing did not wrap
        // around to the top.
        QCOMPARE(grid.cells(SiteEntry::FullWeightColumn, 1), QString());                    // nothing wrapped
        QCOMPARE(grid.currentRow(), last);
        // Tab out of the residue being typed.
        PressKeys(grid, {"Up", "Down", "600", "Tab", "9"});
        QCOMPARE(prompter.texts(), (QStringList{message, message}));
        QCOMPARE(grid.cells(SiteEntry::FullWeightColumn, last + 1), QStringLiteral("600"));
        QCOMPARE(grid.currentRow(), last);
    }

    // Site 0 holds 50 pebbles, enough to scroll; site 1 holds 2. Before each step the grid is
    // scrolled down, so each of another site, New site, Cancel edit, Open and New must bring it
    // back to row one.
    void gridsShowRowOneAfterAnotherSiteNewSiteCancelNewAndOpen()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        addSiteOfPebbles(*w, 50);
        addSiteOfPebbles(*w, 2);
        w->MainPC->setCurrentWidget(w->PebbleTab);
        DataGrid &grid = *w->ZingGrid;
        // Selects the site in the list and emits the list's siteClicked signal, as a mouse click
        // on the list would.
        const auto choose = [&w](int index) {
            w->SitesPage->SelectSite(index);
            emit w->SitesPage->SiteLB->siteClicked();
        };
        choose(0);
        scrollDown(grid);
        // Proves that 50 rows overflow the 800 by 600 window; otherwise the showsRowOne checks
        // below would pass without any reset.
        QVERIFY2(grid.verticalScrollBar()->value() > 0, "the grid scrolls");
        choose(1);
        QVERIFY2(showsRowOne(grid), "another site");
        QCOMPARE(grid.currentColumn(), AxisA);

        choose(0);
        scrollDown(grid);
        w->SitesPage->NewSiteCommand();
        QVERIFY2(showsRowOne(grid), "new site");
        scrollDown(grid);
        w->SitesPage->CancelEditCommand();
        QVERIFY2(showsRowOne(grid), "cancelled edit");

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("study.qba"));
        w->FileCommands->SaveProjectFile(file);
        scrollDown(grid);
        w->OpenProject(file);
        QCOMPARE(w->Study.Sites.count(), 2);
        QVERIFY2(showsRowOne(grid), "opened study");
        scrollDown(grid);
        w->New1Click();
        QVERIFY2(showsRowOne(grid), "new study");
        QCOMPARE(prompter.unexpected(), 0);
    }

    // A c-axis of 0.00001 passes while it is typed. It is refused when the site is posted from the
    // sieve tab: the message names the site, pebble, axis, value and the 0.1 limit, the pebble tab
    // comes back with the cursor on that cell, and the site keeps no pebbles.
    void anAxisTooSmallToMeasureIsRefusedAtItsCell()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        DataGrid &grid = newSiteTypingInto(*w, w->PebbleTab, w->ZingGrid);
        PressKeys(grid, {"101", "Tab", "50", "Tab", "0.00001", "Enter"});
        w->MainPC->setCurrentWidget(w->SieveTab);
        QVERIFY(!w->SitesPage->PostOpenEdit(false));
        QCOMPARE(prompter.texts(),
                 QStringList{"Site 1, pebble 1, c-axis: 0.00001 is below 0.1. " + SiteEntry::AxisTooSmallMessage});
        QCOMPARE(w->MainPC->currentWidget(), w->PebbleTab);
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.currentColumn(), AxisA + 2);
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 0);
    }
};

QTEST_MAIN(GridFullSiftwellTest)
#include "GridFullSiftwell.moc"
