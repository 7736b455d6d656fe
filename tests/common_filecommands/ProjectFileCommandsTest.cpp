// The shared File commands on a toy format: "TOY", a count byte, then that
// many value bytes. A scripted prompter answers the questions and the dialogs
// answer from the test.
#include "common/frame/ProjectFileCommands.h"
#include "common/frame/MainFrame.h"

#include "platform/BinStream.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "tests/platform/FileSizeLimit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ToyWindow serves as both the main frame and the study that the commands act on; each hook
// appends its name to calls, so tests can check which steps ran and in what order.
class ToyWindow : public MainFrame, public ProjectStudy {
public:
    // The profile passed here supplies the program name that the window-title checks below expect.
    ToyWindow() : MainFrame(ProgramProfile::gaugeline())
    {
        // Settings written during a test, such as the recent-file list, go to an in-memory store.
        UseSettingsStore(std::make_unique<MemorySettingsStore>());
        // The open dialog answers with an empty name unless a test replaces it; the save dialog
        // returns nextSaveName, so clearing that field cancels Save As.
        commands.FileDialogs.openFileName = [](const QString &) { return QString(); };
        commands.FileDialogs.saveFileName = [this](const QString &) { return nextSaveName; };
    }

    QByteArray values;
    bool editOpen = false;
    QStringList calls;
    QString nextSaveName;
    // Members are initialised in declaration order, so this is built after the fields above; it
    // takes the window twice, as frame and as study, with .toy as the extension that Save As
    // forces.
    ProjectFileCommands commands{*this, *this, ProjectFileType{QStringLiteral(".toy"), QStringLiteral("Toy (*.toy)")}};

    // Writes the toy format: values "abc" give TOY, the byte 3, then abc.
    QByteArray projectBytes() const override { return "TOY" + QByteArray(1, char(values.size())) + values; }
    // All checks happen before anything changes, and the change happens only in the returned
    // function, so a refused file throws with the window untouched; the refused-file test relies
    // on calls staying empty.
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override
    {
        if (!bytes.startsWith("TOY"))
            throw Profile().badFile(fileName);
        // bytes[3] is read unsigned so counts above 127 stay positive; "TOY\x05ab" claims 5 values
        // but its 6 bytes are fewer than 9, so it is reported damaged.
        if (bytes.size() < 4 || bytes.size() < 4 + uint8_t(bytes[3]))
            throw EBadFile(fileName, EBadFile::damagedFileLine());
        const QByteArray read = bytes.mid(4, uint8_t(bytes[3]));
        return [this, read] {
            calls << "apply";
            values = read;
            return int(values.size());
        };
    }
    void clearStudy() override
    {
        calls << "clear";
        values.clear();
    }
    void stopRunning() override { calls << "stop"; }
    // "end edit" is logged only when an edit was open, so a test can tell whether New closed one.
    void endOpenEdit() override
    {
        if (editOpen)
            calls << "end edit";
        editOpen = false;
    }
    void showWholeStudy() override { calls << "show"; }

    bool postEditBeforeSave() override { return true; }
    // saveFile and openNamedProject lead back into the commands object, so the frame's own calls
    // run the code under test.
    bool saveFile() override { return commands.Save(); }
    void openNamedProject(const QString &fileName) override { commands.OpenWithoutAsking(fileName); }
    int siteCount() const override { return int(values.size()); }
};

// A missing file reads as an empty array, so the comparison fails rather than the helper stopping.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper only, so after a failed open the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ProjectFileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void savedStudyOpensAgain();
    void saveAsForcesTheExtension_data();
    void saveAsForcesTheExtension();
    void replacingAnotherFileIsAsked();
    void failedWriteKeepsTheOldFileAndState();
    void aFullDiskStopsTheSaveAndTheNewThatAskedForIt();
    void refusedFilesLeaveTheOpenStudy_data();
    void refusedFilesLeaveTheOpenStudy();
    void newEndsTheOpenEditAndKeepsNothing();
    void cancelledSaveStopsTheOpen();
};

void ProjectFileCommandsTest::savedStudyOpensAgain()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ToyWindow w;
    w.values = "abc";
    w.FileState = fsNewChanged;
    w.nextSaveName = dir.filePath(QStringLiteral("study"));
    // With fsNewChanged and no file name, Save goes through the save dialog, and the
    // extension-free name gains .toy.
    QVERIFY(w.commands.Save()); // a new study goes through Save As

    const QString path = dir.filePath(QStringLiteral("study.toy"));
    QCOMPARE(readFile(path),
             QByteArray("TOY\x03"
                        "abc"));
    QCOMPARE(w.FileName, path);
    QCOMPARE(w.FileState, fsSavedUnchanged);
    QCOMPARE(w.DataFolder, dir.path());
    // The title is the program name, " - ", then the full path.
    QCOMPARE(w.windowTitle(), QStringLiteral("Gaugeline - ") + path);
    QVERIFY(w.RecentFileList().names().isEmpty()); // Save As lists nothing

    w.values = "zz";
    w.FileState = fsSavedChanged;
    w.commands.FileDialogs.openFileName = [path](const QString &) { return path; };
    // The prompter answers questions in the order they were pushed; No discards "zz" and the open
    // goes ahead.
    prompter.push(MsgAnswer::No); // the "has changed" question: do not save
    w.commands.Open();
    QCOMPARE(w.values, QByteArray("abc"));
    // The running study is stopped, the file applied and the study shown; no clear step runs,
    // because the applied values replace the old ones.
    QCOMPARE(w.calls, QStringList({"stop", "apply", "show"}));
    QCOMPARE(w.FileState, fsSavedUnchanged);
    // Open adds the file to the recent list, which Save As left empty.
    QCOMPARE(w.RecentFileList().names(), QStringList{path});
    QCOMPARE(prompter.unexpected(), 0);
}

void ProjectFileCommandsTest::saveAsForcesTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // clang-format off
    QTest::newRow("none") << "survey" << "survey.toy";
    QTest::newRow("other") << "survey.txt" << "survey.toy";
    QTest::newRow("upper case kept") << "SURVEY.TOY" << "SURVEY.TOY";
    // Only the last suffix is replaced; a dot in a folder name is not a suffix, and .TOY in upper
    // case counts as the right extension.
    QTest::newRow("last suffix only") << "a.b.txt" << "a.b.toy";
    QTest::newRow("dotted folder") << "dir.x/plain" << "dir.x/plain.toy";
    // clang-format on
}

void ProjectFileCommandsTest::saveAsForcesTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    // The folder has to exist before the dotted-folder row can write into it.
    QDir(dir.path()).mkdir(QStringLiteral("dir.x"));
    ScriptedPrompter prompter;
    ToyWindow w;
    w.nextSaveName = dir.filePath(typed);
    QVERIFY(w.commands.SaveAs());
    QCOMPARE(w.FileName, dir.filePath(written));
    QVERIFY(QFileInfo::exists(dir.filePath(written)));
    QCOMPARE(prompter.unexpected(), 0);
}

void ProjectFileCommandsTest::replacingAnotherFileIsAsked()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("survey.toy"));
    writeFile(existing, "keep me");
    ToyWindow w;
    w.values = "x";
    w.FileState = fsNewChanged;
    // The typed .txt name becomes survey.toy, the existing file, so the question is about the
    // forced name.
    w.nextSaveName = dir.filePath(QStringLiteral("survey.txt"));
    {
        // This block scopes the first prompter, answering No, so it is gone before the second is
        // made; the refused SaveAs leaves the old bytes, the state and the empty name as they
        // were.
        ScriptedPrompter prompter({MsgAnswer::No});
        QVERIFY(!w.commands.SaveAs());
        // The two lines of the question are joined by a carriage return.
        QCOMPARE(prompter.texts(), QStringList{existing + " already exists.\rDo you want to replace it?"});
        QCOMPARE(readFile(existing), QByteArray("keep me"));
        QCOMPARE(w.FileState, fsNewChanged);
        QVERIFY(w.FileName.isEmpty());
    }
    ScriptedPrompter prompter({MsgAnswer::Yes});
    QVERIFY(w.commands.SaveAs());
    // After Yes, the old contents give way to the toy bytes for "x": TOY, a count of 1, then x.
    QCOMPARE(readFile(existing), QByteArray("TOY\x01x"));
    QCOMPARE(w.FileName, existing);
}

void ProjectFileCommandsTest::failedWriteKeepsTheOldFileAndState()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.toy"));
    writeFile(path, "TOY\x01o");
    ScriptedPrompter prompter({MsgAnswer::Ok});
    ToyWindow w;
    w.FileName = path;
    w.FileState = fsSavedChanged;
    // The writer throws as a full disk would, so Save fails before the file is touched.
    w.commands.writeFile = [](const QString &fileName, const QByteArray &) {
        throw EFileFormat(fileName + QStringLiteral("\rNo space left on device"));
    };
    QVERIFY(!w.commands.Save());
    QCOMPARE(prompter.texts(), QStringList{path + "\rNo space left on device"});
    // The error appears as an error box, answered by the scripted Ok.
    QCOMPARE(prompter.asked().front().type, MsgType::Error);
    QCOMPARE(w.FileState, fsSavedChanged);
    QCOMPARE(readFile(path), QByteArray("TOY\x01o"));
}

// The kernel refuses writes past a file-size limit as a full disk refuses them:
// the small study fails in the flush that Qt's own commit would have missed.
void ProjectFileCommandsTest::aFullDiskStopsTheSaveAndTheNewThatAskedForIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.toy"));
    writeFile(path, "TOY\x01o");
    ToyWindow w;
    w.values = QByteArray(200, 'v');
    w.FileName = path;
    w.FileState = fsSavedChanged;
    w.SetCaptionFileName(path);
    const QString caption = w.windowTitle();
    ScriptedPrompter prompter({MsgAnswer::Yes, MsgAnswer::Ok}); // save first: yes; the error box
    {
        // The limit holds only inside this block; 200 values plus 4 header bytes exceed 100 bytes,
        // so the write fails.
        FileSizeLimit limit(100);
        // New first asks whether to save the changed study, and the failed save must make New
        // stop.
        w.commands.New();
    }

    QCOMPARE(prompter.texts().size(), 2);
    QCOMPARE(prompter.texts().back(), path + "\rFile too large");
    QCOMPARE(readFile(path), QByteArray("TOY\x01o"));
    QCOMPARE(w.FileState, fsSavedChanged);
    QCOMPARE(w.FileName, path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.values, QByteArray(200, 'v')); // New stopped
    // No temporary or partial file is left beside the original, hidden files included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.toy"});
}

void ProjectFileCommandsTest::refusedFilesLeaveTheOpenStudy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    // A file not starting with TOY gets the profile's bad-file message, a short one gets the
    // damaged-file line, and for a missing file only the leading path is checked.
    QTest::newRow("foreign") << QByteArray("XYZ\x01a") << "This is not a valid river data file";
    QTest::newRow("short") << QByteArray("TOY\x05"
                                         "ab")
                           << "The file is incomplete or damaged";
    QTest::newRow("missing") << QByteArray() << QString();
}

void ProjectFileCommandsTest::refusedFilesLeaveTheOpenStudy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.toy"));
    // The missing row writes nothing, so bad.toy does not exist.
    if (!line.isEmpty())
        writeFile(bad, bytes);
    ScriptedPrompter prompter({MsgAnswer::Ok});
    ToyWindow w;
    w.values = "kept";
    w.FileName = dir.filePath(QStringLiteral("open.toy"));
    w.FileState = fsSavedChanged;
    w.SetCaptionFileName(w.FileName);
    const QString caption = w.windowTitle();

    // This call skips the dialog; a refused file must leave the values, name, state and title as
    // they were.
    w.openNamedProject(bad);
    QCOMPARE(w.values, QByteArray("kept"));
    QCOMPARE(w.FileName, dir.filePath(QStringLiteral("open.toy")));
    QCOMPARE(w.FileState, fsSavedChanged);
    QCOMPARE(w.windowTitle(), caption);
    QVERIFY(w.calls.isEmpty()); // neither stopped, applied nor redrawn
    QCOMPARE(prompter.texts().size(), 1);
    // Every message starts with the file's path and a carriage return.
    QVERIFY(prompter.texts().front().startsWith(bad + "\r"));
    if (!line.isEmpty())
        QCOMPARE(prompter.texts().front(), bad + "\r" + line);
}

void ProjectFileCommandsTest::newEndsTheOpenEditAndKeepsNothing()
{
    ScriptedPrompter prompter;
    ToyWindow w;
    w.values = "abc";
    w.editOpen = true;
    w.FileName = QStringLiteral("/tmp/somewhere.toy");
    // The study is saved and unchanged, so New has nothing to ask.
    w.FileState = fsSavedUnchanged;
    w.commands.New();
    // The open edit is ended before the study is cleared and shown.
    QCOMPARE(w.calls, QStringList({"end edit", "clear", "show"}));
    QVERIFY(w.values.isEmpty());
    QVERIFY(w.FileName.isEmpty());
    QCOMPARE(w.FileState, fsNewUnchanged);
    // An unnamed study shows "untitled" in the title.
    QCOMPARE(w.windowTitle(), QStringLiteral("Gaugeline - untitled"));
    QCOMPARE(prompter.unexpected(), 0);
}

void ProjectFileCommandsTest::cancelledSaveStopsTheOpen()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.toy"));
    writeFile(other, "TOY\x01q");
    // Yes asks to save first; the new study has no name, so Save goes through Save As, whose
    // dialog returns the cleared name.
    ScriptedPrompter prompter({MsgAnswer::Yes}); // save the changes first
    ToyWindow w;
    w.values = "mine";
    w.FileState = fsNewChanged;
    w.nextSaveName.clear(); // ... but Save As is cancelled
    w.commands.FileDialogs.openFileName = [other](const QString &) { return other; };
    w.commands.Open();
    QCOMPARE(w.values, QByteArray("mine"));
    QCOMPARE(w.FileState, fsNewChanged);
    // With the save cancelled, Open stops before any stop, apply or show step.
    QVERIFY(w.calls.isEmpty());
    QCOMPARE(prompter.unexpected(), 0);
}

QTEST_MAIN(ProjectFileCommandsTest)
#include "ProjectFileCommandsTest.moc"
