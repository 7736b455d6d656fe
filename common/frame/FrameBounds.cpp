/*
 * Places top-level windows by their outer frame. SetFrameBounds takes the frame margins off the
 * wanted size. FrameBoundsKeeper keeps the bounds pending until a frame is seen, applies them
 * again on the first show, and then polls on a timer until the frame appears or the polls run out.
 */
#include "common/frame/FrameBounds.h"

#include <QTimer>
#include <QWidget>

void SetFrameBounds(QWidget &window, const WinRect &bounds)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    window.move(bounds.Left, bounds.Top);
    // Bounds 800 wide on a frame 8 wider than the client give a client 792 wide. Before framing
    // the margins are 0, and the client takes all 800.
    window.resize(bounds.width() - (outer.width() - inner.width()),
                  bounds.height() - (outer.height() - inner.height()));
}

FrameBoundsKeeper::FrameBoundsKeeper(QWidget &window) : QObject(&window), window_(window) {}

void FrameBoundsKeeper::apply(const WinRect &bounds)
{
    SetFrameBounds(window_, bounds);
    if (frameKnown())
        pending_.reset();
    else
        pending_ = bounds;
}

void FrameBoundsKeeper::shown()
{
    if (!pending_)
        return;
    apply(*pending_);
    if (pending_)
        waitForFrame();
}

WinRect FrameBoundsKeeper::bounds() const
{
    // Bounds still waiting for the frame are what the window is about to be.
    return pending_ ? *pending_ : WinRect::fromQRect(window_.frameGeometry());
}

bool FrameBoundsKeeper::frameKnown() const
{
    // A frame the same as the client area is taken to mean the window has not been framed yet.
    return window_.frameGeometry() != window_.geometry();
}

void FrameBoundsKeeper::waitForFrame()
{
    constexpr int pollMs = 20;
    // 75 polls of 20 ms, about 1.5 seconds, before the pending bounds are dropped.
    constexpr int pollsBeforeGivingUp = 75;
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setInterval(pollMs);
        connect(timer_, &QTimer::timeout, this, [this] {
            // pending_ is also cleared by an apply made once the frame is known, and that stops
            // the polling at the next tick.
            if (!pending_ || ++polls_ >= pollsBeforeGivingUp) {
                timer_->stop();
                pending_.reset();
            } else if (frameKnown()) {
                timer_->stop();
                // With the frame known, apply resizes for the real margins and clears pending_.
                apply(*pending_);
            }
        });
    }
    polls_ = 0;
    timer_->start();
}
