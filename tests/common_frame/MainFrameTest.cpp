/*
 * Tests MainFrame through TestFrame, a subclass whose document hooks record each request in a list
 * and can be told to fail. Settings are kept in a MemorySettingsStore, and questions are answered
 * by ScriptedPrompter instead of real boxes. Before each test, init makes a fresh temporary folder
 * and sets it as the program folder, so River.ini, HTML pages and command-line files are written
 * there and removed afterward. The cases follow FormCreate's start-up (captions, folders, home
 * page, command-line file, stored window position), the close path (the save question, the Exit
 * program confirmation, and which settings are written and when), the recent-file list, the
 * status-line hints and the splash.
 */
#include "common/frame/MainFrame.h"
#include "common/controls/Hints.h"
#include "common/frame/DialogFolders.h"
#include "common/frame/Splash.h"
#include "common/print/PrintoutName.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A main window whose document callbacks record what the frame asked of them.
class TestFrame : public MainFrame {
public:
    explicit TestFrame(const ProgramProfile &profile) : MainFrame(profile) {}

    // Each save, open and before-writes request is added in order, so a test can check that a
    // cancelled close reached none of them.
    QStringList calls;
    // saveFile returns this, so a test can make the save fail the way a cancelled Save As would.
    bool saveSucceeds = true;
    // When set, openNamedProject throws the profile's bad-file error after recording the call,
    // standing in for a file that will not load.
    bool openThrows = false;
    // Holds the path LoadHomePage was given, instead of loading the page.
    QString homePage;

    bool postEditBeforeSave() override { return true; }
    bool saveFile() override
    {
        calls << "save";
        return saveSucceeds;
    }
    void openNamedProject(const QString &fileName) override
    {
        calls << "open " + fileName;
        if (openThrows)
            throw Profile().badFile(fileName);
    }
    void newSite() override {}
    void editSite() override {}
    int siteCount() const override { return 0; }

protected:
    void LoadHomePage(const QString &path) override { homePage = path; }
    // Logged so tests can see that it runs only on a close that goes through.
    void BeforeCloseWrites() override { calls << "before writes"; }
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY here returns from this helper on failure, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here may touch the developer's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Assigning a new QTemporaryDir deletes the previous test's folder, so no file from one
        // test reaches the next.
        programFolder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(programFolder_->isValid());
        // ContentPaths then looks in this folder for River.ini, the HTML folder and the splash
        // picture.
        ContentPaths::setProgramFolder(programFolder_->path());
    }

    void captionsFollowTheProfile_data()
    {
        // Each row holds an index into the profile array below, the caption before any file is
        // named, and the caption after /d/a.ew; only Gravelon puts brackets round the name, the
        // untitled one included.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("untitled");
        QTest::addColumn<QString>("named");
        // clang-format off
        QTest::newRow("Eddyworks") << 0 << "Eddyworks - untitled" << "Eddyworks - /d/a.ew";
        QTest::newRow("Gaugeline") << 1 << "Gaugeline - untitled" << "Gaugeline - /d/a.ew";
        QTest::newRow("Gravelon") << 2 << "Gravelon - [untitled]" << "Gravelon - [/d/a.ew]";
        QTest::newRow("Siftwell") << 3 << "Siftwell - untitled" << "Siftwell - /d/a.ew";
        // clang-format on
    }
    void captionsFollowTheProfile()
    {
        QFETCH(int, program);
        QFETCH(QString, untitled);
        QFETCH(QString, named);
        const ProgramProfile *profiles[] = {&ProgramProfile::eddyworks(), &ProgramProfile::gaugeline(),
                                            &ProgramProfile::gravelon(), &ProgramProfile::siftwell()};
        TestFrame frame(*profiles[program]);
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        // FormCreate takes the command line, with the program name first; with no file argument
        // the caption stays untitled.
        frame.FormCreate({"program"});
        QCOMPARE(frame.windowTitle(), untitled);
        frame.SetCaptionFileName("/d/a.ew");
        QCOMPARE(frame.windowTitle(), named);
    }

    void literalPlaceholderInANameShowsAsTyped()
    {
        TestFrame frame(ProgramProfile::gravelon());
        // Gravelon wraps the name in brackets, so the name "*" turns into "[*]", which a Qt widget
        // title treats as the modified-state placeholder; the window handle's title is checked
        // after show because it holds the title as actually shown.
        frame.SetCaptionFileName("*");
        frame.show();
        QCOMPARE(frame.windowHandle()->title(), QString("Gravelon - [*]"));
        frame.SetCaptionFileName("/d/x[*]y.qbs");
        QCOMPARE(frame.windowHandle()->title(), QString("Gravelon - [/d/x[*]y.qbs]"));
    }

    void fileStateMarking()
    {
        TestFrame frame(ProgramProfile::eddyworks());
        // FileState starts at 0, and SetModified moves it to 1; from fsSavedUnchanged it moves to
        // 3, and a second call must leave it there.
        QCOMPARE(int(frame.FileState), 0);
        frame.SetModified();
        QCOMPARE(int(frame.FileState), 1);
        frame.FileState = fsSavedUnchanged;
        frame.SetModified();
        frame.SetModified();
        QCOMPARE(int(frame.FileState), 3);
    }

    void firstShowFreesTheSplashAndRestoresTheCursor()
    {
        // BeginStartupFeedback makes the splash and sets an override cursor; the first show of the
        // frame must delete the splash, so the QPointer goes null, and it must restore the cursor.
        BeginStartupFeedback(ProgramProfile::siftwell());
        QPointer<QWidget> splash = SplashFrm;
        QVERIFY(!splash.isNull());
        TestFrame frame(ProgramProfile::siftwell());
        frame.show();
        QVERIFY(splash.isNull());
        QVERIFY(SplashFrm.isNull());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void closeCancelledWritesNothingAndYesWritesEverything()
    {
        auto owned = std::make_unique<MemorySettingsStore>();
        // The raw pointer stays usable after ownership moves to the frame, so the test can read
        // what the frame wrote; the two MRU keys stand for the list from a previous session.
        MemorySettingsStore *store = owned.get();
        store->writeString("Gravelon/MRU/1", "/d/A.qbs");
        store->writeString("Gravelon/MRU/2", "/d/B.qbs");
        TestFrame frame(ProgramProfile::gravelon());
        frame.UseSettingsStore(std::move(owned));
        frame.FormCreate({"gravelon"});
        frame.show();
        // B was second; adding it again puts it first, which shows in the store only once a close
        // writes the settings.
        frame.AddRecentFile("/d/B.qbs");
        // A changed, saved file makes closing ask whether to save.
        frame.FileState = fsSavedChanged;
        {
            // The script answers the questions in this block in order and records what was asked.
            ScriptedPrompter script({MsgAnswer::Cancel});
            // Exit1Click goes the same way as a close; Cancel must keep the window and reach
            // neither the save nor the settings.
            frame.Exit1Click();
            QVERIFY(frame.isVisible());
            QCOMPARE(script.asked().size(), size_t(1));
            // The file-name part of the question is empty, so the text starts with a space, and
            // "\r" is its line break.
            QCOMPARE(script.asked()[0].text, QString(" has changed.\rDo you want to save the changes before closing?"));
        }
        QCOMPARE(frame.calls, QStringList());
        // Only the two starting keys are there, so a cancelled close writes no setting.
        QCOMPARE(store->keys(), QStringList({"Gravelon/MRU/1", "Gravelon/MRU/2"}));
        QCOMPARE(store->readString("Gravelon/MRU/1"), QString("/d/A.qbs"));
        {
            // Yes, but Save As is cancelled: the window stays and nothing is written.
            ScriptedPrompter script({MsgAnswer::Yes});
            frame.saveSucceeds = false;
            frame.close();
            QVERIFY(frame.isVisible());
            QCOMPARE(frame.calls, QStringList({"save"}));
            QCOMPARE(store->keys().size(), 2);
        }
        {
            ScriptedPrompter script({MsgAnswer::Yes});
            frame.saveSucceeds = true;
            frame.close();
            QVERIFY(!frame.isVisible());
            // "save" appears twice because the failed attempt from the previous block stays in
            // calls.
            QCOMPARE(frame.calls, QStringList({"save", "save", "before writes"}));
        }
        // Once the close goes through, the skin, the save-on-post flag, the reordered recent list
        // and the window position are all written.
        QCOMPARE(store->readString("Skin"), QString("Office 2007 Blue"));
        QCOMPARE(store->readString("Gravelon/SaveOnPost"), QString("1"));
        QCOMPARE(store->readString("Gravelon/MRU/1"), QString("/d/B.qbs"));
        QCOMPARE(store->readString("Gravelon/MRU/2"), QString("/d/A.qbs"));
        QVERIFY(store->readBinary("position").has_value());
    }

    void cleanCloseAsksExitProgram()
    {
        TestFrame frame(ProgramProfile::eddyworks());
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        frame.show();
        // Even with no changes, closing asks "Exit program" as a confirmation: No keeps the window
        // open, and Yes closes it.
        ScriptedPrompter script({MsgAnswer::No, MsgAnswer::Yes});
        frame.close();
        QVERIFY(frame.isVisible());
        frame.close();
        QVERIFY(!frame.isVisible());
        QCOMPARE(script.texts(), QStringList({"Exit program", "Exit program"}));
        QCOMPARE(script.asked()[0].type, MsgType::Confirmation);
    }

    void statusLineShowsTheLongHint_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("empty");
        // The cleared status line reads "" for Eddyworks but " " for Gravelon.
        QTest::newRow("Eddyworks") << 0 << "";
        QTest::newRow("Gravelon") << 2 << " ";
    }
    void statusLineShowsTheLongHint()
    {
        QFETCH(int, program);
        QFETCH(QString, empty);
        TestFrame frame(program == 0 ? ProgramProfile::eddyworks() : ProgramProfile::gravelon());
        // The menu is put on the frame's bar, so the status tip sent below has a menu bar to reach
        // the frame through.
        QMenu *menu = frame.AddFrameMenu("File");
        QAction *open = menu->addAction("Open");
        // applyHint splits at "|": the part before it becomes the tooltip and the part after it
        // the status tip; text without "|" is used for both.
        applyHint(open, "Open|Open an existing file");
        QCOMPARE(open->toolTip(), QString("Open"));
        frame.show();
        // An open menu sends its items' tips to the menu bar that opened it.
        open->showStatusText(frame.menuBar());
        QCOMPARE(frame.HintLabel()->text(), QString("Open an existing file"));
        QVERIFY(frame.HintLabel()->isVisible());
        // An empty status tip event, like the one sent when the pointer leaves an item, clears the
        // line to the profile's empty value.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(&frame, &leave);
        QCOMPARE(frame.HintLabel()->text(), empty);
        applyHint(open, "Save the file");
        QCOMPARE(open->toolTip(), QString("Save the file"));
        QCOMPARE(open->statusTip(), QString("Save the file"));
    }

    void reopenEntryMovesUpBeforeTheQuestion()
    {
        TestFrame frame(ProgramProfile::siftwell());
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        // Re-open stays disabled while the recent list is empty.
        QVERIFY(!frame.ReopenMenu()->menuAction()->isEnabled());
        frame.AddRecentFile("/d/R&D.qba");
        frame.AddRecentFile("/d/Reach 1.qba");
        QVERIFY(frame.ReopenMenu()->menuAction()->isEnabled());
        QList<QAction *> entries = frame.ReopenMenu()->actions();
        QCOMPARE(entries.size(), 2);
        // The newest file is numbered &1; the entry shows only the file name, with "&" doubled so
        // it is not taken as a mnemonic, while the status tip holds the full path.
        QCOMPARE(entries[0]->text(), QString("&1 Reach 1.qba"));
        QCOMPARE(entries[1]->text(), QString("&2 R&&D.qba"));
        QCOMPARE(entries[1]->statusTip(), QString("/d/R&D.qba"));

        // An unsaved changed file makes choosing an entry ask about saving first.
        frame.FileState = fsNewChanged;
        {
            ScriptedPrompter script({MsgAnswer::Cancel});
            // Choosing R&D moves it to the top before the question is asked, so it stays first
            // even though Cancel stops the open.
            entries[1]->trigger();
        }
        QCOMPARE(frame.RecentFileList().names(), QStringList({"/d/R&D.qba", "/d/Reach 1.qba"}));
        QCOMPARE(frame.calls, QStringList());
        {
            ScriptedPrompter script({MsgAnswer::No});
            // After that move, index 1 is Reach 1; with No, nothing is saved, the file is opened
            // and it goes back to first place.
            frame.ReopenMenu()->actions()[1]->trigger();
        }
        QCOMPARE(frame.calls, QStringList({"open /d/Reach 1.qba"}));
        QCOMPARE(frame.RecentFileList().names().first(), QString("/d/Reach 1.qba"));
    }

    void badCommandLineFileIsShownAndStartUpGoesOn()
    {
        const QString rivers = programFolder_->filePath("rivers");
        QDir().mkpath(rivers);
        // River.ini's [UserDir] dir becomes the data folder, and its [video] MP value of 1 shows
        // up in ClipsByShell.
        writeFile(programFolder_->filePath("River.ini"), "[UserDir]\ndir=" + rivers.toUtf8() + "\n[video]\nMP=1\n");
        const QString bad = programFolder_->filePath("bad.gn");
        writeFile(bad, "junk");
        TestFrame frame(ProgramProfile::gaugeline());
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        frame.openThrows = true;
        ScriptedPrompter script;
        // The open throws, and FormCreate must show the error and carry on; the caption stays
        // untitled because no file was opened.
        frame.FormCreate({"gaugeline", bad});
        QCOMPARE(frame.calls, QStringList({"open " + bad}));
        QCOMPARE(script.asked().size(), size_t(1));
        QCOMPARE(script.asked()[0].type, MsgType::Error);
        // Through ScriptedPrompter the path and the message are joined by "\r", while the real
        // message box in the next test shows "\n".
        QCOMPARE(script.asked()[0].text, bad + "\rThis is not a valid river data file");
        QCOMPARE(frame.windowTitle(), QString("Gaugeline - untitled"));
        QCOMPARE(frame.DataFolder, rivers);
        // With River.ini present, PhotoFolder follows DataFolder.
        QCOMPARE(frame.PhotoFolder, frame.DataFolder);
        QCOMPARE(frame.ClipsByShell, 1);
        frame.show();
        QVERIFY(frame.isVisible());
    }

    // With the program's own message boxes: the box is the active window,
    // the splash is gone and the cursor is the user's again; once answered,
    // start-up goes on.
    void badCommandLineFileIsShownAboveTheSplash()
    {
        QDir(programFolder_->path()).mkpath("HTML/images");
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // A splash picture is written under HTML/images so the splash window has something to
        // show.
        QVERIFY(picture.save(programFolder_->filePath("HTML/images/Splash.png")));
        const QString bad = programFolder_->filePath("bad.ew");
        writeFile(bad, "junk");
        // Questions now go to real QMessageBox windows; SetPrompter(nullptr) after FormCreate
        // drops that again.
        UseMessageBoxesOverStartup();
        BeginStartupFeedback(ProgramProfile::eddyworks());
        QPointer<QWidget> splash = SplashFrm;
        ShowSplashAtOnce(splash);
        QVERIFY(splash->isVisible());

        bool boxSeen = false;
        bool splashGone = false;
        bool cursorRestored = false;
        QString boxText;
        // FormCreate waits in the modal box, so this timer fires inside the box's event loop and
        // inspects the box, splash and cursor before clicking OK; if no box is modal yet, it
        // returns and the flags stay false.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxSeen = QApplication::activeWindow() == box;
            boxText = box->text();
            splashGone = splash.isNull() || !splash->isVisible();
            cursorRestored = QGuiApplication::overrideCursor() == nullptr;
            box->button(QMessageBox::Ok)->click();
        });
        TestFrame frame(ProgramProfile::eddyworks());
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        frame.openThrows = true;
        frame.FormCreate({"eddyworks", bad});
        SetPrompter(nullptr);
        QVERIFY(boxSeen);
        QCOMPARE(boxText, bad + "\nThis is not a valid river project file");
        QVERIFY(splashGone);
        QVERIFY(cursorRestored);
        QCOMPARE(frame.windowTitle(), QString("Eddyworks - untitled"));
        frame.show();
        QVERIFY(frame.isVisible());
    }

    void commandLineNeedsAnExistingFile()
    {
        TestFrame eddyworks(ProgramProfile::eddyworks());
        eddyworks.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        // A missing file, even with an extra argument after it, and then a folder are both passed
        // over without calling openNamedProject.
        eddyworks.FormCreate({"eddyworks", programFolder_->filePath("missing.ew"), "x"});
        eddyworks.FormCreate({"eddyworks", programFolder_->path()}); // a folder is no file
        QCOMPARE(eddyworks.calls, QStringList());

        const QString file = programFolder_->filePath("a.qbs");
        writeFile(file, "x");
        TestFrame gravelon(ProgramProfile::gravelon()); // opens no command-line file
        gravelon.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        gravelon.FormCreate({"gravelon", file});
        QCOMPARE(gravelon.calls, QStringList());
    }

    void foldersAndHomePageAreFoundWhateverTheCase()
    {
        // The folder is made as lower-case "html" and must still be found; the Video folder does
        // not exist and keeps its default spelling, and both paths end in "/".
        QDir(programFolder_->path()).mkdir("html");
        writeFile(programFolder_->filePath("html/qba_index.htm"), "<p>home</p>");
        TestFrame frame(ProgramProfile::siftwell());
        frame.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        frame.FormCreate({"siftwell"});
        QCOMPARE(frame.HtmlFolder, programFolder_->filePath("html") + "/");
        QCOMPARE(frame.VideoFolder, programFolder_->filePath("Video") + "/");
        QCOMPARE(frame.homePage, programFolder_->filePath("html/qba_index.htm"));
        // With no River.ini, DataFolder is the user's documents folder and ClipsByShell stays 0.
        QCOMPARE(frame.DataFolder, UsersDocumentsFolder()); // no River.ini
        QCOMPARE(frame.ClipsByShell, 0);
    }

    // The dialogs' start folder: River.ini's folder when it exists, else the
    // one used last, else the user's documents; never the program's folder.
    void dialogsStartFolder_data()
    {
        // clang-format off
        QTest::addColumn<QString>("ini");        // River.ini's dir: "", "set" or "gone"
        QTest::addColumn<QString>("stored");     // the stored folders: "", "set" or "gone"
        QTest::addColumn<QString>("expected");   // "ini", "stored" or "documents"
        QTest::newRow("nothing set") << "" << "" << "documents";
        QTest::newRow("River.ini only") << "set" << "" << "ini";
        QTest::newRow("River.ini wins over the last used") << "set" << "set" << "ini";
        QTest::newRow("last used") << "" << "set" << "stored";
        QTest::newRow("River.ini's folder gone") << "gone" << "set" << "stored";
        QTest::newRow("both gone") << "gone" << "gone" << "documents";
        // clang-format on
    }
    void dialogsStartFolder()
    {
        QFETCH(QString, ini);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QTemporaryDir places;
        // The folder is made only for "set"; "gone" gives a path that was never made, and "" gives
        // no path at all.
        const auto folder = [&](const QString &state, const QString &name) {
            const QString path = places.filePath(name);
            if (state == "set")
                QDir().mkpath(path);
            return state.isEmpty() ? QString() : path;
        };
        const QString iniFolder = folder(ini, "data");
        const QString lastFolder = folder(stored, "last");
        // The photo folder shares the stored column, so it is set or gone together with the last
        // folder.
        const QString photoFolder = folder(stored, "photos");
        // River.ini is written for "gone" too, pointing at a missing folder that start-up must
        // then pass over.
        if (!iniFolder.isEmpty())
            writeFile(programFolder_->filePath("River.ini"), "[UserDir]\ndir=" + iniFolder.toUtf8() + "\n");
        auto owned = std::make_unique<MemorySettingsStore>();
        MemorySettingsStore *store = owned.get();
        if (!lastFolder.isEmpty()) {
            store->writeString("Siftwell/LastFolder", lastFolder);
            store->writeString("Siftwell/PhotoFolder", photoFolder);
        }
        TestFrame frame(ProgramProfile::siftwell());
        frame.UseSettingsStore(std::move(owned));
        frame.FormCreate({"siftwell"});
        const QString documents = UsersDocumentsFolder();
        QCOMPARE(frame.DataFolder, expected == "ini" ? iniFolder : expected == "stored" ? lastFolder : documents);
        QCOMPARE(frame.PhotoFolder, expected == "ini" ? iniFolder : expected == "stored" ? photoFolder : documents);
        QVERIFY(!frame.DataFolder.startsWith(programFolder_->path()) || expected == "ini");
        // The untitled study's PDF printouts are offered there too.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // NamePrintout names the PDF after the document, "untitled" here, and the printout, inside
        // DataFolder.
        NamePrintout(printer, "Summary data");
        QCOMPARE(printer.outputFileName(), QDir(frame.DataFolder).filePath("untitled - Summary data.pdf"));

        // The folders used are kept for the next start.
        frame.DataFolder = places.filePath("chosen");
        frame.PhotoFolder = places.filePath("pictures");
        frame.show();
        ScriptedPrompter script({MsgAnswer::Yes});
        frame.close();
        QVERIFY(!frame.isVisible());
        QCOMPARE(store->readString("Siftwell/LastFolder"), std::optional<QString>(places.filePath("chosen")));
        QCOMPARE(store->readString("Siftwell/PhotoFolder"), std::optional<QString>(places.filePath("pictures")));
    }

    // A damaged or outgrown stored position never opens a window larger
    // than the screen, and what is written back is the sane one.
    void storedPositionsLargerThanTheScreenOrOffItAreMadeToFit_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("placedByRule");
        QTest::addColumn<QRect>("expected");
        // Each row gives the stored position bytes; rows placed by rule expect the placement
        // rule's rectangle, and the last row expects its window moved to 0,0 at 400 by 400.
        QTest::newRow("largest integers") << QByteArray::fromHex("0000000000000000ffffff7fffffff7f") << true << QRect();
        QTest::newRow("100000 square") << QByteArray::fromHex("0000000000000000a0860100a0860100") << true << QRect();
        QTest::newRow("hanging over the top left")
            << QByteArray::fromHex("9cffffff9cffffff2c0100002c010000") << false << QRect(0, 0, 400, 400);
    }

    void storedPositionsLargerThanTheScreenOrOffItAreMadeToFit()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, placedByRule);
        QFETCH(QRect, expected);
        auto owned = std::make_unique<MemorySettingsStore>();
        owned->writeBinary("position", stored);
        MemorySettingsStore *store = owned.get();
        TestFrame frame(ProgramProfile::eddyworks());
        frame.UseSettingsStore(std::move(owned));
        frame.FormCreate({"eddyworks"});
        frame.show();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (placedByRule)
            expected = placeWindow(screen.width(), screen.height(), WinRect::fromQRect(work)).bounds.toQRect();
        QCOMPARE(frame.WindowBounds().toQRect(), expected);
        // Whatever was stored, the whole frame, border included, must lie inside the work area.
        QVERIFY(work.contains(frame.frameGeometry()));
        frame.WriteSettings();
        const WinRect written = frame.WindowBounds();
        QByteArray bytes;
        // The position is written as Left, Top, Right and Bottom, each a 32-bit integer, so the
        // bytes are rebuilt from WindowBounds and compared with what the store holds.
        for (const int32_t v : {written.Left, written.Top, written.Right, written.Bottom})
            bytes.append(reinterpret_cast<const char *>(&v), 4); // little-endian on every machine we build for
        QCOMPARE(store->readBinary("position"), std::optional<QByteArray>(bytes));
    }

    void storedPositionIsAppliedElseThePlacementRule()
    {
        auto owned = std::make_unique<MemorySettingsStore>();
        owned->writeBinary("position", QByteArray::fromHex("0a000000140000005e01000004010000")); // 10,20,350,260
        TestFrame stored(ProgramProfile::gravelon());
        stored.UseSettingsStore(std::move(owned));
        stored.FormCreate({"gravelon"});
        stored.show();
        // A stored position that fits is applied as it stands.
        QCOMPARE(stored.WindowBounds(), WinRect(10, 20, 350, 260));

        TestFrame placed(ProgramProfile::gravelon());
        placed.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        placed.FormCreate({"gravelon"});
        placed.show();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // With no stored position, placeWindow's rule decides the bounds.
        const WindowPlacement expected = placeWindow(screen.width(), screen.height(), WinRect::fromQRect(work));
        QCOMPARE(placed.WindowBounds(), expected.bounds);
    }

private:
    // Kept by the test object so the folder lives through one test; init replaces it before the
    // next.
    std::unique_ptr<QTemporaryDir> programFolder_;
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
