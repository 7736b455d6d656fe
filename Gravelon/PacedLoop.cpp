#include "Gravelon/PacedLoop.h"

#include <QCoreApplication>
#include <QEvent>

#include <thread>

namespace {

bool IsUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

// Swallows, for its lifetime, whatever the pupil does with mouse, keys and
// wheel in any window of the program. The close box is no input here: the
// window itself holds a close back until the loop has ended.
class InputDrop : public QObject {
public:
    InputDrop()
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~InputDrop() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return IsUserInput(*event); }
};

} // namespace

PacedLoop::PacedLoop()
    : pump([] { QCoreApplication::processEvents(); }),
      wait([](Clock::duration rest) { std::this_thread::sleep_for(rest); }),
      now([] { return Clock::now(); })
{}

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
    const InputDrop dropInput;

    for (int i = 0; i < count; ++i) {
        const Clock::time_point slotEnd = now() + slot;
        step(i);
        pump();
        const Clock::duration rest = slotEnd - now();
        if (rest > Clock::duration::zero())
            wait(rest);
    }
}
