// The flow programs' Results grids through keys on the real window (built
// once for Eddyworks and once for Gaugeline): typing past the last row stops
// and says how much a site holds, a velocity whose time was changed greys
// until Save changes, and the grids show row 1 after another site, New site,
// Cancel edit, New and Open.
#include "tests/grid_full/GridKeys.h"

#include "platform/Prompter.h"
#include "platform/ShownCell.h"
#include "rivermodel/FlowStudy.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#ifdef GRID_FULL_EDDYWORKS
#include "tests/eddyworks/EddyworksTestWindow.h"
using Window = TGMainFrm;
std::unique_ptr<Window> startWindow()
{
    return StartEddyworks();
}
#else
#include "tests/gaugeline/GaugelineTestWindow.h"
using Window = TDataMainFrm;
#endif

#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int TimeColumn = 3;
constexpr int VelocityColumn = 4;
const QString GridFull = QStringLiteral("A site holds at most 20 depths and 20 float times.");

// A site of rows points and as many times, 0.1 m apart and 10 s each.
std::unique_ptr<TRiverSite> siteOf(const Window &w, int rows)
{
    std::unique_ptr<TRiverSite> site = w.createSite();
    for (int i = 0; i < rows; ++i) {
        site->AddPoint({0.1f * float(i), 0.2f});
        site->AddTime(10.0f + float(i));
    }
    site->MarkerDistance = 10;
    site->Width = 0.1f * float(rows);
    return site;
}

// A shown window whose study holds sites of the given rows, site 1 shown.
std::unique_ptr<Window> windowWith(std::initializer_list<int> siteRows)
{
    std::unique_ptr<Window> w = startWindow();
    for (int rows : siteRows)
        w->Study.Sites.append(QStringLiteral("Site %1").arg(w->Study.Sites.count() + 1), siteOf(*w, rows));
    w->Study.announceSitesReplaced();
    w->SitesPage->RefreshSiteList();
    w->SitesPage->SelectSite(siteRows.size() > 0 ? 0 : -1);
    w->SitesPage->SectionLBClick();
    w->show();
    w->showSitesPage();
    return w;
}

// The data grid scrolled to its last row, the cursor there.
void scrollDown(DataGrid &grid)
{
    grid.setCurrentCell(grid.rowCount() - 1, TimeColumn);
    grid.scrollToBottom();
}

bool showsRowOne(const DataGrid &grid)
{
    return grid.currentRow() == 0 && grid.verticalScrollBar()->value() == 0 && grid.rowAt(0) == 0;
}

QStringList column(const DataGrid &grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.gridRowCount(); ++row)
        texts << grid.cells(col, row);
    return texts;
}

} // namespace

class GridFullFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    void tabAndEnterAtTheLastRowStopAndSaySo()
    {
        const auto w = windowWith({});
        ScriptedPrompter prompter;
        FlowSitesPage &page = *w->SitesPage;
        page.NewSection1Execute();
        DataGrid &grid = *page.Grid;
        grid.setFocus();
        const QStringList distances = column(grid, 0);
        // A time in the last row, then what a field sheet holds beyond it.
        grid.setCurrentCell(19, TimeColumn);
        PressKeys(grid, {"12", "Enter", "9", "Tab", "9", "Enter"});
        QCOMPARE(prompter.texts(), QStringList{GridFull});
        QCOMPARE(grid.cells(TimeColumn, 20), QStringLiteral("12"));
        QCOMPARE(grid.currentRow(), 19);
        QCOMPARE(grid.cells(TimeColumn, 1), QString()); // nothing wrapped to row 1
        QCOMPARE(column(grid, 0), distances);
        // Tab out of the last time being typed stops there too, and says so again.
        PressKeys(grid, {"Up", "Down", "7", "Tab", "8"});
        QCOMPARE(prompter.texts(), (QStringList{GridFull, GridFull}));
        QCOMPARE(grid.cells(TimeColumn, 20), QStringLiteral("7"));
        QCOMPARE(grid.currentRow(), 19);
        QCOMPARE(grid.currentColumn(), TimeColumn);
        QVERIFY(grid.hasFocus());
    }

    void aChangedTimeGreysItsVelocityUntilSaveChanges()
    {
        const auto w = windowWith({3});
        ScriptedPrompter prompter;
        FlowSitesPage &page = *w->SitesPage;
        DataGrid &grid = *page.Grid;
        const auto colour = [&grid](int row) { return grid.textColorHook()(VelocityColumn, row); };
        const QColor plain = colour(1);
        QVERIFY(plain != StaleCellColour());
        page.EditSection1Execute();
        grid.setFocus();
        grid.setCurrentCell(1, TimeColumn);
        PressKeys(grid, {"Del", "Down", "40", "Enter"});
        QCOMPARE(colour(1), plain);
        QCOMPARE(colour(2), StaleCellColour());                          // cleared
        QCOMPARE(colour(3), StaleCellColour());                          // changed
        QCOMPARE(grid.cells(VelocityColumn, 3), QStringLiteral("0.83")); // as last saved: 10 m in 12 s
        page.UpdateEdit1Execute();
        QCOMPARE(w->EditState, 0);
        QCOMPARE(colour(2), plain);
        QCOMPARE(grid.cells(VelocityColumn, 2), QStringLiteral("0.25")); // the later time moved up
    }

    void gridsShowRowOneAfterAnotherSiteNewSiteCancelNewAndOpen()
    {
        const auto w = windowWith({60, 3});
        // Eddyworks asks whether to add a second site at the river's position.
        ScriptedPrompter prompter({MsgAnswer::Yes});
        FlowSitesPage &page = *w->SitesPage;
        DataGrid &grid = *page.Grid;
        QTRY_VERIFY(grid.isVisible());
        scrollDown(grid);
        QVERIFY2(grid.verticalScrollBar()->value() > 0, "the grid scrolls");
        page.SelectSite(1);
        page.SectionLBClick();
        QVERIFY2(showsRowOne(grid), "another site");
        QVERIFY(showsRowOne(*page.RGrid));

        page.SelectSite(0);
        page.SectionLBClick();
        scrollDown(grid);
        page.NewSection1Execute();
        QVERIFY2(showsRowOne(grid), "new site");
        scrollDown(grid);
        page.CancelEdit1Execute();
        QVERIFY2(showsRowOne(grid), "cancelled edit");

        QTemporaryDir folder;
        const QString file = w->FileCommands->WithProjectExtension(folder.filePath(QStringLiteral("study")));
        w->FileCommands->SaveProjectFile(file);
        page.SelectSite(0);
        page.SectionLBClick();
        scrollDown(grid);
        w->OpenProject(file);
        QCOMPARE(w->Study.Sites.count(), 2);
        QVERIFY2(showsRowOne(grid), "opened study");
        scrollDown(grid);
        w->FileCommands->New();
        QVERIFY2(showsRowOne(grid), "new study");
        QCOMPARE(prompter.unexpected(), 0);
    }
};

QTEST_MAIN(GridFullFlowTest)
#include "GridFullFlow.moc"
