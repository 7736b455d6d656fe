/*
 * Tests site editing in Gravelon's main window. It covers the edit states and the controls they
 * enable, cancelling, deleting, moving and renumbering sites, the summary grid following the list,
 * and skin colours on the grids. It also covers pebble and sieve entry with their refusal
 * messages, weights in a German locale, copying to the clipboard, and bad distances. Each test
 * builds its own window through start(), and most install a ScriptedPrompter that gives queued
 * answers to message boxes and records what was asked. cleanup restores the C locale and clears
 * the screen-width source, because some tests change these global settings.
 */
#include "Gravelon/BedLoad.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"

#include "Gravelon/PebbleView.h"
#include "bedloadmodel/GravelonDistance.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Screen width of the small layout, whose track bar reaches 400.
constexpr int SmallScreen = 800;
constexpr int PebblePosition = 60; // 1.5 km in the small layout
constexpr int SievePosition = 121; // 3.025 km
constexpr int PhiZeroRow = 6;      // grid row of phi 0

// A started window of the small layout with settings of its own, on the
// program folder's rock models.
std::unique_ptr<TGravelonFrm> start()
{
    SetScreenWidthSource([] { return SmallScreen; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto window = std::make_unique<TGravelonFrm>();
    // An in-memory store keeps the tests apart from the user's saved settings.
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->FormCreate({QStringLiteral("gravelon")});
    // "Save file on update" saves an untitled study through Save As: cancelled here.
    window->FileCommands->FileDialogs.saveFileName = [](const QString &) { return QString(); };
    return window;
}

// Only fills the three boxes; AddZingBtn or InsertBtn posts them.
void typeAxes(TGravelonFrm &w, const QString &a, const QString &b, const QString &c)
{
    w.AEdit->setText(a);
    w.BEdit->setText(b);
    w.CEdit->setText(c);
}

void addPebble(TGravelonFrm &w, int a, int b, int c)
{
    typeAxes(w, QString::number(a), QString::number(b), QString::number(c));
    w.AddZingBtn->trigger();
}

// A new pebble site at 1.5 km, still being edited.
void newPebbleSite(TGravelonFrm &w)
{
    w.RiverHsb->setValue(PebblePosition);
    w.NewSiteBtn->trigger();
}

void newSieveSite(TGravelonFrm &w)
{
    w.RiverHsb->setValue(SievePosition);
    w.NewSiteBtn->trigger();
}

// Starts at row 1 to skip the heading row, giving one text per data row.
QStringList gridColumn(const DataGrid &grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.gridRowCount(); ++row)
        texts << grid.cells(col, row);
    return texts;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Compares every field a stored rock holds. Exact float equality fits here because a stored rock
// should be the same values copied, not recomputed.
bool sameRock(const TRockInfo &a, const TRockInfo &b)
{
    return a.Model == b.Model && a.Texture == b.Texture && a.ScaleX == b.ScaleX && a.ScaleY == b.ScaleY
        && a.ScaleZ == b.ScaleZ && a.AxisA == b.AxisA && a.AxisB == b.AxisB && a.AxisC == b.AxisC;
}

} // namespace

class GravelonSitesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        SetScreenWidthSource({});
    }

    // (state before, command, selection) -> state, status and the controls.
    void editStatesFollowTheCommands()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        // insert counts only while the pebble panel is visible, and fileButtons is true only when
        // New, Open and Save are all on.
        struct Controls {
            bool newSite, editSite, save, cancel, list, track, zingPanel, insert, renumber, fileButtons;
        };
        const auto controls = [&] {
            return Controls{w->NewSiteBtn->isEnabled(),
                            w->EditSiteBtn->isEnabled(),
                            w->UpdateSiteBtn->isEnabled(),
                            w->CancelBtn->isEnabled(),
                            w->SitesPage->SiteLB->isEnabled(),
                            w->RiverHsb->isEnabled(),
                            !w->ZingPanel->isHidden(),
                            w->InsertBtn->isEnabled() && !w->ZingPanel->isHidden(),
                            w->RenumberBtn->isEnabled(),
                            w->NewBtn->isEnabled() && w->OpenBtn->isEnabled() && w->SaveBtn->isEnabled()};
        };
        // The step name goes into every failure, so a failing check says which command it
        // followed.
        const auto check = [&](const char *step, int state, const QString &status, Controls expected) {
            const Controls c = controls();
            QVERIFY2(w->EditState == state, step);
            QVERIFY2(w->SitesPage->StatusLabel->text() == status, step);
            const bool same = c.newSite == expected.newSite && c.editSite == expected.editSite
                && c.save == expected.save && c.cancel == expected.cancel && c.list == expected.list
                && c.track == expected.track && c.zingPanel == expected.zingPanel && c.insert == expected.insert
                && c.renumber == expected.renumber && c.fileButtons == expected.fileButtons;
            QVERIFY2(same, step);
        };
        //                              new    edit   save   cancel list   track  panel  insert renum  file
        check("start", 0, "", {true, false, false, false, true, true, false, false, false, true});

        newPebbleSite(*w);
        // State 2 is a new site being edited, 1 is editing an existing site, and 0 is browsing, as
        // the checks below show.
        check("new site", 2, "Editing data for new site",
              {false, false, true, true, false, false, true, false, false, false});
        QCOMPARE(w->SitesPage->SiteLB->count(), 1);
        QCOMPARE(w->SitesPage->SiteLB->item(0)->text(), QStringLiteral("Site 1"));

        addPebble(*w, 60, 40, 20);
        check("pebble add", 2, "Editing data for new site",
              {false, false, true, true, false, false, true, true, false, false});
        QCOMPARE(w->ZingGrid->currentRow(), 0); // the new row is current
        // ApplicationIdle updates the delete buttons, so it runs before their state is read.
        w->ApplicationIdle();
        QVERIFY(w->DeletePebbleBtn->isEnabled());

        typeAxes(*w, "50", "40", "30");
        w->InsertBtn->trigger();
        // Insert with row 0 current leaves one pebble, whose a is now 50.
        QCOMPARE(w->Study.Sites.site(0).GetZing(0).A, 50.0f);
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 1);

        w->UpdateSiteBtn->trigger();
        check("save changes", 0, "Browsing data for site 1",
              {true, true, false, false, true, true, false, false, true, true});
        // Posting marks the study as changed.
        QVERIFY(w->IsChanged());
        w->ApplicationIdle();
        QVERIFY(w->DeleteSiteBtn->isEnabled());
        QVERIFY(!w->DeletePebbleBtn->isEnabled());

        w->EditSiteBtn->trigger();
        check("edit site", 1, "Editing data for site 1",
              {false, false, true, true, false, false, true, true, false, false});
        w->ApplicationIdle();
        QVERIFY(!w->DeleteSiteBtn->isEnabled() && !w->MoveUpBtn->isEnabled());
        QVERIFY(w->DeletePebbleBtn->isEnabled());

        w->CancelBtn->trigger();
        check("cancel edit", 0, "Browsing data for site 1",
              {true, true, false, false, true, true, false, false, true, true});
        // No question was asked during the whole run.
        QCOMPARE(prompter.unexpected(), 0);
    }

    // With sites but none highlighted no command offers to act on one.
    void noSiteHighlightedNoSiteCommand()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        for (int i = 0; i < 2; ++i) {
            w->RiverHsb->setValue(PebblePosition + 10 * i);
            w->NewSiteBtn->trigger();
            w->UpdateSiteBtn->trigger();
        }
        // Index -1 clears the highlight while the sites stay listed.
        w->SitesPage->SiteLB->selectIndex(-1);
        w->showSelectedSite();
        w->ApplicationIdle();
        for (QAction *command : {w->EditSiteBtn, w->DeleteSiteBtn, w->MoveUpBtn, w->MoveDownBtn})
            QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
        QCOMPARE(w->SitesPage->StatusLabel->text(), QString());
        w->SitesPage->MoveUpBtnClick(false);
        // With nothing highlighted, Move Up leaves site 0 where it was, at the 1.5 km it was
        // given.
        QCOMPARE(w->Study.Sites.site(0).Distance(), DistanceKm(PebblePosition, w->RiverHsb->maximum()));
        QCOMPARE(prompter.unexpected(), 0);
    }

    void cancelRestoresAnEditedSiteAndRemovesANewOne()
    {
        const auto w = start();
        // The one queued Yes answers the pebble delete below.
        ScriptedPrompter prompter({MsgAnswer::Yes});
        newPebbleSite(*w);
        addPebble(*w, 60, 40, 20);
        addPebble(*w, 30, 20, 10);
        w->UpdateSiteBtn->trigger();

        w->EditSiteBtn->trigger();
        addPebble(*w, 9, 8, 7);
        // Row 0 holds the 60 pebble; the 9/8/7 pebble went to the end, so deleting row 0 leaves 30
        // first.
        w->ZingGrid->setCurrentCell(0, 0);
        w->DeletePebbleBtn->trigger(); // Yes
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 2);
        QCOMPARE(w->Study.Sites.site(0).GetZing(0).A, 30.0f);
        // Cancel brings back both pebbles as they stood before the edit, together with their rock
        // rows.
        w->CancelBtn->trigger();
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 2);
        QCOMPARE(w->Study.Sites.site(0).GetZing(0).A, 60.0f);
        QCOMPARE(w->Study.Sites.site(0).RockCount(), 2);
        QCOMPARE(w->ZingGrid->cells(1, 2), QStringLiteral("30"));
        QCOMPARE(prompter.texts(), QStringList{"Delete data in row 1 "});

        w->RiverHsb->setValue(PebblePosition + 20);
        w->NewSiteBtn->trigger();
        // The new site is listed and highlighted at index 1 while it is edited.
        QCOMPARE(w->SitesPage->SiteLB->selectedIndex(), 1);
        // Cancelling a new site removes it, moves the highlight back to site 0 and returns to
        // browsing.
        w->CancelBtn->trigger();
        QCOMPARE(w->Study.Sites.count(), 1);
        QCOMPARE(w->SitesPage->SiteLB->count(), 1);
        QCOMPARE(w->SitesPage->SiteLB->selectedIndex(), 0);
        QCOMPARE(w->EditState, uint8_t(0));
    }

    void deleteAsksWithCancelAndMoveSwapsSites()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        for (int position : {20, 40, 60}) {
            w->RiverHsb->setValue(position);
            w->NewSiteBtn->trigger();
            w->UpdateSiteBtn->trigger();
        }
        // Marks the file as saved and unchanged, so IsChanged reports only what the move does.
        w->FileState = fsSavedUnchanged;
        w->SitesPage->SiteLB->selectIndex(2);
        w->MoveUpBtn->trigger();
        QCOMPARE(w->SitesPage->SiteLB->selectedIndex(), 1);
        // The moved site keeps its name, so index 1 is now "Site 3".
        QCOMPARE(w->Study.Sites.name(1), QStringLiteral("Site 3")); // moving does not rename
        QCOMPARE(w->Study.Sites.site(1).Distance(), DistanceKm(60, 400));
        QCOMPARE(w->SitesPage->SiteLB->item(1)->text(), QStringLiteral("Site 3"));
        QVERIFY(w->IsChanged());

        w->FileState = fsSavedUnchanged;
        // Cancel deletes nothing.
        prompter.push(MsgAnswer::Cancel);
        w->DeleteSiteBtn->trigger();
        QCOMPARE(w->Study.Sites.count(), 3);
        SetPrompter(nullptr); // as Esc or the close box answers
        w->DeleteSiteBtn->trigger();
        QCOMPARE(w->Study.Sites.count(), 3);
        // Neither refusal marked the study as changed.
        QVERIFY(!w->IsChanged());

        ScriptedPrompter ok({MsgAnswer::Ok});
        w->DeleteSiteBtn->trigger();
        // The question numbers the site by its position (2), although the highlighted site is
        // named "Site 3". The remaining two keep their names, "Site 1" and "Site 2".
        QCOMPARE(ok.asked().at(0).text, QStringLiteral("Delete data for site 2"));
        QCOMPARE(ok.asked().at(0).buttons, MsgButtons::OkCancel);
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(w->Study.Sites.names(), (QStringList{"Site 1", "Site 2"}));
        QCOMPARE(w->SitesPage->SiteLB->selectedIndex(), 0);
        QCOMPARE(w->SitesPage->StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
        QVERIFY(w->IsChanged());
    }

    // While the Summary page shows, it follows moves, renumbering and deletes;
    // the status names the site where it now stands.
    void summaryAndStatusFollowTheList()
    {
        const auto w = start();
        for (int position : {20, 40, 60}) {
            w->RiverHsb->setValue(position);
            w->NewSiteBtn->trigger();
            w->UpdateSiteBtn->trigger();
        }
        w->RightPC->setCurrentWidget(w->SummaryTab);
        // Column 1 holds distances: positions 20, 40 and 60 of 400 give 0.50, 1.00 and 1.50 km.
        QCOMPARE(gridColumn(*w->Graphs->SumGrid, 1), QStringList({"0.50", "1.00", "1.50"}));
        w->SitesPage->SiteLB->selectIndex(2);
        w->MoveUpBtn->trigger();
        QCOMPARE(gridColumn(*w->Graphs->SumGrid, 1), QStringList({"0.50", "1.50", "1.00"}));
        QCOMPARE(w->SitesPage->StatusLabel->text(), QStringLiteral("Browsing data for site 2"));
        // Clearing the status shows that Renumber sets it again.
        w->SitesPage->StatusLabel->clear();
        w->RenumberBtn->trigger();
        QCOMPARE(w->Study.Sites.names(), (QStringList{"Site 1", "Site 2", "Site 3"}));
        QCOMPARE(w->SitesPage->StatusLabel->text(), QStringLiteral("Browsing data for site 2"));
        ScriptedPrompter ok({MsgAnswer::Ok});
        w->DeleteSiteBtn->trigger();
        // Deleting the highlighted second row, 1.50 km, leaves 0.50 and 1.00.
        QCOMPARE(gridColumn(*w->Graphs->SumGrid, 1), QStringList({"0.50", "1.00"}));
    }

    // The pebble and sieve grids take the skin's heading and selection
    // colours, as the summary grid does, and keep their selection font.
    void skinColoursEveryGrid()
    {
        const auto w = start();
        w->RightPC->setCurrentWidget(w->SummaryTab); // the graphs are made when first shown
        const QList<DataGrid *> grids = {w->ZingGrid, w->SieveGrid, w->Graphs->SumGrid};
        QList<QColor> fonts;
        for (DataGrid *grid : grids)
            fonts << grid->palette().color(QPalette::Inactive, QPalette::HighlightedText);
        // Triggers the appearance item whose data is 3.
        for (QAction *item : w->AppearanceMenu()->actions())
            if (item->data().toInt() == 3)
                item->trigger();
        for (int i = 0; i < grids.size(); ++i) {
            QCOMPARE(grids[i]->palette().color(QPalette::Active, QPalette::Highlight), QColor(0x82, 0xBA, 0xF5));
            QCOMPARE(grids[i]->palette().color(QPalette::Inactive, QPalette::HighlightedText), fonts[i]);
            const QImage header = grids[i]->horizontalHeader()->grab().toImage();
            // Samples one header pixel from a grabbed image, since the heading colour shows only
            // in painting.
            QCOMPARE(QColor(header.pixel(2, 1)), QColor(0xDD, 0xE4, 0xEA));
        }
    }

    // A file from another tool may give a pebble no rock row: its row is
    // deleted all the same.
    void aPebbleWithoutARockRowIsDeleted()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        newPebbleSite(*w);
        addPebble(*w, 60, 40, 20);
        TQbSimSite &site = w->Study.Sites.site(0);
        // AddZing adds the pebble without a rock row, and ShowSite refreshes the grid from the
        // site.
        site.AddZing({30, 20, 10});
        w->ShowSite(&site);
        // Row 1 is the pebble that has no rock row.
        w->ZingGrid->setCurrentCell(1, 0);
        prompter.push(MsgAnswer::Yes);
        w->DeletePebbleBtn->trigger();
        QCOMPARE(prompter.texts().value(0), QStringLiteral("Delete data in row 2 "));
        QCOMPARE(site.ZingCount(), 1);
        QCOMPARE(site.RockCount(), 1);
        // After the delete, grid row 2 is empty.
        QCOMPARE(w->ZingGrid->cells(1, 2), QString());
    }

    void showingAPebbleSiteShowsItsFirstRock()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        newPebbleSite(*w);
        // The rock shown when the new site starts.
        const TRockInfo first = w->CurrentRock;
        addPebble(*w, 60, 40, 20);
        QVERIFY(sameRock(w->Study.Sites.site(0).GetRockInfo(0), first)); // a new row stores the rock shown
        // A new rock changes the rock shown.
        w->PebbleView->NewRockBtnClick();
        QVERIFY(!sameRock(w->CurrentRock, first));
        const TRockInfo second = w->CurrentRock;
        addPebble(*w, 30, 20, 10);
        QVERIFY(sameRock(w->Study.Sites.site(0).GetRockInfo(1), second));
        w->UpdateSiteBtn->trigger();
        // After posting, row 0 is current and shows its own rock.
        QCOMPARE(w->ZingGrid->currentRow(), 0);
        QVERIFY(sameRock(w->CurrentRock, first));
        // 30.00 is the average of the two pebbles' mean sizes, (40 + 20) / 2, taking mean size as
        // (a + b + c) / 3; 60/40/20 gives 40.00 in the copy test.
        QCOMPARE(w->MeanSizeLabel->text(), QStringLiteral("30.00"));

        w->ZingGrid->setCurrentCell(1, 0); // a click on row 2
        QVERIFY(sameRock(w->CurrentRock, second));
        QCOMPARE(prompter.unexpected(), 0);
    }

    void aDuplicatePebbleIsAskedWithNoAsDefault()
    {
        const auto w = start();
        // No refuses the first duplicate, and Yes accepts the second.
        ScriptedPrompter prompter({MsgAnswer::No, MsgAnswer::Yes});
        newPebbleSite(*w);
        addPebble(*w, 40, 40, 40);
        addPebble(*w, 40, 40, 40);
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 1);
        addPebble(*w, 40, 40, 40);
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 2);
        QCOMPARE(prompter.asked().size(), 2u);
        QCOMPARE(prompter.asked().at(0).defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        // The duplicate question is an information box whose default is No.
        QCOMPARE(prompter.asked().at(0).type, MsgType::Information);

        // b 41 above a 40 is refused, and then "." in a is refused. Both messages name pebble 3
        // because two pebbles are stored.
        addPebble(*w, 40, 41, 20);
        typeAxes(*w, ".", "1", "1");
        w->AddZingBtn->trigger();
        QCOMPARE(prompter.texts().mid(2),
                 (QStringList{"Site 1, pebble 3: b (41) is larger than a (40). You must have a>=b>=c.",
                              "Site 1, pebble 3, a-axis: \".\" is not a number. You have some non-numerical values."}));
        // The edit stays open with two pebbles after both refusals.
        QCOMPARE(w->EditState, uint8_t(2));
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 2);
    }

    // A refused sieve post or pebble brings the Data page and the cell or box
    // at fault to the front, selected, and names them.
    void refusalsGoToTheCellAtFault_data()
    {
        QTest::addColumn<bool>("sieves");
        QTest::addColumn<QStringList>("typed"); // sieves: row 1 and phi 0; pebbles: a, b, c
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        // The grid's current row counts from the first data row, so phi 0 in grid row 6 is current
        // row 5. Column 3 holds full weights.
        QTest::newRow("lighter sieve") << true << QStringList{"500", "12"} << PhiZeroRow - 1 << 3
                                       << "Site 1, row 6, full weight: 12 is less than the empty weight (391.00). "
                                          "The weight of a full sieve cannot be less than the weight of an empty "
                                          "sieve.";
        // The message says row 1, which is current row 0.
        QTest::newRow("stray point") << true << QStringList{".", ""} << 0 << 3
                                     << "Site 1, row 1, full weight: \".\" is not a number. There are some non - "
                                        "numeric values in the data.";
        // For pebbles, row is the expected pebble count after the refusal, and column picks box a,
        // b or c as 1, 2 or 3.
        QTest::newRow("zero c") << false << QStringList{"91", "60", "0"} << 1 << 3
                                << "Site 1, pebble 2, c-axis: 0 is below 0.1. Each axis of a pebble must be "
                                   "at least 0.1 mm.";
        QTest::newRow("empty b") << false << QStringList{"91", "", "20"} << 1 << 2
                                 << "Site 1, pebble 2, b-axis: is empty. You must have values for a, b and c.";
        QTest::newRow("c above b") << false << QStringList{"50", "35", "41"} << 1 << 3
                                   << "Site 1, pebble 2: c (41) is larger than b (35). You must have a>=b>=c.";
    }
    void refusalsGoToTheCellAtFault()
    {
        QFETCH(bool, sieves);
        QFETCH(QStringList, typed);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, message);
        const auto w = start();
        ScriptedPrompter prompter;
        if (sieves) {
            newSieveSite(*w);
        } else {
            newPebbleSite(*w);
            addPebble(*w, 30, 20, 10);
        }
        w->RightPC->setCurrentWidget(w->SummaryTab);
        if (sieves) {
            // setCell takes the column first and then the row.
            w->SieveGrid->setCell(3, 1, typed[0]);
            w->SieveGrid->setCell(3, PhiZeroRow, typed[1]);
            // Moves the current cell away first, so the checks show that the refusal moves it
            // back.
            w->SieveGrid->setCurrentCell(10, 3);
            w->UpdateSiteBtn->trigger();
        } else {
            typeAxes(*w, typed[0], typed[1], typed[2]);
            w->AddZingBtn->trigger();
        }
        QCOMPARE(prompter.texts(), QStringList{message});
        // The refusal brings the Data page to the front although the Summary page was showing.
        QCOMPARE(w->RightPC->currentWidget(), w->DataTab);
        QCOMPARE(w->EditState, uint8_t(2));
        if (sieves) {
            QCOMPARE(w->DataPC->currentWidget(), w->SieveTab);
            QCOMPARE(w->SieveGrid->currentRow(), row);
            QCOMPARE(w->SieveGrid->currentColumn(), column);
            return;
        }
        // The boxes keep what was typed, the one at fault selected.
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), row);
        QLineEdit *box = std::array<QLineEdit *, 3>{w->AEdit, w->BEdit, w->CEdit}[std::size_t(column - 1)];
        QCOMPARE(QStringList({w->AEdit->text(), w->BEdit->text(), w->CEdit->text()}), typed);
        QCOMPARE(box->selectedText(), box->text());
    }

    void sieveSitesPostAllOrNothing()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        newSieveSite(*w);
        QCOMPARE(w->DataPC->currentWidget(), w->SieveTab);
        // A heading row plus the 11 sieves.
        QCOMPARE(w->SieveGrid->gridRowCount(), 12);
        QCOMPARE(gridColumn(*w->SieveGrid, 2).join(' '),
                 QStringLiteral("480.00 476.50 488.00 458.00 441.50 391.00 341.00 303.50 294.00 287.50 268.50"));
        QVERIFY(!w->SieveGrid->isReadOnly(3, 1));
        // An editable full-weight cell is drawn blue.
        QCOMPARE(w->SieveGridGetDrawInfo(3, 1), QColor(Qt::blue));
        // The worked-out columns are stale until Save changes.
        QCOMPARE(w->SieveGridGetDrawInfo(5, 1), QColor(Qt::gray));

        w->SieveGrid->setCell(3, 1, QStringLiteral("500"));
        w->SieveGrid->setCell(3, PhiZeroRow, QStringLiteral("390"));
        w->UpdateSiteBtn->trigger();
        QCOMPARE(prompter.texts(),
                 QStringList{"Site 1, row 6, full weight: 390 is less than the empty weight (391.00). The weight of a "
                             "full sieve cannot be less than the weight of an empty sieve."});
        QCOMPARE(w->EditState, uint8_t(2));
        // The first sieve's full weight stays -1.0, its value before the post.
        QCOMPARE(w->Study.Sites.site(0).GetSieve(0).FullWeight, -1.0f); // nothing of the refused post is kept

        // The save question with a refused post stops, and the edit stays open.
        prompter.push(MsgAnswer::Yes);
        // The save question returns false while the post is refused, so a caller going on to save
        // or close would stop here.
        QVERIFY(!w->CheckSaveChanges());
        QCOMPARE(w->EditState, uint8_t(2));

        w->SieveGrid->setCell(3, 1, QString());
        // 391 equals the phi 0 empty weight, and row 1 is left blank; this post is accepted.
        w->SieveGrid->setCell(3, PhiZeroRow, QStringLiteral("391"));
        w->UpdateSiteBtn->trigger();
        QCOMPARE(w->EditState, uint8_t(0));
        // Every one of the 11 rows gets a column 6 value once posted.
        for (int row = 1; row <= 11; ++row)
            QVERIFY(!w->SieveGrid->cells(6, row).isEmpty());
        // Posted weights become read-only, and the worked-out columns turn black.
        QVERIFY(w->SieveGrid->isReadOnly(3, 1));
        QCOMPARE(w->SieveGridGetDrawInfo(5, 1), QColor(Qt::black));

        // No site after a sieve site: the default stack without weights.
        w->SitesPage->SiteLB->selectIndex(-1);
        w->showSelectedSite();
        QCOMPARE(w->SieveGrid->gridRowCount(), 12);
        QCOMPARE(gridColumn(*w->SieveGrid, 3), QStringList(11, QString()));
        QCOMPARE(gridColumn(*w->SieveGrid, 6), QStringList(11, QString()));
        QCOMPARE(w->SivSim->State(), uint8_t(TSivSim::StateEmpty));
    }

    void editThenSaveKeepsExactWeightsInAGermanLocale()
    {
        // The German locale uses a comma as the decimal separator.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto w = start();
        ScriptedPrompter prompter;
        newSieveSite(*w);
        w->SieveGrid->setCell(3, 1, QStringLiteral("480,125"));
        w->SieveGrid->setCell(3, PhiZeroRow, QStringLiteral("391"));
        w->UpdateSiteBtn->trigger();
        QCOMPARE(w->Study.Sites.site(0).GetSieve(0).FullWeight, 480.125f);
        // The grid shows weights to two decimals, with a comma.
        QCOMPARE(w->SieveGrid->cells(3, PhiZeroRow), QStringLiteral("391,00"));
        QCOMPARE(w->SivSim->State(), uint8_t(TSivSim::StateDistributed));

        w->EditSiteBtn->trigger();
        w->UpdateSiteBtn->trigger();
        // Editing and saving again keeps 480.125 exactly, even though the grid shows only two
        // decimals.
        QCOMPARE(w->Study.Sites.site(0).GetSieve(0).FullWeight, 480.125f);

        w->EditSiteBtn->trigger();
        w->SieveGrid->setCell(3, PhiZeroRow, QStringLiteral("391.5"));
        w->UpdateSiteBtn->trigger();
        // In the German locale a decimal point is refused as not a number.
        QCOMPARE(prompter.texts(),
                 QStringList{"Site 1, row 6, full weight: \"391.5\" is not a number. There are some "
                             "non - numeric values in the data."});
        w->SieveGrid->setCell(3, PhiZeroRow, QStringLiteral("391,5"));
        w->UpdateSiteBtn->trigger();
        // Sieve 5 is the phi 0 row.
        QCOMPARE(w->Study.Sites.site(0).GetSieve(5).FullWeight, 391.5f);
    }

    void copyFollowsTheRowCount()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        newPebbleSite(*w);
        addPebble(*w, 60, 40, 20);
        addPebble(*w, 30, 20, 10);
        w->RightPC->setCurrentWidget(w->DataTab);
        w->CopySiteData->trigger();
        // Rows end in CR, so splitting leaves an empty piece after the last one.
        QStringList lines = clipboardText().split('\r');
        QCOMPARE(lines.size(), 32); // headings, 30 rows, and what follows the last CR
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(0),
                 QStringLiteral("Sample\ta-Axis (mm)\tb-Axis (mm)\tc-Axis (mm)\tMean Size (mm)\tb/a\tc/b\t"
                                "Krumbein's Sphericity Index\tFlatness Index"));
        // For 60/40/20: mean size 40.00, b/a 0.67 and c/b 0.50.
        QCOMPARE(lines.at(1) + '\r', QStringLiteral("1\t60\t40\t20\t40.00\t0.67\t0.50\t0.61\t250.00\r"));
        // Rows past the pebbles copy as eight tabs, one between each pair of the nine columns.
        QCOMPARE(lines.at(30), QStringLiteral("\t\t\t\t\t\t\t\t"));

        // k from 3 to 35 adds 33 pebbles, 35 in all; the grid grows to 36 rows with its heading.
        for (int k = 3; k <= 35; ++k)
            addPebble(*w, 100 + k, 50, 20);
        QCOMPARE(w->ZingGrid->gridRowCount(), 36);
        QCOMPARE(w->ZingGrid->cells(0, 35), QStringLiteral("35"));
        w->UpdateSiteBtn->trigger();
        // Posting keeps the 36 rows.
        QCOMPARE(w->ZingGrid->gridRowCount(), 36);
        w->CopySiteData->trigger();
        lines = clipboardText().split('\r');
        // Heading, 35 rows and the trailing empty piece make 37, so the copy grows with the
        // pebbles once they pass 30 rows.
        QCOMPARE(lines.size(), 37);
        QVERIFY(lines.at(35).startsWith(QStringLiteral("35\t135\t")));
    }

    void aDamagedDistanceKeepsTheTrackBarInRange()
    {
        const auto w = start();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // NaN and a negative distance put the bar at 0, and a huge one puts it at 400, the
        // maximum.
        for (const auto &[km, position] : {std::pair{nan, 0}, std::pair{1e9f, 400}, std::pair{-5.0f, 0}}) {
            // Starting from 200 each time means a distance that left the bar where it was would
            // fail the check.
            w->RiverHsb->setValue(200);
            TQbSimSite site;
            site.SetDistance(km);
            w->ShowSite(&site);
            QCOMPARE(w->RiverHsb->value(), position);
        }
    }
};

QTEST_MAIN(GravelonSitesTest)
#include "GravelonSitesTest.moc"
