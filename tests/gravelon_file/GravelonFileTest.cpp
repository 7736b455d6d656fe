// Gravelon's File commands on the .qbs fixtures: what an opened study shows,
// what a refused file leaves alone, and what Save and Save As write.
#include "Gravelon/BedLoad.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The screen width that start() reports to the window, which the Started comment calls the small
// layout.
constexpr int SmallScreen = 800;

// Fixture paths are built from the source tree, so the tests read the checked-in .qbs files
// wherever the build runs.
QString fixture(const QString &name)
{
    return QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gravelon/") + name;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// other empty contents.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the path whether or not the write succeeded.
QString putFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A started window of the small layout, with settings of its own and the
// dialogs answering from the test: Open with openName, Save As with saveName.
struct Started {
    // Owned here so that the dialog lambdas, which capture a pointer to this Started, outlive no
    // part of the window.
    std::unique_ptr<TGravelonFrm> window;
    QString openName;
    QString saveName;
    // Counts the Save As dialogs shown, so a test can tell whether Save wrote silently to the
    // known file name.
    int saveDialogs = 0;
};

// Order matters. The screen width source must be set before the window is constructed, and the
// memory settings store must be installed before FormCreate reads settings. The dialog hooks go on
// after FormCreate, once FileCommands exists. Started is heap-allocated so the raw pointer p,
// captured by both lambdas, stays valid while the unique_ptr is moved out to the caller.
std::unique_ptr<Started> start()
{
    SetScreenWidthSource([] { return SmallScreen; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto s = std::make_unique<Started>();
    s->window = std::make_unique<TGravelonFrm>();
    s->window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    s->window->FormCreate({QStringLiteral("gravelon")});
    Started *p = s.get();
    s->window->FileCommands->FileDialogs.openFileName = [p](const QString &) { return p->openName; };
    s->window->FileCommands->FileDialogs.saveFileName = [p](const QString &) {
        ++p->saveDialogs;
        return p->saveName;
    };
    return s;
}

// DataGrid::cells takes the column first and the row second. Joining every column of one row gives
// a single string to compare per row.
QString gridRow(const DataGrid &grid, int row, const QString &separator)
{
    QStringList cells;
    for (int col = 0; col < grid.columnCount(); ++col)
        cells << grid.cells(col, row);
    return cells.join(separator);
}

QStringList siteNames(const TGravelonFrm &w)
{
    return w.Study.Sites.names();
}

// What a refused open must leave exactly as it was.
struct Snapshot {
    QStringList names;
    std::vector<float> distances;
    // The first 84 bytes of the project, which Save As writes at the head of the file as the
    // styles block.
    QByteArray styles;
    QString fileName;
    uint8_t fileState;
    QString caption;

    // Records only what a refused open could disturb: the site names and distances, the styles
    // bytes, the file name and state, and the caption.
    explicit Snapshot(const TGravelonFrm &w)
        : names(w.Study.Sites.names()),
          styles(w.Study.projectBytes().left(84)),
          fileName(w.FileName),
          fileState(w.FileState),
          caption(w.windowTitle())
    {
        // Distances are copied site by site in list order, so a reordering also fails the
        // comparison.
        for (int i = 0; i < w.Study.Sites.count(); ++i)
            distances.push_back(w.Study.Sites.site(i).Distance());
    }
    bool operator==(const Snapshot &o) const
    {
        return names == o.names && distances == o.distances && styles == o.styles && fileName == o.fileName
            && fileState == o.fileState && caption == o.caption;
    }
};

} // namespace

class GravelonFileTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's real folders. The C locale fixes '.' as
    // the decimal point that the grid and label texts are compared against.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    // Clears the width source after each test, so a later start() installs its own.
    void cleanup() { SetScreenWidthSource({}); }

    void aPebbleStudyOpensAsSavedAndSavesBackByteForByte()
    {
        QTemporaryDir dir;
        const QString path = putFile(dir, "pebbles.qbs", contents(fixture("pebbles.qbs")));
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        s->openName = path;
        w.Open1->trigger();

        // No prompt of any kind is shown while the file opens.
        QCOMPARE(prompter.texts(), QStringList());
        QCOMPARE(siteNames(w), QStringList{"Site 1"});
        QCOMPARE(w.SitesPage->SiteLB->selectedIndex(), 0);
        QCOMPARE(w.windowTitle(), "Gravelon - [" + path + "]");
        QCOMPARE(w.FileName, path);
        QCOMPARE(w.FileState, fsSavedUnchanged);
        QCOMPARE(w.DataFolder, dir.path());
        // 1.50 km is below the 3 km sieve boundary, so the Data page opens on the pebble tab.
        QCOMPARE(w.RightPC->currentWidget(), w.DataTab);
        QCOMPARE(w.DataPC->currentWidget(), w.PebbleTab);
        QCOMPARE(w.DSDistanceLabel->text(), QStringLiteral("1.50"));
        // 1.5 km at 400 steps is position 60, matching KmToPosition.
        QCOMPARE(w.RiverHsb->value(), 60);
        QCOMPARE(gridRow(*w.ZingGrid, 1, " "), QStringLiteral("1 60 40 20 40.00 0.67 0.50 0.61 250.00"));
        QCOMPARE(gridRow(*w.ZingGrid, 2, " "), QStringLiteral("2 30 24 6 20.00 0.80 0.25 0.54 450.00"));
        QCOMPARE(w.MeanSizeLabel->text(), QStringLiteral("30.00"));
        QCOMPARE(w.MeanKSILabel->text(), QStringLiteral("0.57"));
        QCOMPARE(w.meanFlatnessLabel->text(), QStringLiteral("350.00"));
        // Row 0 is a heading row, and row 1 holds the only site's distance and the three means
        // shown in the labels above.
        QCOMPARE(gridRow(*w.ReadyGraphs().SumGrid, 1, ", "), QStringLiteral("1, 1.50, 30.00, 0.57, 350.00"));
        // Green diamonds of size 6 on the Zingg diagram.
        const SeriesStyle &zingg = w.Study.Styles.Style(SeriesRole::Zingg);
        // Point colour, pointer style and size come from the file's styles block, not from
        // defaults.
        QCOMPARE(zingg.PointColor, 0x0000FF00u);
        QCOMPARE(int(zingg.PointerStyle), 7);
        QCOMPARE(zingg.Size, 6);
        QCOMPARE(w.RecentFileList().names().value(0), path);

        // The file name is known, so Save writes straight to it without a dialog, and the bytes
        // must match the fixture exactly.
        w.Save1->trigger();
        QCOMPARE(contents(path), contents(fixture("pebbles.qbs")));
        QCOMPARE(s->saveDialogs, 0);
        QCOMPARE(prompter.unexpected(), 0);
    }

    // Stored values are shown as stored, never recomputed, and an older file
    // keeps the current styles and is saved in the current layout.
    void anOlderSieveStudyShowsWhatWasStored()
    {
        QByteArray bytes = contents(fixture("older-sieves.qbs"));
        // The expected file size guards the offset patched below.
        QCOMPARE(bytes.size(), 244);
        const float percent = 39.0f;                      // the phi -2 row's stored 40
        const int phiMinus2Percent = 8 + 4 + 3 * 20 + 12; // magic, N, S, three rows, then Percent
        // Copies the float's bytes in host byte order. The grid then shows 39.00 while the
        // cumulative 46.00 stays as stored, which shows that Percent is not recomputed.
        memcpy(bytes.data() + phiMinus2Percent, &percent, 4);
        QTemporaryDir dir;
        const QString path = putFile(dir, "older.qbs", bytes);
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        const QByteArray stylesBefore = w.Study.projectBytes().left(84);
        // Opens directly, without the Open dialog or any save question.
        w.OpenProject(path);

        QCOMPARE(prompter.texts(), QStringList());
        QCOMPARE(w.DataPC->currentWidget(), w.SieveTab);
        QCOMPARE(w.SimPC->currentWidget(), w.SivSimTab);
        QCOMPARE(w.DSDistanceLabel->text(), QStringLiteral("5.00"));
        QCOMPARE(gridRow(*w.SieveGrid, 4, " | "),
                 QStringLiteral("4.000 | -2 | 458.00 | 858.00 | 400.00 | 39.00 | 46.00"));
        QCOMPARE(gridRow(*w.SieveGrid, 11, " | "),
                 QStringLiteral("Residue | >4 | 268.50 | 278.50 | 10.00 | 1.00 | 100.00"));
        // The older file carries no styles of its own, so the styles in memory before the open
        // remain.
        QCOMPARE(w.Study.projectBytes().left(84), stylesBefore);

        s->saveName = dir.filePath("current.qbs");
        QVERIFY(w.SaveAs1Click());
        const QByteArray saved = contents(s->saveName);
        // The saved file is 324 bytes. It replaces the older file's first 4 bytes with the current
        // 84-byte styles block, and the remaining 240 bytes are copied unchanged.
        QCOMPARE(saved.size(), 324);
        QCOMPARE(saved.left(84), stylesBefore);
        QCOMPARE(saved.mid(84), bytes.mid(4));
        QCOMPARE(w.DataFolder, dir.path()); // moved by the open, not by Save As
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        const QByteArray pebbles = contents(fixture("pebbles.qbs"));
        QByteArray negative = contents(fixture("empty.qbs"));
        // Overwrites the four bytes just past the 84-byte styles block in the empty study with
        // 0xFF, which reads as a count of -1.
        negative.replace(84, 4, QByteArray("\xff\xff\xff\xff", 4));
        QTest::newRow("bad magic") << contents(fixture("bad-magic.qbs")) << "This is not a valid river project file";
        // Three bytes are too few to hold the file's opening check, so this is refused as not a
        // project file rather than as a damaged one.
        QTest::newRow("3 bytes") << pebbles.left(3) << "This is not a valid river project file";
        // 40 bytes ends inside the 84-byte styles block.
        QTest::newRow("in the styles") << pebbles.left(40) << "The file is incomplete or damaged";
        QTest::newRow("in a site") << pebbles.left(191) << "The file is incomplete or damaged";
        QTest::newRow("site count bomb") << contents(fixture("site-count-bomb.qbs"))
                                         << "The file is incomplete or damaged";
        QTest::newRow("sieve count bomb")
            << contents(fixture("sieve-count-bomb.qbs")) << "The file is incomplete or damaged";
        QTest::newRow("negative count") << negative << "The file is incomplete or damaged";
        // An empty byte array stands for the device case, which the test below maps to /dev/zero.
        QTest::newRow("a device") << QByteArray() << "is not a regular file";
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString good = putFile(dir, "good.qbs", contents(fixture("pebbles.qbs")));
        const QString bad = bytes.isEmpty() ? QStringLiteral("/dev/zero") : putFile(dir, "bad.qbs", bytes);
        const auto s = start();
        TGravelonFrm &w = *s->window;
        // One Ok is queued for the save question that the first Open asks.
        ScriptedPrompter prompter({MsgAnswer::Ok});
        w.OpenProject(good);
        // Renumbering and then SetModified leave the study changed, so the first Open has to ask
        // about saving.
        w.RenumberBtn->trigger();
        w.SetModified();
        const Snapshot before(w);

        s->openName = bad;
        w.Open1->trigger(); // asks to save first: answered Ok, which is not Yes or No
        QCOMPARE(Snapshot(w), before);
        // Only the save question was asked. Ok is neither Yes nor No, so the open went no further.
        QCOMPARE(prompter.texts().size(), 1);

        // Marking the study saved and unchanged lets the second Open skip the save question and
        // reach the bad file.
        w.FileState = fsSavedUnchanged;
        w.SetCaptionFileName(good);
        const Snapshot unchanged(w);
        prompter.push(MsgAnswer::Ok);
        w.Open1->trigger();
        // The error text is the path, a carriage return, and then the reason that the data row
        // expects.
        QCOMPARE(prompter.texts().value(1), bad + "\r" + line);
        QCOMPARE(prompter.asked().back().type, MsgType::Error);
        QCOMPARE(Snapshot(w), unchanged);
        QCOMPARE(w.RecentFileList().names().value(0), bad); // listed, though it did not open

        // The study in the window is the previous file's, and saves back unchanged.
        w.Save1->trigger();
        QCOMPARE(contents(good), contents(fixture("pebbles.qbs")));
        QCOMPARE(prompter.unexpected(), 0);
    }

    // Save As replaces only the last suffix with .qbs and keeps an existing .qbs in any case.
    // "Trip 1.5" loses ".5" because the text after its last dot counts as a suffix.
    void saveAsNamesTheFileAndAsksBeforeReplacingAnother_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("no extension") << "study" << "study.qbs";
        QTest::newRow("another extension") << "study.txt" << "study.qbs";
        QTest::newRow("upper case kept") << "STUDY.QBS" << "STUDY.QBS";
        QTest::newRow("last suffix only") << "a.tar.gz" << "a.tar.qbs";
        QTest::newRow("a dotted name") << "Trip 1.5" << "Trip 1.qbs";
        // clang-format on
    }
    void saveAsNamesTheFileAndAsksBeforeReplacingAnother()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        // A folder unlike the save folder, to show below that Save As leaves DataFolder where it
        // was.
        w.DataFolder = QStringLiteral("/srv/rivers");
        s->saveName = dir.filePath(typed);
        QVERIFY(w.SaveAs1Click());
        QCOMPARE(w.FileName, dir.filePath(written));
        QCOMPARE(contents(w.FileName), contents(fixture("empty.qbs"))); // a fresh start writes an empty study
        QCOMPARE(w.DataFolder, QStringLiteral("/srv/rivers"));
        // A Save As by itself does not add the file to the recent list.
        QVERIFY(w.RecentFileList().names().isEmpty());
        QCOMPARE(prompter.unexpected(), 0);

        // When the typed name is the written name, any replace question would belong to the file
        // dialog, so this part does not apply.
        if (typed == written)
            return;
        // The name as typed is not the file written: replacing that is asked.
        w.SetModified();
        // No refuses the replacement. SaveAs1Click then returns false, the existing bytes stay,
        // and the study remains saved-but-changed after SetModified.
        prompter.push(MsgAnswer::No);
        putFile(dir, written, "keep");
        QVERIFY(!w.SaveAs1Click());
        QCOMPARE(prompter.texts().back(), dir.filePath(written) + " already exists.\rDo you want to replace it?");
        QCOMPARE(contents(dir.filePath(written)), QByteArray("keep"));
        QCOMPARE(w.FileState, fsSavedChanged);
    }

    // New after a saved study forgets its file: the next Save asks for a name.
    void newThenSaveNeverWritesOverThePreviousFile()
    {
        QTemporaryDir dir;
        const QString path = putFile(dir, "pebbles.qbs", contents(fixture("pebbles.qbs")));
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        w.OpenProject(path);
        w.New1->trigger();
        // New clears the sites and the file name, so the following Save has to show the dialog.
        QCOMPARE(w.Study.Sites.count(), 0);
        QCOMPARE(w.FileState, fsNewUnchanged);
        QCOMPARE(w.windowTitle(), QStringLiteral("Gravelon - [untitled]"));
        QVERIFY(!w.Save1Click()); // the dialog is cancelled
        // Exactly one dialog was shown, and the cancel left the opened file's bytes untouched
        // below.
        QCOMPARE(s->saveDialogs, 1);
        QCOMPARE(contents(path), contents(fixture("pebbles.qbs")));
        QCOMPARE(prompter.unexpected(), 0);
    }

    // A study without sites blanks what the previous one showed, and the site
    // names are not stored: they read back numbered in list order.
    void sitesComeBackInOrderAndAnEmptyStudyBlanksThePages()
    {
        QTemporaryDir dir;
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        // Positions 60, 20 and 100 of 400 are 1.5, 0.5 and 2.5 km. Each new site is posted with
        // UpdateSiteBtn before the next one starts.
        for (const int position : {60, 20, 100}) {
            w.RiverHsb->setValue(position);
            w.NewSiteBtn->trigger();
            w.UpdateSiteBtn->trigger();
        }
        // Ok answers the delete confirmation.
        prompter.push(MsgAnswer::Ok);
        w.DeleteSiteBtn->trigger(); // the third site
        w.SitesPage->SiteLB->selectIndex(0);
        w.showSelectedSite();
        // Moving the first site down swaps the two remaining sites, so the list shows "Site 2"
        // before "Site 1".
        w.MoveDownBtn->trigger();
        w.SitesPage->SiteLB->selectIndex(0);
        w.showSelectedSite();
        QCOMPARE(siteNames(w), QStringList({"Site 2", "Site 1"}));
        // The distance of the site now first in the list, which was added at 0.5 km.
        const float first = w.Study.Sites.site(0).Distance();
        // Typed without an extension, so the file is written as two.qbs, the name opened below.
        s->saveName = dir.filePath("two");
        QVERIFY(w.Save1Click());

        prompter.push(MsgAnswer::No); // the save question before New
        w.New1->trigger();
        w.OpenProject(dir.filePath("two.qbs"));
        // The names are not stored, so the sites are renumbered from 1 in saved order while the
        // distances keep their order.
        QCOMPARE(siteNames(w), QStringList({"Site 1", "Site 2"}));
        QCOMPARE(w.Study.Sites.site(0).Distance(), first);
        QCOMPARE(w.DSDistanceLabel->text(), QString::number(double(first), 'f', 2));

        w.OpenProject(fixture("empty.qbs"));
        QCOMPARE(w.SitesPage->SiteLB->count(), 0);
        QVERIFY(w.DSDistanceLabel->text().isEmpty());
        QVERIFY(w.MeanSizeLabel->text().isEmpty());
        // Only the heading row is left, because rows from 1 onwards hold one site each.
        QCOMPARE(w.ReadyGraphs().SumGrid->gridRowCount(), 1);
        QCOMPARE(w.RightPC->currentWidget(), w.DataTab);
        QCOMPARE(prompter.unexpected(), 0);
    }

    void anOpenEditDisablesSavingAndARefusedPostStopsNew()
    {
        const auto s = start();
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        // 121 of 400 is 3.025 km, the first sieve position in the small layout.
        w.RiverHsb->setValue(121); // a sieve site
        w.NewSiteBtn->trigger();
        // An open site edit disables both Save and Save As but leaves New and Open available.
        QVERIFY(!w.Save1->isEnabled());
        QVERIFY(!w.SaveAs1->isEnabled());
        QVERIFY(w.New1->isEnabled());
        QVERIFY(w.Open1->isEnabled());

        w.SieveGrid->setCell(3, 1, QStringLiteral("1")); // lighter than the empty sieve
        // Yes answers the question that New asks about posting the edit, and Ok answers the
        // message that refuses the post.
        prompter.push(MsgAnswer::Yes);
        prompter.push(MsgAnswer::Ok);
        w.New1->trigger();
        // The refused post stops New, so the study keeps its site and the edit stays open in
        // EditState 2.
        QCOMPARE(w.Study.Sites.count(), 1);
        QCOMPARE(w.EditState, uint8_t(2));
        QCOMPARE(prompter.texts().size(), 2); // the question, then why the post was refused

        // Cancelling the edit restores saving.
        w.CancelBtn->trigger();
        QVERIFY(w.Save1->isEnabled());
        QVERIFY(w.SaveAs1->isEnabled());
        QCOMPARE(prompter.unexpected(), 0);
    }
};

QTEST_MAIN(GravelonFileTest)
#include "GravelonFileTest.moc"
