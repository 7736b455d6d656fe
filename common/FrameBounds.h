#pragma once
// Top-level windows placed by their outer frame, as Left, Top, Right, Bottom.
#include "WinRect.h"

class QWidget;

// The frame margins are what the outer frame adds to the client window;
// before the first showing they are not known yet and count as none, so the
// caller applies the bounds again once the window shows.
void SetFrameBounds(QWidget &window, const WinRect &bounds);
