#pragma once
// Keeps the mouse pointer inside a rectangle of the screen while a drag lasts,
// as far as the platform lets a program do so. Qt has no call that confines
// the pointer, so the confiner clamps the points the drag acts on (that part
// always holds) and, where the window system allows a program to move the
// pointer (X11), puts the pointer back inside when it has left.
#include "platform/WinRect.h"

#include <QPoint>

class CursorConfiner {
public:
    // globalRect in screen coordinates; right and bottom lie outside.
    void confine(const WinRect &globalRect);
    void release();
    bool active() const { return active_; }

    // A pointer position (screen coordinates) as the drag should see it: the
    // nearest point inside the rectangle while confined, unchanged otherwise.
    // Moves the pointer there when it lay outside and the platform allows.
    QPoint follow(QPoint global) const;

    // The nearest point of r to p; r must not be empty.
    static QPoint clampInto(const WinRect &r, QPoint p);

private:
    WinRect rect_;
    bool active_ = false;
};
