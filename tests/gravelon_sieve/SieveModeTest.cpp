// The sieve page of Gravelon's main window: the paced loops of Add and Shake,
// Empty, weighing with the mouse, the cursor, and a close asked for while a
// loop runs.
#include "Gravelon/BedLoad.h"
#include "Gravelon/PacedLoop.h"
#include "bedloadmodel/QbAConst.h"
#include "common/frame/ScreenWidth.h"
#include "common/media/PictureHost.h"
#include "platform/ContentPaths.h"
#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// A clock that only the steps and the pump move.
struct FakeTime {
    // Starts at the clock's epoch and moves only when a step, the pump or a wait adds to it, so
    // each run is exactly repeatable.
    PacedLoop::Clock::time_point t{};
    QStringList log;

    // Replaces the loop's clock, pump and wait. Each pump logs and costs pumpCost. Each wait logs
    // the time asked, in microseconds, and then advances t by exactly that amount.
    void install(PacedLoop &loop, std::chrono::milliseconds pumpCost)
    {
        loop.now = [this] { return t; };
        loop.pump = [this, pumpCost] {
            log << QStringLiteral("pump");
            t += pumpCost;
        };
        loop.wait = [this](PacedLoop::Clock::duration rest) {
            // Microseconds make a 2 ms wait log as "wait 2000".
            log << QStringLiteral("wait %1").arg(std::chrono::duration_cast<std::chrono::microseconds>(rest).count());
            t += rest;
        };
    }
};

// What the sieve picture showed each time it was painted.
struct Frame {
    // Each field is read from the simulation when the paint event arrives, plus whether the status
    // strip of the picture's image was blank.
    int sampleBottom;
    int shakeOffset;
    int state;
    bool statusBlank;
};

// Counts the paints of the sieve picture and notes what each one showed.
class PaintRecorder : public QObject {
public:
    // The filter is installed on the picture host, so every paint event passes through eventFilter
    // before the host handles it.
    PaintRecorder(PictureHost *pic, const TGravelonFrm &window) : window_(window) { pic->installEventFilter(this); }
    std::vector<Frame> frames;
    std::vector<Frame> take() { return std::exchange(frames, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const TSivSim &sim = *window_.SivSim;
            // Reads the simulation state at the moment of the paint, so each frame records what
            // that step of the loop left.
            frames.push_back({sim.SampleBottom(), sim.ShakeOffset(), sim.State(),
                              statusBlank(static_cast<PictureHost *>(watched)->image())});
        }
        // Returning false lets the picture paint as usual; the recorder only observes.
        return false;
    }

private:
    // The status line runs from (4, 4) to the right of the stack.
    static bool statusBlank(const QImage &image)
    {
        // Scans rows 4 to 17 and columns 140 to 259 of the image; any pixel that is not pure white
        // counts as status shown.
        for (int y = 4; y < 18; ++y)
            for (int x = 140; x < 260; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    // Held by reference: Started declares paints after window, so the recorder is destroyed first
    // and never reads a deleted window.
    const TGravelonFrm &window_;
};

// Screen width, track-bar position and drop point for one layout. In the small layout position 400
// is 10 km, so 200 is 5 km.
struct Layout {
    int screen;
    int fiveKm;       // the track-bar position of 5 km
    QPoint onBalance; // a point inside the drop zone
};

const Layout Small{800, 200, {240, 240}};
const Layout Large{1024, 250, {360, 360}};

// A started, shown window on the sieve page at 5 km, whose loops run without
// waiting and handle no events between steps, so that only a picture shown at
// once is seen.
struct Started {
    // An empty temporary folder serves as the program folder. Declared first, it is removed only
    // after the window is gone.
    QTemporaryDir programFolder;
    std::unique_ptr<TGravelonFrm> window;
    std::unique_ptr<PaintRecorder> paints;

    explicit Started(const Layout &layout)
    {
        SetScreenWidthSource([layout] { return layout.screen; });
        ContentPaths::setProgramFolder(programFolder.path());
        window = std::make_unique<TGravelonFrm>();
        window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        window->FormCreate({QStringLiteral("gravelon")});
        // A zero slot and an empty pump make loops run straight through. Tests that need to act
        // mid-loop replace pump again.
        window->SieveLoop.slot = PacedLoop::Clock::duration::zero();
        window->SieveLoop.pump = [] {};
        window->show();
        // Without an exposed window no paints would arrive to be recorded, so construction fails
        // rather than letting checks run on nothing.
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("the window is not shown");
        // Set before the recorder exists, so the paints this move causes are not counted.
        window->RiverHsb->setValue(layout.fiveKm);
        paints = std::make_unique<PaintRecorder>(window->SivPic, *window);
    }
    TSivSim &sim() { return *window->SivSim; }
    // The centre of a sieve's rest rectangle, where each drag of that sieve starts.
    QPoint restCentre(int sieve) { return sim().Sieves()[sieve].Rect.toQRect().center(); }
    // Formats the reading as text, so comparisons match the two-decimal form, as in "1480.00".
    QString reading() { return FormatNumber("%f", sim().Reading()); }
};

// Maps a phi size to a sieve index: phi -5 is index 0, the top sieve, and phi 0 is index 5.
int SieveOfPhi(int phi)
{
    return phi + 5;
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Gives both the local point and its global position, as a real mouse event carries both.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, move half-way, move to the end, release: as a pupil drags.
void drag(QWidget *widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, button, button);
    // The half-way move holds the button, as a drag in progress does; only the release carries the
    // button change.
    sendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    sendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// In toolbar order: Add, Shake, Empty.
QVector<bool> buttons(const TGravelonFrm &w)
{
    return {w.AddBtn->isEnabled(), w.ShakeBtn->isEnabled(), w.EmptyBtn->isEnabled()};
}

// Answers the close question and notes how many pictures had been painted by then.
class CountingPrompter : public Prompter {
public:
    // Registers itself as the prompter when built and unregisters when destroyed, so it answers
    // only within the test's scope.
    explicit CountingPrompter(const PaintRecorder &paints) : paints_(paints) { SetPrompter(this); }
    ~CountingPrompter() override { SetPrompter(nullptr); }
    MsgAnswer ask(MsgType, const QString &text, MsgButtons) override
    {
        // Records the question together with how many paints had happened, showing when in the
        // loop the question came.
        asked.push_back({text, paints_.frames.size()});
        // Yes agrees to the question, so the close goes ahead.
        return MsgAnswer::Yes;
    }
    std::vector<std::pair<QString, size_t>> asked;

private:
    const PaintRecorder &paints_;
};

} // namespace

// Lets QFETCH carry a Layout in data rows.
Q_DECLARE_METATYPE(Layout)

class SieveModeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The C locale makes every formatted reading use a decimal point, as "1480.00" does.
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        // Clears the global screen-width source and program folder that Started set, so the next
        // test starts from nothing.
        SetScreenWidthSource({});
        ContentPaths::setProgramFolder(QString());
    }

    void toolbarAboveThePictureWithOnlyAddEnabled()
    {
        Started s(Small);
        TGravelonFrm &w = *s.window;
        QCOMPARE(w.SimPC->currentWidget(), w.SivSimTab);
        QCOMPARE(w.SieveSimToolbar->parentWidget(), w.SivSimTab);
        // The toolbar's bottom edge lies above the picture's top edge, so the toolbar sits wholly
        // above it.
        QVERIFY(w.SieveSimToolbar->geometry().bottom() < w.SivPic->geometry().top());
        QCOMPARE(w.SieveSimToolbar->actions(), (QList<QAction *>{w.AddBtn, w.ShakeBtn, w.EmptyBtn}));
        const struct {
            QAction *button;
            const char *text;
            const char *hint;
        } cases[] = {
            {w.AddBtn, "Add", "Add 1Kg of sedimant sample to the top sieve"},
            {w.ShakeBtn, "Shake", "Shake the sieve stack"},
            {w.EmptyBtn, "Empty", "Empty all the sieves"},
        };
        for (const auto &c : cases) {
            QCOMPARE(c.button->text(), QString::fromLatin1(c.text));
            QCOMPARE(c.button->toolTip(), QString::fromLatin1(c.hint));
            QCOMPARE(c.button->statusTip(), QString::fromLatin1(c.hint));
        }
        // At start only Add is on and no sieve is dragged (-1).
        QCOMPARE(buttons(w), (QVector<bool>{true, false, false}));
        QCOMPARE(w.DraggedSieve, -1);
    }

    void layouts_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("small") << Small;
        QTest::newRow("large") << Large;
    }

    void everyStepOfAddAndShakeIsPaintedAtOnce_data() { layouts_data(); }
    void everyStepOfAddAndShakeIsPaintedAtOnce()
    {
        QFETCH(Layout, layout);
        Started s(layout);
        TGravelonFrm &w = *s.window;

        w.AddBtn->trigger();
        std::vector<Frame> frames = s.paints->take();
        // Add paints 263 times. Frame 0 comes first, then 260 falling frames with sampleBottom 1
        // to 260 and a blank status, then frame 261 with bottom 0, and frame 262 on top with the
        // status shown.
        QCOMPARE(frames.size(), size_t(263));
        for (int y = 1; y <= 260; ++y) {
            QCOMPARE(frames[y].sampleBottom, y);
            QCOMPARE(frames[y].state, int(TSivSim::StateFalling));
            QVERIFY2(frames[y].statusBlank, qPrintable(QStringLiteral("status shown at y %1").arg(y)));
        }
        QCOMPARE(frames[261].sampleBottom, 0);
        QCOMPARE(frames[262].state, int(TSivSim::StateOnTop));
        QVERIFY(!frames[262].statusBlank);
        QCOMPARE(buttons(w), (QVector<bool>{false, true, true}));

        w.ShakeBtn->trigger();
        frames = s.paints->take();
        // Shake paints 502 times. The first 501 frames run the offset cycle by index mod 4, so
        // frame 500 (500 mod 4 = 0) has offset 1; the last frame also has offset 1 and is
        // distributed.
        QCOMPARE(frames.size(), size_t(502));
        const int cycle[] = {1, 0, -1, 0};
        for (int i = 0; i < 501; ++i)
            QCOMPARE(frames[i].shakeOffset, cycle[i % 4]);
        QCOMPARE(frames.back().shakeOffset, 1);
        QCOMPARE(frames.back().state, int(TSivSim::StateDistributed));
        // Once the sample is distributed, only Empty stays on.
        QCOMPARE(buttons(w), (QVector<bool>{false, false, true}));

        // A second shake (the handler, since its button is off) starts where the first ended.
        w.ShakeBtnClick();
        // Called directly because the button is disabled. This run paints 501 times, one fewer
        // than the first shake.
        QCOMPARE(s.paints->take().size(), size_t(501));

        w.EmptyBtn->trigger();
        // Empty paints once, then returns to the empty state with only Add on.
        QCOMPARE(s.paints->take().size(), size_t(1));
        QCOMPARE(s.sim().State(), TSivSim::StateEmpty);
        QCOMPARE(buttons(w), (QVector<bool>{true, false, false}));
    }

    void weighingByDragging_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("steps"); // 0 nothing added, 1 Add, 2 Add and Shake
        QTest::addColumn<int>("phi");
        QTest::addColumn<QString>("reading");
        // Each of the five readings is checked in both layouts.
        for (const auto &[name, layout] : {std::pair{"small", Small}, std::pair{"large", Large}}) {
            // 1480.00 is 1000 more than the 480.00 shown as the top sieve's empty weight in the
            // sites test's sieve grid; the sample added by Add is still all on top.
            QTest::addRow("%s, on top, top sieve", name) << layout << 1 << -5 << "1480.00";
            QTest::addRow("%s, on top, phi 0", name) << layout << 1 << 0 << "391.00";
            // The same reading as with the sample on top: before a shake, the phi 0 sieve weighs
            // what it weighs empty, 391.00.
            QTest::addRow("%s, empty, phi 0", name) << layout << 0 << 0 << "391.00";
            QTest::addRow("%s, shaken, phi -2", name) << layout << 2 << -2 << "893.00";
            QTest::addRow("%s, shaken, phi -1", name) << layout << 2 << -1 << "787.31";
        }
    }

    void weighingByDragging()
    {
        QFETCH(Layout, layout);
        QFETCH(int, steps);
        QFETCH(int, phi);
        QFETCH(QString, reading);
        Started s(layout);
        if (steps >= 1)
            s.window->AddBtnClick();
        if (steps >= 2)
            s.window->ShakeBtnClick();
        // Drags the chosen sieve from its rest centre to a point inside the drop zone.
        drag(s.window->SivPic, s.restCentre(SieveOfPhi(phi)), layout.onBalance);
        QCOMPARE(s.reading(), reading);
        // A dropped sieve rests with its rectangle's bottom on the balance rectangle's bottom.
        QCOMPARE(s.sim().Sieves()[SieveOfPhi(phi)].Rect.Bottom, s.sim().BalanceRect().Bottom);
        QCOMPARE(s.window->DraggedSieve, -1);
    }

    // Right, middle and left buttons all drag, and only one sieve sits on the balance at a time.
    void oneSieveAtATimeWithAnyButton()
    {
        Started s(Small);
        s.window->AddBtnClick();
        PictureHost *pic = s.window->SivPic;
        const WinRect topAtRest = s.sim().Sieves()[0].Rect;

        drag(pic, s.restCentre(0), Small.onBalance, Qt::RightButton);
        QCOMPARE(s.reading(), QStringLiteral("1480.00"));
        // The next sieve on the balance sends the first one back.
        drag(pic, s.restCentre(SieveOfPhi(0)), Small.onBalance, Qt::MiddleButton);
        QCOMPARE(s.reading(), QStringLiteral("391.00"));
        QCOMPARE(s.sim().Sieves()[0].Rect, topAtRest);
        // Let go outside the drop zone: back in the stack, nothing weighed.
        const WinRect phi0AtRest{40, 180, 100, 200};
        // Picking up sieve 0 takes the phi 0 sieve off the balance. Letting go at (10, 10),
        // outside the drop zone, leaves neither sieve weighed.
        drag(pic, s.restCentre(0), QPoint(10, 10));
        QCOMPARE(s.reading(), QStringLiteral("0.00"));
        QCOMPARE(s.sim().Sieves()[0].Rect, topAtRest);
        QCOMPARE(s.sim().Sieves()[SieveOfPhi(0)].Rect, phi0AtRest);
        QCOMPARE(s.window->DraggedSieve, -1);
    }

    void aPressOffTheSievesDragsNothing()
    {
        Started s(Small);
        const std::vector<TSivSieve> before = s.sim().Sieves();
        // (150, 150) hits no sieve in the small layout, so the press starts no drag and no
        // rectangle moves.
        drag(s.window->SivPic, QPoint(150, 150), Small.onBalance);
        QCOMPARE(s.window->DraggedSieve, -1);
        QCOMPARE(s.reading(), QStringLiteral("0.00"));
        for (size_t i = 0; i < before.size(); ++i)
            QCOMPARE(s.sim().Sieves()[i].Rect, before[i].Rect);
    }

    void cursorShowsWhatCanBeDragged()
    {
        Started s(Large);
        PictureHost *pic = s.window->SivPic;
        // Over a sieve the cursor becomes SizeAllCursor, and over empty space it is ArrowCursor.
        sendMouse(pic, QEvent::MouseMove, s.restCentre(4), Qt::NoButton, Qt::NoButton);
        QCOMPARE(pic->cursor().shape(), Qt::SizeAllCursor);
        sendMouse(pic, QEvent::MouseMove, QPoint(300, 60), Qt::NoButton, Qt::NoButton);
        QCOMPARE(pic->cursor().shape(), Qt::ArrowCursor);
        sendMouse(pic, QEvent::MouseMove, QPoint(40, 449), Qt::NoButton, Qt::NoButton); // the pan's corner
        QCOMPARE(pic->cursor().shape(), Qt::SizeAllCursor);
    }

    // Showing a stored site moves the track bar under Updating; the sample
    // must still be the one of the distance the track bar shows.
    void theSampleFollowsTheTrackBarWhileASiteIsShown_data() { layouts_data(); }
    void theSampleFollowsTheTrackBarWhileASiteIsShown()
    {
        QFETCH(Layout, layout);
        Started s(layout);
        TGravelonFrm &w = *s.window;
        // Doubling the 5 km position gives 10 km.
        w.RiverHsb->setValue(layout.fiveKm * 2); // 10 km
        // Updating is raised around the move, as showing a stored site does.
        w.Updating = true;
        w.RiverHsb->setValue(layout.fiveKm);
        w.Updating = false;
        w.AddBtnClick();
        w.ShakeBtnClick();
        drag(w.SivPic, s.restCentre(SieveOfPhi(-2)), layout.onBalance);
        // 893.00 is the 5 km reading for phi -2 from weighingByDragging, so the sample used 5 km
        // and not the 10 km set before.
        QCOMPARE(s.reading(), QStringLiteral("893.00"));
    }

    // Opening a study whose first site is a sieve site at 5 km moves the track
    // bar there, and the next sample is distributed by that distance, not by
    // the one the track bar showed before.
    void aSampleAfterOpeningASieveSiteFollowsItsDistance()
    {
        Started s(Small);
        TGravelonFrm &w = *s.window;
        w.RiverHsb->setValue(Small.fiveKm * 2); // 10 km
        // The fixture's study holds one sieve site at 5 km.
        w.OpenProject(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gravelon/older-sieves.qbs"));
        QCOMPARE(w.Study.Sites.count(), 1);
        QCOMPARE(w.RiverHsb->value(), Small.fiveKm);
        w.AddBtnClick();
        w.ShakeBtnClick();
        drag(w.SivPic, s.restCentre(SieveOfPhi(-2)), Small.onBalance);
        QCOMPARE(s.reading(), QStringLiteral("893.00"));
    }

    // A sample added and not yet shaken is shaken by the new distance.
    void aDistanceChangeBetweenAddAndShake()
    {
        Started s(Small);
        TGravelonFrm &w = *s.window;
        w.AddBtnClick();
        // Moving the track bar clears the sample from the picture (state Empty) but keeps Shake
        // and Empty on, so the sample can still be shaken.
        w.RiverHsb->setValue(400); // 10 km
        QCOMPARE(s.sim().State(), TSivSim::StateEmpty);
        QCOMPARE(buttons(w), (QVector<bool>{false, true, true}));
        w.ShakeBtn->trigger();
        drag(w.SivPic, s.restCentre(SieveOfPhi(4)), Small.onBalance);
        // Compared within 0.01 because the reading is a float: the phi 4 sieve weighs its empty
        // weight plus 458.91, the share at 10 km.
        QVERIFY(std::abs(s.sim().Reading() - (EmptySieveWeight(4) + 458.91f)) < 0.01f);
    }

    void aCloseDuringALoopWaitsForItsEnd()
    {
        Started s(Small);
        TGravelonFrm &w = *s.window;
        CountingPrompter prompter(*s.paints);
        int pumps = 0;
        bool shownAfterClose = false;
        // The pump runs after each step. At the 100th step it asks the window to close while the
        // Add loop is still running.
        w.SieveLoop.pump = [&] {
            if (++pumps == 100) {
                w.close();
                // Right after close the window is still visible and its simulation still exists,
                // so the close does not tear the window down mid-loop.
                shownAfterClose = w.isVisible() && w.SivSim;
            }
        };
        w.AddBtnClick();
        QVERIFY(shownAfterClose);
        // All 261 pumps ran, so the loop finished every step despite the close.
        QCOMPARE(pumps, 261);
        QCOMPARE(prompter.asked.size(), size_t(1));
        QCOMPARE(prompter.asked[0].first, QStringLiteral("Exit program"));
        // The question came only after all 263 paints, once the loop had ended.
        QCOMPARE(prompter.asked[0].second, size_t(263));
        // The Yes answer then closes the window.
        QVERIFY(!w.isVisible());
    }

    void inputDuringALoopIsDropped()
    {
        // What Add leaves when nobody touches anything.
        int quietState = 0;
        {
            // Scoped so this first window is destroyed before the second one is built; both use
            // the same global settings.
            Started s(Small);
            s.window->AddBtnClick();
            quietState = s.sim().State();
        }
        Started s(Small);
        TGravelonFrm &w = *s.window;
        QWidget *shake = w.SieveSimToolbar->widgetForAction(w.ShakeBtn);
        QVERIFY(shake);
        int pumps = 0;
        // At the 50th step the pump clicks Shake and sends Page Up, End and a wheel turn to the
        // track bar, all during the loop.
        w.SieveLoop.pump = [&] {
            if (++pumps != 50)
                return;
            QTest::mouseClick(shake, Qt::LeftButton);
            w.RiverHsb->setFocus();
            QTest::keyClick(w.RiverHsb, Qt::Key_PageUp);
            QTest::keyClick(w.RiverHsb, Qt::Key_End);
            QWheelEvent wheel(QPointF(5, 5), w.RiverHsb->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w.RiverHsb, &wheel);
        };
        w.AddBtnClick();
        // Delivers anything queued while the loop ran; it must still change nothing.
        QCoreApplication::processEvents();
        QCOMPARE(s.sim().State(), quietState);
        QCOMPARE(w.RiverHsb->value(), Small.fiveKm);
        QCOMPARE(buttons(w), (QVector<bool>{false, true, true}));
        // Afterwards the track bar takes keys again.
        QTest::keyClick(w.RiverHsb, Qt::Key_Right);
        // Right moves the bar by one position, proving that input is blocked only while a loop
        // runs.
        QCOMPARE(w.RiverHsb->value(), Small.fiveKm + 1);
    }

    void eachStepWaitsOutTheRestOfItsSlot()
    {
        PacedLoop loop;
        // The default slot is 5 ms.
        QCOMPARE(loop.slot, PacedLoop::Clock::duration(5ms));
        FakeTime time;
        time.install(loop, 1ms);
        // With a 1 ms pump, step 0 plus its pump takes 3 ms and waits 2 ms. Step 1 takes exactly 5
        // ms and waits nothing. Step 2 takes 8 ms, overrunning the slot. Step 3 takes 1 ms and
        // waits 4 ms.
        const std::chrono::milliseconds stepCost[] = {2ms, 4ms, 7ms, 0ms};
        loop.run(4, [&](int i) {
            time.log << QStringLiteral("step %1").arg(i);
            time.t += stepCost[i];
        });
        // The pump's time counts towards the slot; an overrun slot waits nothing.
        QCOMPARE(time.log,
                 (QStringList{"step 0", "pump", "wait 2000", "step 1", "pump", "step 2", "pump", "step 3", "pump",
                              "wait 4000"}));
    }

    void aSlotOfZeroNeverWaits()
    {
        PacedLoop loop;
        loop.slot = PacedLoop::Clock::duration::zero();
        FakeTime time;
        time.install(loop, 0ms);
        int steps = 0;
        // Steps are numbered from 0 and called in order.
        loop.run(501, [&](int i) { QCOMPARE(i, steps++); });
        QCOMPARE(steps, 501);
        QVERIFY(!time.log.contains(QRegularExpression("^wait")));
        // The loop pumps once per step even when it never waits.
        QCOMPARE(time.log.count(QStringLiteral("pump")), 501);
    }

    void runningOnlyWhileTheLoopRuns()
    {
        PacedLoop loop;
        loop.slot = PacedLoop::Clock::duration::zero();
        bool runningInPump = false;
        // Records running() from inside the pump, while the loop is mid-run.
        loop.pump = [&] { runningInPump = loop.running(); };
        QVERIFY(!loop.running());
        loop.run(1, [](int) {});
        QVERIFY(runningInPump);
        QVERIFY(!loop.running());
        // A step that fails still ends the loop.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, loop.run(3, [](int) { throw std::runtime_error("step"); }));
        // running() is false again after the exception, so a failed step leaves no loop marked as
        // running.
        QVERIFY(!loop.running());
    }
};

QTEST_MAIN(SieveModeTest)
#include "SieveModeTest.moc"
