#include "PacedLoop.h"

#include <QCoreApplication>

#include <thread>

PacedLoop::PacedLoop()
    : pump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }),
      wait([](Clock::duration rest) { std::this_thread::sleep_for(rest); }),
      now([] { return Clock::now(); })
{
}

void PacedLoop::run(int count, const std::function<void(int)> &step)
{
    // Cleared however the loop ends, so a failed step does not leave the
    // window believing that a loop still runs.
    struct RunningFlag {
        bool &flag;
        const bool before;
        explicit RunningFlag(bool &f) : flag(f), before(f) { flag = true; }
        ~RunningFlag() { flag = before; }
    } running(running_);

    for (int i = 0; i < count; ++i) {
        const Clock::time_point slotEnd = now() + slot;
        step(i);
        pump();
        const Clock::duration rest = slotEnd - now();
        if (rest > Clock::duration::zero())
            wait(rest);
    }
}
