// The picture window, the video window with a scripted player, and the
// launcher's rules per program, on the offscreen platform.
#include "BigPic.h"
#include "ClipPlayer.h"
#include "ContentPaths.h"
#include "MediaLauncher.h"
#include "ProgramProfile.h"
#include "Prompter.h"
#include "Video.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

QImage solid(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with two photographs of river 3, a BMP, a text file named
// as a picture and a clip file that is no clip.
struct ProgramFolder {
    QTemporaryDir dir;
    QString images;

    ProgramFolder()
    {
        images = dir.path() + "/HTML/images/";
        QDir().mkpath(images);
        QDir().mkpath(dir.path() + "/Video");
        solid(640, 480, QColor(200, 40, 40)).save(images + "River_3.jpg", "JPG", 95);
        solid(640, 480, QColor(40, 40, 200)).save(images + "WRiver_3.jpg", "JPG", 95);
        solid(320, 200, QColor(30, 160, 30)).save(images + "Field.bmp", "BMP");
        writeText(images + "notes.jpg", "these are pupils' notes, not a picture\n");
        writeText(dir.path() + "/Video/broken.ogv", QByteArray(3000, '\x5a'));
        ContentPaths::setProgramFolder(dir.path());
    }
    ~ProgramFolder() { ContentPaths::setProgramFolder(QString()); }
};

class FakeClipPlayer : public ClipPlayer {
public:
    QWidget *display() override { return &display_; }
    void open(const QString &fileName) override { calls << "open " + fileName; }
    void play() override { calls << "play"; }
    void pause() override { calls << "pause"; }
    void rewind() override { calls << "rewind"; }
    void close() override { calls << "close"; }

    void tellSize(QSize size) { emit naturalSizeKnown(size); }
    void fail() { emit failed(); }

    QStringList calls;

private:
    QWidget display_;
};

struct Buttons {
    bool play, stop, rewind, zoom;
    bool operator==(const Buttons &o) const
    {
        return play == o.play && stop == o.stop && rewind == o.rewind && zoom == o.zoom;
    }
};

Buttons buttons(const TVideoFrm &form)
{
    return {form.PlayBtn->isEnabled(), form.StopBtn->isEnabled(), form.RewindBtn->isEnabled(),
            form.ZoomBtn->isEnabled()};
}

// What a launcher showed: the dialog's client size and season bar, or nothing.
struct Shown {
    int count = 0;
    QSize size;
    bool seasonBar = false;
    QImage picture;
    bool video = false;
};

void watch(MediaLauncher &launcher, Shown &shown)
{
    launcher.runModal = [&shown](QWidget &dialog) {
        ++shown.count;
        shown.size = dialog.size();
        if (auto *pic = qobject_cast<TBigPicFrm *>(&dialog)) {
            shown.seasonBar = pic->PicPanel->isVisibleTo(pic);
            shown.picture = pic->picture();
        }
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
};

void MediaWindowsTest::seasonFileNamesFollowTheRiverNumber()
{
    ProgramFolder folder;
    TBigPicFrm form(nullptr);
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
        QCOMPARE(!form.picture().isNull(), c.picture);
        QCOMPARE(form.PicPanel->isVisibleTo(&form), c.seasons);
    }
}

void MediaWindowsTest::seasonSwitchKeepsTheSizeAndSurvivesAMissingPhotograph()
{
    ProgramFolder folder;
    ScriptedPrompter prompter;
    TBigPicFrm form(nullptr);
    form.RiverNumber = 3;
    form.LoadPicture(form.SeasonFileName(false), true);
    form.show();
    QVERIFY(form.SummerBtn->isChecked());
    QTest::mouseClick(form.WinterBtn, Qt::LeftButton);
    QCOMPARE(form.size(), QSize(640, 505));
    QVERIFY(qBlue(form.picture().pixel(320, 240)) > 150);

    QFile::remove(folder.images + "River_3.jpg");
    QTest::mouseClick(form.SummerBtn, Qt::LeftButton);
    QCOMPARE(prompter.asked().size(), size_t(1));
    QCOMPARE(prompter.asked()[0].type, MsgType::Error);
    QVERIFY(prompter.asked()[0].text.startsWith(folder.images + "River_3.jpg\r"));
    QVERIFY(qBlue(form.picture().pixel(320, 240)) > 150);
    QCOMPARE(form.size(), QSize(640, 505));
}

void MediaWindowsTest::clickClosesAndTheMenuCopiesThePicture()
{
    ProgramFolder folder;
    TBigPicFrm form(nullptr);
    form.LoadPicture(folder.images + "River_3.jpg", true);
    form.show();
    QTest::mouseClick(form.MagPic, Qt::RightButton);
    QVERIFY(form.isVisible());
    QCOMPARE(form.PicMenu->actions().size(), 1);
    QCOMPARE(form.Copypicture1->text(), QStringLiteral("Copy picture"));
    form.PicMenu->close();
    form.Copypicture1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(640, 480));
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
        ScriptedPrompter prompter;
        MediaLauncher launcher(*c.profile, &window, [] { return false; });
        Shown shown;
        watch(launcher, shown);
        launcher.showLinkedPicture(folder.images + c.file);
        const QString where = c.profile->title + " " + c.file;
        QVERIFY2(shown.count == c.windows, qPrintable(where));
        QVERIFY2(int(prompter.asked().size()) == c.errors, qPrintable(where));
        if (c.windows) {
            QCOMPARE(shown.size, c.client);
            QVERIFY(!shown.seasonBar);
        } else {
            QVERIFY(prompter.asked()[0].text.startsWith(folder.images + c.file + "\r"));
        }
    }
}

void MediaWindowsTest::riverPicturesCarryTheSeasonBar()
{
    ProgramFolder folder;
    QWidget window;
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
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(nullptr, "/clips/Float.ogv", player);
    QCOMPARE(form->windowTitle(), QStringLiteral("Video clip"));
    // The clip opens once the window is on the screen.
    QCOMPARE(player->calls, QStringList());
    QCOMPARE(buttons(*form), (Buttons{false, false, false, false}));
    form->show();
    QTRY_COMPARE(player->calls, QStringList{"open /clips/Float.ogv"});
    QCOMPARE(buttons(*form), (Buttons{false, true, false, false}));
    player->tellSize({320, 240});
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
    QVERIFY(form->CloseBtn->geometry().right() >= form->ToolPnl->width() - 3);
    player->calls.clear();
    QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
    QCOMPARE(player->calls, QStringList{"close"});
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

void MediaWindowsTest::zoomWaitsForTheSizeAndAFailureDisablesEverything()
{
    {
        auto *player = new FakeClipPlayer;
        auto form = TVideoFrm::CreateForClip(nullptr, "Float.ogv", player);
        QVERIFY(!form->ZoomBtn->isEnabled());
        player->tellSize({320, 240});
        QVERIFY(form->ZoomBtn->isEnabled());
    }
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(nullptr, "broken.ogv", player);
    form->show();
    player->fail();
    player->tellSize({320, 240});
    QCOMPARE(buttons(*form), (Buttons{false, false, false, false}));
    QCOMPARE(form->MessageLabel->text(), QStringLiteral("Unable to open file"));
    QCOMPARE(form->VidPanel->currentWidget(), form->MessageLabel);
    QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

// Centred on its main window once the clip tells its size, and wholly on the
// screen even when the main window is partly off it.
void MediaWindowsTest::videoWindowCentresOnItsOwnerOnceTheSizeIsKnown()
{
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    auto *player = new FakeClipPlayer;
    auto form = TVideoFrm::CreateForClip(&owner, "Float.ogv", player);
    form->show();
    player->tellSize({320, 240});
    QVERIFY((form->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);

    const QRect screen = owner.screen()->availableGeometry();
    owner.move(screen.right() - 150, screen.bottom() - 100);
    auto *other = new FakeClipPlayer;
    auto second = TVideoFrm::CreateForClip(&owner, "Flood.ogv", other);
    second->show();
    other->tellSize({480, 360});
    QVERIFY2(screen.contains(second->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4").arg(second->x()).arg(second->y()).arg(second->width()).arg(second->height())));
}

void MediaWindowsTest::clipsGoToTheShellOnlyWhenTheyAreMedia()
{
    ProgramFolder folder;
    QWidget window;
    bool byShell = true;
    MediaLauncher launcher(ProgramProfile::eddyworks(), &window, [&byShell] { return byShell; });
    QList<QUrl> opened;
    launcher.openWithShell = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    launcher.newClipPlayer = [] { return new FakeClipPlayer; };
    Shown shown;
    watch(launcher, shown);

    const QString clip = TIDEMARK_PROGRAMS_DIR "/Eddyworks/Video/Float.ogv";
    launcher.playClip(clip);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(clip)});

    ScriptedPrompter prompter;
    const QString broken = folder.dir.path() + "/Video/broken.ogv";
    launcher.playClip(broken);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(prompter.texts(), QStringList{"Unable to open file\r" + broken});
    QCOMPARE(shown.count, 0);

    byShell = false;
    launcher.playClip(broken);
    QCOMPARE(shown.count, 1);
    QVERIFY(shown.video);
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(MediaWindowsTest)
#include "MediaWindowsTest.moc"
