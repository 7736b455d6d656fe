/*
 * Holds a confinement rectangle and clamps pointer positions into it: confine sets it (an empty
 * rectangle leaves the confiner inactive), release turns it off, and follow is called for each
 * position while the drag lasts.
 */
#include "platform/CursorConfiner.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Wayland and the offscreen platform do not let a program move the pointer.
bool platformWarpsPointer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

void CursorConfiner::confine(const WinRect &globalRect)
{
    rect_ = globalRect;
    active_ = !globalRect.isEmpty();
}

void CursorConfiner::release()
{
    active_ = false;
}

QPoint CursorConfiner::clampInto(const WinRect &r, QPoint p)
{
    // Right and Bottom are exclusive, hence the -1; rectangle (10,10,20,20) and point (25,5) give
    // (19,10).
    return QPoint(std::clamp(p.x(), r.Left, r.Right - 1), std::clamp(p.y(), r.Top, r.Bottom - 1));
}

QPoint CursorConfiner::follow(QPoint global) const
{
    if (!active_)
        return global;
    const QPoint inside = clampInto(rect_, global);
    // Warps only when clamping changed the point.
    if (inside != global && platformWarpsPointer())
        QCursor::setPos(inside);
    return inside;
}
