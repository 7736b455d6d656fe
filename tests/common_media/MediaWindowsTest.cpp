// The picture window, the video window with a scripted player, and the
// launcher's rules per program, on the offscreen platform.
#include "common/frame/ProgramProfile.h"
#include "common/media/BigPic.h"
#include "common/media/ClipPlayer.h"
#include "common/media/MediaLauncher.h"
#include "common/media/Video.h"
#include "platform/ContentPaths.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/WholeFile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Opaque images in distinct colours stand in for photographs, so a test can tell which one is
// shown from a single channel: red for summer, blue for winter.
QImage solid(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A failed open makes QVERIFY record the failure and return from this helper only; the calling
// test keeps running.
void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with two photographs of river 3, a BMP, a text file named
// as a picture, a clip for a scripted player and a clip file that is no clip.
struct ProgramFolder {
    // The folder and everything written into it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString images;
    QString clip;

    ProgramFolder()
    {
        // The trailing slash lets file names be appended directly, and the tests compare this
        // string against the form's PictureFolder.
        images = dir.path() + "/HTML/images/";
        QDir().mkpath(images);
        QDir().mkpath(dir.path() + "/Video");
        // The summer photograph is red and the winter one blue, both 640 × 480; that size drives
        // the 640 × 480 and 640 × 505 clients expected later.
        solid(640, 480, QColor(200, 40, 40)).save(images + "River_3.jpg", "JPG", 95);
        solid(640, 480, QColor(40, 40, 200)).save(images + "WRiver_3.jpg", "JPG", 95);
        solid(320, 200, QColor(30, 160, 30)).save(images + "Field.bmp", "BMP");
        // The name says picture, but the content is plain text, so any decoding of it must fail.
        writeText(images + "notes.jpg", "these are pupils' notes, not a picture\n");
        // Both clip files hold the same filler bytes, so neither is a playable clip; the tests
        // reach them through a scripted player or the shell hook.
        writeText(dir.path() + "/Video/broken.ogv", QByteArray(3000, '\x5a'));
        clip = dir.path() + "/Video/Float.ogv";
        writeText(clip, QByteArray(3000, '\x5a'));
        // Registers the temporary tree as the program folder for the code under test; the
        // destructor clears it again so the setting does not outlive the folder.
        ContentPaths::setProgramFolder(dir.path());
    }
    ~ProgramFolder() { ContentPaths::setProgramFolder(QString()); }
};

// Records each player call as text in calls so a test can compare the exact sequence, and emits
// the player's size and failure signals only when a test asks, scripting what a real player would
// report.
class FakeClipPlayer : public ClipPlayer {
public:
    QWidget *display() override { return &display_; }
    void open(const QString &fileName) override { calls << "open " + fileName; }
    void play() override { calls << "play"; }
    void pause() override { calls << "pause"; }
    void rewind() override { calls << "rewind"; }
    void close() override { calls << "close"; }

    // Emits naturalSizeKnown synchronously, so the window reacts before this call returns.
    void tellSize(QSize size) { emit naturalSizeKnown(size); }
    void fail() { emit failed(); }

    QStringList calls;

private:
    QWidget display_;
};

// A snapshot of the enabled state of the four video buttons; operator== lets whole snapshots be
// compared in one check.
struct Buttons {
    bool play, stop, rewind, zoom;
    bool operator==(const Buttons &o) const
    {
        return play == o.play && stop == o.stop && rewind == o.rewind && zoom == o.zoom;
    }
};

// Reads the buttons in the same order as the Buttons fields: play, stop, rewind, zoom.
Buttons buttons(const TVideoFrm &form)
{
    return {form.PlayBtn->isEnabled(), form.StopBtn->isEnabled(), form.RewindBtn->isEnabled(),
            form.ZoomBtn->isEnabled()};
}

// What a launcher showed: the dialog's client size and season bar, or nothing.
struct Shown {
    // Counts runModal calls, so zero means the launcher showed no window at all.
    int count = 0;
    QSize size;
    bool seasonBar = false;
    QImage picture;
    bool video = false;
};

// Replaces the launcher's modal run with a recorder, so no dialog blocks the test; shown is
// captured by reference and must outlive every launch made through this launcher.
void watch(MediaLauncher &launcher, Shown &shown)
{
    launcher.runModal = [&shown](QWidget &dialog) {
        ++shown.count;
        shown.size = dialog.size();
        if (auto *pic = qobject_cast<TBigPicFrm *>(&dialog)) {
            // isVisibleTo is used because the dialog is never actually shown here; it reports
            // whether the bar would be visible once the dialog is.
            shown.seasonBar = pic->PicPanel->isVisibleTo(pic);
            shown.picture = pic->Picture();
        }
        // True only when the launcher chose the video window rather than the picture window.
        shown.video = qobject_cast<TVideoFrm *>(&dialog) != nullptr;
    };
}

} // namespace

class MediaWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void seasonFileNamesFollowTheRiverNumber();
    void loadPictureFitsTheWindowToThePicture();
    void seasonSwitchKeepsTheSizeAndSurvivesAMissingPhotograph();
    void clickClosesAndTheMenuCopiesThePicture();
    void linkedPicturesFollowEachProgramsRule();
    void riverPicturesCarryTheSeasonBar();
    void playStopAndRewindDriveThePlayerAndButtons();
    void zoomWaitsForTheSizeAndAFailureDisablesEverything();
    void videoWindowCentresOnItsOwnerOnceTheSizeIsKnown();
    void clipsGoToTheShellOnlyWhenTheyAreMedia();
    void winterPicturesThatCannotBeReadLeaveTheSummerOne_data();
    void winterPicturesThatCannotBeReadLeaveTheSummerOne();
    void summerPicturesThatCannotBeReadAreReportedAsWinterOnes_data();
    void summerPicturesThatCannotBeReadAreReportedAsWinterOnes();
    void clipsThatMayNotBeOpenedReachNoPlayer_data();
    void clipsThatMayNotBeOpenedReachNoPlayer();
};

void MediaWindowsTest::seasonFileNamesFollowTheRiverNumber()
{
    ProgramFolder folder;
    TBigPicFrm form(nullptr);
    // The picture folder follows the program folder set by the fixture.
    QCOMPARE(form.PictureFolder, folder.images);
    const struct {
        int river;
        bool winter;
        const char *name;
    } cases[] = {{3, true, "WRiver_3.jpg"}, {3, false, "River_3.jpg"}, {10, false, "River_10.jpg"}};
    for (const auto &c : cases) {
        form.RiverNumber = c.river;
        QCOMPARE(form.SeasonFileName(c.winter), folder.images + c.name);
    }
}

void MediaWindowsTest::loadPictureFitsTheWindowToThePicture()
{
    ProgramFolder folder;
    const struct {
        const char *file;
        bool seasons;
        QSize client;
        bool picture;
    } cases[] = {{"River_3.jpg", true, {640, 505}, true},
                 {"River_3.jpg", false, {640, 480}, true},
                 {"River_9.jpg", true, TBigPicFrm::DesignedClient, false}};
    for (const auto &c : cases) {
        TBigPicFrm form(nullptr);
        form.LoadPicture(folder.images + c.file, c.seasons);
        QCOMPARE(form.size(), c.client);
        QCOMPARE(!form.Picture().isNull(), c.picture);
        QCOMPARE(form.PicPanel->isVisibleTo(&form), c.seasons);
    }
}

void MediaWindowsTest::seasonSwitchKeepsTheSizeAndSurvivesAMissingPhotograph()
{
    ProgramFolder folder;
    ScriptedPrompter prompter;
    TBigPicFrm form(nullptr);
    form.RiverNumber = 3;
    // The summer file is loaded with the season bar, so the summer button starts checked.
    form.LoadPicture(form.SeasonFileName(false), true);
    form.show();
    QVERIFY(form.SummerBtn->isChecked());
    QTest::mouseClick(form.WinterBtn, Qt::LeftButton);
    QCOMPARE(form.size(), QSize(640, 505));
    // A strong blue channel shows that the winter photograph replaced the red summer one at the
    // same size.
    QVERIFY(qBlue(form.Picture().pixel(320, 240)) > 150);

    // Deleting the summer file makes the next switch fail; one error is expected, its text
    // starting with the path and a carriage return, while the winter picture and the size stay.
    QFile::remove(folder.images + "River_3.jpg");
    QTest::mouseClick(form.SummerBtn, Qt::LeftButton);
    QCOMPARE(prompter.asked().size(), size_t(1));
    QCOMPARE(prompter.asked()[0].type, MsgType::Error);
    QVERIFY(prompter.asked()[0].text.startsWith(folder.images + "River_3.jpg\r"));
    QVERIFY(qBlue(form.Picture().pixel(320, 240)) > 150);
    QCOMPARE(form.size(), QSize(640, 505));
}

void MediaWindowsTest::clickClosesAndTheMenuCopiesThePicture()
{
    ProgramFolder folder;
    TBigPicFrm form(nullptr);
    form.LoadPicture(folder.images + "River_3.jpg", true);
    form.show();
    // A right click opens the picture menu and must not close the window.
    QTest::mouseClick(form.MagPic, Qt::RightButton);
    QVERIFY(form.isVisible());
    QCOMPARE(form.PicMenu->actions().size(), 1);
    QCOMPARE(form.Copypicture1->text(), QStringLiteral("Copy picture"));
    // The menu is closed before the action is triggered, so the copy runs without a popup left
    // open; it must place the full 640 × 480 picture on the clipboard.
    form.PicMenu->close();
    form.Copypicture1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(640, 480));
    // A left click on the picture closes the dialog as rejected.
    QTest::mouseClick(form.MagPic, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void MediaWindowsTest::linkedPicturesFollowEachProgramsRule()
{
    ProgramFolder folder;
    QWidget window;
    const struct {
        const ProgramProfile *profile;
        const char *file;
        int windows;
        QSize client;
        int errors;
    } cases[] = {
        {&ProgramProfile::eddyworks(), "missing.jpg", 1, TBigPicFrm::DesignedClient, 0},
        {&ProgramProfile::eddyworks(), "Field.bmp", 1, {320, 200}, 0},
        {&ProgramProfile::gaugeline(), "Field.bmp", 1, {320, 200}, 0},
        {&ProgramProfile::gaugeline(), "missing.jpg", 0, {}, 1},
        {&ProgramProfile::gravelon(), "notes.jpg", 0, {}, 1},
        {&ProgramProfile::siftwell(), "missing.jpg", 0, {}, 1},
        {&ProgramProfile::siftwell(), "notes.jpg", 0, {}, 1},
    };
    for (const auto &c : cases) {
        // A fresh prompter and launcher per row keep the counts of shown windows and messages from
        // carrying over between rows.
        ScriptedPrompter prompter;
        MediaLauncher launcher(*c.profile, &window, [] { return false; });
        Shown shown;
        watch(launcher, shown);
        launcher.showLinkedPicture(folder.images + c.file);
        // Names the program and file in any failure message, since one loop covers every row.
        const QString where = c.profile->title + " " + c.file;
        QVERIFY2(shown.count == c.windows, qPrintable(where));
        QVERIFY2(int(prompter.asked().size()) == c.errors, qPrintable(where));
        if (c.windows) {
            QCOMPARE(shown.size, c.client);
            QVERIFY(!shown.seasonBar);
        } else {
            // When nothing is shown, the one error names the file, followed by a carriage return.
            QVERIFY(prompter.asked()[0].text.startsWith(folder.images + c.file + "\r"));
        }
    }
}

void MediaWindowsTest::riverPicturesCarryTheSeasonBar()
{
    ProgramFolder folder;
    QWidget window;
    // Both programs that show river pictures must attach the season bar: a 640 × 505 client and
    // the red summer photograph.
    for (const ProgramProfile *profile : {&ProgramProfile::eddyworks(), &ProgramProfile::gravelon()}) {
        MediaLauncher launcher(*profile, &window, [] { return false; });
        Shown shown;
        watch(launcher, shown);
        launcher.showRiverPicture(folder.images + "River_3.jpg", 3);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.size, QSize(640, 505));
        QVERIFY(shown.seasonBar);
        QVERIFY(qRed(shown.picture.pixel(10, 10)) > 150);
    }
}

void MediaWindowsTest::playStopAndRewindDriveThePlayerAndButtons()
{
    ProgramFolder folder;
    // The fake is handed to the form, and the test keeps the raw pointer to read the recorded
    // calls.
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(nullptr, folder.clip, player);
    QCOMPARE(form->windowTitle(), QStringLiteral("Video clip"));
    // The clip opens once the window is on the screen.
    QCOMPARE(player->calls, QStringList());
    QCOMPARE(buttons(*form), (Buttons{false, false, false, false}));
    form->show();
    // QTRY_COMPARE keeps the event loop running until the open call arrives after showing; only
    // stop is then enabled.
    QTRY_COMPARE(player->calls, QStringList{"open " + folder.clip});
    QCOMPARE(buttons(*form), (Buttons{false, true, false, false}));
    player->tellSize({320, 240});
    // Once the 320 × 240 size is known the form grows to 320 × 268; the 28 rows under the video
    // hold the tool panel, which starts at y = 240.
    QCOMPARE(form->size(), QSize(320, 268));

    const struct {
        QToolButton *TVideoFrm::*button;
        const char *call;
        Buttons after;
    } steps[] = {{&TVideoFrm::StopBtn, "pause", {true, false, true, true}},
                 {&TVideoFrm::PlayBtn, "play", {false, true, false, true}},
                 {&TVideoFrm::StopBtn, "pause", {true, false, true, true}},
                 {&TVideoFrm::RewindBtn, "rewind", {false, true, false, true}}};
    for (const auto &step : steps) {
        player->calls.clear();
        QTest::mouseClick((*form).*step.button, Qt::LeftButton);
        QCOMPARE(player->calls, QStringList{step.call});
        QVERIFY(buttons(*form) == step.after);
    }
    QCOMPARE(form->ToolPnl->geometry(), QRect(0, 240, 320, TVideoFrm::ToolPanelHeight));
    // The close button sits at the panel's right end, within three pixels of its edge.
    QVERIFY(form->CloseBtn->geometry().right() >= form->ToolPnl->width() - 3);
    player->calls.clear();
    QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
    QCOMPARE(player->calls, QStringList{"close"});
    // Closing through the button sends close to the player and accepts the dialog.
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

void MediaWindowsTest::zoomWaitsForTheSizeAndAFailureDisablesEverything()
{
    ProgramFolder folder;
    {
        auto *player = new FakeClipPlayer;
        auto form = TVideoFrm::CreateForClip(nullptr, folder.clip, player);
        QVERIFY(!form->ZoomBtn->isEnabled());
        player->tellSize({320, 240});
        QVERIFY(form->ZoomBtn->isEnabled());
    }
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(nullptr, folder.dir.path() + "/Video/broken.ogv", player);
    form->show();
    player->fail();
    // A size that arrives after a failure must not re-enable anything, and the message label
    // replaces the video in the stacked panel.
    player->tellSize({320, 240});
    QCOMPARE(buttons(*form), (Buttons{false, false, false, false}));
    QCOMPARE(form->MessageLabel->text(), QStringLiteral("Unable to open file"));
    QCOMPARE(form->VidPanel->currentWidget(), form->MessageLabel);
    // After a failure the close button still works and hides the window.
    QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

// Centred on its main window once the clip tells its size, and wholly on the
// screen even when the main window is partly off it.
void MediaWindowsTest::videoWindowCentresOnItsOwnerOnceTheSizeIsKnown()
{
    ProgramFolder folder;
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(&owner, folder.clip, player);
    form->show();
    player->tellSize({320, 240});
    // Centres are allowed to differ by two pixels in total, which absorbs rounding when the
    // window's size and the owner's size differ by an odd amount.
    QVERIFY((form->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);

    const QRect screen = owner.screen()->availableGeometry();
    // After this move only about 150 × 100 of the owner stays on the screen, so a centred 480 ×
    // 360 window would hang off it; it must be kept wholly inside the available area.
    owner.move(screen.right() - 150, screen.bottom() - 100);
    auto *other = new FakeClipPlayer;
    auto second = TVideoFrm::CreateForClip(&owner, folder.clip, other);
    second->show();
    other->tellSize({480, 360});
    QVERIFY2(screen.contains(second->frameGeometry()),
             qPrintable(
                 QString("%1,%2 %3x%4").arg(second->x()).arg(second->y()).arg(second->width()).arg(second->height())));
}

void MediaWindowsTest::clipsGoToTheShellOnlyWhenTheyAreMedia()
{
    ProgramFolder folder;
    QWidget window;
    bool byShell = true;
    // The flag returned by this callback picks the route: while it is true the clip goes to the
    // shell hook, and once it is false the clip goes to the video window.
    MediaLauncher launcher(ProgramProfile::eddyworks(), &window, [&byShell] { return byShell; });
    QList<QUrl> opened;
    launcher.openWithShell = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    launcher.newClipPlayer = [] { return new FakeClipPlayer; };
    Shown shown;
    watch(launcher, shown);

    // A clip from the installed programs folder is handed to the shell as a local-file URL, and no
    // window is shown.
    const QString clip = TIDEMARK_PROGRAMS_DIR "/Eddyworks/Video/Float.ogv";
    launcher.playClip(clip);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(clip)});

    ScriptedPrompter prompter;
    const QString broken = folder.dir.path() + "/Video/broken.ogv";
    // The broken clip in the temporary folder is refused before reaching the shell: the count of
    // opened URLs stays at one and a single error names the file.
    launcher.playClip(broken);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(prompter.texts(), QStringList{"Unable to open file\r" + broken});
    QCOMPARE(shown.count, 0);

    // With the shell route off, even the broken clip opens a video window that uses the fake
    // player, and the shell is still not called.
    byShell = false;
    launcher.playClip(broken);
    QCOMPARE(shown.count, 1);
    QVERIFY(shown.video);
    QCOMPARE(opened.size(), 1);
}

// What stands in place of a content file: a link out of its folder, a pipe
// (reading it would wait for a writer for ever), a folder, or a file over the
// limit (sparse, so that it costs no disk).
void standIn(const QString &path, const QString &kind, qint64 limit)
{
    // Static, so link targets stay valid across every row for the rest of the run, and it lies
    // outside the program folder, so a link into it leads out.
    static QTemporaryDir outside;
    if (kind == "link out") {
        const QString target = outside.filePath(QFileInfo(path).fileName());
        solid(40, 30, Qt::green).save(target, "PNG");
        // The link takes the content file's name, so the code under test meets a real picture
        // reached through a name that leaves its folder.
        QVERIFY(QFile::link(target, path));
    } else if (kind == "pipe") {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing to one byte over the limit makes the file too large without writing its
        // contents.
        QVERIFY(big.resize(limit + 1));
    }
}

void addStandInRows(qint64 limit)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("link out") << "link out" << OutsideFolderLine() << limit;
    QTest::newRow("pipe") << "pipe" << NotRegularFileLine() << limit;
    QTest::newRow("folder") << "folder" << NotRegularFileLine() << limit;
    QTest::newRow("too big") << "too big" << FileTooLargeLine() << limit;
}

// Puts the stand-in of the test's row in place of the file at path.
void replaceByRowStandIn(const QString &path)
{
    // QFETCH works here because the helper is called from a test function while its data row is
    // current.
    QFETCH(QString, kind);
    QFETCH(qint64, limit);
    QVERIFY(QFile::remove(path));
    standIn(path, kind, limit);
}

void MediaWindowsTest::winterPicturesThatCannotBeReadLeaveTheSummerOne_data()
{
    // The too-big row uses the picture limit, so that file is one byte over what pictures allow.
    addStandInRows(PictureFileLimit);
}

// The winter photograph is read as the summer one is: a name that leads out
// of the program folder, or anything but a regular file of a bounded size, is
// reported, and the summer photograph stays.
void MediaWindowsTest::winterPicturesThatCannotBeReadLeaveTheSummerOne()
{
    QFETCH(QString, reason);
    ProgramFolder folder;
    const QString winter = folder.images + "WRiver_3.jpg";
    replaceByRowStandIn(winter);
    ScriptedPrompter prompter;
    TBigPicFrm form(nullptr);
    form.RiverNumber = 3;
    form.LoadPicture(form.SeasonFileName(false), true);
    form.show();
    QTest::mouseClick(form.WinterBtn, Qt::LeftButton);
    // One error is expected, naming the winter path, then a carriage return, then the reason; the
    // red summer picture and the 640 × 505 size remain.
    QCOMPARE(prompter.texts(), QStringList{winter + "\r" + reason});
    QCOMPARE(prompter.asked()[0].type, MsgType::Error);
    QVERIFY(qRed(form.Picture().pixel(320, 240)) > 150);
    QCOMPARE(form.size(), QSize(640, 505));
}

void MediaWindowsTest::summerPicturesThatCannotBeReadAreReportedAsWinterOnes_data()
{
    addStandInRows(PictureFileLimit);
}

// The summer photograph that a program asks for, found and shown as both
// river-picture programs do: whatever stands in its place is reported with
// the winter photograph's message, and no picture is shown.
void MediaWindowsTest::summerPicturesThatCannotBeReadAreReportedAsWinterOnes()
{
    QFETCH(QString, reason);
    ProgramFolder folder;
    const QString summer = folder.images + "River_3.jpg";
    replaceByRowStandIn(summer);
    QWidget window;
    for (const ProgramProfile *profile : {&ProgramProfile::eddyworks(), &ProgramProfile::gravelon()}) {
        ScriptedPrompter prompter;
        MediaLauncher launcher(*profile, &window, [] { return false; });
        Shown shown;
        watch(launcher, shown);
        const QString file = TBigPicFrm::RiverPhotoFile(folder.dir.path() + "/HTML", 3);
        if (!file.isEmpty())
            launcher.showRiverPicture(file, 3);
        QCOMPARE(prompter.texts(), QStringList{summer + "\r" + reason});
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QVERIFY(shown.picture.isNull());
    }
}

void MediaWindowsTest::clipsThatMayNotBeOpenedReachNoPlayer_data()
{
    // The too-big row uses the clip limit, so that file is one byte over what clips allow.
    addStandInRows(ClipFileLimit);
}

// Neither the video window's player nor the desktop is given such a clip,
// and nothing waits on a pipe: the window says it cannot open the file, and
// the desktop's player is not asked.
void MediaWindowsTest::clipsThatMayNotBeOpenedReachNoPlayer()
{
    QFETCH(QString, kind);
    QFETCH(qint64, limit);
    ProgramFolder folder;
    const QString clip = folder.dir.path() + "/Video/Pipe.ogv";
    standIn(clip, kind, limit);
    QVERIFY(!ClipMayBeOpened(clip));
    QVERIFY(ClipMayBeOpened(folder.clip));

    auto *player = new FakeClipPlayer;
    // The form is never shown here, yet it must refuse the clip at once: the player receives no
    // call, every button stays disabled and the message is already set.
    const auto form = TVideoFrm::CreateForClip(nullptr, clip, player);
    QVERIFY(player->calls.isEmpty());
    QCOMPARE(form->MessageLabel->text(), QStringLiteral("Unable to open file"));
    QCOMPARE(buttons(*form), (Buttons{false, false, false, false}));

    QWidget window;
    // This callback returns true, so the shell route is the one tried, and the refusal must come
    // before the shell hook is reached.
    MediaLauncher launcher(ProgramProfile::eddyworks(), &window, [] { return true; });
    QList<QUrl> opened;
    launcher.openWithShell = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    ScriptedPrompter prompter;
    launcher.playClip(clip);
    QVERIFY(opened.isEmpty());
    QCOMPARE(prompter.texts(), QStringList{"Unable to open file\r" + clip});
}

// QTEST_MAIN supplies the application object that the widgets, the clipboard and the screen
// queries need.
QTEST_MAIN(MediaWindowsTest)
#include "MediaWindowsTest.moc"
