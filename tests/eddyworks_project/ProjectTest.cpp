// The File commands of Eddyworks on an offscreen window: a scripted prompter
// answers the questions and the dialogs answer from the test.
#include "eddyworks/GeogMain.h"

#include "common/controls/SiteListBox.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include "common/charts/ChartPanel.h"
#include "common/frame/ScreenWidth.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/GeogConst.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QScatterSeries>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// The trailing slash lets a fixture name be appended directly.
const QString Fixtures = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/");

// The screen width and program folder are fixed before the window is built. The memory settings
// store is installed before FormCreate, so start-up reads and writes no real settings. arguments
// stands in for the command line, with the program name first. Both file dialogs answer with an
// empty name by default, so an unexpected Save As saves nothing, which cancelledSaveStopsTheOpen
// relies on.
std::unique_ptr<TGMainFrm> startWindow(const QStringList &arguments = {QStringLiteral("eddyworks")})
{
    SetScreenWidthSource([] { return 1280; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
    auto window = std::make_unique<TGMainFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->resize(1280, 960);
    window->FormCreate(arguments);
    window->SaveOnPostAction()->setChecked(false);
    window->FileCommands->FileDialogs.openFileName = [](const QString &) -> QString { return {}; };
    window->FileCommands->FileDialogs.saveFileName = [](const QString &) -> QString { return {}; };
    return window;
}

// An unopenable file gives an empty array, so a comparison against it fails instead of aborting
// the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Any earlier copy is removed first because QFile::copy does not overwrite. The owner gets read
// and write so the copy can be saved over even if the fixture is read-only.
QString copyFixture(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    QFile::copy(Fixtures + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// From now on every Save As dialog answers with this name, whatever name it suggests.
void answerSaveAs(TGMainFrm &w, const QString &name)
{
    w.FileCommands->FileDialogs.saveFileName = [name](const QString &) { return name; };
}

// Column 1 of the first ten rows of the results grid; joining them gives an empty string exactly
// when those cells are blank.
QStringList resultColumn(TGMainFrm &w)
{
    QStringList texts;
    for (int row = 0; row < 10; ++row)
        texts << w.SitesPage->RGrid->cells(1, row);
    return texts;
}

} // namespace

class ProjectTest : public QObject {
    Q_OBJECT

private slots:
    void fileCommandsAreEnabled();
    void newStudySavedHoldsTheRiverAndFirstGraphOptions();
    void openedStudyShowsAndSavesBackUnchanged();
    void refusedFilesLeaveTheOpenStudy_data();
    void refusedFilesLeaveTheOpenStudy();
    void saveAsForcesTheExtension_data();
    void saveAsForcesTheExtension();
    void replacingAnotherFileIsAsked();
    void failedWriteKeepsTheOldFileAndState();
    void reopenListTakesOnlyOpenedStudiesWithSites();
    void commandLineOpensTheStudy();
    void emptyStudyBlanksGridsAndGraph();
    void newDuringAnUnpostedSiteLeavesAnEmptyStudy();
    void cancelledSaveStopsTheOpen();
    void nonFiniteValuesAreDrawnCopiedAndSavedBack();
};

void ProjectTest::fileCommandsAreEnabled()
{
    auto w = startWindow();
    for (QAction *command : {w->New1, w->Open1, w->Save1, w->SaveAs1})
        QVERIFY2(command->isEnabled(), qPrintable(command->text()));
    QCOMPARE(w->Open1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(w->Save1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

void ProjectTest::newStudySavedHoldsTheRiverAndFirstGraphOptions()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    auto w = startWindow();
    w->New1Click();
    // No extension is typed; the saved file gets .ew, as the path checked below shows.
    answerSaveAs(*w, dir.filePath(QStringLiteral("fresh")));
    QVERIFY(w->Save1Click()); // a new study goes through Save As

    const QString path = dir.filePath(QStringLiteral("fresh.ew"));
    const QByteArray bytes = readFile(path);
    // A study without sites takes 53 bytes, laid out by the offsets checked below: 4 header bytes,
    // 1 season byte, 16 calculation option bytes, a 4-byte interval count, 20 bytes compared with
    // a fixed table, a 4-byte seed and a final int32 that must be 0 (4+1+16+4+20+4+4 = 53).
    QCOMPARE(bytes.size(), 53);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("0AA50C00"));
    QCOMPARE(uint8_t(bytes[4]), w->River->Season);
    BinWriter options;
    WriteCalcOptions(options, w->Study.Options);
    // The options are serialised with the same writer the program uses, so the test does not
    // hard-code their bytes.
    QCOMPARE(bytes.mid(5, 16), options.data());
    QCOMPARE(qFromLittleEndian<int32_t>(bytes.constData() + 21), w->River->Intervals);
    QCOMPARE(bytes.mid(25, 20), QByteArray::fromHex("0003010003000000000000000000000002000000"));
    QCOMPARE(qFromLittleEndian<int32_t>(bytes.constData() + 45), w->River->Seed);
    QCOMPARE(qFromLittleEndian<int32_t>(bytes.constData() + 49), 0);
    QCOMPARE(w->FileName, path);
    QCOMPARE(w->FileState, uint8_t(fsSavedUnchanged));
    QCOMPARE(w->windowTitle(), QStringLiteral("Eddyworks - ") + path);
    QCOMPARE(prompter.asked().size(), std::size_t(0));
}

void ProjectTest::openedStudyShowsAndSavesBackUnchanged()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = copyFixture(dir, QStringLiteral("golden.ew"));
    auto w = startWindow();
    w->OpenProject(path);
    QCOMPARE(prompter.texts(), QStringList());
    QCOMPARE(w->windowTitle(), QStringLiteral("Eddyworks - ") + path);
    QCOMPARE(w->FileName, path);
    // The data folder becomes the folder the opened file lies in.
    QCOMPARE(w->DataFolder, dir.path());
    QCOMPARE(w->FileState, uint8_t(fsSavedUnchanged));
    QCOMPARE(w->River->Season, uint8_t(1));
    QCOMPARE(w->River->Intervals, 7);
    QCOMPARE(w->River->Seed, 0x12345678);
    QCOMPARE(w->Study.GraphOptions.PointColor, 0xFF);
    QCOMPARE(w->Study.Sites.count(), 1);
    QCOMPARE(w->Study.Sites.name(0), QStringLiteral("Site 1"));
    QCOMPARE(w->SitesPage->SelectedIndex(), 0);
    QCOMPARE(w->RightPC->currentWidget(), w->GridTab);
    QCOMPARE(w->Flow->Series1->count(), 1);
    // The results grid is filled on opening; one of its first ten result cells reads 0.3333.
    QVERIFY(resultColumn(*w).contains(QStringLiteral("0.3333")));

    // The file is rewritten byte for byte, also after a change that changed nothing.
    w->SetModified();
    QVERIFY(w->Save1Click());
    QCOMPARE(readFile(path), readFile(Fixtures + QStringLiteral("golden.ew")));
    QCOMPARE(w->FileState, uint8_t(fsSavedUnchanged));
}

void ProjectTest::refusedFilesLeaveTheOpenStudy_data()
{
    // Each row names a fixture to open and the reason line expected after the file name in the
    // error box.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    const QString badMagic = QStringLiteral("This is not a valid river project file");
    const QString damaged = QStringLiteral("The file is incomplete or damaged");
    QTest::newRow("Gaugeline's magic") << "gauge-magic.ew" << badMagic;
    QTest::newRow("truncated") << "truncated.ew" << damaged;
    QTest::newRow("site count") << "site-count-bomb.ew" << damaged;
    QTest::newRow("point count") << "point-count-bomb.ew" << damaged;
}

void ProjectTest::refusedFilesLeaveTheOpenStudy()
{
    QFETCH(QString, file);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString golden = copyFixture(dir, QStringLiteral("golden.ew"));
    const QString bad = copyFixture(dir, file);
    auto w = startWindow();
    {
        ScriptedPrompter quiet;
        w->OpenProject(golden);
    }
    // The season change and SetModified make the Open command ask whether to save first.
    w->River->SetSeason(2); // a change of the study since it was opened
    w->SetModified();
    // An unposted new site is dropped before the file is read, so it cannot
    // stay behind in the study when the file is refused.
    {
        ScriptedPrompter yes({MsgAnswer::Yes}); // a new site where Site 1 lies
        w->newSite();
    }
    // Two sites: the one from golden.ew and the unposted new one.
    QCOMPARE(w->Study.Sites.count(), 2);

    ScriptedPrompter prompter({MsgAnswer::No}); // do not save the changes
    w->FileCommands->FileDialogs.openFileName = [bad](const QString &) { return bad; };
    w->Open1Click();
    // Two questions: whether to save the changes (answered No) and the error about the refused
    // file.
    QCOMPARE(prompter.asked().size(), std::size_t(2));
    QCOMPARE(prompter.asked()[1].type, MsgType::Error);
    // The error text is the file's path, a carriage return, then the reason line.
    QCOMPARE(prompter.asked()[1].text, bad + QLatin1Char('\r') + line);

    // After the refusal the unposted site is gone and editing has ended. The season change stays,
    // with the seed from golden.ew, and the name, title and changed state still point at
    // golden.ew. The refused file does not enter the reopen list.
    QCOMPARE(w->Study.Sites.count(), 1);
    QCOMPARE(w->EditState, uint8_t(0));
    QCOMPARE(w->River->Season, uint8_t(2));
    QCOMPARE(w->River->Seed, 0x12345678);
    QCOMPARE(w->FileName, golden);
    QCOMPARE(w->windowTitle(), QStringLiteral("Eddyworks - ") + golden);
    QCOMPARE(w->FileState, uint8_t(fsSavedChanged));
    QVERIFY(!w->RecentFileList().names().contains(bad));

    // Save writes the study that was open to its own file.
    w->River->SetSeason(1);
    QVERIFY(w->Save1Click());
    QCOMPARE(readFile(golden), readFile(Fixtures + QStringLiteral("golden.ew")));
    // The refused file is left untouched.
    QCOMPARE(readFile(bad), readFile(Fixtures + file));
}

void ProjectTest::saveAsForcesTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // clang-format off
    QTest::newRow("none") << "trip" << "trip.ew";
    QTest::newRow("mixed case") << "TRIP.Ew" << "TRIP.Ew";
    QTest::newRow("other") << "trip.txt" << "trip.ew";
    QTest::newRow("last of two") << "a.tar.gz" << "a.tar.ew";
    QTest::newRow("number") << "Trip 1.5" << "Trip 1.ew";
    // clang-format on
}

void ProjectTest::saveAsForcesTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    auto w = startWindow();
    answerSaveAs(*w, dir.filePath(typed));
    QVERIFY(w->SaveAs1Click());
    // Exactly one file, under the expected name, is written to the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(w->FileName, dir.filePath(written));
    QCOMPARE(w->DataFolder, dir.path());
    QCOMPARE(prompter.asked().size(), std::size_t(0));
}

void ProjectTest::replacingAnotherFileIsAsked()
{
    QTemporaryDir dir;
    const QString trip = dir.filePath(QStringLiteral("trip.ew"));
    {
        QFile file(trip);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    auto w = startWindow();
    w->SetModified();
    answerSaveAs(*w, dir.filePath(QStringLiteral("trip.txt")));

    ScriptedPrompter no({MsgAnswer::No});
    // No to the replace question leaves the other file, the study's new and changed state, and its
    // empty name as they were.
    QVERIFY(!w->SaveAs1Click());
    QCOMPARE(no.texts(), QStringList{trip + QStringLiteral(" already exists.\rDo you want to replace it?")});
    QCOMPARE(no.asked()[0].type, MsgType::Confirmation);
    QCOMPARE(readFile(trip), QByteArray("kept"));
    QCOMPARE(w->FileState, uint8_t(fsNewChanged));
    QVERIFY(w->FileName.isEmpty());

    ScriptedPrompter yes({MsgAnswer::Yes});
    // Yes replaces it with the 53-byte site-less study and makes it the study's file.
    QVERIFY(w->SaveAs1Click());
    QCOMPARE(readFile(trip).size(), 53);
    QCOMPARE(w->FileName, trip);

    // The name as typed was the dialog's own question; no second one.
    ScriptedPrompter none;
    answerSaveAs(*w, trip);
    QVERIFY(w->SaveAs1Click());
    QCOMPARE(none.asked().size(), std::size_t(0));
}

void ProjectTest::failedWriteKeepsTheOldFileAndState()
{
    QTemporaryDir dir;
    auto w = startWindow();

    // Into a folder that does not exist: the reason is shown, nothing changes.
    {
        ScriptedPrompter prompter;
        // The folder does not exist, so writing fails; the error text starts with the path and a
        // carriage return.
        const QString missing = dir.filePath(QStringLiteral("missing/trip.ew"));
        answerSaveAs(*w, missing);
        QVERIFY(!w->SaveAs1Click());
        QCOMPARE(prompter.asked().size(), std::size_t(1));
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QVERIFY(prompter.asked()[0].text.startsWith(missing + QLatin1Char('\r')));
        QVERIFY(w->FileName.isEmpty());
        // Still new and unchanged, since this study was never marked modified.
        QCOMPARE(w->FileState, uint8_t(fsNewUnchanged));
    }

    // Over a file whose folder became read-only.
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString golden = copyFixture(dir, QStringLiteral("golden.ew"));
    const QString path = folder + QStringLiteral("/golden.ew");
    QVERIFY(QFile::copy(golden, path));
    {
        ScriptedPrompter quiet;
        w->OpenProject(path);
    }
    w->River->SetSeason(0);
    w->SetModified();
    // Only the folder loses write permission; the file inside keeps the owner read and write it
    // was copied with.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Writability is read while the folder is locked, before the permissions are given back.
    const bool folderLocked = !QFileInfo(folder).isWritable();
    ScriptedPrompter prompter;
    const bool saved = w->Save1Click();
    // Permissions are restored before any check can fail, so the temporary folder can still be
    // removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An owner who can still write into the locked folder (root) cannot make the save fail, so the
    // rest would prove nothing.
    if (!folderLocked)
        QSKIP("the user writes into read-only folders (root)");
    QVERIFY(!saved);
    QCOMPARE(prompter.asked().size(), std::size_t(1));
    QVERIFY(prompter.asked()[0].text.startsWith(path + QLatin1Char('\r')));
    // The file on disk keeps its old bytes and the study stays saved and changed.
    QCOMPARE(readFile(path), readFile(golden));
    QCOMPARE(w->FileState, uint8_t(fsSavedChanged));
}

void ProjectTest::reopenListTakesOnlyOpenedStudiesWithSites()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString golden = copyFixture(dir, QStringLiteral("golden.ew"));
    const QString empty = copyFixture(dir, QStringLiteral("empty.ew"));
    auto w = startWindow();
    // A study without sites is not added to the reopen list; golden.ew, with one site, is.
    w->OpenProject(empty);
    QCOMPARE(w->RecentFileList().names(), QStringList());
    w->OpenProject(golden);
    QCOMPARE(w->RecentFileList().names(), QStringList{golden});
    answerSaveAs(*w, dir.filePath(QStringLiteral("copy")));
    // Saving under a new name does not add that name to the list.
    QVERIFY(w->SaveAs1Click());
    QCOMPARE(w->RecentFileList().names(), QStringList{golden});
    QCOMPARE(prompter.asked().size(), std::size_t(0));
}

void ProjectTest::commandLineOpensTheStudy()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString golden = copyFixture(dir, QStringLiteral("golden.ew"));
    // A relative name becomes the full path.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    auto w = startWindow({QStringLiteral("eddyworks"), QStringLiteral("golden.ew")});
    QDir::setCurrent(previous);
    QCOMPARE(w->FileName, golden);
    QCOMPARE(w->windowTitle(), QStringLiteral("Eddyworks - ") + golden);
    QCOMPARE(w->Study.Sites.count(), 1);
    QCOMPARE(w->SitesPage->SelectedIndex(), 0);
    QCOMPARE(w->RightPC->currentWidget(), w->GridTab);
    QCOMPARE(w->Study.GraphOptions.ShowLines, uint8_t(1)); // the file's, not the first settings
    QCOMPARE(w->Flow->Series1->count(), 1);
    // A file opened from the command line is not added to the reopen list.
    QCOMPARE(w->RecentFileList().names(), QStringList());

    // A damaged file on the command line: an error box, and the program starts.
    const QString bad = copyFixture(dir, QStringLiteral("truncated.ew"));
    // The earlier prompter is still alive and records the error box; the window still starts, with
    // no file and no sites.
    auto other = startWindow({QStringLiteral("eddyworks"), bad});
    QCOMPARE(prompter.texts(), QStringList{bad + QStringLiteral("\rThe file is incomplete or damaged")});
    QVERIFY(other->FileName.isEmpty());
    QCOMPARE(other->Study.Sites.count(), 0);
}

void ProjectTest::emptyStudyBlanksGridsAndGraph()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    auto w = startWindow();
    w->OpenProject(copyFixture(dir, QStringLiteral("golden.ew")));
    // golden.ew fills the result cells, so blanking them below is a real change.
    QVERIFY(!resultColumn(*w).join(QString()).isEmpty());
    w->OpenProject(copyFixture(dir, QStringLiteral("empty.ew")));
    QCOMPARE(w->Study.Sites.count(), 0);
    QCOMPARE(w->SitesPage->SelectedIndex(), -1);
    QCOMPARE(resultColumn(*w).join(QString()), QString());
    QCOMPARE(w->Flow->Series1->count(), 0);
    QCOMPARE(w->FileState, uint8_t(fsSavedUnchanged));
}

void ProjectTest::newDuringAnUnpostedSiteLeavesAnEmptyStudy()
{
    QTemporaryDir dir;
    auto w = startWindow();
    {
        ScriptedPrompter quiet;
        w->OpenProject(copyFixture(dir, QStringLiteral("golden.ew")));
    }
    {
        ScriptedPrompter yes({MsgAnswer::Yes}); // a new site where Site 1 lies
        w->newSite();
    }
    // newSite leaves edit state 2 while the new site is not posted.
    QCOMPARE(w->EditState, uint8_t(2));
    const uint8_t season = w->River->Season;
    const int32_t seed = w->River->Seed;

    // No to saving the changes; it is the only question New asks.
    ScriptedPrompter prompter({MsgAnswer::No});
    w->New1Click();
    QCOMPARE(prompter.asked().size(), std::size_t(1));
    QCOMPARE(w->Study.Sites.count(), 0);
    QCOMPARE(w->EditState, uint8_t(0));
    // New ends the unposted edit: the site list and river position control are enabled again and
    // the grid is no longer editing.
    QVERIFY(w->SitesPage->SectionLB->isEnabled());
    QVERIFY(w->RiverPosTB->isEnabled());
    QVERIFY(!w->SitesPage->RGrid->isEditing());
    QVERIFY(w->FileName.isEmpty());
    QCOMPARE(w->FileState, uint8_t(fsNewUnchanged));
    QCOMPARE(w->windowTitle(), QStringLiteral("Eddyworks - untitled"));
    QCOMPARE(resultColumn(*w).join(QString()), QString());
    QCOMPARE(w->Flow->Series1->count(), 0);
    // The river stays as it was.
    QCOMPARE(w->River->Season, season);
    QCOMPARE(w->River->Seed, seed);

    // Cancel to the question keeps everything.
    w->OpenProject(copyFixture(dir, QStringLiteral("golden.ew")));
    w->SetModified();
    ScriptedPrompter cancel({MsgAnswer::Cancel});
    w->New1Click();
    // Cancel stops New, so the opened study's one site stays.
    QCOMPARE(w->Study.Sites.count(), 1);
}

// Yes to "save the changes?" with a Save As that is cancelled: nothing was
// saved, so the study must not be replaced.
void ProjectTest::cancelledSaveStopsTheOpen()
{
    // The window starts with a new, empty study that is marked changed.
    QTemporaryDir dir;
    const QString golden = copyFixture(dir, QStringLiteral("golden.ew"));
    auto w = startWindow();
    w->SetModified();
    w->FileCommands->FileDialogs.openFileName = [golden](const QString &) { return golden; };
    ScriptedPrompter prompter({MsgAnswer::Yes});
    w->Open1Click();
    // One question, answered Yes. The Save As that follows gets the default empty name from
    // startWindow, so nothing is saved, and the open stops with the study still new, empty and
    // changed.
    QCOMPARE(prompter.asked().size(), std::size_t(1));
    QVERIFY(w->FileName.isEmpty());
    QCOMPARE(w->Study.Sites.count(), 0);
    QCOMPARE(w->FileState, uint8_t(fsNewChanged));
}

// QTEST_MAIN builds an instance of the class declared above, so the test method defined after it
// is still found and run.
QTEST_MAIN(ProjectTest)
#include "ProjectTest.moc"

// golden.ew with NaN or an infinity in each single of its site in turn (the
// profile's points, the float times, distance, marker distance, width and
// gradient): every pair of quantities is drawn on the Graph page, the
// Statistics page shows, the graph is copied, and the study saves back
// byte for byte.
void ProjectTest::nonFiniteValuesAreDrawnCopiedAndSavedBack()
{
    const QByteArray golden = readFile(Fixtures + QStringLiteral("golden.ew"));
    const int firstSingle = 57; // after the site's point count at 53
    // The count of 4-byte singles from offset 57 to the end of the file; the check below makes
    // sure nothing is left over.
    const int singles = (golden.size() - firstSingle) / 4;
    QCOMPARE(firstSingle + 4 * singles, golden.size());
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    auto w = startWindow();
    w->GraphDialogPending = false;
    // The window is shown so the grabs below render real widgets.
    w->show();
    for (int field = 0; field < singles; ++field) {
        if (firstSingle + 4 * field == 81)
            continue; // the float-time count between the points and the times
        for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()}) {
            // The label names the offset and the value (nan, inf or -inf) in every failure
            // message.
            const QString label = QStringLiteral("offset %1, %2").arg(firstSingle + 4 * field).arg(double(value));
            QByteArray bytes = golden;
            std::memcpy(bytes.data() + firstSingle + 4 * field, &value, 4); // little-endian machines only
            // The same file is truncated and rewritten each round with one single replaced.
            const QString path = dir.filePath(QStringLiteral("odd.ew"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
            // The question count is taken before opening; an unchanged count means the file opened
            // without any message, and the texts asked so far go into the failure message.
            const std::size_t asked = prompter.asked().size();
            w->OpenProject(path);
            QVERIFY2(prompter.asked().size() == asked, qPrintable(label + ": " + prompter.texts().join(' ')));
            // The opened study's graph options are kept so they can be put back after the loop
            // below changes the quantities.
            const TGraphOptions stored = w->windowGraphOptions();

            w->RightPC->setCurrentWidget(w->GraphTab);
            // Each quantity is drawn on X against the next on Y, wrapping at the end; with
            // QuantityCount 4 the pairs are (0,1), (1,2), (2,3), (3,0). processEvents lets each
            // redraw finish before the grab.
            for (int q = 0; q < QuantityCount; ++q) {
                w->windowGraphOptions().XQuantity = uint8_t(q);
                w->windowGraphOptions().YQuantity = uint8_t((q + 1) % QuantityCount);
                w->DrawGraph();
                QApplication::processEvents();
                QVERIFY2(!w->GraphTab->grab().isNull(), qPrintable(label));
            }
            w->Flow->acCopyGraphExecute();
            QVERIFY2(!QGuiApplication::clipboard()->image().isNull(), qPrintable(label));
            w->RightPC->setCurrentWidget(w->StatsTab);
            QVERIFY2(!w->StatsTab->grab().isNull(), qPrintable(label));

            // With the options restored the saved study should match the altered file. SetModified
            // makes Save write it, and the file must come back byte for byte, non-finite value
            // included.
            w->windowGraphOptions() = stored;
            w->SetModified();
            QVERIFY2(w->Save1Click(), qPrintable(label));
            QVERIFY2(readFile(path) == bytes, qPrintable(label));
        }
    }
}
