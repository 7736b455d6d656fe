/*
 * Drives the Eddyworks main window's Sites page through its grids, buttons, keys and menu items.
 * The tests cover showing a site's data and results, the browse (0), edit (1) and new-site (2)
 * edit states with the buttons each allows, the checks made when posting, cancel, delete, move and
 * renumber, decimal commas, clipboard copies and the options dialog. Every test builds its own
 * window with startWindow. Sites are added through addSite, which refreshes the list, selects the
 * new site and shows its data. Dialog answers are queued in a ScriptedPrompter. cleanup puts back
 * the locale and the screen width source that a test may have changed.
 */
#include "eddyworks/GeogMain.h"

#include "common/controls/SiteListBox.h"
#include "rivermodel/SiteGrids.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include "common/frame/ScreenWidth.h"
#include "common/media/PictureHost.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "rivermodel/widgets/FlowGraph.h"
#include "rivermodel/widgets/UOptions.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QtCharts/QScatterSeries>

#include <memory>

namespace {

constexpr int LargeScreen = 1280;

std::unique_ptr<TGMainFrm> startWindow()
{
    // The window sees a fixed screen width, so its layout does not depend on the machine that runs
    // the test.
    SetScreenWidthSource([] { return LargeScreen; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
    auto window = std::make_unique<TGMainFrm>();
    // Settings live only in memory, so a test neither reads nor writes stored settings.
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->resize(1280, 960);
    window->FormCreate({QStringLiteral("eddyworks")});
    window->SaveOnPostAction()->setChecked(false);
    return window;
}

// Points (0,0), (1,0.5), (2,0); times 10 and 20; 2.5 km; markers 10 m; width
// 2 m; gradient 3 degrees.
std::unique_ptr<TRiverSite> goldenSite()
{
    // A site whose shown values are listed in goldenSiteShowsItsDataAndMovesTheRiver, provided the
    // golden options are applied.
    auto site = std::make_unique<TRiverSite>();
    site->Points = {{0, 0}, {1, 0.5f}, {2, 0}};
    site->Times = {10, 20};
    site->DistanceDownstream = 2.5f;
    site->MarkerDistance = 10;
    site->Width = 2;
    site->Gradient = 3;
    return site;
}

void addSite(TGMainFrm &w, std::unique_ptr<TRiverSite> site)
{
    // The name is taken from the current count, so the third site added is named "Site 3".
    w.Study.Sites.append(QStringLiteral("Site %1").arg(w.Study.Sites.count() + 1), std::move(site));
    // The list is refreshed first so that the new last index exists before it is selected. The
    // site's data is shown next, and then the browse status.
    w.SitesPage->RefreshSiteList();
    w.SitesPage->SelectSite(w.Study.Sites.count() - 1);
    w.ShowSiteData();
    w.ShowEditStatus(0);
}

void useGoldenOptions(TGMainFrm &w)
{
    // The perimeter and area methods that the golden result values rely on.
    w.Study.Options.PerimeterMethod = 1;
    w.Study.Options.AreaMethod = 0;
}

QByteArray streamOf(const TRiverSite &site)
{
    // Comparing serialised bytes checks the whole site exactly, float bits included, not just the
    // values the grids round for display.
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

QStringList column(const DataGrid *grid, int col, int firstRow, int lastRow)
{
    QStringList texts;
    // firstRow and lastRow are both included.
    for (int row = firstRow; row <= lastRow; ++row)
        texts << grid->cells(col, row);
    return texts;
}

// The enabled state of the eight site buttons, in toolbar order, as a string
// of 0 and 1: New, Edit, Post, Cancel, Delete, Up, Down, Renumber.
QString siteButtons(TGMainFrm &w)
{
    // Runs the idle update first so the buttons' enabled state is current before it is read.
    w.ApplicationIdle();
    const FlowSitesPage &p = *w.SitesPage;
    QString flags;
    for (const QAction *button : {p.NewSectionBtn, p.EditSectionBtn, p.PostBtn, p.CancelEditBtn, p.DeleteBtn,
                                  p.MoveUpBtn, p.MoveDnBtn, p.RenumberBtn})
        flags += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Types text into a grid cell through its editor, as the user would.
void typeInto(DataGrid *grid, int col, int row, const QString &text)
{
    // Grid rows count the caption row and view rows do not, so the data row is shifted by
    // firstDataRow.
    grid->setCurrentCell(row - grid->firstDataRow(), col);
    // F2 opens the cell's editor.
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    // Takes the last visible line edit in the viewport, which is the editor F2 just opened.
    for (QLineEdit *open : grid->viewport()->findChildren<QLineEdit *>())
        if (open->isVisible())
            editor = open;
    QVERIFY(editor);
    // Selecting all and deleting clears the old text, so the typed text replaces the cell instead
    // of joining it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // Return commits and closes the cell through a queued call
}

} // namespace

class SitesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The C locale shows decimal points, which the expected strings rely on.
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        // An empty function drops the fixed width that startWindow set.
        SetScreenWidthSource({});
    }

    void goldenSiteShowsItsDataAndMovesTheRiver()
    {
        const auto w = startWindow();
        useGoldenOptions(*w);
        addSite(*w, goldenSite());
        const FlowSitesPage &p = *w->SitesPage;
        // Results rows 0 to 3 are distance downstream (one decimal), width, marker distance and
        // gradient. The computed rows begin at row 4.
        QCOMPARE(column(p.RGrid, 1, 0, 9),
                 QStringList({"2.5", "2.00", "10.00", "3.00", "0.57", "0.17", "0.3333", "0.1889", "2.24", "0.15"}));
        // Data grid columns: 0 is distance from bank, 1 is depth, 3 is time and 4 is velocity. Row
        // 4 is blank because the site has three points.
        QCOMPARE(column(p.Grid, 0, 1, 4), QStringList({"0.00", "1.00", "2.00", ""}));
        QCOMPARE(column(p.Grid, 1, 1, 4), QStringList({"0.00", "0.50", "0.00", ""}));
        QCOMPARE(column(p.Grid, 3, 1, 3), QStringList({"10.00", "20.00", ""}));
        // Velocity is marker distance over time: 10 m / 10 s = 1.00 and 10 m / 20 s = 0.50.
        QCOMPARE(column(p.Grid, 4, 1, 3), QStringList({"1.00", "0.50", ""}));
        QCOMPARE(p.StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
        // The river slider moves 50 steps per km (200 is 4 km, 400 is 8 km), so 2.5 km gives 125.
        QCOMPARE(w->RiverPosTB->value(), 125);
        QCOMPARE(p.RGrid->cells(0, 3), QStringLiteral(" Gradient (\u00BA)"));
        QCOMPARE(p.Grid->cells(0, 0), QStringLiteral("Distance from bank (m)"));
        // The computed rows from row 4 down are grey and read-only. The entry rows and the caption
        // column are white.
        QCOMPARE(p.RGridGetDrawInfo(1, 4), QColor(0xE1, 0xE1, 0xE1));
        QCOMPARE(p.RGridGetDrawInfo(1, 3), QColor(Qt::white));
        QCOMPARE(p.RGridGetDrawInfo(0, 9), QColor(Qt::white));
        QVERIFY(p.RGrid->isReadOnly(1, 4) && !p.RGrid->isReadOnly(1, 3));
    }

    void startsWithBlankGridsAndNoStatus()
    {
        const auto w = startWindow();
        const FlowSitesPage &p = *w->SitesPage;
        QCOMPARE(p.StatusLabel->text(), QString());
        QCOMPARE(column(p.RGrid, 1, 0, 9).join(""), QString());
        // One caption row and 20 data rows.
        QCOMPARE(p.Grid->gridRowCount(), 21);
        // Column 2 is a narrow spacer that stays empty in every copied row.
        QCOMPARE(p.Grid->columnWidth(2), 14);
        // The section picture is a third of the width to the right of the left panel, less 5.
        QCOMPARE(p.SectionPic->height(), (w->width() - w->LeftPanel->width() - 5) / 3);
        // In an empty study only New is enabled.
        QCOMPARE(siteButtons(*w), QStringLiteral("10000000"));
        QVERIFY(!p.RGrid->isEditing() && !p.Grid->isEditing());
    }

    // Each row: a study of two sites with site 2 selected, steps that reach the
    // starting state, the event, then what must hold.
    void editStateTable_data()
    {
        // The width of a new site is the river's.
        const float RiverWidth = -2.0f;
        QTest::addColumn<QString>("before"); // steps to the starting state
        QTest::addColumn<int>("selection");  // selected before the steps, -1 none
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("listEnabled");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("sites");
        QTest::addColumn<float>("siteWidth"); // width of the selected site afterwards
        QTest::addColumn<QString>("buttons");

        // A new site is appended as soon as it is started, hence 3 sites. The RiverWidth marker is
        // replaced by the river's surface width before the comparison.
        QTest::newRow("browse, new") << "" << 1 << "new" << 2 << false << "Editing data for new site" << 3 << RiverWidth
                                     << "00110000";
        QTest::newRow("browse, edit") << "" << 1 << "edit" << 1 << false << "Editing data for site 2" << 2 << 3.0f
                                      << "00110000";
        // With nothing selected no command that acts on a site is offered.
        QTest::newRow("browse, edit, none selected")
            << "" << -1 << "edit" << 0 << true << "" << 2 << -1.0f << "10000001";
        // After a post with site 2 (the last) selected: Up is enabled and Down is not, giving
        // 11001101.
        QTest::newRow("edit, post") << "edit" << 1 << "post" << 0 << true << "Browsing data for site 2" << 2 << 3.5f
                                    << "11001101";
        QTest::newRow("edit, cancel") << "edit" << 1 << "cancel" << 0 << true << "Browsing data for site 2" << 2 << 3.0f
                                      << "11001101";
        QTest::newRow("new, post") << "new" << 1 << "post" << 0 << true << "Browsing data for site 3" << 3 << 3.5f
                                   << "11001101";
        QTest::newRow("new, cancel") << "new" << 1 << "cancel" << 0 << true << "Browsing data for site 2" << 2 << 3.0f
                                     << "11001101";
        // With site 1 selected, Up is disabled and Down enabled, giving 11001011. A post while
        // browsing changes nothing.
        QTest::newRow("browse, post does nothing")
            << "" << 0 << "post" << 0 << true << "Browsing data for site 1" << 2 << 2.0f << "11001011";
    }

    void editStateTable()
    {
        QFETCH(QString, before);
        QFETCH(int, selection);
        QFETCH(QString, event);
        QFETCH(int, state);
        QFETCH(bool, listEnabled);
        QFETCH(QString, status);
        QFETCH(int, sites);
        QFETCH(float, siteWidth);
        QFETCH(QString, buttons);

        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        auto first = goldenSite();
        auto second = goldenSite();
        second->Width = 3;
        second->DistanceDownstream = 5;
        addSite(*w, std::move(first));
        addSite(*w, std::move(second));
        // At 8 km, a new site is far enough from both sites that the near-site question is not
        // asked.
        w->RiverPosTB->setValue(400); // 8 km: away from both sites
        // The selection is made before the steps, and the browse status is set again to match it.
        p.SelectSite(selection);
        w->ShowEditStatus(0);

        // No answers are queued, so any question counts as unexpected, and the last check requires
        // none.
        ScriptedPrompter prompter;
        const auto run = [&](const QString &step) {
            if (step == "new")
                p.NewSectionBtn->trigger();
            else if (step == "edit")
                p.EditSectionBtn->trigger();
            else if (step == "post")
                p.PostBtn->trigger();
            else if (step == "cancel")
                p.CancelEditBtn->trigger();
        };
        run(before);
        // Types a width of 3.5 in any editing state, so each post stores 3.5.
        if (w->EditState != 0)
            p.RGrid->setCell(1, 1, QStringLiteral("3.5")); // typed while editing
        // A new site also gets a depth for its first point.
        if (w->EditState == 2)
            p.Grid->setCell(1, 1, QStringLiteral("0.2"));
        run(event);

        QCOMPARE(int(w->EditState), state);
        QCOMPARE(p.SectionLB->isEnabled(), listEnabled);
        QCOMPARE(w->RiverPosTB->isEnabled(), listEnabled);
        QCOMPARE(p.RGrid->isEditing(), state != 0);
        QCOMPARE(p.Grid->isEditing(), state != 0);
        QCOMPARE(p.StatusLabel->text(), status);
        QCOMPARE(w->Study.Sites.count(), sites);
        QCOMPARE(p.SectionLB->count(), sites);
        const TRiverSite *selected = p.SelectedSite();
        // The new site's expected width is only known once the river exists, so the marker is
        // replaced here.
        if (siteWidth == -2.0f)
            siteWidth = w->River->WaterSurfaceWidth();
        QCOMPARE(selected ? selected->Width : -1.0f, siteWidth);
        QCOMPARE(siteButtons(*w), buttons);
        QCOMPARE(prompter.unexpected(), 0);
    }

    // From these rows: widths of 4.4 and 4.5 pass and 4.6 warns; depths of 1.4 pass and 1.5 warns.
    void postingTable_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth"); // of the middle point
        QTest::addColumn<bool>("warned");
        // clang-format off
        QTest::newRow("4.4 and 1.4") << "4.4" << "1.4" << false;
        QTest::newRow("4.5 passes, halves to even") << "4.5" << "0.5" << false;
        QTest::newRow("4.6 wide") << "4.6" << "0.5" << true;
        QTest::newRow("1.5 deep") << "2" << "1.5" << true;
        // clang-format on
    }

    void postingTable()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(bool, warned);
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        addSite(*w, goldenSite());
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.EditSection1Execute();
        p.RGrid->setCell(1, 1, width);
        // Data row 2 is point index 1, the middle point of the golden site.
        p.Grid->setCell(1, 2, depth);
        // The warning does not stop the post. The values are stored and the state returns to
        // browse either way. One Ok answer is queued for the warning.
        p.UpdateEdit1Execute();
        QCOMPARE(int(w->EditState), 0);
        QCOMPARE(w->Study.Sites.site(0).Width, width.toFloat());
        QCOMPARE(w->Study.Sites.site(0).GetPoint(1).Y, depth.toFloat());
        QCOMPARE(prompter.asked().size(), std::size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(prompter.asked()[0].text,
                     QStringLiteral("Check your data.\rThe maximum width is about 4m "
                                    "and\rthe maximum depth is about 1m."));
            QCOMPARE(prompter.asked()[0].type, MsgType::Information);
        }
        // Every post in this table marks the study changed.
        QVERIFY(w->IsChanged());
    }

    void profileAndTimeRowsAreReadInRowOrder()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        auto site = goldenSite();
        site->Times = {10, 20, 30};
        addSite(*w, std::move(site));
        p.EditSection1Execute();
        // Clearing the first time drops it, and the later times move up: 20 and 30 remain, row 1
        // shows 20.00 and row 3 is empty.
        p.Grid->setCell(3, 1, QString()); // first time cleared
        // A row with only a depth is stored with distance 0, and a row with only a distance is
        // stored with depth 0.
        p.Grid->setCell(0, 5, QString()); // a depth alone
        p.Grid->setCell(1, 5, QStringLiteral("0.3"));
        p.Grid->setCell(0, 6, QStringLiteral("1.5")); // a distance alone
        p.UpdateEdit1Execute();
        const TRiverSite &posted = w->Study.Sites.site(0);
        QCOMPARE(posted.Times, TTimeArray({20, 30}));
        const TSIArray expected = {{0, 0}, {0, 0.3f}, {1, 0.5f}, {1.5f, 0}, {2, 0}};
        // The posted points come out ordered by distance from bank. Two points sit at distance 0
        // in either order, so for those only X is compared.
        QCOMPARE(posted.PointCount(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(posted.GetPoint(i) == expected[i] || (posted.GetPoint(i).X == 0 && expected[i].X == 0),
                     qPrintable(QString::number(i)));
        QCOMPARE(p.Grid->cells(3, 1), QStringLiteral("20.00"));
        QCOMPARE(p.Grid->cells(3, 3), QString());
    }

    // A lone decimal separator is the only non-number the validator lets in;
    // a time of nothing is a number but no float run. The refusal brings the
    // Results page to the front and selects the cell it names.
    void refusedCellRefusesThePostWhole_data()
    {
        QTest::addColumn<bool>("results"); // the results grid, else the data grid
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Message tail for a time below 0.01 s, including 0.
        const QString tooShort = QStringLiteral(" is too short. A float time must be at least 0.01 seconds.");
        QTest::newRow("time") << false << 3 << 2 << "."
                              << "Row 2, time: \".\" is not a number";
        QTest::newRow("profile distance") << false << 0 << 3 << "."
                                          << "Row 3, distance from bank: \".\" is not a number";
        QTest::newRow("profile depth") << false << 1 << 1 << "."
                                       << "Row 1, depth: \".\" is not a number";
        QTest::newRow("time of 0") << false << 3 << 2 << "0"
                                   << "Row 2, time: \"0\"" + tooShort;
        QTest::newRow("time under a hundredth") << false << 3 << 1 << "0.004"
                                                << "Row 1, time: \"0.004\"" + tooShort;
        QTest::newRow("marker distance") << true << 1 << 2 << "."
                                         << "Distance between markers: \".\" is not a number";
    }

    void refusedCellRefusesThePostWhole()
    {
        QFETCH(bool, results);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        addSite(*w, goldenSite());
        // Bytes from before the edit, used to prove the refused post stores nothing.
        const QByteArray before = streamOf(w->Study.Sites.site(0));
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.EditSection1Execute();
        // A cell read before the bad one is changed too, so an unchanged stream shows the post is
        // refused as a whole.
        p.RGrid->setCell(1, 0, QStringLiteral("7.5")); // read before the bad cell
        DataGrid *grid = results ? p.RGrid : p.Grid;
        grid->setCell(col, row, text);
        // The HTML tab is shown first, so the refusal's switch to the grid tab can be seen.
        w->RightPC->setCurrentWidget(w->HTMLTab);
        p.UpdateEdit1Execute();
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QCOMPARE(w->RightPC->currentWidget(), w->GridTab);
        // The refused cell is selected, in view rows.
        QCOMPARE(grid->currentRow(), row - grid->firstDataRow());
        QCOMPARE(grid->currentColumn(), col);
        QCOMPARE(int(w->EditState), 1);
        QVERIFY(p.Grid->isEditing());
        QCOMPARE(streamOf(w->Study.Sites.site(0)), before);
        QVERIFY(!w->IsChanged());
        // The frame's save question gets the refusal too.
        QVERIFY(!w->postEditBeforeSave());
        QCOMPARE(int(w->EditState), 1);
        // Cancelling after a refusal still leaves the stored site as it was.
        p.CancelEdit1Execute();
        QCOMPARE(streamOf(w->Study.Sites.site(0)), before);
    }

    void editAndPostWithoutTypingKeepsTheSiteExactly()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        auto site = goldenSite();
        // Values with more digits than the grids show (3.26 km is shown to one decimal, and there
        // are 0.333 and 2.005). Posting must store the original floats, not the rounded text.
        site->DistanceDownstream = 3.26f;
        site->Points[1].Y = 0.333f;
        site->Width = 2.005f;
        site->Times = {10.337f, 0};
        addSite(*w, std::move(site));
        // A stored time of 0 shows a velocity of 0, never inf (posting refuses it).
        QCOMPARE(p.Grid->cells(4, 2), QStringLiteral("0.00"));
        // The zero time is replaced before editing, because posting refuses a time of 0.
        // ShowSiteData then refreshes the grids from the changed site.
        w->Study.Sites.site(0).Times[1] = 12.125f;
        w->ShowSiteData();
        const QByteArray before = streamOf(w->Study.Sites.site(0));
        const int track = w->RiverPosTB->value();
        ScriptedPrompter prompter;
        p.EditSection1Execute();
        p.UpdateEdit1Execute();
        QCOMPARE(streamOf(w->Study.Sites.site(0)), before);
        // The slider stays at the site's 3.26 km.
        QCOMPARE(w->RiverPosTB->value(), track);
        QCOMPARE(prompter.unexpected(), 0);
    }

    void cancelRestoresTheSite()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        addSite(*w, goldenSite());
        const QByteArray before = streamOf(w->Study.Sites.site(0));
        ScriptedPrompter prompter;
        p.EditSection1Execute();
        // A changed width and a cleared depth, both to be undone by the cancel.
        p.RGrid->setCell(1, 1, QStringLiteral("3"));
        p.Grid->setCell(1, 2, QString());
        p.CancelEdit1Execute();
        QCOMPARE(streamOf(w->Study.Sites.site(0)), before);
        // Cancel refills the grids from the stored site.
        QCOMPARE(p.RGrid->cells(1, 1), QStringLiteral("2.00"));
        QCOMPARE(int(w->EditState), 0);
        QVERIFY(!p.Grid->isEditing());
        QVERIFY(!w->IsChanged());

        // The save questions post as "Save changes" does.
        p.EditSection1Execute();
        p.RGrid->setCell(1, 1, QStringLiteral("3"));
        // With an edit open, postEditBeforeSave posts it and reports success.
        QVERIFY(w->postEditBeforeSave());
        QCOMPARE(w->Study.Sites.site(0).Width, 3.0f);
        QCOMPARE(int(w->EditState), 0);
        QVERIFY(!p.Grid->isEditing());
        QVERIFY(w->IsChanged());
        QCOMPARE(prompter.unexpected(), 0);
    }

    void newSiteNearAnExistingOneAsks_data()
    {
        QTest::addColumn<int>("metres");
        QTest::addColumn<bool>("asked");
        // The river stands at 4.00 km and the existing site is moved to 4 km minus the given
        // metres: 5 m away asks, 15 m away does not.
        QTest::newRow("5 m") << 5 << true;
        QTest::newRow("15 m") << 15 << false;
    }

    void newSiteNearAnExistingOneAsks()
    {
        QFETCH(int, metres);
        QFETCH(bool, asked);
        const auto w = startWindow();
        addSite(*w, goldenSite());
        w->RiverPosTB->setValue(200); // 4.00 km
        w->Study.Sites.site(0).DistanceDownstream = 4.0f - metres / 1000.0f;
        // Answering No leaves the study with one site and in browse.
        ScriptedPrompter prompter({MsgAnswer::No});
        w->SitesPage->NewSection1Execute();
        if (asked) {
            QCOMPARE(prompter.texts(),
                     QStringList({"You already have data for Site 1 at 4.0 km downstream.\r"
                                  "Do you want to continue?"}));
            QCOMPARE(prompter.asked()[0].buttons, MsgButtons::YesNo);
            QCOMPARE(int(w->EditState), 0);
            QCOMPARE(w->Study.Sites.count(), 1);
        } else {
            QVERIFY(prompter.asked().empty());
            QCOMPARE(int(w->EditState), 2);
            QCOMPARE(w->Study.Sites.count(), 2);
        }
    }

    void newSiteIsFilledFromTheRiver()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        w->River->SetSeason(0);
        w->Study.Options.AutoComplete = 3;
        w->Study.Options.AutoIntervals = 1;
        w->River->SetIntervals(10);
        // 163 steps at 50 per km puts the river at 3.26 km.
        w->RiverPosTB->setValue(163);
        const float width = w->River->WaterSurfaceWidth();
        p.NewSection1Execute();
        QCOMPARE(int(w->EditState), 2);
        QCOMPARE(p.SectionLB->item(0)->text(), QStringLiteral("Site 1"));
        // Distance downstream is shown to one decimal and the width with "%f".
        QCOMPARE(p.RGrid->cells(1, 0), FormatNumber("%1.1f", w->DistanceDownstream()));
        QCOMPARE(p.RGrid->cells(1, 1), FormatNumber("%f", width));
        QCOMPARE(column(p.RGrid, 1, 2, 9).join(""), QString());
        const TRiverSite &site = w->Study.Sites.site(0);
        // Ten intervals give eleven points. Only their distances are filled in, and the last
        // distance equals the width.
        QCOMPARE(site.PointCount(), 11);
        for (int row = 1; row <= 20; ++row) {
            const QString expected = row <= 11 ? FormatNumber("%f", site.GetPoint(row - 1).X) : QString();
            QCOMPARE(p.Grid->cells(0, row), expected);
            for (int col : {1, 3, 4})
                QCOMPARE(p.Grid->cells(col, row), QString());
        }
        QCOMPARE(p.Grid->cells(0, 11), FormatNumber("%f", width));

        // Posting without typing keeps the distance and width exactly as filled in.
        const float distance = w->DistanceDownstream();
        // One Ok answer is queued for any message the post may show.
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.UpdateEdit1Execute();
        QCOMPARE(site.DistanceDownstream, distance);
        QCOMPARE(site.Width, width);
        QCOMPARE(site.PointCount(), 11);
        QCOMPARE(p.SectionLB->isEnabled(), true);
    }

    void newSiteWithoutIntervalsKeepsOnlyTypedRows()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        w->Study.Options.AutoIntervals = 0;
        p.NewSection1Execute();
        // Without automatic intervals the new site still gets Intervals + 1 points, but its grid
        // rows stay blank.
        QCOMPARE(w->Study.Sites.site(0).PointCount(), w->River->Intervals + 1);
        QCOMPARE(p.Grid->cells(0, 1), QString());
        p.Grid->setCell(0, 1, QStringLiteral("0.5"));
        p.Grid->setCell(1, 1, QStringLiteral("0.2"));
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.UpdateEdit1Execute();
        // Only the row typed in is kept when posting.
        QCOMPARE(w->Study.Sites.site(0).PointCount(), 1);
        QVERIFY(w->Study.Sites.site(0).GetPoint(0) == (TSIPoint{0.5f, 0.2f}));
    }

    void typingWhileBrowsingOffersEditMode()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        ScriptedPrompter prompter({MsgAnswer::Yes});
        w->RightPC->setCurrentWidget(w->GridTab);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        p.Grid->setFocus();
        // Navigation keys do not ask. Only a key that types does.
        QTest::keyClick(p.Grid, Qt::Key_Down);
        QTest::keyClick(p.Grid, Qt::Key_Tab);
        QVERIFY(prompter.asked().empty());
        QTest::keyClick(p.Grid, Qt::Key_7);
        QCOMPARE(prompter.texts(),
                 QStringList({"You can only enter data in edit mode.\rWould you like to switch to edit mode now?"}));
        QCOMPARE(int(w->EditState), 2); // an empty list starts a new site
        QVERIFY(p.Grid->isEditing());
        // The key that asked is typed, not lost, where the new site starts:
        // its first row.
        p.Grid->commitOpenEditor();
        QCOMPARE(p.Grid->cells(0, 1), QStringLiteral("7"));

        // With a site to edit, Yes edits the selected one.
        p.CancelEdit1Execute();
        addSite(*w, goldenSite());
        prompter.push(MsgAnswer::Yes);
        QTest::keyClick(p.RGrid, Qt::Key_5);
        QCOMPARE(int(w->EditState), 1);
    }

    void deleteKeyAsksAndEscKeeps()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        for (float km : {1.0f, 2.0f, 3.0f}) {
            auto site = goldenSite();
            site->DistanceDownstream = km;
            addSite(*w, std::move(site));
        }
        p.SelectSite(1);
        w->DrawGraph();
        QCOMPARE(w->Flow->Series1->count(), 3);
        ScriptedPrompter prompter({MsgAnswer::Cancel, MsgAnswer::Ok});
        // The Delete key on the list asks for confirmation. Cancel, the first answer, keeps all
        // three sites.
        QTest::keyClick(p.SectionLB, Qt::Key_Delete);
        QCOMPARE(prompter.asked()[0].text, QStringLiteral("Delete data for site 2"));
        QCOMPARE(prompter.asked()[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(prompter.asked()[0].type, MsgType::Confirmation);
        QCOMPARE(w->Study.Sites.count(), 3);
        QVERIFY(!w->IsChanged());
        QTest::keyClick(p.SectionLB, Qt::Key_Delete);
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(p.SelectedIndex(), 0);
        // After the second answer, Ok, deletes site 2: the former site 3 (3 km) now sits at index
        // 1 under the name "Site 2", and the selection moves to the site before.
        QCOMPARE(w->Study.Sites.name(1), QStringLiteral("Site 2"));
        QCOMPARE(w->Study.Sites.site(1).DistanceDownstream, 3.0f);
        QCOMPARE(p.RGrid->cells(1, 0), QStringLiteral("1.0"));
        QVERIFY(w->IsChanged());
        // The graph is redrawn with one point fewer.
        QCOMPARE(w->Flow->Series1->count(), 2);
        QCOMPARE(w->Flow->StatGrid->cells(1, 2), QStringLiteral("3.00"));
        // Other keys do nothing special.
        QTest::keyClick(p.SectionLB, Qt::Key_Down);
        QCOMPARE(p.SelectedIndex(), 1);
        QCOMPARE(p.RGrid->cells(1, 0), QStringLiteral("3.0"));
        QCOMPARE(prompter.asked().size(), std::size_t(2));
    }

    void statusFollowsTheSelectionAfterDeletingTheLastSite()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        for (int i = 0; i < 3; ++i)
            addSite(*w, goldenSite());
        QCOMPARE(p.StatusLabel->text(), QStringLiteral("Browsing data for site 3"));
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.Delete1Execute();
        // Deleting the last of three sites selects the new last site, index 1.
        QCOMPARE(p.SelectedIndex(), 1);
        QCOMPARE(p.StatusLabel->text(), QStringLiteral("Browsing data for site 2"));
    }

    void moveSwapsSitesWithTheirNames()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        for (float km : {1.0f, 2.0f}) {
            auto site = goldenSite();
            site->DistanceDownstream = km;
            addSite(*w, std::move(site));
        }
        w->DrawGraph();
        QCOMPARE(w->Flow->StatGrid->cells(1, 1), QStringLiteral("1.00"));
        // Moving up swaps the sites together with their names: "Site 2" (2 km) is now first, while
        // the status counts by position.
        p.MoveUpBtn->trigger();
        QCOMPARE(w->Flow->StatGrid->cells(1, 1), QStringLiteral("2.00"));
        QCOMPARE(p.SelectedIndex(), 0);
        QCOMPARE(p.SectionLB->item(0)->text(), QStringLiteral("Site 2"));
        QCOMPARE(w->Study.Sites.site(0).DistanceDownstream, 2.0f);
        QCOMPARE(p.StatusLabel->text(), QStringLiteral("Browsing data for site 1")); // follows the moved site
        QVERIFY(w->IsChanged());
        // Renumbering names the sites by their position again.
        p.RenumberBtn->trigger();
        QCOMPARE(p.SectionLB->item(0)->text(), QStringLiteral("Site 1"));
        QCOMPARE(p.SectionLB->item(1)->text(), QStringLiteral("Site 2"));
        p.MoveUpBtnClick(p.MoveUpBtn); // at the top already: nothing moves
        QCOMPARE(w->Study.Sites.site(0).DistanceDownstream, 2.0f);
    }

    void clickingASiteShowsItAndStopsTheFloat()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        for (float km : {1.0f, 6.0f}) {
            auto site = goldenSite();
            site->DistanceDownstream = km;
            addSite(*w, std::move(site));
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->RightPC->setCurrentWidget(w->GridTab);
        // Cleared first so the click can be seen to set it.
        w->FloatStopped = false;
        QApplication::processEvents();
        const QRect first = p.SectionLB->visualItemRect(p.SectionLB->item(0));
        QTest::mouseClick(p.SectionLB->viewport(), Qt::LeftButton, {}, first.center());
        QVERIFY(w->FloatStopped);
        QCOMPARE(p.SelectedIndex(), 0);
        // The clicked site lies at 1 km, so the slider moves to 50.
        QCOMPARE(w->RiverPosTB->value(), 50);
        QCOMPARE(p.StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
    }

    void germanLocaleShowsAndReadsDecimalCommas()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        useGoldenOptions(*w);
        addSite(*w, goldenSite());
        QCOMPARE(p.RGrid->cells(1, 1), QStringLiteral("2,00"));
        const QValidator *validator = p.Grid->columnValidator(0);
        QString text = QStringLiteral("1.5");
        int pos = 0;
        // With German defaults the validator refuses a decimal point, accepts a comma, and refuses
        // 1234567.
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("1,5");
        QCOMPARE(validator->validate(text, pos), QValidator::Acceptable);
        text = QStringLiteral("1234567");
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->RightPC->setCurrentWidget(w->GridTab);
        p.EditSection1Execute();
        typeInto(p.Grid, 1, 2, QStringLiteral("1,5"));
        // The refused point is left out while typing, so the cell holds "125" and the time posts
        // as 125.
        typeInto(p.Grid, 3, 1, QStringLiteral("12.5")); // the point is refused as it is typed
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.UpdateEdit1Execute();
        // "1,5" is read as 1.5.
        QCOMPARE(w->Study.Sites.site(0).GetPoint(1).Y, 1.5f);
        QCOMPARE(w->Study.Sites.site(0).GetTime(0), 125.0f);
    }

    void copyDataOfTheGoldenStudy()
    {
        const auto w = startWindow();
        useGoldenOptions(*w);
        addSite(*w, goldenSite());
        w->CopyData1->trigger();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        const QString text = mime->text();
        // Lines end with CR only.
        QVERIFY(!text.contains(QLatin1Char('\n')));
        const QStringList lines = text.split(QLatin1Char('\r'));
        // Ten results rows, two empty lines and twenty data rows; the trailing CR leaves one empty
        // piece after the split.
        QCOMPARE(lines.size(), 33); // 32 lines, each ended by CR
        QCOMPARE(lines[0], QStringLiteral(" Distance downstream (km)\t2.5"));
        QCOMPARE(lines[9], QStringLiteral(" Hydraulic radius\t0.15"));
        QCOMPARE(lines[10], QString());
        QCOMPARE(lines[11], QString());
        // Data rows copy columns 0 to 3 (distance, depth, the empty spacer, time). Velocity is not
        // copied.
        QCOMPARE(lines[12], QStringLiteral("0.00\t0.00\t\t10.00"));
        QCOMPARE(lines[13], QStringLiteral("1.00\t0.50\t\t20.00"));
        QCOMPARE(lines[14], QStringLiteral("2.00\t0.00\t\t"));
        QCOMPARE(lines[31], QStringLiteral("\t\t\t"));
    }

    void copyDataOfAnEmptyStudy()
    {
        const auto w = startWindow();
        w->CopyData1->trigger();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QString expected;
        // With no site each result caption is followed by an empty value. Two empty lines and
        // twenty empty data rows come after the captions.
        for (const QString &caption : SiteGrids::ResultCaptions())
            expected += caption + "\t\r";
        expected += "\r\r";
        for (int row = 0; row < 20; ++row)
            expected += "\t\t\t\r";
        QCOMPARE(mime->text(), expected);
        const QByteArray cp1252 = mime->data(QStringLiteral("text/plain;charset=windows-1252"));
        QCOMPARE(cp1252, UnicodeToCp1252(expected));
        // 0xBA is the "º" of the gradient caption in windows-1252.
        QVERIFY(cp1252.contains(char(0xBA)));
        QVERIFY(cp1252.contains(char(0xB2)));
    }

    void copySectionDiagramOffersSvgAndPng()
    {
        const auto w = startWindow();
        addSite(*w, goldenSite());
        w->CopySection1->trigger();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat(QStringLiteral("image/svg+xml")));
        QVERIFY(mime->hasImage());
        const QString svg = QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml")));
        // The SVG carries the axis labels and the axis caption as text.
        for (const char *label : {"0.0", "1.0", "2.0", "3.0", "4.0", "Distance from bank (m)"})
            QVERIFY2(svg.contains(QLatin1String(label)), label);
        const QImage png = qvariant_cast<QImage>(mime->imageData());
        // The PNG is the size of the section picture.
        QCOMPARE(png.size(), w->SitesPage->SectionPic->size());
    }

    void setOptionsAppliesToTheRiverAndShowsTheSiteAgain()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        useGoldenOptions(*w);
        addSite(*w, goldenSite());
        // The zero-delay timer runs once the modal dialog's own event loop has started, because
        // trigger does not return until the dialog closes.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TOptionFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->AreaDrawnBtn->click();
            dialog->UpDown->setValue(6);
            dialog->AFDistanceChk->setChecked(false);
            dialog->ApplyBtn->click();
        });
        w->SetOptions1->trigger();
        QCOMPARE(w->Study.Options.AreaMethod, 1);
        // The value set in the spin box becomes the river's interval count.
        QCOMPARE(w->River->Intervals, 6);
        QCOMPARE(int(w->Study.Options.AutoComplete), 2);
        QVERIFY(w->IsChanged());
        // The drawn section's area: two triangles of 0.5 x 1 x 0.5.
        QCOMPARE(p.RGrid->cells(1, 6), QStringLiteral("0.5000"));
    }

    // Options applied during an edit recompute the computed rows from what was
    // typed and leave every typed cell and the open edit as they are.
    void setOptionsDuringAnEditKeepsTheTyping()
    {
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        useGoldenOptions(*w);
        addSite(*w, goldenSite());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->RightPC->setCurrentWidget(w->GridTab);
        p.EditSectionBtn->trigger();
        typeInto(p.Grid, 1, 1, QStringLiteral("0.11"));
        typeInto(p.Grid, 1, 3, QStringLiteral("0.22"));
        typeInto(p.Grid, 3, 2, QStringLiteral("40"));
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TOptionFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->AreaDrawnBtn->click();
            dialog->ApplyBtn->click();
        });
        w->SetOptions1->trigger();
        QCOMPARE(int(w->EditState), 1);
        // The typed depths and time stay as typed. The untouched middle depth keeps its shown
        // 0.50.
        QCOMPARE(column(p.Grid, 1, 1, 3), QStringList({"0.11", "0.50", "0.22"}));
        QCOMPARE(column(p.Grid, 3, 1, 2), QStringList({"10.00", "40"}));
        // The computed rows shown after the options change, compared again after the post.
        const QStringList computed = column(p.RGrid, 1, 4, 9);
        // Velocity is recomputed from the typed time: 10 m / 40 s = 0.25.
        QCOMPARE(column(p.Grid, 4, 2, 2), QStringList{"0.25"}); // 10 m in 40 s
        QCOMPARE(w->Study.Sites.site(0).Points[0].Y, 0.0f);     // nothing stored yet

        p.PostBtn->trigger();
        QCOMPARE(w->Study.Sites.site(0).Points[0].Y, 0.11f);
        QCOMPARE(w->Study.Sites.site(0).Points[2].Y, 0.22f);
        QCOMPARE(w->Study.Sites.site(0).Times[1], 40.0f);
        QCOMPARE(column(p.RGrid, 1, 4, 9), computed); // what the edit showed is what was stored
    }

    // With TIDEMARK_SHOT_DIR set, the Results page after a new site was typed
    // in and posted, as a PNG to look at.
    void screenshot()
    {
        // Skipped unless the environment variable names a folder.
        const QString dir = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TIDEMARK_SHOT_DIR not set");
        const auto w = startWindow();
        FlowSitesPage &p = *w->SitesPage;
        w->resize(1280, 960);
        w->LayoutGrids();
        // (1280 - 545) / 3 = 245.
        p.SetSectionPictureHeight((1280 - 545) / 3);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->RightPC->setCurrentWidget(w->GridTab);
        p.NewSection1Execute();
        const float depths[] = {0, 0.3f, 0.55f, 0.7f, 0.6f, 0.45f, 0.35f, 0.2f, 0.1f, 0.05f, 0};
        // One depth for each of the eleven rows, deepest near the second third of the section.
        for (int row = 1; row <= 11; ++row)
            typeInto(p.Grid, 1, row, FormatNumber("%f", depths[row - 1]));
        typeInto(p.RGrid, 1, 2, QStringLiteral("10"));
        typeInto(p.Grid, 3, 1, QStringLiteral("14.2"));
        typeInto(p.Grid, 3, 2, QStringLiteral("15.1"));
        ScriptedPrompter prompter({MsgAnswer::Ok});
        p.PostBtn->trigger();
        // Waits 50 ms so painting finishes before the grab.
        QTest::qWait(50);
        QVERIFY(w->grab().save(QDir(dir).filePath("eddyworks-results.png")));
    }
};

QTEST_MAIN(SitesTest)
#include "SitesTest.moc"
