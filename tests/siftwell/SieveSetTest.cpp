/*
 * Drives the Siftwell main window and its sieve dialogs through Qt Test. It covers the notice
 * shown while a default sieve has no empty weight, the TSieveSizeFrm grid editor, the add-size
 * dialog, and applying a sieve set to the current site or to all sites. start() builds a window
 * with an in-memory settings store. It replaces the window's notice and editor hooks with counters
 * that pass each dialog to a std::function the test sets, so no dialog waits for a user.
 * ScriptedPrompter objects answer message boxes in the order given. setWeights and
 * addTwoSitesWeighedOnPhi0 fill in the study's default sieves before sites are made.
 */
#include "bedloadmodel/QbAConst.h"
#include "common/controls/SiteListBox.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"
#include "siftwell/AddSize.h"
#include "siftwell/QbMain.h"
#include "siftwell/SieveMsg.h"
#include "siftwell/SieveSize.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QValidator>

#include <functional>
#include <memory>

namespace {

// A started window whose dialogs are answered by the test.
struct Started {
    std::unique_ptr<TQbMainFrm> window;
    int notices = 0;
    int editors = 0;
    // Both answers default to Rejected, so a test that sets neither sees every notice and editor
    // close unanswered.
    std::function<int(TSMsgFrm &)> answerNotice = [](TSMsgFrm &) { return int(QDialog::Rejected); };
    std::function<int(TSieveSizeFrm &)> answerEditor = [](TSieveSizeFrm &) { return int(QDialog::Rejected); };
};

std::unique_ptr<Started> start()
{
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
    auto s = std::make_unique<Started>();
    s->window = std::make_unique<TQbMainFrm>();
    TQbMainFrm &w = *s->window;
    // The store is swapped in before FormCreate, which reads settings during start-up.
    w.UseSettingsStore(std::make_unique<MemorySettingsStore>());
    // The hooks capture a plain pointer to Started. It stays valid because the window that holds
    // the hooks belongs to the same Started and is destroyed with it.
    Started *raw = s.get();
    w.ShowNoticeDialog = [raw](TSMsgFrm &notice) {
        // Counting happens before the answer is called, so the counts show how often each dialog
        // was offered, whatever the answer was.
        ++raw->notices;
        return raw->answerNotice(notice);
    };
    w.ShowSieveEditor = [raw](TSieveSizeFrm &editor) {
        ++raw->editors;
        return raw->answerEditor(editor);
    };
    w.FormCreate({QStringLiteral("siftwell")});
    w.SaveOnPostAction()->setChecked(false);
    return s;
}

void setWeights(TQbMainFrm &w, float weight)
{
    // Every entry changes, including the last one (the residue).
    for (TDefSieveRec &entry : w.Study.DefSieves)
        entry.EmptyWeight = weight;
}

// Types a weight into the editor's grid as the user would leave it.
void typeWeight(TSieveSizeFrm &editor, int row, const QString &text)
{
    // The row is a grid row, with the heading as row 0. Row 3 is phi -2 in the startup set, and
    // its text later shows in cells(2, 3).
    editor.Grid->setCell(SieveSet::WeightColumn, row, text);
}

QStringList column(const DataGrid *grid, int col)
{
    QStringList texts;
    // Row 0 is the heading and is skipped.
    for (int row = 1; row < grid->gridRowCount(); ++row)
        texts << grid->cells(col, row);
    return texts;
}

// The editor's "Add a new size" answered with the given texts.
void answerAdd(TSieveSizeFrm &editor, const QString &phi, const QString &weight)
{
    // The add dialog is filled in and Accepted is returned straight away; its OK button is never
    // clicked.
    editor.ShowAddSize = [phi, weight](TAddSizeFrm &dialog) {
        dialog.PhiEdit->setText(phi);
        dialog.WtEdit->setText(weight);
        return int(QDialog::Accepted);
    };
}

// Sieve sizes answers for the window: every entry's weight as given, applied
// with result.
std::function<int(TSieveSizeFrm &)> applyWeights(QMap<int, QString> weights, int result)
{
    // The map's keys are grid rows. After typing, OKBtnClick applies the set with the given
    // result, and the window receives editor.result().
    return [weights, result](TSieveSizeFrm &editor) {
        for (auto it = weights.begin(); it != weights.end(); ++it)
            typeWeight(editor, it.key(), it.value());
        editor.OKBtnClick(result);
        return editor.result();
    };
}

// Grid row 5 is DefSieves[4], because the set's entries start at index 0 in grid row 1.
constexpr int Phi0Row = 5; // phi -4..5: phi 0 in grid row 5
// In the window's sieve grid, column 3 holds the full weight and column 4 the sediment worked out
// from it.
constexpr int FullColumn = 3;
constexpr int SedimentColumn = 4;

// Sites 1 and 2: phi 0 weighed full at 400 and 401 g on a sieve of 391 g,
// every other sieve of 250 g.
void addTwoSitesWeighedOnPhi0(TQbMainFrm &w)
{
    // With phi 0 at 391 g and the rest at 250 g, no empty weight is 0, so making the sites shows
    // no notice.
    setWeights(w, 250);
    w.Study.DefSieves[4].EmptyWeight = 391;
    for (int i = 0; i < 2; ++i) {
        w.SitesPage->NewSiteCommand();
        // Site 1 is weighed full at 400 g and site 2 at 401 g, which leaves 9 g and 10 g of
        // sediment on phi 0.
        w.SieveGrid->setCell(FullColumn, Phi0Row, QStringLiteral("40%1").arg(i));
        // Each new site is posted before the next NewSiteCommand.
        w.SitesPage->PostOpenEdit(true);
    }
}

} // namespace

class SieveSetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's folders. The C locale fixes the
        // decimal point, so texts such as "458.50" compare as written.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }
    void noticeShowsWhileAWeightIsUnsetAndTheCommandGoesOn_data()
    {
        QTest::addColumn<bool>("showTip");
        QTest::addColumn<float>("weight"); // of phi 0; the others weigh 250 g
        QTest::addColumn<bool>("shown");
        // "all set" has no zero weight. "one unset" sets phi 0 to 0 g. "tip off" has the same zero
        // weight but ShowTip is false, so no notice shows.
        QTest::newRow("all set") << true << 391.0f << false;
        QTest::newRow("one unset") << true << 0.0f << true;
        QTest::newRow("tip off") << false << 0.0f << false;
    }
    void noticeShowsWhileAWeightIsUnsetAndTheCommandGoesOn()
    {
        QFETCH(bool, showTip);
        QFETCH(float, weight);
        QFETCH(bool, shown);
        const auto s = start();
        TQbMainFrm &w = *s->window;
        setWeights(w, 250);
        w.Study.DefSieves[4].EmptyWeight = weight;
        w.ShowTip = showTip;
        w.SitesPage->NewSiteCommand();
        // The notice runs on NewSiteCommand and again on EditSiteCommand, and both commands go
        // ahead afterwards. EditState is 2 for a new site and 1 for an edited one.
        QCOMPARE(s->notices, shown ? 1 : 0);
        QCOMPARE(w.EditState, uint8_t(2));
        w.SitesPage->PostOpenEdit(true);
        w.SitesPage->EditSiteCommand();
        QCOMPARE(s->notices, shown ? 2 : 0);
        QCOMPARE(w.EditState, uint8_t(1));
    }

    void noticeAnswers()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        // "Set values" opens the editor; the new site follows.
        QString title;
        QSize size;
        bool ticked = true;
        s->answerNotice = [&](TSMsgFrm &notice) {
            title = notice.windowTitle();
            size = notice.size();
            ticked = notice.CheckBox1->isChecked();
            // Clicking the notice's Set button opens the sieve editor, so editors is 1. The hook
            // returns the notice's own result.
            QTest::mouseClick(notice.SetBtn, Qt::LeftButton);
            return notice.result();
        };
        w.SitesPage->NewSiteCommand();
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(size, QSize(347, 226));
        // The box starts unticked. Leaving it unticked keeps ShowTip on.
        QVERIFY(!ticked);
        QCOMPARE(s->editors, 1);
        QVERIFY(w.ShowTip);
        QCOMPARE(w.Study.Sites.count(), 1);
        // Cancel removes the new site, so the next NewSiteCommand starts from no sites.
        w.SitesPage->CancelEditCommand();

        // The box ticked and Cancel: no more notices, and the setting says so.
        s->answerNotice = [](TSMsgFrm &notice) {
            notice.CheckBox1->setChecked(true);
            QTest::mouseClick(notice.CancelBtn, Qt::LeftButton);
            return notice.result();
        };
        w.SitesPage->NewSiteCommand();
        // Cancel on the notice does not open the editor, but the new site is still started, so its
        // edit must be cancelled next.
        QCOMPARE(s->editors, 1);
        QVERIFY(!w.ShowTip);
        w.SitesPage->CancelEditCommand();
        w.SitesPage->NewSiteCommand();
        // This third new site raises no notice because ShowTip is off, so the count stays at 2.
        QCOMPARE(s->notices, 2);
    }

    void editorShowsTheSetAndOffersAllSitesFromTwoSites()
    {
        // With the startup set, the grid has a heading row and ten sieves from phi -4 to 5.
        TSieveSizeFrm none(nullptr, 0, StartupSieves());
        QCOMPARE(none.windowTitle(), QStringLiteral("Set the default sieve values"));
        QCOMPARE(none.Grid->gridRowCount(), 11);
        QCOMPARE(none.Grid->cells(0, 0), QStringLiteral("Size (mm)"));
        // Sizes in mm are 2 to the power of minus phi: phi -4 gives 16 mm. The last entry is
        // labelled Residue instead of a size.
        QCOMPARE(column(none.Grid, 0).first(), QStringLiteral("16.000"));
        QCOMPARE(column(none.Grid, 1).first(), QStringLiteral("-4"));
        QCOMPARE(column(none.Grid, 2).first(), QStringLiteral("0.00"));
        QCOMPARE(column(none.Grid, 0).last(), QStringLiteral("Residue"));
        QCOMPARE(column(none.Grid, 1).last(), QStringLiteral("5"));
        QCOMPARE(none.DeleteBtn->text(), QStringLiteral("delete a size      "));
        // Apply to all sites stays disabled when the second argument is 0 or 1, and is enabled
        // from 2.
        QVERIFY(!none.ApplyAllBtn->isEnabled());
        QVERIFY(!TSieveSizeFrm(nullptr, 1, StartupSieves()).ApplyAllBtn->isEnabled());
        QVERIFY(TSieveSizeFrm(nullptr, 2, StartupSieves()).ApplyAllBtn->isEnabled());
        // The weight column takes numbers only, without group separators.
        const QValidator *validator = none.Grid->columnValidator(SieveSet::WeightColumn);
        QVERIFY(validator);
        // "1,000" is refused even under the C locale, so group separators are rejected, not
        // ignored.
        for (QString text : {QStringLiteral("x"), QStringLiteral("1,000")}) {
            int pos = 0;
            QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
        }
    }

    void addAndDeleteKeepWhatWasTyped()
    {
        TSieveSizeFrm editor(nullptr, 0, StartupSieves());
        // The answers go in order: Ok for the "already exists" message, then Yes for the delete
        // question.
        ScriptedPrompter prompter({MsgAnswer::Ok, MsgAnswer::Yes});
        typeWeight(editor, 3, QStringLiteral("458.5"));
        // phi 3 exists: echoed as typed, nothing added.
        answerAdd(editor, QStringLiteral("03"), QStringLiteral("5"));
        // "03" is read as phi 3, which the set already has. The message quotes the text as it was
        // typed, and no row is added.
        editor.SpeedButton1Click();
        QCOMPARE(prompter.texts().value(0), QStringLiteral("The size phi = 03 already exists"));
        QCOMPARE(editor.Grid->gridRowCount(), 11);
        // phi 6 appended after 5, which becomes a sieve in mm.
        answerAdd(editor, QStringLiteral("6"), QStringLiteral("250"));
        editor.SpeedButton1Click();
        QCOMPARE(column(editor.Grid, 1).last(), QStringLiteral("6"));
        QCOMPARE(column(editor.Grid, 0).last(), QStringLiteral("Residue"));
        QCOMPARE(column(editor.Grid, 2).last(), QStringLiteral("250.00"));
        // After phi 6 is added, phi 5 at grid row 10 becomes a sieve of 2^-5 = 0.03125 mm, shown
        // with three decimals as 0.031. Phi 6 becomes the Residue row.
        QCOMPARE(editor.Grid->cells(0, 10), QStringLiteral("0.031"));
        // The weight typed before the add is kept and shown with two decimals.
        QCOMPARE(editor.Grid->cells(2, 3), QStringLiteral("458.50"));
        // Delete another row: the typed weight is still there.
        editor.Grid->setCurrentCell(0, 0);
        // setCurrentCell takes a data row and then a column, the reverse of cells(column, grid
        // row). Data row 0 is grid row 1, which is phi -4.
        editor.DeleteBtnClick();
        QCOMPARE(prompter.texts().value(1), QStringLiteral("Delete sieve size -4 phi?"));
        QCOMPARE(column(editor.Grid, 1).first(), QStringLiteral("-3"));
        // The typed 458.5 moves up from grid row 3 to grid row 2 with its sieve.
        QCOMPARE(editor.Grid->cells(2, 2), QStringLiteral("458.50"));
    }

    void applyReadsTheGridOrSaysWhatIsMissing()
    {
        TSieveSizeFrm editor(nullptr, 2, StartupSieves());
        ScriptedPrompter prompter({MsgAnswer::Ok});
        // Grid row 4 (phi -1) is left empty, so applying reports that the weight is missing.
        typeWeight(editor, 4, QString());
        editor.OKBtnClick(TSieveSizeFrm::AllSites);
        QCOMPARE(prompter.texts(), QStringList{"Missing Weight value"});
        QCOMPARE(prompter.asked().front().type, MsgType::Error);
        QCOMPARE(editor.result(), 0); // still open
        typeWeight(editor, 4, QStringLiteral("441.5"));
        editor.OKBtnClick(TSieveSizeFrm::AllSites);
        QCOMPARE(editor.result(), TSieveSizeFrm::AllSites);
        // Table() counts from 0 over sieves, so grid row 4 is entry 3.
        QCOMPARE(editor.Table()[3].EmptyWeight, 441.5f);

        // The set reduced to phi 5, then phi 2 added: (2, 5).
        TSieveSizeFrm reduced(nullptr, 0, {{5, 250}});
        // The editor starts with a single entry, phi 5 at 250 g.
        answerAdd(reduced, QStringLiteral("2"), QStringLiteral("300"));
        reduced.SpeedButton1Click();
        reduced.OKBtnClick(QDialog::Accepted);
        QCOMPARE(reduced.Table().size(), size_t(2));
        QCOMPARE(reduced.Table()[0].Phi, 2);
        // Phi 2 sorts before phi 5 and shows as 2^-2 = 0.250 mm. Phi 5, now last, shows as
        // Residue.
        QCOMPARE(column(reduced.Grid, 0), QStringList({"0.250", "Residue"}));

        // The only entry deleted: the grid keeps its row and Apply reads it back.
        ScriptedPrompter yes({MsgAnswer::Yes});
        TSieveSizeFrm single(nullptr, 0, {{5, 250}});
        single.Grid->setCurrentCell(0, 0);
        single.DeleteBtnClick();
        QCOMPARE(single.Table().size(), size_t(0));
        // The grid keeps its heading and one data row after the only entry is deleted.
        QCOMPARE(single.Grid->gridRowCount(), 2);
        single.OKBtnClick(QDialog::Accepted);
        // Apply rebuilds Table() from the grid's rows, so the row still shown comes back as an
        // entry.
        QCOMPARE(single.Table().size(), size_t(1));
    }

    void addDialogAppliesOnlyWholePhiAndANumber_data()
    {
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("enabled");
        // clang-format off
        QTest::newRow("both") << "-2" << "458.5" << true;
        QTest::newRow("no weight") << "3" << "" << false;
        QTest::newRow("no phi") << "" << "10" << false;
        // A lone minus, a minus after a digit, and a second decimal point each keep OK disabled.
        QTest::newRow("minus alone") << "-" << "10" << false;
        QTest::newRow("minus inside") << "1-2" << "10" << false;
        QTest::newRow("two points") << "1" << "1.2.3" << false;
        // clang-format on
    }
    void addDialogAppliesOnlyWholePhiAndANumber()
    {
        QFETCH(QString, phi);
        QFETCH(QString, weight);
        QFETCH(bool, enabled);
        TAddSizeFrm dialog;
        // OK starts disabled because both edits are empty.
        QVERIFY(!dialog.OKBtn->isEnabled());
        dialog.PhiEdit->setText(phi);
        dialog.WtEdit->setText(weight);
        QCOMPARE(dialog.OKBtn->isEnabled(), enabled);
    }

    void addDialogKeys()
    {
        TAddSizeFrm dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.PhiEdit->setFocus();
        // The letter and the decimal point are refused, so phi takes a whole number with an
        // optional leading minus.
        QTest::keyClicks(dialog.PhiEdit, QStringLiteral("-a1.2"));
        QCOMPARE(dialog.PhiEdit->text(), QStringLiteral("-12"));
        // Return in the phi edit moves focus to the weight edit instead of accepting the dialog.
        QTest::keyClick(dialog.PhiEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.WtEdit);
        // The letter and the minus are refused, and only the first point is kept, so the weight
        // becomes 250.5.
        QTest::keyClicks(dialog.WtEdit, QStringLiteral("2x5-0.5"));
        QCOMPARE(dialog.WtEdit->text(), QStringLiteral("250.5"));
        QTest::keyClick(dialog.WtEdit, Qt::Key_Return);
        // Return in the weight edit does not close the dialog.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Phi(), -12);
        QCOMPARE(dialog.Weight(), 250.5f);
    }

    void applyingMatchesTheSitesAndKeepsTheirSediment()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addTwoSitesWeighedOnPhi0(w);
        w.SitesPage->SiteLB->selectIndex(0);
        w.showSelectedSite();
        w.FileState = fsSavedUnchanged;
        w.MainPC->setCurrentIndex(0);

        // Accepted applies the set to the current site only, site 1 here.
        s->answerEditor = applyWeights({{Phi0Row, QStringLiteral("390")}}, QDialog::Accepted);
        w.SetSieveSizes1->trigger();
        // The full weight moves by the change in empty weight, so the sediment stays 9 g: 400 -
        // 391 + 390 = 399.
        QCOMPARE(w.SieveGrid->cells(FullColumn, Phi0Row), QStringLiteral("399.00"));
        QCOMPARE(w.SieveGrid->cells(SedimentColumn, Phi0Row), QStringLiteral("9.00"));
        // Applying marks the saved study as changed and brings the sieve page to the front, away
        // from page 0.
        QCOMPARE(w.FileState, uint8_t(fsSavedChanged));
        QCOMPARE(w.MainPC->currentWidget(), w.SieveTab);
        QCOMPARE(w.Study.DefSieves[4].EmptyWeight, 390.0f);
        QCOMPARE(w.Study.Sites.site(1).GetSieve(4).EmptyWeight, 391.0f); // only the current site

        // All sites, in list order, each keeping its own sediment; phi 6 added.
        s->answerEditor = [](TSieveSizeFrm &editor) {
            // This time phi 6 is added and phi 0 set to 380 g before the set is applied to every
            // site.
            answerAdd(editor, QStringLiteral("6"), QStringLiteral("250"));
            editor.SpeedButton1Click();
            typeWeight(editor, Phi0Row, QStringLiteral("380"));
            editor.OKBtnClick(TSieveSizeFrm::AllSites);
            return editor.result();
        };
        w.SetSieveSizes1->trigger();
        // Each site's full weight moves by 380 - 391: site 1 from 400 to 389 and site 2 from 401
        // to 390, keeping 9 g and 10 g of sediment.
        QCOMPARE(w.Study.Sites.site(0).GetSieve(4).FullWeight, 389.0f);
        QCOMPARE(w.Study.Sites.site(1).GetSieve(4).FullWeight, 390.0f);
        for (int i = 0; i < 2; ++i) {
            // The added phi 6 gives each site eleven sieves.
            QCOMPARE(w.Study.Sites.site(i).SieveCount(), 11);
            QCOMPARE(w.Study.Sites.site(i).LastPhi(), 6);
        }
        QCOMPARE(w.SieveGrid->cells(0, 11), QStringLiteral("Residue"));
        // The residue row, now grid row 11, is labelled with the phi of the sieve before it: ">5"
        // once phi 6 is last.
        QCOMPARE(w.SieveGrid->cells(1, 11), QStringLiteral(">5"));

        // Cancel changes nothing.
        w.FileState = fsSavedUnchanged;
        s->answerEditor = [](TSieveSizeFrm &editor) {
            typeWeight(editor, 1, QStringLiteral("1"));
            // SpeedButton2Click closes the editor without applying, so the typed 1 g never reaches
            // the set.
            editor.SpeedButton2Click();
            return editor.result();
        };
        w.SetSieveSizes1->trigger();
        QCOMPARE(w.Study.DefSieves.front().EmptyWeight, 250.0f);
        // The file state is unchanged, so Cancel did not mark the study as changed.
        QCOMPARE(w.FileState, uint8_t(fsSavedUnchanged));
    }

    // A set that drops a size holding weighed sediment asks first, naming the
    // sites, grams and sizes; No (the default) leaves the set and the sites alone.
    void droppingWeighedSedimentAsksFirst()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addTwoSitesWeighedOnPhi0(w);
        s->answerEditor = [](TSieveSizeFrm &editor) {
            // Subtracting firstDataRow turns grid row 5 into the data row that setCurrentCell
            // expects.
            editor.Grid->setCurrentCell(Phi0Row - editor.Grid->firstDataRow(), 0);
            editor.DeleteBtnClick();
            editor.OKBtnClick(TSieveSizeFrm::AllSites);
            return editor.result();
        };
        {
            // The first Yes answers the editor's delete question. No then answers the drop
            // warning, which is the second question asked.
            ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::No});
            w.SetSieveSizes1->trigger();
            // The grams come from the helper's weights: 400 - 391 = 9 and 401 - 391 = 10. Phi 0 is
            // 2^0 = 1.000 mm.
            QCOMPARE(
                prompter.texts().value(1),
                QStringLiteral("The new sieve set no longer has sizes that hold weighed sediment. Applying it "
                               "removes:\rSite 1: 9.00 g on phi 0 (1.000 mm)\rSite 2: 10.00 g on phi 0 (1.000 mm)\r"
                               "Do you want to apply the new set?"));
            QVERIFY(prompter.asked().at(1).defaultButton == MsgAnswer::No);
        }
        // After No, the default set and both sites keep all ten sieves.
        QCOMPARE(w.Study.DefSieves.size(), size_t(10));
        QCOMPARE(w.Study.Sites.site(1).SieveCount(), 10);
        {
            // Yes to both questions applies the set, removing phi 0 from the default set and from
            // both sites.
            ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::Yes});
            w.SetSieveSizes1->trigger();
        }
        QCOMPARE(w.Study.DefSieves.size(), size_t(9));
        QCOMPARE(w.Study.Sites.site(0).SieveCount(), 9);
        QCOMPARE(w.Study.Sites.site(1).SieveCount(), 9);
    }

    // A set applied while a site is edited keeps everything typed; Cancel
    // edit then restores the site's old sieves.
    void applyingDuringAnEditKeepsWhatWasTyped()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        setWeights(w, 250);
        w.Study.DefSieves[4].EmptyWeight = 391;
        w.SitesPage->NewSiteCommand();
        w.SitesPage->PostOpenEdit(true);
        // The new site is posted first, so this edit is of a stored site whose old sieves can be
        // restored.
        w.SitesPage->EditSiteCommand();
        // These entries are typed but not posted when the set is applied.
        w.SieveGrid->setCell(FullColumn, Phi0Row, QStringLiteral("420"));
        w.ZingGrid->setCell(1, 1, QStringLiteral("60"));
        w.DSEdit->setText(QStringLiteral("2.5"));
        w.GREdit->setText(QStringLiteral("NY123"));

        s->answerEditor = applyWeights({{Phi0Row, QStringLiteral("390")}}, QDialog::Accepted);
        w.SetSieveSizes1->trigger();
        QCOMPARE(w.EditState, uint8_t(1));
        // The typed full weight also moves with the empty weight: 420 - 391 + 390 = 419. The other
        // typed fields stay as they were.
        QCOMPARE(w.SieveGrid->cells(FullColumn, Phi0Row), QStringLiteral("419.00"));
        QCOMPARE(w.ZingGrid->cells(1, 1), QStringLiteral("60"));
        QCOMPARE(w.DSEdit->text(), QStringLiteral("2.5"));
        QCOMPARE(w.GREdit->text(), QStringLiteral("NY123"));

        // Cancel brings back the site's sieves from before the edit, including the 391 g empty
        // weight on phi 0.
        w.SitesPage->CancelEditCommand();
        QCOMPARE(w.Study.Sites.site(0).GetSieve(4).EmptyWeight, 391.0f);
        QCOMPARE(w.SieveGrid->cells(0, 10), QStringLiteral("Residue"));
        // Column 2 of the sieve grid holds the empty weight.
        QCOMPARE(w.SieveGrid->cells(2, Phi0Row), QStringLiteral("391.00"));
    }
};

QTEST_MAIN(SieveSetTest)
#include "SieveSetTest.moc"
