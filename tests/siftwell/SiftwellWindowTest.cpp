/*
 * Drives the Siftwell main window through Qt Test from start-up to close. It covers start-up
 * order, site commands and edit mode, posting grid entries, notes and photographs, graphs and the
 * summary page, study files, settings and skins. start() makes a window with a settings store (in
 * memory unless one is passed in). It replaces the notice and post hooks with recorders in
 * Started, so Save changes succeeds or fails as postAccepts says, without reading the grids; tests
 * that need a real post set PostSiteEdit to ReadEntriesIntoSite. Helpers add sites through the
 * commands, select one, and type keys into grids. ScriptedPrompter answers message boxes in order.
 * StartupSpyFrm wraps the window's start-up hooks to record the order in which each step's effect
 * appears.
 */
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbGraphProps.h"
#include "common/charts/ChartPanel.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/IdleHook.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"
#include "common/notes/NotesEditor.h"
#include "common/notes/SiteNotes.h"
#include "common/notes/SpellHighlighter.h"
#include "common/notes/SpellSetup.h"
#include "platform/ClipboardService.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/RtfCodec.h"
#include "platform/RtfReader.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"
#include "siftwell/QbMain.h"
#include "siftwell/SieveMsg.h"
#include "siftwell/SieveSize.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString builtProgramFolder()
{
    // initTestCase checks that this built folder holds the help index before any test runs.
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell");
}

// A started window with settings of its own; the notice and the post record
// that they ran.
struct Started {
    std::unique_ptr<TQbMainFrm> window;
    QList<uint8_t> noticeStates; // EditState each time the notice ran
    // The value PostSiteEdit returns. It defaults to true, so Save changes posts unless a test
    // refuses it.
    bool postAccepts = true;
    int posts = 0;
};

std::unique_ptr<Started> start(std::unique_ptr<SettingsStore> settings = std::make_unique<MemorySettingsStore>())
{
    ContentPaths::setProgramFolder(builtProgramFolder());
    auto s = std::make_unique<Started>();
    s->window = std::make_unique<TQbMainFrm>();
    TQbMainFrm &w = *s->window;
    // The window takes the store. settingsLeftBy builds the store for a following run from what
    // this one wrote.
    w.UseSettingsStore(std::move(settings));
    Started *raw = s.get();
    w.ShowNoticeDialog = [raw](TSMsgFrm &) {
        raw->noticeStates << raw->window->EditState;
        return int(QDialog::Rejected);
    };
    // Posts here never read the grids; they count and succeed or fail as postAccepts says.
    w.PostSiteEdit = [raw] {
        ++raw->posts;
        return raw->postAccepts;
    };
    w.FormCreate({QStringLiteral("siftwell")});
    w.SaveOnPostAction()->setChecked(false);
    return s;
}

QStringList names(const TQbMainFrm &w)
{
    QStringList list;
    // Names are listed in the site list's order, which is the order commands such as Move up
    // change.
    for (int i = 0; i < w.SitesPage->SiteLB->count(); ++i)
        list << w.SitesPage->SiteLB->item(i)->text();
    return list;
}

// Sites "Site 1" .. "Site n" made through the commands, the last one selected,
// the study then taken as unchanged.
void addSites(TQbMainFrm &w, int count)
{
    for (int i = 0; i < count; ++i) {
        w.SitesPage->NewSiteCommand();
        w.Study.Sites.site(i).FDistance = float(i + 1); // tells the sites apart when names travel
        // Each site is posted before the next NewSiteCommand, so site(i) exists when its distance
        // is set.
        w.SitesPage->PostOpenEdit(true);
    }
    // Taking the study as unchanged lets each test see only the file-state changes made by its own
    // commands.
    w.FileState = fsNewUnchanged;
}

// Three sites: the first weighed with nothing on its sieves, the second with
// 10, 30 and 60 % on phi -1, 0 and 1 and a disc-shaped pebble (30/24/6 mm), the
// third unweighed with one pebble.
void addWeighedSites(TQbMainFrm &w)
{
    addSites(w, 3);
    for (int i = 0; i < 10; ++i) {
        w.Study.Sites.site(0).SetFullWeight(i, 0);
        w.Study.Sites.site(1).SetFullWeight(i, 0);
    }
    // Entries 3, 4 and 5 are phi -1, 0 and 1, since entry i is phi i - 4. The startup empty
    // weights are 0, so these full weights are also the sediment: 100 g in all, which makes them
    // percentages too.
    w.Study.Sites.site(1).SetFullWeight(3, 10);
    w.Study.Sites.site(1).SetFullWeight(4, 30);
    w.Study.Sites.site(1).SetFullWeight(5, 60);
    // The pebble's axes are a, b and c in mm.
    w.Study.Sites.site(1).AddZing({30, 24, 6});
    w.Study.Sites.site(2).AddZing({60, 40, 20});
}

// Answers the graph-style dialog once it shows.
void answerStyleDialog(std::function<void(bedloadmodel::TGPropFrm &)> answer)
{
    // The answer is queued with a zero-delay timer so it runs inside the dialog's modal loop,
    // after the test triggers the action that opens the dialog. A failed QVERIFY only returns from
    // the lambda.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<bedloadmodel::TGPropFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

void select(TQbMainFrm &w, int index)
{
    w.SitesPage->SiteLB->selectIndex(index);
    // Selecting alone is not enough; showSelectedSite fills the pages. An index of -1 clears the
    // selection.
    w.showSelectedSite();
}

// Types each text, or presses Tab or Enter, into the cell being typed in
// when there is one, else into the grid.
void typeKeys(DataGrid &grid, const QStringList &keys)
{
    const auto target = [&grid]() -> QWidget * {
        // A visible QLineEdit in the viewport is an open cell editor. With none open, keys go to
        // the grid itself, and a typed character can open an editor.
        for (QLineEdit *editor : grid.viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        return &grid;
    };
    for (const QString &key : keys) {
        // Tab and Enter are sent as keys. Other text goes one character at a time, with the target
        // looked up again before each, because the first character may open a cell editor that the
        // rest must reach.
        if (key == QLatin1String("Tab") || key == QLatin1String("Enter")) {
            QTest::keyClick(target(), key == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
        } else {
            for (const QChar c : key)
                QTest::keyClicks(target(), QString(c));
        }
        QCoreApplication::processEvents(); // an editor closed by Enter goes by a queued call
    }
}

QList<float> distances(const TQbMainFrm &w)
{
    QList<float> list;
    for (int i = 0; i < w.Study.Sites.count(); ++i)
        list << w.Study.Sites.site(i).FDistance;
    return list;
}

// Every control SetEditMode sets, for browsing or editing.
void expectEditMode(TQbMainFrm &w, bool editing)
{
    const bool browsing = !editing;
    // With no site highlighted, the Edit site button is expected to be disabled even while
    // browsing.
    const bool selected = w.SitesPage->SiteLB->selectedIndex() != -1;
    QCOMPARE(w.SieveGrid->isEditing(), editing);
    QCOMPARE(w.ZingGrid->isEditing(), editing);
    QCOMPARE(w.Editor->isReadOnly(), browsing);
    QCOMPARE(w.NewBtn->isEnabled(), browsing);
    QCOMPARE(w.OpenBtn->isEnabled(), browsing);
    QCOMPARE(w.SaveBtn->isEnabled(), browsing);
    QCOMPARE(w.NewSiteBtn->isEnabled(), browsing);
    QCOMPARE(w.EditSiteBtn->isEnabled(), browsing && selected);
    QCOMPARE(w.SaveChangesBtn->isEnabled(), editing);
    QCOMPARE(w.CancelEditBtn->isEnabled(), editing);
    QCOMPARE(w.SitesPage->SiteLB->isEnabled(), browsing);
    QCOMPARE(w.TextToolbar->isEnabled(), editing);
    QCOMPARE(w.GREdit->isReadOnly(), browsing);
    QCOMPARE(w.DSEdit->isReadOnly(), browsing);
    // Renumber also needs at least one site.
    QCOMPARE(w.RenumberBtn->isEnabled(), browsing && w.Study.Sites.count() > 0);
    QCOMPARE(w.AddPhotoBtn->isEnabled(), editing);
    // Delete photo also needs a photo on the site.
    QCOMPARE(w.DeletePhotoBtn->isEnabled(), editing && !w.Notes->SitePic.isEmpty());
}

// The settings a run left, as the next run finds them.
std::unique_ptr<MemorySettingsStore> settingsLeftBy(TQbMainFrm &w)
{
    auto next = std::make_unique<MemorySettingsStore>();
    // Each key the run wrote is copied as text into a new store, which start() can hand to the
    // next window.
    for (const QString &key : w.Settings().keys())
        next->setText(key, *w.Settings().readString(key));
    return next;
}

// The colour the Information page paints its background in.
QColor pageBackground(TQbMainFrm &w)
{
    QWidget *page = w.InfoTab->Viewer->viewport();
    // A pixel near the viewport's bottom-right corner is taken as the page's background.
    return page->grab().toImage().pixelColor(page->width() - 2, page->height() - 2);
}

// Each value maps to one button or command in siteCommands' switch.
enum class Cmd { New, Edit, Save, SaveRefused, Cancel, Delete, Up, Down, Renumber };

// Settings that report each read, so a start-up spy can place the first one.
class ReportingSettingsStore : public MemorySettingsStore {
public:
    explicit ReportingSettingsStore(std::function<void()> onRead) : onRead_(std::move(onRead)) {}

protected:
    // Every lookup that reaches rawValue calls onRead first, so the spy can record "settings" at
    // the first read.
    std::optional<QString> rawValue(const QString &key) const override
    {
        onRead_();
        return MemorySettingsStore::rawValue(key);
    }

private:
    std::function<void()> onRead_;
};

// The window with a spy on its start-up: at every hook, every settings read
// and whenever the class lines, the sieve grid or the viewer change, it looks
// at what start-up has done so far and notes each step the first time it sees
// it done. The steps are listed in the order the window must take them.
class StartupSpyFrm : public TQbMainFrm {
public:
    StartupSpyFrm()
    {
        // Each pair names a step and tests for an effect that step leaves. When several become
        // true between two looks, they are recorded in this list's order, so those steps cannot be
        // told apart.
        steps_ = {
            {"spelling", [this] { return spellingDone_; }},
            {"idle", [this] { return findChild<IdleHook *>() != nullptr; }},
            {"settings", [this] { return settingsRead_; }},
            {"layout",
             [this] { return SumChart->minimumWidth() > 0 && SumChart->minimumWidth() == SumChart->maximumWidth(); }},
            {"edit buffer", [this] { return Study.EditBuffer != nullptr; }},
            {"caption", [this] { return windowTitle() == QStringLiteral("Siftwell - untitled"); }},
            {"edit status", [this] { return SitesPage->StatusLabel->text().isEmpty(); }},
            {"chart", [this] { return Graphs->Series3->count() == 2 && ChartMode() == int(ChartDistribution); }},
            {"site shown", [this] { return !SieveGrid->cells(0, 1).isEmpty(); }},
            {"home page", [this] { return !InfoTab->PageName().isEmpty(); }},
            {"indent", [this] { return IndentStep == 32; }},
            {"help", [this] { return SitesPage->SiteLB->property("helpContext").isValid(); }},
            {"skins", [this] { return AppearanceMenu()->actions().size() > 1; }},
            {"login name", [this] { return loginAsked_; }},
        };
        // The store is swapped in here, before FormCreate, so every settings read during start-up
        // reaches the spy.
        UseSettingsStore(std::make_unique<ReportingSettingsStore>([this] {
            settingsRead_ = true;
            look();
        }));
        // These signals let look() run between hooks as well: when series points, sieve grid data
        // or viewer text change.
        connect(Graphs->Series3, &QXYSeries::pointsReplaced, this, [this] { look(); });
        connect(SieveGrid->model(), &QAbstractItemModel::dataChanged, this, [this] { look(); });
        connect(InfoTab->Viewer, &QTextEdit::textChanged, this, [this] { look(); });
        // The notice is answered Rejected, so start-up never waits on it.
        ShowNoticeDialog = [](TSMsgFrm &) { return int(QDialog::Rejected); };
    }

    QStringList seen;

protected:
    void BeforeReadSettings() override
    {
        look();
        TQbMainFrm::BeforeReadSettings();
        // The flag is set only after the base hook returns. If settings were read inside
        // BeforeReadSettings, "settings" would be seen before "spelling".
        spellingDone_ = true;
        look();
    }
    void LayOutForScreen() override
    {
        around([this] { TQbMainFrm::LayOutForScreen(); });
    }
    void AfterHintRouting() override
    {
        around([this] { TQbMainFrm::AfterHintRouting(); });
    }
    void LoadHomePage(const QString &path) override
    {
        around([this, path] { TQbMainFrm::LoadHomePage(path); });
    }
    void CreateEditBuffer() override
    {
        around([this] { TQbMainFrm::CreateEditBuffer(); });
    }
    void BeforeCommandLine() override
    {
        around([this] { TQbMainFrm::BeforeCommandLine(); });
    }
    void SetUpHelp() override
    {
        around([this] { TQbMainFrm::SetUpHelp(); });
    }
    void TakeLoginName() override
    {
        look();
        TQbMainFrm::TakeLoginName();
        // As with spelling, "login name" counts only once TakeLoginName has returned.
        loginAsked_ = true;
        look();
    }

private:
    void around(const std::function<void()> &hook)
    {
        // Looking before and after each hook places the steps done inside it between the earlier
        // and later ones.
        look();
        hook();
        look();
    }
    void look()
    {
        // Each step is recorded once, at the first look that finds it done.
        for (const auto &[name, done] : steps_)
            if (!seen.contains(name) && done())
                seen << name;
    }

    std::vector<std::pair<QString, std::function<bool()>>> steps_;
    bool spellingDone_ = false;
    bool settingsRead_ = false;
    bool loginAsked_ = false;
};

} // namespace

// These declarations let QList<Cmd> and QList<float> serve as QTest data columns.
Q_DECLARE_METATYPE(QList<Cmd>)
Q_DECLARE_METATYPE(QList<float>)

class SiftwellWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(QFileInfo::exists(builtProgramFolder() + "/HTML/QbA_Index.htm"), "the program folder is built");
    }

    void startsUntitledOnItsHomePageBrowsing()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        QVERIFY(w.windowTitle().contains(QStringLiteral("untitled")));
        QCOMPARE(w.MainPC->currentWidget(), static_cast<QWidget *>(w.InfoTab));
        QCOMPARE(w.InfoTab->PageName(), QStringLiteral("QbA_Index.htm"));
        QVERIFY(w.Contents1->isEnabled() && w.SearchHelp1->isEnabled());
        // The pop-up texts are read from the help the first time one is asked for.
        QTest::keyClick(w.SitesPage->SiteLB, Qt::Key_F1, Qt::ShiftModifier);
        // The Shift+F1 just sent asks for pop-up help on the site list, which loads the texts.
        // This loop then checks that every control with a help context got a non-empty whatsThis
        // text.
        for (QWidget *control : w.findChildren<QWidget *>())
            if (control->property("helpContext").isValid())
                QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
        QStringList tabs;
        for (int i = 0; i < w.MainPC->count(); ++i)
            tabs << w.MainPC->tabText(i);
        QCOMPARE(tabs, QStringList({"Information", "Sieve sizes", "Pebble sizes", "Graphs", "Notes", "Summary"}));
        QVERIFY(w.Study.EditBuffer);
        QCOMPARE(w.ChartMode(), int(ChartDistribution));
        QVERIFY(w.DistributionBtn->isChecked());
        QCOMPARE(w.IndentStep, 32);
        QCOMPARE(w.SitesPage->StatusLabel->text(), QString());
        QCOMPARE(w.EditState, uint8_t(0));
        expectEditMode(w, false);
        // ApplicationIdle updates Move up, Move down and Delete. With no sites, all three stay
        // disabled.
        w.ApplicationIdle();
        QVERIFY(!w.MoveUpBtn->isEnabled());
        QVERIFY(!w.MoveDownBtn->isEnabled());
        QVERIFY(!w.DeleteBtn->isEnabled());
        // The dock cannot be closed or floated away.
        QCOMPARE(w.SitesDock->features(), QDockWidget::DockWidgetMovable);
    }

    // Start-up runs its steps in the window's order: the spelling and idle
    // hooks before the settings, the home page once the empty site is shown.
    void startupTakesItsStepsInOrder()
    {
        ContentPaths::setProgramFolder(builtProgramFolder());
        StartupSpyFrm w;
        w.FormCreate({QStringLiteral("siftwell")});
        // The list must match exactly, so a step never seen fails the test as well as one seen out
        // of order.
        QCOMPARE(w.seen,
                 QStringList({"spelling", "idle", "settings", "layout", "edit buffer", "caption", "edit status",
                              "chart", "site shown", "home page", "indent", "help", "skins", "login name"}));
    }

    void siteCommands_data()
    {
        QTest::addColumn<int>("sites");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<Cmd>>("commands");
        QTest::addColumn<QList<int>>("answers"); // MsgAnswer values for the questions asked
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<QList<float>>("expectedDistances");
        QTest::addColumn<int>("expectedSelection");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<QString>("expectedStatus");
        QTest::addColumn<int>("expectedFileState");
        // Each New or Edit command runs the notice once. Deleting, moving and renumbering run it
        // zero times.
        QTest::addColumn<int>("expectedNotices");

        const QStringList three{"Site 1", "Site 2", "Site 3"};
        const QList<float> d123{1, 2, 3};
        // The new site is appended as Site 4 with distance 0, selected at index 3, in state 2.
        QTest::newRow("new site on three")
            << 3 << 1 << QList<Cmd>{Cmd::New} << QList<int>{} << QStringList{"Site 1", "Site 2", "Site 3", "Site 4"}
            << QList<float>{1, 2, 3, 0} << 3 << 2 << "Editing data for new site" << int(fsNewUnchanged) << 1;
        // The new site at index 3 is removed, and the selection moves to index 2 above it.
        QTest::newRow("new then cancel selects the one above")
            << 3 << 0 << QList<Cmd>{Cmd::New, Cmd::Cancel} << QList<int>{} << three << d123 << 2 << 0
            << "Browsing data for site 3" << int(fsNewUnchanged) << 1;
        // With no site left, the selection is -1 and the status label is empty.
        QTest::newRow("cancel of the only new site")
            << 0 << -1 << QList<Cmd>{Cmd::New, Cmd::Cancel} << QList<int>{} << QStringList{} << QList<float>{} << -1
            << 0 << "" << int(fsNewUnchanged) << 1;
        QTest::newRow("new then save") << 1 << 0 << QList<Cmd>{Cmd::New, Cmd::Save} << QList<int>{}
                                       << QStringList{"Site 1", "Site 2"} << QList<float>{1, 0} << 1 << 0
                                       << "Browsing data for site 2" << int(fsNewChanged) << 1;
        // The refused post keeps state 1 and the study unchanged. The Edit command's notice still
        // counted.
        QTest::newRow("refused save keeps the edit open")
            << 1 << 0 << QList<Cmd>{Cmd::Edit, Cmd::SaveRefused} << QList<int>{} << QStringList{"Site 1"}
            << QList<float>{1} << 0 << 1 << "Editing data for site 1" << int(fsNewUnchanged) << 1;
        QTest::newRow("edit site") << 3 << 1 << QList<Cmd>{Cmd::Edit} << QList<int>{} << three << d123 << 1 << 1
                                   << "Editing data for site 2" << int(fsNewUnchanged) << 1;
        // Edit does nothing without a selection, but the notice has already run.
        QTest::newRow("edit without selection") << 3 << -1 << QList<Cmd>{Cmd::Edit} << QList<int>{} << three << d123
                                                << -1 << 0 << "" << int(fsNewUnchanged) << 1;
        QTest::newRow("edit then save") << 2 << 0 << QList<Cmd>{Cmd::Edit, Cmd::Save} << QList<int>{}
                                        << QStringList{"Site 1", "Site 2"} << QList<float>{1, 2} << 0 << 0
                                        << "Browsing data for site 1" << int(fsNewChanged) << 1;
        // Names follow position after a delete, so the distances (1 and 3) show which site went.
        // The selection moves to the site above.
        QTest::newRow("delete second of three, OK")
            << 3 << 1 << QList<Cmd>{Cmd::Delete} << QList<int>{int(MsgAnswer::Ok)} << QStringList{"Site 1", "Site 2"}
            << QList<float>{1, 3} << 0 << 0 << "Browsing data for site 1" << int(fsNewChanged) << 0;
        // Deleting the first site selects the new first site.
        QTest::newRow("delete first selects the new first")
            << 3 << 0 << QList<Cmd>{Cmd::Delete} << QList<int>{int(MsgAnswer::Ok)} << QStringList{"Site 1", "Site 2"}
            << QList<float>{2, 3} << 0 << 0 << "Browsing data for site 1" << int(fsNewChanged) << 0;
        QTest::newRow("delete the only site")
            << 1 << 0 << QList<Cmd>{Cmd::Delete} << QList<int>{int(MsgAnswer::Ok)} << QStringList{} << QList<float>{}
            << -1 << 0 << "" << int(fsNewChanged) << 0;
        // Cancel and Esc both leave the list, the selection and the file state as they were.
        QTest::newRow("delete, Cancel") << 3 << 1 << QList<Cmd>{Cmd::Delete} << QList<int>{int(MsgAnswer::Cancel)}
                                        << three << d123 << 1 << 0 << "Browsing data for site 2" << int(fsNewUnchanged)
                                        << 0;
        QTest::newRow("delete, Esc") << 3 << 1 << QList<Cmd>{Cmd::Delete} << QList<int>{} // unscripted: Esc
                                     << three << d123 << 1 << 0 << "Browsing data for site 2" << int(fsNewUnchanged)
                                     << 0;
        // Moving does not rename: the names keep their old numbers, while the status label gives
        // the selected position.
        QTest::newRow("move third up") << 3 << 2 << QList<Cmd>{Cmd::Up} << QList<int>{}
                                       << QStringList{"Site 1", "Site 3", "Site 2"} << QList<float>{1, 3, 2} << 1 << 0
                                       << "Browsing data for site 2" << int(fsNewChanged) << 0;
        // Renumber puts the names back in position order, while the distances keep the moved
        // order.
        QTest::newRow("move up then renumber")
            << 3 << 2 << QList<Cmd>{Cmd::Up, Cmd::Renumber} << QList<int>{} << three << QList<float>{1, 3, 2} << 1 << 0
            << "Browsing data for site 2" << int(fsNewChanged) << 0;
        // Renumbering names that are already in order leaves the study unchanged.
        QTest::newRow("renumber alone changes nothing")
            << 3 << 0 << QList<Cmd>{Cmd::Renumber} << QList<int>{} << three << d123 << 0 << 0
            << "Browsing data for site 1" << int(fsNewUnchanged) << 0;
        // Moving the last site down leaves the order alone but still marks the study changed.
        QTest::newRow("move down the last marks changed")
            << 3 << 2 << QList<Cmd>{Cmd::Down} << QList<int>{} << three << d123 << 2 << 0 << "Browsing data for site 3"
            << int(fsNewChanged) << 0;
        // Moving the first of two down swaps them, and the selection follows the moved site to
        // index 1.
        QTest::newRow("move first down") << 2 << 0 << QList<Cmd>{Cmd::Down} << QList<int>{}
                                         << QStringList{"Site 2", "Site 1"} << QList<float>{2, 1} << 1 << 0
                                         << "Browsing data for site 2" << int(fsNewChanged) << 0;
    }
    void siteCommands()
    {
        QFETCH(int, sites);
        QFETCH(int, selected);
        QFETCH(QList<Cmd>, commands);
        QFETCH(QList<int>, answers);
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, sites);
        select(w, selected);
        // Starting on the Information page lets the final check see which commands change the
        // page.
        w.MainPC->setCurrentWidget(w.InfoTab);
        // The notices raised while addSites made the sites are cleared.
        s->noticeStates.clear();
        std::deque<MsgAnswer> script;
        for (int answer : answers)
            script.push_back(MsgAnswer(answer));
        // Questions beyond the scripted answers count as unexpected.
        ScriptedPrompter prompter(script);
        for (Cmd command : commands) {
            switch (command) {
            case Cmd::New: w.NewSiteBtn->click(); break;
            case Cmd::Edit: w.SitesPage->EditSiteCommand(); break;
            case Cmd::Save:
                s->postAccepts = true;
                w.SaveChangesBtn->click();
                break;
            case Cmd::SaveRefused:
                s->postAccepts = false;
                w.SaveChangesBtn->click();
                break;
            case Cmd::Cancel: w.CancelEditBtn->click(); break;
            case Cmd::Delete: w.SitesPage->DeleteBtnClick(); break;
            case Cmd::Up: w.SitesPage->MoveUpBtnClick(true); break;
            case Cmd::Down: w.SitesPage->MoveUpBtnClick(false); break;
            case Cmd::Renumber: w.RenumberBtn->click(); break;
            }
        }
        // Only a delete with no scripted answer leaves one unexpected question: the Esc row.
        QCOMPARE(prompter.unexpected(), commands.contains(Cmd::Delete) && answers.isEmpty() ? 1 : 0);
        // The delete question names the site by its one-based position.
        if (commands.contains(Cmd::Delete))
            QCOMPARE(prompter.texts().value(0), QStringLiteral("Delete data for site %1").arg(selected + 1));
        QTEST(names(w), "expectedNames");
        QTEST(distances(w), "expectedDistances");
        QTEST(w.SitesPage->SiteLB->selectedIndex(), "expectedSelection");
        QTEST(int(w.EditState), "expectedState");
        QTEST(w.SitesPage->StatusLabel->text(), "expectedStatus");
        QTEST(int(w.FileState), "expectedFileState");
        QFETCH(int, expectedNotices);
        // Each entry is 0: the notice ran while browsing, before the command set EditState.
        QCOMPARE(s->noticeStates, QList<uint8_t>(expectedNotices, 0)); // the notice runs first
        expectEditMode(w, w.EditState != 0);
        // New, or Edit with a site selected, moves from Information to Sieve sizes. Other commands
        // leave the page where it was.
        if (commands.first() == Cmd::New || (commands.first() == Cmd::Edit && selected != -1))
            QCOMPARE(w.MainPC->currentWidget(), w.SieveTab);
        else
            QCOMPARE(w.MainPC->currentWidget(), static_cast<QWidget *>(w.InfoTab));
    }

    void cancelRestoresTheSiteAsItWas()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 2);
        select(w, 1);
        w.MainPC->setCurrentWidget(w.NotesTab);
        w.SitesPage->EditSiteCommand();
        QCOMPARE(w.MainPC->currentWidget(), w.NotesTab); // only Information gives way
        TQbSite &site = w.Study.Sites.site(1);
        // These changes are made on the site object itself, not through the grids.
        site.AddZing({30, 24, 6});
        site.SetFullWeight(0, 500);
        w.SitesPage->CancelEditCommand();
        QCOMPARE(w.Study.Sites.site(1).ZingCount(), 0);
        // -1 is the full weight this new site's first sieve had when the edit began.
        QCOMPARE(w.Study.Sites.site(1).GetSieve(0).FullWeight, -1.0f);
        QCOMPARE(w.FileState, uint8_t(fsNewUnchanged));
    }

    // Notes typed with the toolbar and a photograph added reach the site on
    // Save changes and come back from the saved study; Cancel edit undoes
    // Remove and Add; British spelling alone is right.
    void notesAndPhotographTravelWithTheSite()
    {
        QTemporaryDir folder;
        // With no scripted answers, any question counts as unexpected, which the last line checks.
        ScriptedPrompter prompter;
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString jpeg = folder.filePath("site.jpg");
        const QString bitmap = folder.filePath("other.bmp");
        picture.save(jpeg, "JPG");
        // A second picture, different in size and format, lets the test tell a replaced photo from
        // the first one.
        picture.scaled(200, 300).save(bitmap, "BMP");
        const auto readAll = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QByteArray stored;
        {
            const auto s = start();
            TQbMainFrm &w = *s->window;
            QCOMPARE(w.Editor->font().pixelSize(), 13);
            addSites(w, 1);
            QCOMPARE(w.PicSizeLabel->text(), QStringLiteral("(no site photo)"));
            w.SitesPage->EditSiteCommand();
            QVERIFY(!w.DeletePhotoBtn->isEnabled()); // nothing to remove yet
            // Bold is switched on before typing, so the first run of the stored notes is bold.
            w.Notes->BoldBtn->trigger();
            w.Editor->textCursor().insertText(QStringLiteral("colour colr"));
            // The real British dictionary, with a custom dictionary of the test's own.
            w.Notes->SetupSpelling({{QStringLiteral("/usr/share/hunspell")}, folder.path(), QStringLiteral("pupil")});
            const QTextBlock block = w.Editor->document()->firstBlock();
            // Offset 2 falls in "colour" and offset 9 in "colr": the British spelling is left
            // unmarked and the misspelling is marked.
            QVERIFY(!w.Notes->Editor->highlighter()->isMarked(block, 2));
            QVERIFY(w.Notes->Editor->highlighter()->isMarked(block, 9));
            // The picture dialog is replaced by a function that returns the file's path.
            w.Notes->PictureDialog = [&](QWidget *, const QString &) { return jpeg; };
            w.AddPhotoBtn->trigger();
            QCOMPARE(w.PicSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
            QVERIFY(w.DeletePhotoBtn->isEnabled());
            // Posting stores the notes as RTF bytes in FNotes and the photo's file bytes on the
            // site.
            w.SitesPage->PostOpenEdit(true);
            stored = w.Study.Sites.site(0).FNotes;
            QVERIFY(stored.startsWith("{\\rtf1"));
            QVERIFY(RtfReader::read(stored).paragraphs[0].runs[0].format.bold);
            QCOMPARE(w.Study.Sites.site(0).Photo().bytes(), readAll(jpeg));

            w.SitesPage->EditSiteCommand();
            w.DeletePhotoBtn->trigger();
            QVERIFY(w.Study.Sites.site(0).Photo().isEmpty());
            QCOMPARE(w.PicSizeLabel->text(), QStringLiteral("(no site photo)"));
            // Cancel brings back the photo that Delete photo removed during the edit.
            w.SitesPage->CancelEditCommand();
            QCOMPARE(w.Study.Sites.site(0).Photo().bytes(), readAll(jpeg));
            QCOMPARE(w.PicSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
            w.SitesPage->EditSiteCommand();
            w.Notes->PictureDialog = [&](QWidget *, const QString &) { return bitmap; };
            w.AddPhotoBtn->trigger();
            // Cancel also drops a photo added during the edit, keeping the JPEG.
            w.SitesPage->CancelEditCommand();
            QCOMPARE(w.Study.Sites.site(0).Photo().bytes(), readAll(jpeg));

            w.FileCommands->FileDialogs.saveFileName = [&](const QString &) { return folder.filePath("notes.qba"); };
            // The block ends after saving, so this window is gone before the next one opens the
            // file.
            QVERIFY(w.SaveAs1Click());
        }
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.OpenProject(folder.filePath("notes.qba"));
        QCOMPARE(w.Study.Sites.site(0).Photo().bytes(), readAll(jpeg));
        QCOMPARE(w.PicSizeLabel->text(), QStringLiteral("Actual size: 640 x 480"));
        // The notes are compared as parsed documents, so the check covers content and formats
        // rather than exact bytes.
        QVERIFY(RtfReader::read(RtfCodec::write(*w.Editor->document())) == RtfReader::read(stored));
        // Cleared notes are stored as nothing.
        w.SitesPage->EditSiteCommand();
        w.Editor->clear();
        w.SitesPage->PostOpenEdit(true);
        QVERIFY(w.Study.Sites.site(0).FNotes.isEmpty());
        QCOMPARE(prompter.unexpected(), 0);
    }

    void idleButtons_data()
    {
        QTest::addColumn<int>("sites");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("moveUp");
        QTest::addColumn<bool>("moveDown");
        QTest::addColumn<bool>("remove");
        // Move up needs a selected site with one above it, Move down one below it, and Delete any
        // selected site.
        QTest::newRow("no sites") << 0 << -1 << false << false << false << false;
        QTest::newRow("sites, none selected") << 3 << -1 << false << false << false << false;
        QTest::newRow("first") << 3 << 0 << false << false << true << true;
        QTest::newRow("middle") << 3 << 1 << false << true << true << true;
        QTest::newRow("last") << 3 << 2 << false << true << false << true;
        // While an edit is open, all three buttons are disabled.
        QTest::newRow("open edit") << 3 << 1 << true << false << false << false;
    }
    void idleButtons()
    {
        QFETCH(int, sites);
        QFETCH(int, selected);
        QFETCH(bool, editing);
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, sites);
        select(w, selected);
        if (editing)
            w.SitesPage->EditSiteCommand();
        // ApplicationIdle recomputes the buttons from the selection and the edit state.
        w.ApplicationIdle();
        QTEST(w.MoveUpBtn->isEnabled(), "moveUp");
        QTEST(w.MoveDownBtn->isEnabled(), "moveDown");
        QTEST(w.DeleteBtn->isEnabled(), "remove");
        // Edit acts on the highlighted site alone, as Delete does.
        QCOMPARE(w.EditSiteBtn->isEnabled(), selected != -1 && !editing);
    }

    void aLetterTypedWhileBrowsingAsksAndIsLost()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 1);
        select(w, 0);
        const QString question = QStringLiteral(
            "You can only enter data in edit mode.\rWould you like to switch to edit mode now?");
        {
            ScriptedPrompter prompter({MsgAnswer::No});
            w.SieveGrid->setCurrentCell(0, 1);
            // A letter typed while browsing asks to switch to edit mode. No keeps browsing.
            QTest::keyClick(w.SieveGrid, Qt::Key_A);
            QCOMPARE(prompter.texts(), QStringList{question});
            QCOMPARE(w.EditState, uint8_t(0));
        }
        {
            ScriptedPrompter prompter({MsgAnswer::Yes});
            const QString before = w.Editor->toPlainText();
            QTest::keyClick(w.Editor, Qt::Key_X);
            QCOMPARE(prompter.texts(), QStringList{question});
            QCOMPARE(w.EditState, uint8_t(1));
            QCOMPARE(w.Editor->toPlainText(), before); // lost even after Yes
            w.SitesPage->CancelEditCommand();
        }
        {
            // Copying and moving about ask nothing.
            ScriptedPrompter prompter;
            QTest::keyClick(w.Editor, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(w.Editor, Qt::Key_Down);
            QTest::keyClick(w.SieveGrid, Qt::Key_Down);
            QVERIFY(prompter.asked().empty());
        }
        {
            // Yes with sites but none selected stays browsing; with none starts a site.
            select(w, -1);
            ScriptedPrompter prompter({MsgAnswer::Yes});
            // With sites but no selection, Yes to the same question stays in browse mode.
            QTest::keyClick(w.ZingGrid, Qt::Key_5);
            QCOMPARE(w.EditState, uint8_t(0));
        }
        w.SitesPage->SiteLB->selectIndex(0);
        w.SitesPage->DeleteBtnClick(); // Esc: kept
        {
            ScriptedPrompter prompter({MsgAnswer::Ok, MsgAnswer::Yes});
            // Ok deletes the only site. Yes to the typed key's question then starts a new site, so
            // EditState is 2 and a new Site 1 appears.
            w.SitesPage->DeleteBtnClick();
            QTest::keyClick(w.ZingGrid, Qt::Key_5);
            QCOMPARE(w.EditState, uint8_t(2));
            QCOMPARE(names(w), QStringList{"Site 1"});
        }
    }

    void graphTogglesSwitchTheModeAndKeepTheSite()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 2);
        select(w, 1);
        w.ZinggBtn->trigger();
        QCOMPARE(w.ChartMode(), int(ChartZingg));
        QVERIFY(w.ZinggBtn->isChecked() && !w.DistributionBtn->isChecked());
        w.CumulativeBtn->trigger();
        QCOMPARE(w.ChartMode(), int(ChartCumulative));
        // Changing the chart mode keeps the same site selected.
        QCOMPARE(w.SitesPage->SiteLB->selectedIndex(), 1);
    }

    // Site 2 holds sediment on phi -1..1 and one disc-shaped pebble.
    void graphsShowTheSelectedSiteInEachMode()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addWeighedSites(w);
        select(w, 1);
        // There is one bar per sieve, with phi as x and percentage as y.
        const QList<QPointF> bars = w.Chart->bars().points;
        QCOMPARE(bars.size(), 10);
        QCOMPARE(bars[3], QPointF(-1, 10));
        QCOMPARE(bars[5], QPointF(1, 60));

        w.ZinggBtn->trigger();
        QVERIFY(!w.Chart->bars().visible);
        QCOMPARE(w.Graphs->Series5->count(), 1);
        const QPointF disc = w.Graphs->Series5->at(0);
        // The Zingg point plots c/b against b/a: 6/24 = 0.25 and 24/30 = 0.8.
        QCOMPARE(disc, QPointF(6.0f / 24.0f, 24.0f / 30.0f));
        // Left of the c/b line and above the b/a line: the DISC field.
        QVERIFY(disc.x() < 2.0 / 3 && disc.y() > 2.0 / 3);

        w.CumulativeBtn->trigger();
        QCOMPARE(w.Graphs->Series1->count(), 10);
        // The cumulative curve reaches 100 at phi 1, since 10 + 30 + 60 = 100.
        QCOMPARE(w.Graphs->Series1->at(5), QPointF(1, 100));
        select(w, 0);
        QCOMPARE(w.Graphs->Series1->count(), 10);
        // Site 1 was weighed with nothing on its sieves, so its curve stays at 0 to the end.
        QCOMPARE(w.Graphs->Series1->at(9).y(), 0.0);
        select(w, -1);
        // With no selection, the cumulative series is empty.
        QCOMPARE(w.Graphs->Series1->count(), 0);
    }

    // The last tick of the bottom axis stands for the residue on the last sieve.
    void residueLabelFollowsTheLastSieve()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        // With the default set (phi -4..5), the last tick, 5, stands for the residue and reads ">
        // 4". Phi 6 is not on the axis and gives an empty label.
        QCOMPARE(w.Graphs->ChartGetAxisLabel(QStringLiteral("5")), QStringLiteral("> 4"));
        QCOMPARE(w.Graphs->ChartGetAxisLabel(QStringLiteral("6")), QString());
        w.Study.DefSieves.resize(8); // phi -4..3
        // The site is made while the set is cut short, so it gets eight sieves. Restoring the
        // default set afterwards does not change the site.
        addSites(w, 1);
        w.Study.DefSieves = StartupSieves();
        select(w, 0);
        // The labels follow the selected site's sieves: its last phi, 3, reads "> 2", while 2
        // reads as itself.
        QCOMPARE(w.Graphs->ChartGetAxisLabel(QStringLiteral("3")), QStringLiteral("> 2"));
        QCOMPARE(w.Graphs->ChartGetAxisLabel(QStringLiteral("2")), QStringLiteral("2"));
        select(w, -1);
        // With no site selected, the labels follow the default set again.
        QCOMPARE(w.Graphs->ChartGetAxisLabel(QStringLiteral("5")), QStringLiteral("> 4"));
    }

    void formatGraphStylesTheShownModeAndMarksTheStudyChanged()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.ZinggBtn->trigger();
        // In Zingg mode, Format graph opens on the points style.
        answerStyleDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), int(StyleKindPoints));
            dialog.PtSizeUpDn->setValue(7);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        w.FormatGraph1->trigger();
        QCOMPARE(w.Study.Styles.Style(SeriesRole::Zingg).Size, 7);
        QCOMPARE(w.FileState, uint8_t(fsNewChanged));

        w.FileState = fsSavedUnchanged;
        w.DistributionBtn->trigger();
        answerStyleDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), int(StyleKindBars));
            dialog.BarHsb->setValue(20);
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        });
        w.FormatGraphBtn->trigger();
        // Cancel leaves both the study's state and the bar width as they were.
        QCOMPARE(w.FileState, uint8_t(fsSavedUnchanged));
        QCOMPARE(w.Chart->bars().widthPercent, 100);

        answerStyleDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), 4);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        // For the summary, OK with nothing altered still marks the study changed.
        w.FormatSummaryBtn->trigger();
        QCOMPARE(w.FileState, uint8_t(fsSavedChanged));
    }

    void summaryFillsWhenShownAndNewEmptiesTheGraphs()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addWeighedSites(w);
        // The summary grid holds only its heading until the Summary page is shown.
        QCOMPARE(w.SumGrid->gridRowCount(), 1);
        w.MainPC->setCurrentWidget(w.SummaryTab);
        QCOMPARE(w.SumGrid->gridRowCount(), 4);
        // Row 2, column 1 is the second site's distance.
        QCOMPARE(w.SumGrid->cells(1, 2), QStringLiteral("2.00"));
        // Only the two sites with pebbles have a mean size to plot.
        QCOMPARE(w.Graphs->Series6->count(), 2);
        w.MeanFlatnessRB->click();
        QCOMPARE(w.SumChart->axisY()->titleText(), QStringLiteral("Mean flatness index"));

        w.FileState = fsNewUnchanged;
        select(w, 1);
        // The study is taken as unchanged first, so New asks nothing.
        w.New1Click();
        QCOMPARE(w.Graphs->Series6->count(), 0);
        QVERIFY(w.Chart->bars().points.isEmpty());
        QCOMPARE(w.SumGrid->cells(1, 2), QString());
    }

    // While the Summary page shows, it follows every change to the list or a
    // site at once; an open, with or without sites, shows Sieve sizes.
    void summaryFollowsTheSitesWhileItShows()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addWeighedSites(w);
        w.MainPC->setCurrentWidget(w.SummaryTab);
        const auto column = [&w](int col) {
            QStringList cells;
            for (int row = 1; row < w.SumGrid->gridRowCount(); ++row)
                cells << w.SumGrid->cells(col, row);
            return cells;
        };
        QCOMPARE(column(1), QStringList({"1.00", "2.00", "3.00"}));

        select(w, 2);
        w.SitesPage->MoveUpBtnClick(true);
        // Moving site 3 up reorders the summary at once.
        QCOMPARE(column(1), QStringList({"1.00", "3.00", "2.00"}));
        w.SitesPage->MoveUpBtnClick(false);
        QCOMPARE(column(1), QStringList({"1.00", "2.00", "3.00"}));
        w.SitesPage->RenumberBtnClick();
        // Renumber rewrites the names column as 1, 2, 3.
        QCOMPARE(column(0), QStringList({"1", "2", "3"}));

        // A post: the first site gets a pebble.
        select(w, 0);
        w.SitesPage->EditSiteCommand();
        w.Study.Sites.site(0).AddZing({12, 9, 6});
        // The pebble is added to the site object, and the post succeeds through start()'s
        // accepting hook.
        QVERIFY(w.SitesPage->PostOpenEdit(false));
        // The mean size is the mean of the three axes: (12 + 9 + 6) / 3 = 9.
        QCOMPARE(column(2).value(0), QStringLiteral("9.00"));

        {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            w.SitesPage->DeleteBtnClick();
        }
        // Site 1 is deleted, leaving distances 2 and 3, and the Summary page stays in front.
        QCOMPARE(column(1), QStringList({"2.00", "3.00"}));
        QCOMPARE(w.MainPC->currentWidget(), w.SummaryTab);

        const QString fixtures = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/siftwell/");
        // The study is taken as unchanged so OpenProject asks nothing before opening.
        w.FileState = fsNewUnchanged;
        w.OpenProject(fixtures + "golden.qba");
        QCOMPARE(w.MainPC->currentWidget(), w.SieveTab);
        w.MainPC->setCurrentWidget(w.SummaryTab);
        QCOMPARE(w.SumGrid->gridRowCount(), 1 + w.Study.Sites.count());
        w.OpenProject(fixtures + "empty.qba");
        QCOMPARE(w.MainPC->currentWidget(), w.SieveTab);
        w.MainPC->setCurrentWidget(w.SummaryTab);
        QCOMPARE(w.SumGrid->cells(1, 1), QString());
    }

    void saveAsPutsTheFileOnTheReopenList()
    {
        QTemporaryDir folder;
        const auto s = start();
        TQbMainFrm &w = *s->window;
        // The name is returned without an extension; the saved file and the recent list both get
        // ".qba".
        w.FileCommands->FileDialogs.saveFileName = [&](const QString &) { return folder.filePath("field"); };
        QVERIFY(w.SaveAs1Click());
        QCOMPARE(w.RecentFileList().names().value(0), folder.filePath("field.qba"));
    }

    void gridsShareTheWidthLeftOfTheSiteList_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1024") << 1024;
        QTest::newRow("800") << 800;
    }
    // Every column whole side by side, none cut, each heading wrapped whole
    // within its column; the summary chart takes half the width.
    void gridsShareTheWidthLeftOfTheSiteList()
    {
        QFETCH(int, width);
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.resize(width, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ArrangeLayout();
        // At a width of 1280, the summary chart gets (1280 - 214) / 2 = 533 px.
        QCOMPARE(w.SumChart->width(), (w.width() - (154 + 60)) / 2);
        QCOMPARE(w.SitesDock->width(), 154);
        for (QWidget *page : {w.SieveTab, w.PebbleTab}) {
            w.MainPC->setCurrentWidget(page);
            // The short wait lets the newly shown page lay out before its columns are measured.
            QTest::qWait(50);
            auto *grid = page->findChild<DataGrid *>();
            const QFontMetrics heading(grid->horizontalHeader()->font());
            const QFontMetrics cells(grid->font());
            int total = 0;
            for (int col = 0; col < grid->columnCount(); ++col) {
                const QString text = grid->cells(col, 0);
                const QRect wrapped = heading.boundingRect(QRect(0, 0, grid->columnWidth(col) - 8, 1000),
                                                           Qt::AlignCenter | Qt::TextWordWrap, text);
                QVERIFY2(wrapped.height() <= grid->gridRowHeight(0), qPrintable(text));
                QVERIFY2(wrapped.width() <= grid->columnWidth(col) - 8, qPrintable(text));
                for (int row = 1; row < grid->gridRowCount(); ++row)
                    QVERIFY2(cells.horizontalAdvance(grid->cells(col, row)) < grid->columnWidth(col), qPrintable(text));
                total += grid->columnWidth(col);
            }
            // The columns fill the viewport, falling short of it by at most one pixel per column.
            QVERIFY(total <= grid->viewport()->width());
            QVERIFY(total >= grid->viewport()->width() - grid->columnCount());
        }
    }

    void gridsShowTheSelectedSiteAndPostWhatWasTyped()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        // Here the post reads the grids into the site for real.
        w.PostSiteEdit = [&w] { return w.ReadEntriesIntoSite(); };
        // No site: the default set.
        QCOMPARE(w.SieveGrid->rowCount(), 10);
        QCOMPARE(w.SieveGrid->cells(0, 1), QStringLiteral("16.000"));
        // The last entry of the set is the residue, shown as ">" followed by the phi before it.
        QCOMPARE(w.SieveGrid->cells(1, 10), QStringLiteral(">4"));
        // Column 3, where full weights are typed, is blue. The worked-out column 4 is black while
        // browsing.
        QCOMPARE(w.SieveGrid->textColorHook()(3, 1), QColor(Qt::blue));
        QCOMPARE(w.SieveGrid->textColorHook()(4, 1), QColor(Qt::black));
        QCOMPARE(w.ZingGrid->rowCount(), 50);

        w.SitesPage->NewSiteCommand();
        // While the edit is open the worked-out columns are stale: grey.
        for (const int col : {4, 5, 6})
            QCOMPARE(w.SieveGrid->textColorHook()(col, 1), QColor(Qt::gray));
        for (const int col : {4, 5, 6, 7, 8})
            QCOMPARE(w.ZingGrid->textColorHook()(col, 1), QColor(Qt::gray));
        QCOMPARE(w.ZingGrid->textColorHook()(1, 1), QColor(Qt::blue));
        QCOMPARE(w.ZingGrid->textColorHook()(0, 1), QColor(Qt::black));
        QVERIFY(!w.MeanSizeLabel->isEnabled());
        // A value still in its open cell editor is posted too.
        w.SieveGrid->setCurrentCell(0, 3);
        // The "25" typed into this open cell editor is never committed before the post.
        w.SieveGrid->edit(w.SieveGrid->model()->index(0, 3));
        auto *cellEditor = w.SieveGrid->viewport()->findChild<QLineEdit *>();
        QVERIFY(cellEditor);
        QTest::keyClicks(cellEditor, QStringLiteral("25"));
        w.ZingGrid->setCell(1, 1, QStringLiteral("60"));
        w.ZingGrid->setCell(2, 1, QStringLiteral("40"));
        w.ZingGrid->setCell(3, 1, QStringLiteral("20"));
        w.DSEdit->setText(QStringLiteral("2.5"));
        w.GREdit->setText(QStringLiteral("NY"));
        ScriptedPrompter prompter;
        // Posting reads even the value still in the open editor, and raises no question.
        w.SitesPage->PostOpenEdit(true);
        QCOMPARE(prompter.texts(), QStringList());
        QCOMPARE(w.EditState, uint8_t(0));
        const TQbSite &site = w.Study.Sites.site(0);
        QCOMPARE(site.GetSieve(0).FullWeight, 25.0f);
        QCOMPARE(site.ZingCount(), 1);
        QCOMPARE(site.FDistance, 2.5f);
        QCOMPARE(site.FGridRef, QByteArrayLiteral("NY"));
        // After posting, the grids show the stored values reformatted, with two decimals and the
        // sample name.
        QCOMPARE(w.SieveGrid->cells(3, 1), QStringLiteral("25.00"));
        QCOMPARE(w.ZingGrid->cells(0, 1), QStringLiteral("Sample 1"));
        // The mean size is (60 + 40 + 20) / 3 = 40 mm.
        QCOMPARE(w.MeanSizeLabel->text(), QStringLiteral("Mean size = 40.00 mm"));
        QCOMPARE(w.DSEdit->text(), QStringLiteral("2.50"));
        QCOMPARE(w.ZingGrid->textColorHook()(4, 1), QColor(Qt::black));
        QVERIFY(w.MeanSizeLabel->isEnabled());
    }

    void aRefusedPostKeepsTheEditAndTheSite()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.PostSiteEdit = [&w] { return w.ReadEntriesIntoSite(); };
        addSites(w, 1);
        select(w, 0);
        w.SitesPage->EditSiteCommand();
        w.ZingGrid->setCell(1, 1, QStringLiteral("5"));
        w.ZingGrid->setCell(2, 1, QStringLiteral("3"));
        w.ZingGrid->setCell(3, 1, QStringLiteral("4"));
        {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            w.SitesPage->PostOpenEdit(true);
            // c = 4 is larger than b = 3, so the post is refused and the pebble is not stored.
            QCOMPARE(prompter.texts(),
                     QStringList{"Site 1, pebble 1: c (4) is larger than b (3). You must have a >= b and b >= c."});
        }
        QCOMPARE(w.EditState, uint8_t(1));
        QCOMPARE(w.Study.Sites.site(0).ZingCount(), 0);
        // The close question answered Yes: the message, and the window stays.
        w.FileState = fsNewChanged;
        {
            // Yes to the close question tries to post, which fails with the same message. close()
            // then returns false and the edit stays open.
            ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::Ok});
            w.show();
            QVERIFY(!w.close());
            QVERIFY(prompter.texts().last().endsWith(QStringLiteral("You must have a >= b and b >= c.")));
        }
        QCOMPARE(w.EditState, uint8_t(1));
    }

    // A refused post brings the page and the cell at fault to the front,
    // selected, and names them; the edit stays open.
    void aRefusedPostGoesToTheCellAtFault()
    {
        using Edit = std::function<void(TQbMainFrm &)>;
        // row is a data row; the pebble is written into grid row row + 1.
        const auto pebble = [](int row, const QString &a, const QString &b, const QString &c) {
            return [=](TQbMainFrm &w) {
                w.ZingGrid->setCell(1, row + 1, a);
                w.ZingGrid->setCell(2, row + 1, b);
                w.ZingGrid->setCell(3, row + 1, c);
            };
        };
        // For each case: its name, the edit made, the page expected in front, the data row and
        // column expected to be current, and the message.
        const struct {
            const char *what;
            Edit edit;
            int page; // MainPC's index
            int row, column;
            QString message;
        } cases[] = {
            {"sieve letters", [](TQbMainFrm &w) { w.SieveGrid->setCell(3, 3, QStringLiteral("1x")); }, 1, 2, 3,
             "Site 1, row 3, full weight: \"1x\" is not a number. There are some non - numeric values in the data."},
            {"c above b", pebble(0, "50", "35.5", "41.0"), 2, 0, 3,
             "Site 1, pebble 1: c (41.0) is larger than b (35.5). You must have a >= b and b >= c."},
            {"negative c", pebble(1, "91", "60", "-33"), 2, 1, 3,
             "Site 1, pebble 2, c-axis: -33 is below 0.1. Each axis of a pebble must be at least 0.1 mm."},
            {"empty c", pebble(3, "91", "60", ""), 2, 3, 3,
             "Site 1, pebble 4, c-axis: is empty. You must have values for a, b and c."},
            {"emptied distance", [](TQbMainFrm &w) { w.DSEdit->clear(); }, 4, -1, -1,
             "Site 1, distance downstream: is empty"},
        };
        for (const auto &c : cases) {
            const auto s = start();
            TQbMainFrm &w = *s->window;
            w.PostSiteEdit = [&w] { return w.ReadEntriesIntoSite(); };
            addSites(w, 1);
            select(w, 0);
            w.SitesPage->EditSiteCommand();
            // Starting on the Summary page shows that the refused post brings the faulty page to
            // the front.
            w.MainPC->setCurrentWidget(w.SummaryTab);
            c.edit(w);
            ScriptedPrompter prompter({MsgAnswer::Ok});
            QVERIFY2(!w.SitesPage->PostOpenEdit(true), c.what);
            QCOMPARE(prompter.texts(), QStringList{c.message});
            QCOMPARE(w.MainPC->currentIndex(), c.page);
            QCOMPARE(w.EditState, uint8_t(1));
            // The distance case has no grid cell to check.
            if (c.row < 0)
                continue;
            // Page 1 holds the sieve grid and page 2 the pebble grid. In the "empty c" case the
            // rows above are left empty and raise nothing; only the partly filled row is reported.
            const DataGrid *grid = c.page == 1 ? w.SieveGrid : w.ZingGrid;
            QCOMPARE(grid->currentRow(), c.row);
            QCOMPARE(grid->currentColumn(), c.column);
        }
    }

    // Pebbles are typed across: a Tab b Tab c Enter goes on to the next a.
    void pebblesAreTypedAcrossAndSievesDown()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 1);
        select(w, 0);
        w.SitesPage->EditSiteCommand();
        w.show();
        w.MainPC->setCurrentWidget(w.PebbleTab);
        // Data row 0, column 1, is the first pebble's a.
        w.ZingGrid->setCurrentCell(0, 1);
        typeKeys(*w.ZingGrid, {"60", "Tab", "40", "Tab", "20", "Enter"});
        QCOMPARE(QStringList({w.ZingGrid->cells(1, 1), w.ZingGrid->cells(2, 1), w.ZingGrid->cells(3, 1)}),
                 QStringList({"60", "40", "20"}));
        // After c and Enter, the cursor is at the next pebble's a: data row 1, column 1.
        QCOMPARE(w.ZingGrid->currentRow(), 1);
        QCOMPARE(w.ZingGrid->currentColumn(), 1);

        w.MainPC->setCurrentWidget(w.SieveTab);
        w.SieveGrid->setCurrentCell(0, 3);
        typeKeys(*w.SieveGrid, {"25", "Enter"});
        QCOMPARE(w.SieveGrid->cells(3, 1), QStringLiteral("25"));
        // In the sieve grid, Enter moves down the same column instead of across.
        QCOMPARE(w.SieveGrid->currentRow(), 1);
        QCOMPARE(w.SieveGrid->currentColumn(), 3);
    }

    void deleteRowMovesWhatWasTypedUp()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.PostSiteEdit = [&w] { return w.ReadEntriesIntoSite(); };
        addSites(w, 1);
        TQbSite &site = w.Study.Sites.site(0);
        site.AddZing({10, 9, 8});
        site.AddZing({20, 19, 18});
        site.AddZing({30, 29, 28});
        select(w, 0);
        // Data row 1 is grid row 2, the second pebble.
        w.ZingGrid->setCurrentCell(1, 1);
        w.UpdateDeleteRowButton();
        QVERIFY(!w.DeleteRowBtn->isEnabled()); // browsing
        w.SitesPage->EditSiteCommand();
        // These entries sit in grid rows 3 and 4 (data rows 2 and 3) and are not posted.
        w.ZingGrid->setCell(1, 3, QStringLiteral("31")); // typed, not posted
        w.ZingGrid->setCell(1, 4, QStringLiteral("7"));
        w.ZingGrid->setCell(2, 4, QStringLiteral("6"));
        w.ZingGrid->setCell(3, 4, QStringLiteral("5"));
        w.SieveGrid->setCell(3, 1, QStringLiteral("123"));
        w.ZingGrid->setCurrentCell(1, 1); // grid row 2
        w.UpdateDeleteRowButton();
        QVERIFY(w.DeleteRowBtn->isEnabled());
        {
            ScriptedPrompter prompter({MsgAnswer::Yes});
            w.DeleteRowBtn->trigger();
            // The question names the grid row, with a trailing space.
            QCOMPARE(prompter.texts(), QStringList{"Delete data in row 2 "});
        }
        // The typed rows below move up one row, and the last one is left empty.
        QCOMPARE(w.ZingGrid->cells(1, 2), QStringLiteral("31"));
        QCOMPARE(w.ZingGrid->cells(1, 3), QStringLiteral("7"));
        QCOMPARE(w.ZingGrid->cells(1, 4), QString());
        QCOMPARE(w.SieveGrid->cells(3, 1), QStringLiteral("123"));
        QCOMPARE(site.ZingCount(), 3); // the site changes only on Save changes
        w.SitesPage->CancelEditCommand();
        // Cancel brings back the site's stored second pebble, 20.00.
        QCOMPARE(w.ZingGrid->cells(1, 2), QStringLiteral("20.00"));

        w.SitesPage->EditSiteCommand();
        w.ZingGrid->setCurrentCell(1, 1);
        ScriptedPrompter prompter({MsgAnswer::Yes});
        // Removing the second pebble and posting leaves the third pebble, a = 30, at index 1.
        w.DeletePebbleRow();
        w.SitesPage->PostOpenEdit(true);
        QCOMPARE(w.Study.Sites.site(0).ZingCount(), 2);
        QCOMPARE(w.Study.Sites.site(0).GetZing(1).A, 30.0f);
    }

    void distanceEditTakesOnlyADecimalNumber()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 1);
        select(w, 0);
        w.SitesPage->EditSiteCommand();
        w.DSEdit->clear();
        QTest::keyClicks(w.DSEdit, QStringLiteral("12.5.3x-"));
        // The second decimal point, the letter and the minus are refused as typed.
        QCOMPARE(w.DSEdit->text(), QStringLiteral("12.53"));
        int pos = 0;
        QString pasted = QStringLiteral("1x");
        // A pasted text is checked as a whole, and "1x" is refused.
        QCOMPARE(w.DSEdit->validator()->validate(pasted, pos), QValidator::Invalid);
        w.GREdit->setText(QStringLiteral("NY"));
        // Return in the grid reference edit leaves its text in place, so the following keys append
        // to it.
        QTest::keyClick(w.GREdit, Qt::Key_Return);
        QTest::keyClicks(w.GREdit, QStringLiteral(" 1"));
        QCOMPARE(w.GREdit->text(), QStringLiteral("NY 1"));
        int sievePos = 0;
        QString grouped = QStringLiteral("1,5");
        // The sieve grid's full-weight column refuses group separators too.
        QCOMPARE(w.SieveGrid->columnValidator(3)->validate(grouped, sievePos), QValidator::Invalid);
    }

    void copyDataCopiesTheGridOfThePageShown()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 1);
        select(w, 0);
        // aboutToShow updates the Edit menu's copy actions.
        emit w.Edit1->aboutToShow();
        for (QAction *copy : {w.CopyGraph, w.CopyData, w.CopySummaryGraph, w.CopySummaryData})
            QVERIFY(copy->isEnabled());
        ClipboardService::setTabbedText(QStringLiteral("before"));
        w.MainPC->setCurrentWidget(w.GraphTab);
        w.CopyData->trigger();
        // On the Graphs page, Copy data leaves the clipboard as it was.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        w.MainPC->setCurrentWidget(w.SieveTab);
        w.CopyData->trigger();
        const QString sieves = QApplication::clipboard()->text();
        // Eleven lines, each ending in \r: the heading and ten sieves, with no \n.
        QCOMPARE(sieves.count('\r'), 11);
        QVERIFY(!sieves.contains('\n'));
        QVERIFY(
            sieves.startsWith(QStringLiteral("Sieve Size (mm)\tSieve Size (phi)\tSieve Empty Weight (g)\tSieve Full "
                                             "weight (g)\tWeight of Sediment (g)\t% of sediment\tCumulative %\r")));
        // Seven columns give six tabs on every line.
        for (const QString &line : sieves.split('\r', Qt::SkipEmptyParts))
            QCOMPARE(line.count('\t'), 6);
        w.MainPC->setCurrentWidget(w.PebbleTab);
        w.CopyData->trigger();
        const QString pebbles = QApplication::clipboard()->text();
        // 51 lines: the heading and 50 pebble rows, each with eight tabs, so nine columns.
        QCOMPARE(pebbles.count('\r'), 51);
        QCOMPARE(pebbles.count('\t'), 51 * 8);
        select(w, -1);
        emit w.Edit1->aboutToShow();
        // With no site selected, every copy item in the menu is disabled.
        for (QAction *copy : {w.CopyGraph, w.CopyData, w.CopySummaryGraph, w.CopySummaryData})
            QVERIFY(!copy->isEnabled());
        // The page toolbars copy whatever is selected.
        QVERIFY(w.CopyGraphBtn->isEnabled() && w.SummaryCopyBtn->isEnabled());
    }

    void filesOpenSaveAndAreRefusedWithNothingChanged()
    {
        const QString fixtures = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/siftwell/");
        const auto readAll = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTemporaryDir folder;
        {
            // A fresh study saved as it is: the default set and the initial styles.
            const auto s = start();
            TQbMainFrm &w = *s->window;
            w.FileCommands->FileDialogs.saveFileName = [&](const QString &) { return folder.filePath("new.qba"); };
            QVERIFY(w.SaveAs1Click());
            // A fresh study saved as it is matches the empty fixture byte for byte.
            QCOMPARE(readAll(folder.filePath("new.qba")), readAll(fixtures + "empty.qba"));
        }
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.FileCommands->FileDialogs.openFileName = [&](const QString &) { return fixtures + "golden.qba"; };
        w.Open1->trigger();
        QCOMPARE(names(w), QStringList({"Site 1", "Site 2"}));
        QCOMPARE(w.SitesPage->SiteLB->selectedIndex(), 0);
        QCOMPARE(w.MainPC->currentWidget(), w.SieveTab);
        QCOMPARE(w.FileState, uint8_t(fsSavedUnchanged));
        QCOMPARE(w.Study.DefSieves.front().EmptyWeight, 100.0f);
        QCOMPARE(w.Study.Styles.Style(SeriesRole::Bars).Size, 50);
        QCOMPARE(w.SieveGrid->cells(3, 4), QStringLiteral("110.00"));
        QCOMPARE(w.Study.Sites.site(1).PhotoKind(), uint8_t(1));
        QVERIFY(w.NewBtn->isEnabled() && w.Save1->isEnabled());

        w.FileCommands->FileDialogs.saveFileName = [&](const QString &) { return folder.filePath("copy.qba"); };
        QVERIFY(w.SaveAs1Click());
        // Saving the opened fixture again gives identical bytes.
        QCOMPARE(readAll(folder.filePath("copy.qba")), readAll(fixtures + "golden.qba"));

        // During an edit the menu's Save and Save As wait.
        w.SitesPage->EditSiteCommand();
        QVERIFY(!w.Save1->isEnabled() && !w.SaveAs1->isEnabled());
        w.SitesPage->CancelEditCommand();

        // A damaged file: a plain message, and the open study stays as it was.
        w.Study.DefSieves[0].EmptyWeight = 7;
        // The changed empty weight and the kept file name show whether a failed open disturbed the
        // study.
        const QString fileName = w.FileName;
        for (const char *damaged : {"truncated.qba", "gn-magic.qba", "bad-photo.qba"}) {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            w.OpenProject(fixtures + damaged);
            QCOMPARE(prompter.asked().size(), size_t(1));
            // Each message starts with the file's path and a \r.
            QVERIFY(prompter.texts().value(0).startsWith(fixtures + damaged + "\r"));
            QCOMPARE(w.Study.Sites.count(), 2);
            QCOMPARE(w.FileName, fileName);
            QCOMPARE(w.Study.DefSieves[0].EmptyWeight, 7.0f);
        }

        // New keeps the default set.
        w.New1Click();
        QCOMPARE(w.Study.Sites.count(), 0);
        // The 7 g empty weight set above is still in the default set after New.
        QCOMPARE(w.Study.DefSieves[0].EmptyWeight, 7.0f);
        QCOMPARE(w.FileState, uint8_t(fsNewUnchanged));
    }

    // Stored percentages are shown as stored, styles are applied by their kind
    // whatever their order, and a study without sites leaves nothing of the
    // previous one on screen.
    void filesShowWhatTheyHold()
    {
        const QString fixtures = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/siftwell/");
        const auto readAll = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTemporaryDir folder;
        QByteArray edited = readAll(fixtures + "golden.qba");
        const int phi0Percent = 152 + 4 + 4 * 20 + 12;                   // site 1, row phi 0
        edited.replace(phi0Percent, 4, QByteArray::fromHex("0000e841")); // 29.0
        QFile file(folder.filePath("edited.qba"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(edited) == edited.size());
        file.close();

        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.OpenProject(folder.filePath("edited.qba"));
        // Grid row 5 (phi 0), column 5, shows the percentage stored in the file (29.00), not one
        // worked out again.
        QCOMPARE(w.SieveGrid->cells(5, 5), QStringLiteral("29.00"));

        w.OpenProject(fixtures + "styles-reordered.qba");
        QCOMPARE(w.Chart->bars().widthPercent, 50);
        QCOMPARE(w.Chart->bars().color, QColor(255, 0, 0));
        QCOMPARE(w.Study.Styles.Style(SeriesRole::Zingg).Size, 4);
        QCOMPARE(w.Study.Styles.Style(SeriesRole::Cumulative).PointColor, 0x00FF00u);
        w.FileCommands->FileDialogs.saveFileName = [&](const QString &) { return folder.filePath("styles.qba"); };
        QVERIFY(w.SaveAs1Click());
        // Saving the reordered styles writes them in the same order as the golden file, so the
        // bytes match.
        QCOMPARE(readAll(folder.filePath("styles.qba")), readAll(fixtures + "golden.qba"));

        // New, then New site: the sieves of the file's default set.
        w.New1Click();
        w.SitesPage->NewSiteCommand();
        // After New, a new site takes the sieves of the default set last opened, whose empty
        // weights are 100 g.
        QCOMPARE(w.SieveGrid->cells(2, 1), QStringLiteral("100.00"));
        w.SitesPage->CancelEditCommand();

        w.OpenProject(fixtures + "golden.qba");
        QVERIFY(!w.Chart->bars().points.isEmpty());
        w.OpenProject(fixtures + "empty.qba");
        QCOMPARE(w.Study.Sites.count(), 0);
        // After opening a study with no sites, the sieve grid shows the default set and the chart
        // is empty.
        QCOMPARE(w.SieveGrid->cells(2, 1), QStringLiteral("0.00"));
        QVERIFY(w.Chart->bars().points.isEmpty());
    }

    // The background chosen for the Information page is the one it shows
    // after the program has ended and started again, and the one ticked.
    void informationBackgroundComesBackAtTheNextStart()
    {
        std::unique_ptr<MemorySettingsStore> left;
        {
            const auto s = start();
            TQbMainFrm &w = *s->window;
            w.show();
            w.Infocolour1->actions().at(1)->trigger(); // "Pale yellow"
            QCOMPARE(pageBackground(w), QColor(0xFF, 0xFF, 0xE0));
            ScriptedPrompter prompter({MsgAnswer::Yes});
            QVERIFY(w.close());
            // The settings are copied after close() returns.
            left = settingsLeftBy(w);
        }
        const auto s = start(std::move(left));
        TQbMainFrm &w = *s->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(pageBackground(w), QColor(0xFF, 0xFF, 0xE0));
        // aboutToShow sets the menu's check marks from the setting read at start-up.
        emit w.Infocolour1->aboutToShow();
        QVERIFY(w.Infocolour1->actions().at(1)->isChecked());
        // Nor does another skin take it away.
        for (QAction *item : w.AppearanceMenu()->actions())
            if (item->data().toInt() == 3)
                item->trigger();
        // Skin 3 leaves the chosen background in place.
        QCOMPARE(pageBackground(w), QColor(0xFF, 0xFF, 0xE0));
    }

    void closeWritesShowTipAndFreesTheSites()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        addSites(w, 2);
        w.ShowTip = false;
        ScriptedPrompter prompter({MsgAnswer::Yes});
        w.show();
        QVERIFY(w.close());
        // "Exit program" is the only question asked.
        QCOMPARE(prompter.texts(), QStringList{"Exit program"});
        QCOMPARE(w.Study.Sites.count(), 0);
        QVERIFY(!w.Study.EditBuffer);
        // Closing writes ShowTip to the settings as false.
        QCOMPARE(w.Settings().readBool(QStringLiteral("ShowTip")), std::optional<bool>(false));
    }

    // A skin colours the three grids' headings and selections and leaves the
    // selection font colour the grids had.
    // The site list's separator is 5 pixels wide in every drawn skin (the
    // platform's own look keeps the platform's width).
    void theSiteListSeparatorIsFivePixelsInEveryDrawnSkin()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        w.resize(800, 560);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QAction *item : w.AppearanceMenu()->actions()) {
            // Only the skins numbered 1 to 3 are checked; any other item is skipped.
            if (item->data().toInt() < 1 || item->data().toInt() > 3)
                continue;
            item->trigger();
            // QRect::right() is the last pixel, so this is the count of pixels between the dock
            // and the central widget. QTRY_COMPARE waits for the layout to settle after the skin
            // changes.
            QTRY_COMPARE(w.centralWidget()->geometry().left() - w.SitesDock->geometry().right() - 1, 5);
        }
    }

    void skinItemsColourTheGridsButNotTheirSelectionFont()
    {
        const auto s = start();
        TQbMainFrm &w = *s->window;
        const QList<DataGrid *> grids = {w.ZingGrid, w.SieveGrid, w.SumGrid};
        // The selection text colour is recorded before the skin is applied.
        QList<QColor> fonts;
        for (DataGrid *grid : grids)
            fonts << grid->palette().color(QPalette::Inactive, QPalette::HighlightedText);
        for (QAction *item : w.AppearanceMenu()->actions())
            if (item->data().toInt() == 3)
                item->trigger();

        for (int i = 0; i < grids.size(); ++i) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                // Skin 3 sets this highlight in both the active and inactive groups, while the
                // selection text keeps the colour recorded before.
                QCOMPARE(grids[i]->palette().color(group, QPalette::Highlight), QColor(0x82, 0xBA, 0xF5));
                QCOMPARE(grids[i]->palette().color(group, QPalette::HighlightedText), fonts[i]);
            }
            // A grid without a heading row has no header to check.
            if (!grids[i]->hasHeadingRow())
                continue;
            // Above the heading's text.
            const QImage header = grids[i]->horizontalHeader()->grab().toImage();
            QCOMPARE(QColor(header.pixel(2, 1)), QColor(0xDD, 0xE4, 0xEA));
        }
    }
};

QTEST_MAIN(SiftwellWindowTest)
#include "SiftwellWindowTest.moc"
