/*
 * Places a top-level window by its outer frame. SetFrameBounds subtracts the frame's current
 * margins from the size asked for. PendingFrameBounds keeps a request made while the window is
 * hidden, so that the show event can apply it again once the margins are real.
 */
#include "FrameBounds.h"

#include <QWidget>

void SetFrameBounds(QWidget &window, const WinRect &bounds)
{
    // Margins are the outer size less the inner size: for bounds 300 wide and a frame 8 pixels
    // wider than its client, the client is resized to 292.
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    window.move(bounds.Left, bounds.Top);
    window.resize(bounds.width() - (outer.width() - inner.width()),
                  bounds.height() - (outer.height() - inner.height()));
}

void PendingFrameBounds::set(QWidget &window, const WinRect &bounds)
{
    SetFrameBounds(window, bounds);
    // Only a hidden window keeps the request for applyOnShow.
    if (!window.isVisible())
        pending_ = bounds;
}

WinRect PendingFrameBounds::bounds(const QWidget &window) const
{
    return pending_ && !window.isVisible() ? *pending_ : WinRect::fromQRect(window.frameGeometry());
}

void PendingFrameBounds::applyOnShow(QWidget &window)
{
    if (!pending_)
        return;
    const WinRect bounds = *pending_;
    // Cleared before applying, so bounds() reports the window's own frame from then on.
    pending_.reset();
    SetFrameBounds(window, bounds);
}
