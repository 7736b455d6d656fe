#include "FrameBounds.h"

#include <QTimer>
#include <QWidget>

void SetFrameBounds(QWidget &window, const WinRect &bounds)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    window.move(bounds.Left, bounds.Top);
    window.resize(bounds.width() - (outer.width() - inner.width()),
                  bounds.height() - (outer.height() - inner.height()));
}

void PendingFrameBounds::set(QWidget &window, const WinRect &bounds)
{
    SetFrameBounds(window, bounds);
    if (!window.isVisible())
        pending_ = bounds;
}

WinRect PendingFrameBounds::bounds(const QWidget &window) const
{
    return pending_ ? *pending_ : WinRect::fromQRect(window.frameGeometry());
}

void PendingFrameBounds::applyOnShow(QWidget &window)
{
    if (!pending_)
        return;
    SetFrameBounds(window, *pending_);
    polls_ = 0;
    waitForFrame(window);
}

void PendingFrameBounds::waitForFrame(QWidget &window)
{
    constexpr int pollMs = 20;
    constexpr int pollsBeforeGivingUp = 75;
    if (!pending_)
        return;
    if (window.frameGeometry() != window.geometry()) {
        SetFrameBounds(window, *pending_);
        pending_.reset();
        return;
    }
    if (++polls_ > pollsBeforeGivingUp) {
        pending_.reset();
        return;
    }
    // The window owns this, so the poll ends with it.
    QTimer::singleShot(pollMs, &window, [this, &window] { waitForFrame(window); });
}
