#pragma once
// Top-level windows placed by their outer frame, as Left, Top, Right, Bottom.
#include "WinRect.h"

#include <optional>

class QWidget;

// The frame margins are what the outer frame adds to the client window;
// before the first showing they are not known yet and count as none, so the
// caller applies the bounds again once the window shows.
void SetFrameBounds(QWidget &window, const WinRect &bounds);

// The bounds of a dialog placed before its first showing: set at once, and
// again once it shows and the window manager has framed it, which happens
// some moments after it is mapped (never without a window manager).
class PendingFrameBounds {
public:
    void set(QWidget &window, const WinRect &bounds);
    // The bounds asked for while they wait for the frame, then the window's own.
    WinRect bounds(const QWidget &window) const;
    // From the window's show event.
    void applyOnShow(QWidget &window);

private:
    void waitForFrame(QWidget &window);

    std::optional<WinRect> pending_;
    int polls_ = 0;
};
