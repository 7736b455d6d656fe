#include "eddyworks/FloatRun.h"

#include "platform/Numeric.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <thread>

FloatRun::FloatRun()
    : pump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); }),
      pause([] { std::this_thread::sleep_for(StepPause); })
{}

void FloatRun::begin(float floatX, int32_t max, float velocity)
{
    i_ = static_cast<int32_t>(Trunc(floatX));
    x_ = static_cast<float>(i_);
    max_ = max;
    velocity_ = velocity;
}

void FloatRun::step()
{
    if (velocity_ > 0)
        x_ = x_ + velocity_;
    i_ = static_cast<int32_t>(Trunc(x_));
}

void FloatRun::run(const std::function<bool()> &stopped, const std::function<void()> &show)
{
    // Cleared however the loop ends, so that an exception from a step does
    // not leave the window believing a run still goes.
    const QScopedValueRollback<bool> running(running_, true);

    while (goesOn() && !stopped()) {
        step();
        show();
        pump();
        pause();
    }
}
