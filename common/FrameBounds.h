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
// again when it shows, with the frame's margins known by then.
class PendingFrameBounds {
public:
    void set(QWidget &window, const WinRect &bounds);
    // The bounds asked for until the window shows, then its own.
    WinRect bounds(const QWidget &window) const;
    // From the window's show event.
    void applyOnShow(QWidget &window);

private:
    std::optional<WinRect> pending_;
};
