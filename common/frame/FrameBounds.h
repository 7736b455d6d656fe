#pragma once
// Top-level windows placed by their outer frame, as Left, Top, Right, Bottom.
#include "platform/WinRect.h"

#include <QObject>

#include <optional>

class QTimer;
class QWidget;

// The frame margins are what the outer frame adds to the client window;
// before the first showing they are not known yet and count as none, so the
// caller applies the bounds again once the window shows.
void SetFrameBounds(QWidget &window, const WinRect &bounds);

// Keeps a window at the outer bounds it was given. The window manager frames
// a window some moments after it is mapped and says nothing when it has, so
// until the frame is known the bounds stay pending and are applied again
// once it is; without a window manager the frame never comes, and the
// keeper gives up after a while.
class FrameBoundsKeeper : public QObject {
public:
    explicit FrameBoundsKeeper(QWidget &window);

    void apply(const WinRect &bounds);
    // Once the window shows: applies pending bounds again, and waits for the
    // frame when they are still pending.
    void shown();
    // The pending bounds, or else the window's outer frame.
    WinRect bounds() const;
    bool pending() const { return pending_.has_value(); }

private:
    bool frameKnown() const;
    void waitForFrame();

    QWidget &window_;
    std::optional<WinRect> pending_;
    QTimer *timer_ = nullptr;
    int polls_ = 0;
};
