// The main window's float run: Start, Stop, Reset, the clock and the scroll
// bar that sets where the float starts.
#include "eddyworks/GeogMain.h"

#include "common/controls/Hints.h"
#include "common/media/PictureHost.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int FloatHome = 10; // the float's first pixel, the scroll bar's minimum

} // namespace

void TGMainFrm::ConnectFloatRun()
{
    connect(StartBtn, &QAction::triggered, this, &TGMainFrm::StartBtnClick);
    connect(StopBtn, &QAction::triggered, this, &TGMainFrm::StopBtnClick);
    connect(ResetBtn, &QAction::triggered, this, &TGMainFrm::ResetBtnClick);
    connect(ClockBtn, &QAction::triggered, this, &TGMainFrm::ClockBtnClick);
    // Only the user's own moves of the scroll bar place the float; the run
    // sets its position at every step, and that must leave the float's
    // fractional pixel alone.
    connect(BallPosHsb, &QAbstractSlider::actionTriggered, this,
            [this] { BallPosHsbScroll(BallPosHsb->sliderPosition()); });
    StartBtn->setEnabled(true);
    StopBtn->setEnabled(false);
    ResetBtn->setEnabled(false);
    ClockBtn->setEnabled(true);
}

void TGMainFrm::SetRunControls(bool running)
{
    StartBtn->setEnabled(!running);
    StopBtn->setEnabled(running);
    ResetBtn->setEnabled(!running && FloatRunner.i() > FloatHome);
    // The site position cannot change while a site is edited, so the end of a
    // run gives the track bar back only when no edit is open.
    RiverPosTB->setEnabled(!running && EditState == 0);
    View1->menuAction()->setEnabled(!running);
}

void TGMainFrm::StartBtnClick()
{
    if (FloatRunner.running())
        return;
    FloatRunner.begin(River->FloatX, BallPosHsb->maximum(), River->Velocity);
    FloatStopped = false;
    SetRunControls(true);
    if (ClockBtn->isChecked())
        River->StartClock(true);
    FloatRunner.run([this] { return FloatStopped; }, [this] { ShowFloatStep(); });
    FloatStopped = true;
    SetRunControls(false);
}

void TGMainFrm::ShowFloatStep()
{
    River->SetFloatPosition(FloatRunner.x());
    {
        const QSignalBlocker quiet(BallPosHsb);
        BallPosHsb->setValue(FloatRunner.i());
    }
    if (ClockBtn->isChecked())
        TimeST->setText(River->ElapsedTimeText());
}

void TGMainFrm::StopBtnClick()
{
    FloatStopped = true;
}

void TGMainFrm::ClockBtnClick()
{
    const bool ticked = ClockBtn->isChecked();
    River->StartClock(ticked);
    applyHint(ClockBtn, ticked ? QStringLiteral("stop the clock") : QStringLiteral("start the clock"));
}

void TGMainFrm::ResetBtnClick()
{
    ResetBtn->setEnabled(false);
    River->SetFloatPosition(FloatHome);
    River->StartClock(false);
    BallPosHsb->setValue(BallPosHsb->minimum());
    TimeST->setText(QStringLiteral("0.00"));
    // The hint stays as it was: it follows the tick only when the user clicks.
    ClockBtn->setChecked(false);
}

void TGMainFrm::BallPosHsbScroll(int scrollPos)
{
    River->SetFloatPosition(static_cast<float>(scrollPos));
    // A run in progress keeps Start and Reset disabled: Start would begin a
    // second run inside the first.
    if (FloatRunner.running())
        return;
    ResetBtn->setEnabled(scrollPos > 0);
    StartBtn->setEnabled(scrollPos < BallPosHsb->maximum());
}
