// The built clips in the real player on an X server: their sizes, the video
// window's sizing and zoom, looping, and a file that is no clip.
#include "common/media/ClipPlayer.h"
#include "common/media/Video.h"

#include <QDir>

#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QString programClip(const char *program, const char *clip)
{
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1/Video/%2").arg(program, clip);
}

// Waits for the player to tell the clip's size and the window to take it.
bool waitForClient(TVideoFrm &form, QSize client)
{
    return QTest::qWaitFor([&] { return !form.NaturalSize().isEmpty(); }, 10000) && form.size() == client;
}

// The clip in a window on the screen shows a drawn frame: the river's blue
// water and green banks, not a black panel.
bool showsAFrame(TVideoFrm &form)
{
    const QImage shot = form.screen()->grabWindow(form.VidPanel->winId()).toImage();
    int coloured = 0;
    for (int y = 10; y < shot.height(); y += 20)
        for (int x = 10; x < shot.width(); x += 20)
            coloured += QColor(shot.pixel(x, y)).saturation() > 60;
    return coloured > 50;
}

} // namespace

class VideoPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void eachClipHasItsSizeInEveryProgramThatLinksIt();
    void floatPlaysLoopsAndZooms();
    void aFileThatIsNoClipSaysSo();
    void theFloatPlaysAtEveryOpenOfARun();
};

void VideoPlaybackTest::eachClipHasItsSizeInEveryProgramThatLinksIt()
{
    const struct {
        const char *program;
        const char *clip;
        QSize size;
    } clips[] = {{"Eddyworks", "Float.ogv", {320, 240}},  {"Eddyworks", "Flood.ogv", {480, 360}},
                 {"Gaugeline", "Float.ogv", {320, 240}},  {"Gaugeline", "Flood.ogv", {480, 360}},
                 {"Gravelon", "Caliper.ogv", {320, 240}}, {"Gravelon", "Sieving.ogv", {320, 240}},
                 {"Siftwell", "Caliper.ogv", {320, 240}}, {"Siftwell", "Sieving.ogv", {320, 240}}};
    for (const auto &c : clips) {
        const QString file = programClip(c.program, c.clip);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        auto form = TVideoFrm::CreateForClip(nullptr, file);
        form->show();
        QVERIFY2(waitForClient(*form, c.size + QSize(0, TVideoFrm::ToolPanelHeight)), qPrintable(file));
        QCOMPARE(form->NaturalSize(), c.size);
        form->close();
    }
}

void VideoPlaybackTest::floatPlaysLoopsAndZooms()
{
    auto form = TVideoFrm::CreateForClip(nullptr, programClip("Eddyworks", "Float.ogv"));
    form->show();
    QVERIFY(waitForClient(*form, {320, 268}));
    QTest::qWait(1000);
    QVERIFY(showsAFrame(*form));

    // The clip runs 4 s: well after that the position has come round again.
    auto *player = form->findChild<QMediaPlayer *>();
    QVERIFY(player);
    qint64 highest = 0;
    bool cameRound = false;
    (void)QTest::qWaitFor(
        [&] {
            const qint64 at = player->position();
            cameRound = cameRound || (highest > 3000 && at < highest - 2000);
            highest = std::max(highest, at);
            return cameRound;
        },
        9000);
    QVERIFY(cameRound);

    const QRect screen = form->screen()->geometry();
    form->ZoomBtn->click();
    QCOMPARE(form->size(), QSize(640, 508));
    QTest::qWait(200);
    QCOMPARE(form->frameGeometry().left(), (screen.width() - form->frameGeometry().width()) / 2);
    form->ZoomBtn->click();
    QCOMPARE(form->size(), QSize(320, 268));
    form->CloseBtn->click();
}

void VideoPlaybackTest::aFileThatIsNoClipSaysSo()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.ogv"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, '\x5a'));
    broken.close();
    auto form = TVideoFrm::CreateForClip(nullptr, broken.fileName());
    form->show();
    QVERIFY(QTest::qWaitFor([&] { return !form->MessageLabel->text().isEmpty(); }, 10000));
    QCOMPARE(form->MessageLabel->text(), QStringLiteral("Unable to open file"));
    QCOMPARE(form->VidPanel->currentWidget(), form->MessageLabel);
    for (QToolButton *button : {form->PlayBtn, form->StopBtn, form->RewindBtn, form->ZoomBtn})
        QVERIFY(!button->isEnabled());
    form->CloseBtn->click();
    QVERIFY(!form->isVisible());
}

// Opened again and again in one run, over a main window that fills a small
// screen, the clip plays every time; Stop pressed while it still loads
// keeps it stopped.
void VideoPlaybackTest::theFloatPlaysAtEveryOpenOfARun()
{
    QWidget owner;
    owner.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    for (int open = 1; open <= 11; ++open) {
        auto form = TVideoFrm::CreateForClip(&owner, programClip("Eddyworks", "Float.ogv"));
        form->show();
        QVERIFY2(QTest::qWaitFor([&] { return showsAFrame(*form); }, 5000), qPrintable(QString::number(open)));
        QTest::qWait(1000); // watched a while, closed, and opened again a moment later
        form->CloseBtn->click();
        form.reset();
        QTest::qWait(300);
    }

    auto form = TVideoFrm::CreateForClip(&owner, programClip("Eddyworks", "Float.ogv"));
    form->show();
    QVERIFY(QTest::qWaitFor([&] { return form->StopBtn->isEnabled(); }, 5000));
    form->StopBtn->click();
    QTest::qWait(1500);
    auto *player = form->findChild<QMediaPlayer *>();
    QVERIFY(player);
    QVERIFY(player->playbackState() != QMediaPlayer::PlayingState);
    QVERIFY(form->PlayBtn->isEnabled());
    form->CloseBtn->click();
}

QTEST_MAIN(VideoPlaybackTest)
#include "VideoPlaybackTest.moc"
