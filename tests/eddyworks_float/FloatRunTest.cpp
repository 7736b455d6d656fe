// The float run and the mouse in the river picture, on the real main window.
// The run's pause is replaced so that steps follow each other at once; its
// pump still handles events, and a test's own pump acts between steps the way
// the user would.
#include "eddyworks/GeogMain.h"

#include "common/frame/ScreenWidth.h"
#include "common/media/PictureHost.h"
#include "platform/ContentPaths.h"
#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// Small is 800 and Large 801, the two widths on either side of the layout change these tests
// expect: at Large the markers sit at x 60 and 460 and the clock gains 0.04 per step, while at
// Small they sit at 50 and 370 and the clock gains 0.05 per step.
constexpr int Large = 801;
constexpr int Small = 800;

// The width source is set before the window is built, so FormCreate lays the window out for that
// width; the process-wide source stays in place until cleanup clears it after each test.
std::unique_ptr<TGMainFrm> startWindow(int screenWidth)
{
    SetScreenWidthSource([screenWidth] { return screenWidth; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
    auto window = std::make_unique<TGMainFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->FormCreate({QStringLiteral("eddyworks")});
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    // The pause is replaced only after FormCreate, so it also affects every later run; with it
    // gone, each step of the float follows the previous one at once.
    window->FloatRunner.pause = [] {};
    return window;
}

// Runs the float with a pump that first handles events and then calls
// between(step) after each step (counted from 1).
void runFloat(TGMainFrm &w, const std::function<void(int)> &between)
{
    int step = 0;
    // The pump captures step and between by reference, so the counter starts at 1 anew on each
    // runFloat call; events are handled before between runs, so the test sees the state each step
    // left.
    w.FloatRunner.pump = [&] {
        QCoreApplication::processEvents();
        between(++step);
    };
    // The tests read the float, clock and buttons as soon as this returns, so the whole run is
    // expected to happen inside this trigger.
    w.StartBtn->trigger();
}

// Builds the event with the local point and its global mapping and sends it directly, so the
// picture handles it at once, without a round trip through the event queue.
void mouse(PictureHost *picture, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

void press(PictureHost *p, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    // The pressed button is also passed as the held button set, matching what the window system
    // reports while a button is down.
    mouse(p, QEvent::MouseButtonPress, at, b, b);
}

void drag(PictureHost *p, QPoint to, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(p, QEvent::MouseMove, to, Qt::NoButton, held);
}

void hover(PictureHost *p, QPoint at)
{
    mouse(p, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void release(PictureHost *p, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    // After a release nothing is held, so the held set is empty even though the event names the
    // released button.
    mouse(p, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

// A delta of 120 is one wheel notch; deltaX lets a test send a sideways turn with no vertical
// part.
void wheel(PictureHost *p, int deltaY, int deltaX = 0)
{
    const QPointF at(100, 100);
    QWheelEvent event(at, p->mapToGlobal(at), QPoint(), QPoint(deltaX, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &event);
}

// Returns the first non-separator item whose data holds tag, or null when no item matches; an item
// with no data reads as 0, so tag 0 can also match such an item.
QAction *itemTagged(QMenu *menu, int tag)
{
    for (QAction *item : menu->actions())
        if (!item->isSeparator() && item->data().toInt() == tag)
            return item;
    return nullptr;
}

void showCrossSection(TGMainFrm &w)
{
    // The View1 item tagged 1 is the one the tests treat as the cross-section view; the item
    // tagged 2 is used elsewhere as a view where left presses start no drag.
    w.ProfileBtnClick(itemTagged(w.View1, 1));
}

// The picture as a fresh Redraw gives it, leaving the shown one as it was.
QImage freshPicture(TGMainFrm &w)
{
    // The shown image is copied first because Redraw draws over it; presenting that copy
    // afterwards puts back any crosshair or magnifier that was on screen.
    const QImage shown = w.RiverPic->image().copy();
    w.River->Redraw();
    const QImage fresh = w.RiverPic->image().copy();
    w.RiverPic->surface().present(shown);
    return fresh;
}

} // namespace

class FloatRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode points the standard paths at test locations, so the tests do not touch
        // the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        // With the C locale, numbers are written with a point, which the expected strings such as
        // "0.80" rely on.
        QLocale::setDefault(QLocale::c());
    }

    // Clearing the source after each test ensures every test sets its own width through
    // startWindow.
    void cleanup() { SetScreenWidthSource({}); }

    void clockReadsRiverTime_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<float>("velocity");
        QTest::addColumn<float>("tickAt");   // float x at which Clock is ticked; 0: ticked before Start
        QTest::addColumn<float>("untickAt"); // -1: never
        QTest::addColumn<int>("stopAfter");  // steps before Stop; -1: to the end
        QTest::addColumn<QString>("time");
        QTest::addColumn<float>("floatX");
        // The float starts at 10, and 20 steps at 1 m/s bring it to 30; the clock reads 20 × 0.04
        // = 0.80 at Large and 20 × 0.05 = 1.00 at Small.
        QTest::newRow("large, 1 m/s, 20 steps") << Large << 1.0f << 0.0f << -1.0f << 20 << "0.80" << 30.0f;
        QTest::newRow("small, 1 m/s, 20 steps") << Small << 1.0f << 0.0f << -1.0f << 20 << "1.00" << 30.0f;
        // At 0.5 m/s the float covers the 400 pixels between the markers (60 to 460) in 800 steps,
        // and 800 × 0.04 = 32.00; stopAfter -1 never matches, so the run goes on to 500.
        QTest::newRow("between the markers") << Large << 0.5f << 60.0f << 460.0f << -1 << "32.00" << 500.0f;
        // The float reaches 100 at step 90 and the clock is ticked there; Stop at step 95 leaves
        // it at 105, so the clock counted 5 × 0.04 = 0.20.
        QTest::newRow("ticked mid-run, 5 steps") << Large << 1.0f << 100.0f << -1.0f << 95 << "0.20" << 105.0f;
        // In still water and at a negative velocity, the float is expected to stay at 10 and the
        // clock to stay at 0.00 through 5 steps.
        QTest::newRow("still water") << Large << 0.0f << 0.0f << -1.0f << 5 << "0.00" << 10.0f;
        QTest::newRow("upstream velocity") << Large << -1.0f << 0.0f << -1.0f << 5 << "0.00" << 10.0f;
    }

    void clockReadsRiverTime()
    {
        QFETCH(int, screen);
        QFETCH(float, velocity);
        QFETCH(float, tickAt);
        QFETCH(float, untickAt);
        QFETCH(int, stopAfter);
        QFETCH(QString, time);
        QFETCH(float, floatX);
        const auto w = startWindow(screen);
        w->River->Velocity = velocity;
        if (tickAt == 0)
            w->ClockBtn->trigger();
        // A tickAt of 0 never matches here because the float never goes below 10, and an untickAt
        // of -1 never matches either, so those rows toggle the clock only where the data sets a
        // point.
        runFloat(*w, [&](int step) {
            if (w->River->FloatX == tickAt || w->River->FloatX == untickAt)
                w->ClockBtn->trigger();
            if (step == stopAfter)
                w->StopBtn->trigger();
            // Only what the run itself sets moves the scroll bar, and it sets
            // the whole pixel without placing the float there.
            QCOMPARE(w->BallPosHsb->value(), static_cast<int>(w->River->FloatX));
        });
        QCOMPARE(w->TimeST->text(), time);
        QCOMPARE(w->River->FloatX, floatX);
        QVERIFY(w->FloatStopped);
        QVERIFY(w->StartBtn->isEnabled());
        QVERIFY(!w->StopBtn->isEnabled());
    }

    void runEndsAtOnceAtTheEnd_data()
    {
        QTest::addColumn<float>("floatX");
        QTest::addColumn<bool>("resetEnabled");
        QTest::newRow("at the maximum") << 500.0f << true;
        QTest::newRow("beyond the maximum") << 510.5f << true;
    }

    void runEndsAtOnceAtTheEnd()
    {
        QFETCH(float, floatX);
        QFETCH(bool, resetEnabled);
        const auto w = startWindow(Large);
        w->River->Velocity = 1;
        // The float is placed at or past the 500 end before Start, so the run should finish
        // without taking a single step and leave Reset enabled.
        w->River->SetFloatPosition(floatX);
        int steps = 0;
        runFloat(*w, [&](int) { ++steps; });
        QCOMPARE(steps, 0);
        QCOMPARE(w->River->FloatX, floatX);
        QVERIFY(w->StartBtn->isEnabled());
        QVERIFY(!w->StopBtn->isEnabled());
        QCOMPARE(w->ResetBtn->isEnabled(), resetEnabled);
    }

    void resetIsEnabledAfterARunOnlyAbovePixel10()
    {
        const auto w = startWindow(Large);
        w->River->Velocity = 0.5f;
        // A single step at 0.5 gives 10.5, which still counts as pixel 10, so Reset is expected to
        // stay off.
        runFloat(*w, [&](int) { w->StopBtn->trigger(); }); // 10.5: still pixel 10
        QVERIFY(!w->ResetBtn->isEnabled());
        // The second run starts again from pixel 10 rather than from 10.5, so two steps end at
        // exactly 11.
        runFloat(*w, [&](int step) {
            if (step == 2)
                w->StopBtn->trigger();
        }); // from 10 again, to 11
        QCOMPARE(w->River->FloatX, 11.0f);
        QVERIFY(w->ResetBtn->isEnabled());
    }

    void stopThenStartContinuesFromTheWholePixel()
    {
        const auto w = startWindow(Large);
        w->River->Velocity = 0.3f;
        runFloat(*w, [&](int step) {
            if (step == 7)
                w->StopBtn->trigger();
        });
        // The sum is written out step by step so the expected value goes through the same float
        // additions as the run; in whole pixels it is 12.1, which the scroll bar shows as 12.
        QCOMPARE(w->River->FloatX, 10.0f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f);
        QCOMPARE(w->BallPosHsb->value(), 12);
        runFloat(*w, [&](int) { w->StopBtn->trigger(); });
        // The new run starts from the whole pixel 12, not from 12.1, so one step gives 12.3.
        QCOMPARE(w->River->FloatX, 12.0f + 0.3f);
    }

    void runDisablesWhatWouldChangeTheRiver()
    {
        const auto w = startWindow(Large);
        w->River->Velocity = 1;
        w->River->SetFloatPosition(100);
        runFloat(*w, [&](int step) {
            QVERIFY(!w->StartBtn->isEnabled());
            QVERIFY(w->StopBtn->isEnabled());
            QVERIFY(!w->ResetBtn->isEnabled());
            QVERIFY(!w->RiverPosTB->isEnabled());
            QVERIFY(!w->View1->menuAction()->isEnabled());
            // A move of the float's scroll bar during the run places the
            // float but must not offer a second Start.
            if (step == 1)
                w->BallPosHsb->setSliderPosition(40);
            // The check is repeated after step 1 moves the slider, because that move is what would
            // otherwise enable Start.
            QVERIFY(!w->StartBtn->isEnabled());
            if (step == 3)
                itemTagged(w->Seasons1, 0)->trigger();
        });
        // No Stop is triggered, yet the float is expected to end at 103, three steps on from 100,
        // so choosing a season at step 3 is expected to end the run.
        QCOMPARE(w->River->Season, 0);
        QCOMPARE(w->River->FloatX, 103.0f); // the run moves on from its own position
        QVERIFY(w->StartBtn->isEnabled());
        QVERIFY(w->RiverPosTB->isEnabled());
        QVERIFY(w->View1->menuAction()->isEnabled());
        QVERIFY(w->ResetBtn->isEnabled());
    }

    void runLeavesTheTrackBarToAnOpenEdit()
    {
        const auto w = startWindow(Large);
        w->River->Velocity = 1;
        // Setting EditState to 1 and disabling the track bar reproduces the state an open edit
        // leaves, so the test can show that the end of a run does not turn the track bar back on.
        w->EditState = 1;
        w->RiverPosTB->setEnabled(false); // as the edit leaves it
        runFloat(*w, [&](int) { w->StopBtn->trigger(); });
        QVERIFY(!w->RiverPosTB->isEnabled());
        QVERIFY(w->StartBtn->isEnabled());
        QVERIFY(w->View1->menuAction()->isEnabled());
    }

    void closingDuringARunEndsIt()
    {
        const auto w = startWindow(Large);
        w->River->Velocity = 1;
        // The scripted prompter supplies a single Yes, which the close prompt takes as its answer.
        ScriptedPrompter prompter({MsgAnswer::Yes}); // "Exit program"
        bool closed = false;
        runFloat(*w, [&](int step) {
            if (step == 3)
                closed = w->close();
        });
        QVERIFY(closed);
        QVERIFY(!w->isVisible());
        QVERIFY(w->FloatStopped);
        // The window closes at step 3, and the float is expected to stop there at 10 + 3.
        QCOMPARE(w->River->FloatX, 13.0f);
    }

    void resetPutsTheFloatHomeAndUnticksTheClock()
    {
        const auto w = startWindow(Large);
        QVERIFY(w->StartBtn->isEnabled());
        QVERIFY(!w->StopBtn->isEnabled());
        QVERIFY(!w->ResetBtn->isEnabled());
        w->ClockBtn->trigger();
        QCOMPARE(w->ClockBtn->statusTip(), QStringLiteral("stop the clock"));
        w->River->Velocity = 1;
        runFloat(*w, [&](int step) {
            if (step == 40)
                w->StopBtn->trigger();
        });
        // Forty steps at 0.04 each give 1.60.
        QCOMPARE(w->TimeST->text(), QStringLiteral("1.60"));
        w->ResetBtn->trigger();
        QCOMPARE(w->River->FloatX, 10.0f);
        QCOMPARE(w->BallPosHsb->value(), 10);
        QCOMPARE(w->TimeST->text(), QStringLiteral("0.00"));
        QVERIFY(!w->ClockBtn->isChecked());
        QVERIFY(!w->ResetBtn->isEnabled());
        // After Reset the clock is unchecked, yet its tip still reads "stop the clock"; only a
        // full toggle, checking and then unchecking it, brings back "start the clock".
        QCOMPARE(w->ClockBtn->statusTip(), QStringLiteral("stop the clock"));
        w->ClockBtn->trigger();
        w->ClockBtn->trigger();
        QCOMPARE(w->ClockBtn->statusTip(), QStringLiteral("start the clock"));
    }

    void scrollBarPlacesTheFloat()
    {
        const auto w = startWindow(Large);
        // setSliderPosition counts as a user move, so it places the float; at the 500 end Start is
        // expected to be off and Reset on.
        w->BallPosHsb->setSliderPosition(500);
        QCOMPARE(w->River->FloatX, 500.0f);
        QVERIFY(!w->StartBtn->isEnabled());
        QVERIFY(w->ResetBtn->isEnabled());
        // A single step down moves the float off the end to 499, so Start is expected to come back
        // on.
        w->BallPosHsb->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(w->River->FloatX, 499.0f);
        QVERIFY(w->StartBtn->isEnabled());
        // A position set by the program is not the user's move.
        w->BallPosHsb->setValue(200);
        QCOMPARE(w->River->FloatX, 499.0f);
    }

    void leftDragInTheSectionShowsACrosshairAndReadsThePoint()
    {
        const auto w = startWindow(Large);
        showCrossSection(*w);
        PictureHost *pic = w->RiverPic;
        const QImage fresh = freshPicture(*w);
        QCOMPARE(pic->image(), fresh);
        press(pic, QPoint(200, 150));
        // A left press in the cross-section is expected to set DragIndex 4, the value the tests
        // use for the crosshair drag.
        QCOMPARE(w->DragIndex, 4);
        drag(pic, QPoint(230, 170));
        drag(pic, QPoint(260, 180));
        const QImage during = pic->image();
        int changed = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (during.pixel(x, y) != fresh.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(x == 260 || y == 180, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        // Every changed pixel must lie on column 260 or row 180, and the expected total is one row
        // plus one column minus 2.
        QCOMPARE(changed, fresh.width() + fresh.height() - 2);
        const TSIPoint point = w->River->SectionPointAt(260, 180);
        QCOMPARE(w->Xst->text(), FormatNumber("%f", point.X));
        QCOMPARE(w->Yst->text(), FormatNumber("%f", point.Y));
        QVERIFY(point.X > 0);
        release(pic, QPoint(260, 180));
        // Release is expected to end the drag, restore the fresh picture and keep the last point's
        // readout.
        QCOMPARE(w->DragIndex, -1);
        QCOMPARE(pic->image(), fresh);
        QCOMPARE(w->Xst->text(), FormatNumber("%f", point.X));
    }

    void rightDragInTheSectionPans()
    {
        const auto w = startWindow(Large);
        showCrossSection(*w);
        PictureHost *pic = w->RiverPic;
        const QString x = w->Xst->text();
        const QString y = w->Yst->text();
        const int panX = w->River->PanX;
        const int panY = w->River->PanY;
        press(pic, QPoint(200, 150), Qt::RightButton);
        drag(pic, QPoint(220, 160), Qt::RightButton);
        QCOMPARE(w->River->PanX, panX + 20);
        QCOMPARE(w->River->PanY, panY + 10);
        // The right drag pans by exactly the mouse offset (20, 10) and leaves the X and Y readouts
        // as they were.
        QCOMPARE(pic->image(), freshPicture(*w));
        QCOMPARE(w->Xst->text(), x);
        QCOMPARE(w->Yst->text(), y);
        release(pic, QPoint(220, 160), Qt::RightButton);
        QCOMPARE(w->DragIndex, -1);
    }

    void wheelZoomsOnlyWithFocusAndWithinRange()
    {
        const auto w = startWindow(Large);
        showCrossSection(*w);
        PictureHost *pic = w->RiverPic;
        pic->clearFocus();
        // Without focus the wheel is expected to leave Zoom at 1; a click into the picture is what
        // gives it focus.
        wheel(pic, 120);
        QCOMPARE(w->River->Zoom, 1);
        press(pic, QPoint(50, 50));
        release(pic, QPoint(50, 50));
        QVERIFY(pic->hasFocus());
        // Zoom stays at 1 when the wheel turns out, since 1 is the lowest level.
        wheel(pic, -120);
        QCOMPARE(w->River->Zoom, 1);
        wheel(pic, 120);
        QCOMPARE(w->River->Zoom, 2);
        // Seven deltas of 15 add up to 105, less than one 120 notch, so the zoom is expected to
        // stay at 2; the eighth brings the total to 120 and gives 3.
        for (int i = 0; i < 7; ++i)
            wheel(pic, 15);
        QCOMPARE(w->River->Zoom, 2);
        wheel(pic, 15);
        QCOMPARE(w->River->Zoom, 3);
        // A purely sideways turn is expected to leave the zoom unchanged.
        wheel(pic, 0, 120); // sideways
        QCOMPARE(w->River->Zoom, 3);
        w->River->SetZoom(10);
        // Zoom 10 is the highest level, so turning in is expected to keep it at 10, while -240,
        // two notches out, gives 8.
        wheel(pic, 120);
        QCOMPARE(w->River->Zoom, 10);
        wheel(pic, -240);
        QCOMPARE(w->River->Zoom, 8);
    }

    void markerDragStaysOnTheTape()
    {
        const auto w = startWindow(Large);
        PictureHost *pic = w->RiverPic;
        // Each handle is a 12-pixel square around its marker x, for example 54 to 66 around 60,
        // with the top handles at y 4 to 16 and the bottom ones at y 357 to 369.
        QCOMPARE(w->River->HandleRects[0], WinRect(54, 4, 66, 16));
        QCOMPARE(w->River->HandleRects[1], WinRect(454, 4, 466, 16));
        QCOMPARE(w->River->HandleRects[2], WinRect(54, 357, 66, 369));
        QCOMPARE(w->River->HandleRects[3], WinRect(454, 357, 466, 369));
        press(pic, QPoint(60, 10));
        QCOMPARE(w->DragIndex, 0);
        // During the drag the marker follows only the x coordinate, held to the range 10 to 509: x
        // 600 gives 509 and x -40 gives 10.
        drag(pic, QPoint(600, 300));
        QCOMPARE(w->River->MarkerX(0), 509);
        drag(pic, QPoint(-40, 10));
        QCOMPARE(w->River->MarkerX(0), 10);
        drag(pic, QPoint(300, 10));
        release(pic, QPoint(300, 10));
        QCOMPARE(w->DragIndex, -1);
        QCOMPARE(w->River->MarkerX(0), 300);
        QCOMPARE(w->River->HandleRects[0], WinRect(294, 4, 306, 16));
        QCOMPARE(w->River->HandleRects[2], WinRect(294, 357, 306, 369));
    }

    void smallLayoutHandles()
    {
        const auto w = startWindow(Small);
        QCOMPARE(w->River->MarkerX(0), 50);
        QCOMPARE(w->River->MarkerX(1), 370);
        // At Small the bottom handles sit at y 282 to 294 rather than 357 to 369.
        QCOMPARE(w->River->HandleRects[2], WinRect(44, 282, 56, 294));
        QCOMPARE(w->River->HandleRects[3], WinRect(364, 282, 376, 294));
    }

    void hoverShowsCursorsAndHints()
    {
        const auto w = startWindow(Large);
        PictureHost *pic = w->RiverPic;
        hover(pic, QPoint(460, 10));
        // Hovering over a marker handle is expected to show the split cursor and the hint, which
        // also goes to the hint label.
        QCOMPARE(pic->cursor().shape(), Qt::SplitHCursor);
        QCOMPARE(w->RiverPicHint, QStringLiteral("Drag to move the marker."));
        QCOMPARE(w->HintLabel()->text(), QStringLiteral("Drag to move the marker."));
        hover(pic, QPoint(60, 363));
        QCOMPARE(pic->cursor().shape(), w->ZoomCursor.shape());
        QCOMPARE(pic->cursor().hotSpot(), w->ZoomCursor.hotSpot());
        QCOMPARE(w->HintLabel()->text(), QStringLiteral("Left click to zoom in on the scale."));
        hover(pic, QPoint(200, 200));
        // Over an empty spot no cursor of its own is set and the hint is cleared.
        QVERIFY(!pic->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w->RiverPicHint, QString());
        showCrossSection(*w);
        hover(pic, QPoint(60, 10));
        QVERIFY(!pic->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w->HintLabel()->text(),
                 QStringLiteral("Drag the left mouse button to show a marker. Drag the right "
                                "button to  pan. Mouse wheel to zoom."));
        press(pic, QPoint(60, 10));
        QCOMPARE(w->DragIndex, 4);
        release(pic, QPoint(60, 10));
        // In the view tagged 2, a left press is expected to start no drag at all.
        w->ProfileBtnClick(itemTagged(w->View1, 2));
        press(pic, QPoint(60, 10));
        QCOMPARE(w->DragIndex, -1);
        release(pic, QPoint(60, 10));
    }

    void magnifierShowsDuringARunWithoutHint()
    {
        const auto w = startWindow(Large);
        PictureHost *pic = w->RiverPic;
        w->River->Velocity = 1;
        bool magnified = false;
        runFloat(*w, [&](int step) {
            if (step != 2)
                return;
            // During a run, hovering over the scale is expected to set no cursor and no hint, but
            // a press there is still expected to start the magnifier drag with DragIndex 2.
            hover(pic, QPoint(60, 363));
            QVERIFY(!pic->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(w->RiverPicHint, QString());
            const QImage before = pic->image().copy();
            press(pic, QPoint(60, 363));
            QCOMPARE(w->DragIndex, 2);
            // The magnifier is judged by any change from the picture copied just before the press;
            // releasing is expected to bring back the fresh picture.
            magnified = pic->image() != before;
            release(pic, QPoint(60, 363));
            QCOMPARE(pic->image(), freshPicture(*w));
            w->StopBtn->trigger();
        });
        QVERIFY(magnified);
    }
};

QTEST_MAIN(FloatRunTest)
#include "FloatRunTest.moc"
