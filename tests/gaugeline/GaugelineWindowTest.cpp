// The Gaugeline window offscreen: pages, site commands with their edit states,
// the Gaugeline fields of a site and the options dialogs.
#include "gaugeline/DataMain.h"
#include "tests/gaugeline/GaugelineTestWindow.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/InformationPage.h"
#include "common/media/PictureHost.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/widgets/GraphProps.h"
#include "rivermodel/widgets/UOptions.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtCharts/QScatterSeries>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>

namespace {

// The toolbars of the second row that are not hidden.
QStringList visibleToolbars(TDataMainFrm &w)
{
    // Uses isHidden rather than isVisible, so the answer does not depend on whether the window
    // itself has been shown.
    QStringList shown;
    if (!w.InfoTBar->isHidden())
        shown << "info";
    if (!w.SiteTBar->isHidden())
        shown << "site";
    if (!w.GraphTBar->isHidden())
        shown << "graph";
    return shown;
}

// New section, the cells and the grid reference typed, Save changes.
void addSite(TDataMainFrm &w, const QString &distance, const QString &gridRef)
{
    // Unlike the notes test's helper, this one also types the grid reference and posts; the time
    // cell must hold a number such as "10" or the post is refused.
    FlowSitesPage &p = *w.SitesPage;
    p.NewSection1Execute();
    p.RGrid->setCell(1, 0, distance);
    p.Grid->setCell(0, 1, QStringLiteral("0"));
    p.Grid->setCell(1, 1, QStringLiteral("0.5"));
    p.Grid->setCell(3, 1, QStringLiteral("10"));
    w.GridRefEdit->setText(gridRef);
    p.UpdateEdit1Execute();
}

// Built from a source-tree path fixed at compile time, so the fixtures are read from the source
// tree whatever the working directory is.
const QString Fixtures = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gaugeline/");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copy goes into the temporary directory and is given owner read and write, so tests can write
// over it or remove it whatever permissions the fixture carries.
QString copyFixture(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::copy(Fixtures + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// golden.gn opened, with a change to its first site not saved yet.
QString openChangedGolden(TDataMainFrm &w, const QTemporaryDir &dir)
{
    // The grid reference is changed directly on the site and SetModified marks the study changed,
    // giving an unsaved change without going through the edit commands.
    const QString golden = copyFixture(dir, QStringLiteral("golden.gn"));
    w.openNamedProject(golden);
    w.ExSite(0).GridRef = "typed";
    w.SetModified();
    return golden;
}

// The window's hooks recorded in the order the frame runs them, with what
// each found.
class HookSpy : public TDataMainFrm {
public:
    // Labels appended in the order the frame calls the hooks; each label records the state the
    // hook found.
    QStringList calls;

protected:
    // Logs after the base call, once the defaults are in place.
    void BeforeReadSettings() override
    {
        TDataMainFrm::BeforeReadSettings();
        calls << "settings defaults";
    }
    // Logs before the base layout, so the label shows the y quantity read before layout runs; it
    // reads 3.
    void LayOutForScreen() override
    {
        calls << QStringLiteral("layout, y quantity %1").arg(GraphOptions.YQuantity);
        TDataMainFrm::LayOutForScreen();
    }
    void CreateEditBuffer() override
    {
        TDataMainFrm::CreateEditBuffer();
        calls << "edit buffer";
    }
    // Logs after the base step, so the status text is what the base left; at start-up it is empty.
    void BeforeCommandLine() override
    {
        TDataMainFrm::BeforeCommandLine();
        calls << QStringLiteral("before command line, status '%1'").arg(SitesPage->StatusLabel->text());
    }
    // Logs before the base step: the indent reads 0 here and 32 once FormCreate has returned, so
    // the base step or a later one sets it.
    void AfterCommandLine() override
    {
        calls << QStringLiteral("after command line, indent %1, %2 sites").arg(IndentStep).arg(Study.Sites.count());
        TDataMainFrm::AfterCommandLine();
    }
    void SetUpHelp() override
    {
        TDataMainFrm::SetUpHelp();
        calls << QStringLiteral("help, page %1").arg(PageControl->currentIndex());
    }
    // Logs after the base step, so the site count reflects the sites the close has already freed.
    void BeforeCloseWrites() override
    {
        TDataMainFrm::BeforeCloseWrites();
        calls << QStringLiteral("close, %1 sites").arg(Study.Sites.count());
    }
};

// One step of the site commands and what the window shows after it.
struct EditStep {
    // The command word that runCommand understands.
    const char *command;
    // Answers handed to the prompter, one for each question the step is expected to ask.
    std::deque<MsgAnswer> answers;
    // The expected edit state: 0 while browsing, 1 while editing an existing site, 2 while typing
    // a new one, as the table's steps show.
    uint8_t state;
    QStringList names;
    // Expected selected index, -1 when the list is empty.
    int selected;
    QString status;
    uint8_t fileState;
    // Expected number of points in the flow graph series.
    int graphPoints;
};

// Maps a command word to the page action; an unknown word does nothing, so a misspelt step only
// shows up as failed checks.
void runCommand(TDataMainFrm &w, const QString &command)
{
    FlowSitesPage &p = *w.SitesPage;
    if (command == "new")
        p.NewSection1Execute();
    else if (command == "edit")
        p.EditSection1Execute();
    else if (command.startsWith("post")) {
        // A refused post: a time that is not a number.
        p.Grid->setCell(3, 1, command == "post refused" ? QStringLiteral("x") : QStringLiteral("10"));
        p.UpdateEdit1Execute();
    } else if (command == "cancel")
        p.CancelEdit1Execute();
    else if (command == "delete")
        p.Delete1Execute();
    else if (command == "up")
        p.MoveUpBtnClick(p.MoveUpBtn);
    else if (command == "down")
        p.MoveUpBtnClick(p.MoveDnBtn);
    else if (command == "renumber")
        p.RenumberBtnClick();
    else if (command.startsWith("select ")) {
        // mid(7) skips the seven characters of "select "; the list click then makes the window
        // respond as it would to a real click.
        p.SelectSite(command.mid(7).toInt());
        p.SectionLBClick();
    } else if (command == "saved")
        w.FileState = fsSavedUnchanged;
}

} // namespace

class GaugelineWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale makes numbers such as "1.5" parse and print with a point whatever the machine's
    // locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void startsUntitledOnItsInformationPage()
    {
        const auto w = startWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Gaugeline - untitled"));
        QCOMPARE(w->PageControl->currentIndex(), 0);
        QVERIFY(w->InfoPageBtn->isChecked());
        QCOMPARE(visibleToolbars(*w), QStringList{"info"});
        QCOMPARE(w->InfoPage->PageName(), QStringLiteral("Gn_Index.htm"));
        // The menu item shows Ctrl+C; the separate copy command owns it and
        // waits for a selection.
        QVERIFY(w->CopyInfoText->isEnabled() && w->CopyInfoText->shortcut().isEmpty());
        QVERIFY(!w->EditCopy1->isEnabled());
        QCOMPARE(w->EditCopy1->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(w->Contents1->isEnabled() && w->SearchHelp1->isEnabled());
        // The pop-up texts are read from the help the first time one is asked for.
        QTest::keyClick(w->SitesPage->SectionLB, Qt::Key_F1, Qt::ShiftModifier);
        for (QWidget *control : w->findChildren<QWidget *>())
            if (control->property("helpContext").isValid())
                QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
        QVERIFY(dynamic_cast<TExRiverSite *>(w->Study.EditBuffer.get()));
        QCOMPARE(w->CalcOptions.AreaMethod, 0);
        QCOMPARE(w->CalcOptions.PerimeterMethod, 0);
        QCOMPARE(w->GraphOptions.YQuantity, uint8_t(3));
        QCOMPARE(w->GraphOptions.Terms, uint8_t(2));
        QCOMPARE(w->IndentStep, 32);
        QVERIFY(w->SitesPage->StatusLabel->text().isEmpty());
        QVERIFY(w->GridRefEdit->isReadOnly());
        // Fields that cannot be typed in while browsing are pale yellow; the edit test checks they
        // turn white.
        QCOMPARE(w->GridRefEdit->palette().color(QPalette::Base), QColor(255, 255, 224));
    }

    void pageButtonsShowOnePageAndItsToolbar()
    {
        const auto w = startWindow();
        const QStringList toolbars = {"info", "site", "graph"};
        // The order 1, 2, 0, 2 visits every page and ends on the graphs page, so the click that
        // follows is on a button already down.
        for (int page : {1, 2, 0, 2}) {
            w->PageButtons->button(page)->click();
            QCOMPARE(w->PageControl->currentIndex(), page);
            QCOMPARE(visibleToolbars(*w), QStringList{toolbars[page]});
        }
        w->GraphsPageBtn->click(); // already down: nothing changes
        QVERIFY(w->GraphsPageBtn->isChecked());
        QCOMPARE(w->PageControl->currentIndex(), 2);
    }

    // The section picture is as high as the diagram needs at half the
    // window's width, the photograph block takes half of what is left, and
    // the chart half the screen.
    void layoutFollowsTheWindowAndTheScreen()
    {
        const auto w = startWindow();
        // A 1x1 scratch image gives a 96-dpi canvas, so the expected height comes from the same
        // diagram function the layout uses, at half the window's width.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        PainterCanvas canvas(painter, 96, 96);
        const int picture = SectionDiagramHeight(canvas, w->width() / 2, 8, 4, 1);
        QCOMPARE(w->SitesPage->SectionPic->height(), picture);
        const QList<int> sizes = w->PhotoSplitter->sizes();
        // The two panes after the first differ by at most one pixel, allowing for rounding when
        // what is left is split in half.
        QVERIFY(std::abs(sizes[1] - sizes[2]) <= 1);
        // 640 is half of the 1280-pixel screen width that startWindow sets.
        QCOMPARE(w->Flow->Chart->width(), 640);
    }

    void firstGraphsVisitOpensTheGraphOptionsOnce()
    {
        const auto w = startWindow();
        // startWindow clears the pending flag, so it is set again here to test the first visit to
        // the graphs page.
        w->GraphDialogPending = true;
        int opened = 0;
        QStringList toolbarsUnderTheDialog;
        TDataMainFrm *window = w.get();
        // The dialog runs modally and blocks the test, so it is answered from a focus-change
        // handler; the "answered" property stops one dialog being counted twice, and Cancel is
        // queued so the click runs inside the dialog's own event loop.
        const QMetaObject::Connection answering = QObject::connect(
            qApp, &QApplication::focusChanged, qApp, [&opened, &toolbarsUnderTheDialog, window](QWidget *, QWidget *) {
                auto *dialog = qobject_cast<rivermodel::TGPropFrm *>(QApplication::activeModalWidget());
                if (dialog && dialog->isVisible() && !dialog->property("answered").toBool()) {
                    dialog->setProperty("answered", true);
                    ++opened;
                    toolbarsUnderTheDialog = visibleToolbars(*window);
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { dialog->CancelBtn->click(); }, Qt::QueuedConnection);
                }
            });
        // The window is shown so that its modal dialog can take focus and set off the handler.
        w->show();
        w->ShowPage(2);
        w->ShowPage(1);
        w->ShowPage(2);
        // Disconnecting stops the lambda, which holds references to locals, from running after the
        // test returns.
        QObject::disconnect(answering);
        QCOMPARE(opened, 1);
        QCOMPARE(toolbarsUnderTheDialog, QStringList{"graph"}); // the page's own toolbar is already there
        QVERIFY(!w->GraphDialogPending);
    }

    void sitesCarryTheirFieldsThroughEditAndCancel()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        // Non-ASCII text checks the stored bytes: é and £ are kept as the single bytes E9 and A3.
        addSite(*w, QStringLiteral("1.5"), QStringLiteral("Caf\u00E9 \u00A3"));
        QCOMPARE(w->EditState, uint8_t(0));
        QCOMPARE(w->FileState, fsNewChanged);
        QCOMPARE(w->ExSite(0).GridRef, QByteArray("Caf\xE9 \xA3"));
        QCOMPARE(w->ExSite(0).DistanceDownstream, 1.5f);
        QCOMPARE(w->SitesPage->StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
        QCOMPARE(w->Flow->Series1->count(), 1);

        addSite(*w, QStringLiteral("3"), QStringLiteral("NY1"));
        QCOMPARE(w->SitesPage->SectionLB->count(), 2);
        QCOMPARE(w->Flow->Series1->count(), 2);

        // An edit cancelled gives the site back its texts.
        w->SitesPage->SelectSite(0);
        // The notes are set on the site directly and ShowSiteData reloads the editor, which shows
        // the RTF's plain text "kept".
        w->ExSite(0).Notes = "{\\rtf1 kept}";
        w->ShowSiteData();
        QCOMPARE(w->GridRefEdit->text(), QStringLiteral("Caf\u00E9 \u00A3"));
        QCOMPARE(w->NotesEditor->toPlainText(), QStringLiteral("kept"));
        w->SitesPage->EditSection1Execute();
        QVERIFY(!w->GridRefEdit->isReadOnly());
        QCOMPARE(w->GridRefEdit->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(!w->New1->isEnabled());
        QVERIFY(!w->NotesTBar->isHidden());
        w->GridRefEdit->setText(QStringLiteral("changed"));
        w->SitesPage->UpdateEdit1Execute();
        QCOMPARE(w->ExSite(0).GridRef, QByteArray("changed"));
        // After a post the notes are whatever the editor writes, which again starts as RTF.
        QVERIFY(w->ExSite(0).Notes.startsWith("{\\rtf1")); // the notes as the editor writes them
        w->SitesPage->EditSection1Execute();
        w->GridRefEdit->setText(QStringLiteral("dropped"));
        // Cancel brings back the last posted text both in the site and in the field, and enables
        // New again.
        w->SitesPage->CancelEdit1Execute();
        QCOMPARE(w->ExSite(0).GridRef, QByteArray("changed"));
        QCOMPARE(w->GridRefEdit->text(), QStringLiteral("changed"));
        QVERIFY(w->New1->isEnabled());
        QCOMPARE(prompter.unexpected(), 0);
    }

    void typingIntoAFieldWhileBrowsingAsks()
    {
        const auto w = startWindow();
        w->show();
        {
            ScriptedPrompter prompter({MsgAnswer::No});
            // Typing into a field while browsing asks once whether to edit; answered No, the
            // window stays browsing and no site is made.
            QTest::keyClick(w->CameraDirEdit, Qt::Key_5);
            QCOMPARE(prompter.asked().size(), std::size_t(1));
            QCOMPARE(w->EditState, uint8_t(0));
            // Copying with Ctrl+C and moving with an arrow key do not change text, so neither asks
            // again and the count stays at one.
            QTest::keyClick(w->CameraDirEdit, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(w->NotesEditor, Qt::Key_Left);
            QCOMPARE(prompter.asked().size(), std::size_t(1));
            QCOMPARE(w->Study.Sites.count(), 0);
        }
        ScriptedPrompter prompter({MsgAnswer::Yes});
        QTest::keyClick(w->NotesEditor, Qt::Key_A);
        // With no site to edit, answering Yes starts a new site, state 2.
        QCOMPARE(w->EditState, uint8_t(2)); // no site yet: a new one
        QCOMPARE(w->Study.Sites.count(), 1);
    }

    // The site commands walked through every edit state, with the whole
    // command table checked after each step.
    void siteCommandsFollowTheEditStates()
    {
        const auto w = startWindow();
        const QStringList none;
        const QStringList one = {"Site 1"};
        const QStringList two = {"Site 1", "Site 2"};
        // The answer Escape gives on an OK/Cancel question, used to check that Escape refuses the
        // delete just as Cancel does.
        const MsgAnswer esc = EscapeAnswer(MsgButtons::OkCancel);
        const QString browsing1 = QStringLiteral("Browsing data for site 1");
        const QString browsing2 = QStringLiteral("Browsing data for site 2");
        const std::vector<EditStep> steps = {
            {"new", {}, 2, one, 0, "Editing data for new site", fsNewUnchanged, 1},
            {"cancel", {}, 0, none, -1, "", fsNewUnchanged, 0}, // Cancel on a first new site
            {"new", {}, 2, one, 0, "Editing data for new site", fsNewUnchanged, 1},
            {"post refused", {MsgAnswer::Ok}, 2, one, 0, "Editing data for new site", fsNewUnchanged, 1},
            {"post", {}, 0, one, 0, browsing1, fsNewChanged, 1},
            {"saved", {}, 0, one, 0, browsing1, fsSavedUnchanged, 1},
            {"new", {}, 2, two, 1, "Editing data for new site", fsSavedUnchanged, 2},
            {"post", {}, 0, two, 1, browsing2, fsSavedChanged, 2},
            {"saved", {}, 0, two, 1, browsing2, fsSavedUnchanged, 2},
            {"edit", {}, 1, two, 1, "Editing data for site 2", fsSavedUnchanged, 2},
            {"post refused", {MsgAnswer::Ok}, 1, two, 1, "Editing data for site 2", fsSavedUnchanged, 2},
            {"cancel", {}, 0, two, 1, browsing2, fsSavedUnchanged, 2},
            // The status text follows the selection after Move, Renumber and Delete.
            {"up", {}, 0, {"Site 2", "Site 1"}, 0, browsing1, fsSavedChanged, 2},
            {"renumber", {}, 0, two, 0, browsing1, fsSavedChanged, 2},
            {"select 0", {}, 0, two, 0, browsing1, fsSavedChanged, 2},
            {"saved", {}, 0, two, 0, browsing1, fsSavedUnchanged, 2},
            {"up", {}, 0, two, 0, browsing1, fsSavedChanged, 2}, // nothing moved, still changed
            {"saved", {}, 0, two, 0, browsing1, fsSavedUnchanged, 2},
            {"delete", {MsgAnswer::Cancel}, 0, two, 0, browsing1, fsSavedUnchanged, 2},
            {"delete", {esc}, 0, two, 0, browsing1, fsSavedUnchanged, 2},
            {"down", {}, 0, {"Site 2", "Site 1"}, 1, browsing2, fsSavedChanged, 2},
            {"select 1", {}, 0, {"Site 2", "Site 1"}, 1, browsing2, fsSavedChanged, 2},
            {"select 0", {}, 0, {"Site 2", "Site 1"}, 0, browsing1, fsSavedChanged, 2},
            {"delete", {MsgAnswer::Ok}, 0, one, 0, browsing1, fsSavedChanged, 1}, // the first: the next is chosen
            {"select 0", {}, 0, one, 0, browsing1, fsSavedChanged, 1},
            {"delete", {MsgAnswer::Ok}, 0, none, -1, "", fsSavedChanged, 0}, // the only site
        };
        for (const EditStep &step : steps) {
            const QByteArray where = QByteArray("after ") + step.command;
            // Each step gets a fresh prompter with only its own answers, so any extra question
            // shows as unexpected and a missing one shows in the asked count.
            ScriptedPrompter prompter(step.answers);
            runCommand(*w, QString::fromLatin1(step.command));
            // No event loop runs between steps, so the refresh the idle hook would make is called
            // here before anything is checked.
            w->SetEditMode(w->EditState != 0); // the idle hook's refresh
            QCOMPARE(prompter.unexpected(), 0);
            QVERIFY2(prompter.asked().size() == step.answers.size(), where);
            QVERIFY2(w->EditState == step.state, where);
            QStringList names;
            for (int i = 0; i < w->SitesPage->SectionLB->count(); ++i)
                names << w->SitesPage->SectionLB->item(i)->text();
            QVERIFY2(names == step.names, where);
            QVERIFY2(w->SitesPage->SelectedIndex() == step.selected, where);
            QVERIFY2(w->SitesPage->StatusLabel->text() == step.status, where);
            QVERIFY2(w->FileState == step.fileState, where);
            // The graph follows the list, a new site included.
            QVERIFY2(w->Flow->Series1->count() == step.graphPoints, where);

            // The expected enabled states below come from the step's own fields; for example, with
            // two sites and the first selected while browsing, Move up is off (selected is not
            // above 0) and Move down is on (0 is below 1).
            const bool browsing = step.state == 0;
            const int n = step.names.size();
            const bool chosen = browsing && step.selected >= 0;
            // Checks the table itself: a selection is expected exactly when the expected list is
            // not empty.
            QVERIFY2((step.selected >= 0) == (n > 0), where); // a site is chosen while the list holds any
            FlowSitesPage &p = *w->SitesPage;
            const std::vector<std::pair<QAction *, bool>> table = {
                {w->New1, browsing},
                {w->NewBtn, browsing},
                {w->Open1, browsing},
                {w->OpenBtn, browsing},
                {w->SaveAs1, browsing},
                {w->SaveBtn, browsing},
                {w->Save1, browsing && step.fileState != fsSavedUnchanged},
                {p.NewSectionBtn, browsing},
                {p.EditSectionBtn, chosen},
                {p.PostBtn, !browsing},
                {p.CancelEditBtn, !browsing},
                {p.DeleteBtn, chosen},
                {p.RenumberBtn, browsing && n > 0},
                {p.MoveUpBtn, chosen && step.selected > 0},
                {p.MoveDnBtn, chosen && step.selected < n - 1},
            };
            for (const auto &[command, enabled] : table)
                QVERIFY2(command->isEnabled() == enabled, where + " " + command->text().toUtf8());
            QVERIFY2(p.SectionLB->isEnabled() == browsing, where);
            QVERIFY2(p.Grid->isEditing() == !browsing && p.RGrid->isEditing() == !browsing, where);
            for (QLineEdit *edit : {w->GridRefEdit, w->CameraDirEdit, w->FlowDirEdit})
                QVERIFY2(edit->isReadOnly() == browsing, where);
            QVERIFY2(w->NotesEditor->isReadOnly() == browsing, where);
            // While editing, the notes toolbar is shown and the notes panel hidden; while
            // browsing, the other way round.
            QVERIFY2(w->NotesTBar->isHidden() == browsing && w->NotesPanel->isHidden() == !browsing, where);
            QVERIFY2(w->ReopenMenu()->isEnabled(), where); // the re-open list stays enabled while editing
        }
    }

    void deletingTheThirdOfFiveSelectsTheSecondAndRenames()
    {
        ScriptedPrompter prompter({MsgAnswer::Ok});
        const auto w = startWindow();
        // Distances 1 to 5, so after deleting the third site the site now third is the one with
        // distance 4.
        for (int i = 1; i <= 5; ++i)
            addSite(*w, QString::number(i), QString());
        w->SitesPage->SelectSite(2);
        w->SitesPage->Delete1Execute();
        // Deleting a site in the middle selects the one before it, and the later sites are renamed
        // so the fourth item reads "Site 4".
        QCOMPARE(w->SitesPage->SelectedIndex(), 1);
        QCOMPARE(w->SitesPage->SectionLB->item(3)->text(), QStringLiteral("Site 4"));
        QCOMPARE(w->ExSite(2).DistanceDownstream, 4.0f);
        QCOMPARE(w->Flow->Series1->count(), 4);
    }

    // The window's own steps run in the frame's hooks in the start-up order,
    // and the close frees the sites and writes the settings and the list.
    void startUpAndCloseRunTheStepsInOrder()
    {
        QTemporaryDir dir;
        const QString golden = copyFixture(dir, QStringLiteral("golden.gn"));
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gaugeline"));
        // The spy is built by hand rather than by startWindow so its hooks are already in place
        // when FormCreate runs.
        HookSpy w;
        auto store = std::make_unique<MemorySettingsStore>();
        MemorySettingsStore &settings = *store;
        w.UseSettingsStore(std::move(store));
        // The single Yes answers the question asked when the program exits.
        ScriptedPrompter prompter({MsgAnswer::Yes}); // "Exit program"
        // golden.gn is given on the command line, which is why the after-command-line hook already
        // sees 2 sites.
        w.FormCreate({QStringLiteral("gaugeline"), golden});
        QCOMPARE(
            w.calls,
            QStringList({"settings defaults", "layout, y quantity 3", "edit buffer", "before command line, status ''",
                         "after command line, indent 0, 2 sites", "help, page 0"}));
        QCOMPARE(w.IndentStep, 32);

        // A recent file and a saved state mean the close asks nothing about saving and has a list
        // to write.
        w.AddRecentFile(golden);
        w.FileState = fsSavedUnchanged;
        QVERIFY(w.close());
        QCOMPARE(w.calls.last(), QStringLiteral("close, 0 sites"));
        QVERIFY(!settings.keys().isEmpty());
        QVERIFY(settings.keys().join(' ').contains(QStringLiteral("Gaugeline")));
        QCOMPARE(prompter.unexpected(), 0);
    }

    void calculationOptionsApplyToTheResults()
    {
        ScriptedPrompter prompter;
        const auto w = startWindow();
        addSite(*w, QStringLiteral("1"), QString());
        w->FileState = fsSavedUnchanged;
        QString firstTab;
        // A zero-delay timer fires once the modal dialog's event loop is running, so the lambda
        // can find the dialog as the active modal widget and answer it.
        QTimer::singleShot(0, [&firstTab] {
            auto *dialog = qobject_cast<TOptionFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            firstTab = dialog->Tabs->tabText(dialog->Tabs->currentIndex());
            dialog->AreaDrawnBtn->click();
            dialog->ApplyBtn->click();
        });
        w->CalcOptions1->trigger();
        QCOMPARE(firstTab, QStringLiteral("Cross-section area"));
        QCOMPARE(w->CalcOptions.AreaMethod, 1);
        // Apply changes the area method from 0 to 1 and marks the saved study as changed.
        QCOMPARE(w->FileState, fsSavedChanged);

        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TOptionFrm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Rejecting the dialog leaves both the options and the file state as they were.
            dialog->reject();
        });
        w->FileState = fsSavedUnchanged;
        w->CalcOptions1->trigger();
        QCOMPARE(w->CalcOptions.AreaMethod, 1);
        QCOMPARE(w->FileState, fsSavedUnchanged);
    }

    void freshStudySavesAsTheEmptyFile()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        const auto w = startWindow();
        const QString path = dir.filePath(QStringLiteral("fresh"));
        w->FileCommands->FileDialogs.saveFileName = [path](const QString &) { return path; };
        // Save on an untitled study goes through the save dialog; the name "fresh" gains ".gn",
        // and a fresh study's bytes must match the empty fixture.
        QVERIFY(w->Save1Click());
        QCOMPARE(readFile(path + ".gn"), readFile(Fixtures + "empty.gn"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Gaugeline - ") + path + ".gn");
    }

    void openedStudyShowsItsFirstSiteAndSavesBackUnchanged()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        const auto w = startWindow();
        const QString golden = copyFixture(dir, QStringLiteral("golden.gn"));
        w->OpenProject(golden);
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(w->SitesPage->SelectedIndex(), 0);
        QCOMPARE(w->PageControl->currentIndex(), 1);
        QVERIFY(w->ResultsPageBtn->isChecked());
        QCOMPARE(w->GridRefEdit->text(), QStringLiteral("SD123456"));
        QCOMPARE(w->SitesPage->RGrid->cells(1, 0), QStringLiteral("1.5"));
        QCOMPARE(w->RecentFileList().names(), QStringList{golden});
        QCOMPARE(w->FileState, fsSavedUnchanged);
        QCOMPARE(w->Flow->Series1->count(), 2);

        // The copy is removed before saving so the comparison shows bytes written now, and they
        // must equal the fixture: an opened study saves back unchanged.
        QFile::remove(golden);
        QVERIFY(w->Save1Click());
        QCOMPARE(readFile(golden), readFile(Fixtures + "golden.gn"));

        // An empty study blanks what the former one showed and lists nothing.
        w->OpenProject(copyFixture(dir, QStringLiteral("empty.gn")));
        QCOMPARE(w->Study.Sites.count(), 0);
        QVERIFY(w->SitesPage->RGrid->cells(1, 0).isEmpty());
        QVERIFY(w->GridRefEdit->text().isEmpty());
        QCOMPARE(w->Flow->Series1->count(), 0);
        QCOMPARE(w->RecentFileList().names(), QStringList{golden});
        QCOMPARE(prompter.unexpected(), 0);
    }

    // Save As gives the typed name the study's extension, and asks before
    // replacing a file of that name that the dialog did not ask about.
    void saveAsNamesAndTheReplaceQuestion()
    {
        QTemporaryDir dir;
        const auto w = startWindow();
        // A bare name gains ".gn", any other extension is replaced, ".GN" in capitals is kept, and
        // only the last dot counts, so "a.b.txt" becomes "a.b.gn".
        const std::vector<std::pair<QString, QString>> names = {
            {"survey", "survey.gn"}, {"survey.txt", "survey.gn"}, {"SURVEY.GN", "SURVEY.GN"}, {"a.b.txt", "a.b.gn"}};
        for (const auto &[typed, written] : names) {
            // survey.gn is removed before each save so no replace question comes up; each prompter
            // is given no answers.
            QFile::remove(dir.filePath(QStringLiteral("survey.gn")));
            ScriptedPrompter prompter;
            const QString path = dir.filePath(typed);
            w->FileCommands->FileDialogs.saveFileName = [path](const QString &) { return path; };
            QVERIFY(w->SaveAs1Click());
            QCOMPARE(w->FileName, dir.filePath(written));
            QVERIFY(QFile::exists(dir.filePath(written)));
            QCOMPARE(prompter.unexpected(), 0);
        }

        QFile old(dir.filePath(QStringLiteral("survey.gn")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old study");
        old.close();
        addSite(*w, QStringLiteral("1"), QString());
        const uint8_t state = w->FileState;
        ScriptedPrompter prompter({MsgAnswer::No});
        // The dialog asked about survey.txt, but the file written would be survey.gn, which
        // already exists, so the window asks itself; No cancels the save and leaves the old file
        // and the state alone.
        const QString typed = dir.filePath(QStringLiteral("survey.txt"));
        w->FileCommands->FileDialogs.saveFileName = [typed](const QString &) { return typed; };
        QVERIFY(!w->SaveAs1Click());
        QCOMPARE(prompter.texts().value(0),
                 dir.filePath(QStringLiteral("survey.gn")) + " already exists.\rDo you want to replace it?");
        QCOMPARE(readFile(dir.filePath(QStringLiteral("survey.gn"))), QByteArray("old study"));
        QCOMPARE(w->FileState, state);
    }

    // A write that fails (a full disk, a folder that refuses it) leaves the old
    // file, says why, and stops the New that asked for the save.
    void failedSaveKeepsTheOldFileAndTheState()
    {
        QTemporaryDir dir;
        const auto w = startWindow();
        const QString golden = openChangedGolden(*w, dir);
        // The shared writer raises with the file name and the system's reason.
        w->FileCommands->writeFile = [](const QString &name, const QByteArray &) {
            throw std::runtime_error((name + "\rNo space left on device").toStdString());
        };
        // Yes answers New's question about saving the changes, and Ok dismisses the failure
        // message.
        ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::Ok});
        w->FileNew1Execute();
        QCOMPARE(prompter.asked().size(), std::size_t(2));
        QVERIFY(prompter.texts().last().startsWith(golden + "\r"));
        QVERIFY(prompter.texts().last().contains(QStringLiteral("No space left on device")));
        QCOMPARE(readFile(golden), readFile(Fixtures + "golden.gn"));
        QCOMPARE(w->FileState, fsSavedChanged);
        // The failed save stops New, so the changed study, its two sites and its name all remain.
        QCOMPARE(w->Study.Sites.count(), 2); // New stopped
        QCOMPARE(w->FileName, golden);
    }

    // The re-open list stays enabled while a new site is typed: answered No,
    // the new site goes and the chosen study opens in browse mode; a re-open
    // that fails leaves the study as it was before the edit.
    void reopenDuringAnUnpostedNewSite()
    {
        QTemporaryDir dir;
        const auto w = startWindow();
        const QString golden = copyFixture(dir, QStringLiteral("golden.gn"));
        const QString foreign = copyFixture(dir, QStringLiteral("ew-magic.gn"));
        w->openNamedProject(golden);
        // The new site is already in the list before it is posted, giving 3 sites.
        w->SitesPage->NewSection1Execute();
        QCOMPARE(w->Study.Sites.count(), 3);
        {
            // No drops the unposted new site and Ok dismisses the refusal of the foreign file,
            // which leaves golden.gn open with its two sites.
            ScriptedPrompter prompter({MsgAnswer::No, MsgAnswer::Ok});
            w->MRUListClick(foreign);
            QCOMPARE(prompter.asked().size(), std::size_t(2));
        }
        QCOMPARE(w->EditState, uint8_t(0));
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(w->FileName, golden);

        w->SitesPage->NewSection1Execute();
        // Re-opening the study that is already open, with a new site pending and answered No,
        // leaves it browsing its first site with the list enabled.
        ScriptedPrompter prompter({MsgAnswer::No});
        w->MRUListClick(golden);
        QCOMPARE(w->EditState, uint8_t(0));
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(w->SitesPage->SectionLB->isEnabled(), true);
        QCOMPARE(w->SitesPage->StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
        QCOMPARE(prompter.unexpected(), 0);
    }

    void refusedFileLeavesTheOpenStudy()
    {
        QTemporaryDir dir;
        const auto w = startWindow();
        const QString golden = openChangedGolden(*w, dir);
        const QString caption = w->windowTitle();
        const QString foreign = copyFixture(dir, QStringLiteral("ew-magic.gn"));
        {
            // No declines saving the changes before the open, and Ok dismisses the message that
            // the file is not a river data file.
            ScriptedPrompter prompter({MsgAnswer::No, MsgAnswer::Ok});
            w->OpenProject(foreign);
            QCOMPARE(prompter.texts().last(), foreign + "\rThis is not a valid river data file");
        }
        QCOMPARE(w->Study.Sites.count(), 2);
        QCOMPARE(w->ExSite(0).GridRef, QByteArray("typed"));
        QCOMPARE(w->FileName, golden);
        QCOMPARE(w->FileState, fsSavedChanged);
        QCOMPARE(w->windowTitle(), caption);
    }

    void commandLineOpensWithoutQuestionsOnTheInformationPage()
    {
        QTemporaryDir dir;
        copyFixture(dir, QStringLiteral("golden.gn"));
        // The working directory is moved to the temporary directory so the relative name on the
        // command line resolves there; it is restored once FormCreate returns.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gaugeline"));
        TDataMainFrm w;
        w.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        ScriptedPrompter prompter;
        w.FormCreate({QStringLiteral("gaugeline"), QStringLiteral("golden.gn")});
        QDir::setCurrent(previous);
        const QString path = QDir(dir.path()).absoluteFilePath(QStringLiteral("golden.gn"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Gaugeline - ") + path);
        QCOMPARE(w.Study.Sites.count(), 2);
        QCOMPARE(w.PageControl->currentIndex(), 0);
        // The photo folder follows the folder of the file opened, and an open from the command
        // line puts nothing in the recent list.
        QCOMPARE(w.PhotoFolder, dir.path());
        QVERIFY(w.RecentFileList().names().isEmpty());
        QCOMPARE(prompter.unexpected(), 0);
    }

    // The flow windows put all three colours on both grids, and the set's
    // background on the graph.
    void skinItemsColourTheGridsAndTheChart()
    {
        const auto w = startWindow();
        // Only the appearance items whose data is 1 are triggered.
        for (QAction *item : w->AppearanceMenu()->actions())
            if (item->data().toInt() == 1)
                item->trigger();
        for (DataGrid *grid : {w->SitesPage->Grid, w->SitesPage->RGrid})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                // Both the active and the inactive colour groups are set, so a selection looks the
                // same whether or not the grid has focus.
                QCOMPARE(grid->palette().color(group, QPalette::Highlight), QColor(0xFF, 0xD3, 0x96));
                QCOMPARE(grid->palette().color(group, QPalette::HighlightedText), QColor(Qt::black));
            }
        // The pixel sampled lies just inside the header's top-left corner.
        const QImage header = w->SitesPage->Grid->horizontalHeader()->grab().toImage();
        QCOMPARE(QColor(header.pixel(2, 1)), QColor(0xDD, 0xEC, 0xFE));
        QCOMPARE(w->Flow->Chart->backgroundColor(), QColor(0xF6, 0xF6, 0xF6));
    }
};

QTEST_MAIN(GaugelineWindowTest)
#include "GaugelineWindowTest.moc"
