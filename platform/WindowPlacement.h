#pragma once
// Where a main window opens when no stored position applies. On a wide screen
// it becomes a 4:3 box as high as the work area, centred on the whole screen
// width; otherwise it takes the work area. Bounds are the outer frame.
#include "platform/WinRect.h"

#include <optional>
#include <vector>

struct WindowPlacement {
    bool maximise = false; // the work area could not be had
    WinRect bounds;        // when not maximised
};

// A screen is wide when its width exceeds 1.4 times its height. The integer
// test 5 * w > 7 * h is exact where a floating ratio is not (1680 x 1200 is
// not wide). An empty work area counts as a failed query.
bool IsWideScreen(int screenWidth, int screenHeight);
WindowPlacement placeWindow(int screenWidth, int screenHeight, const WinRect &workArea);

// Where a stored position may be applied, given the work areas of the
// screens: moved inside the work area it overlaps most when it lies partly
// outside. Nothing when it is empty, overlaps no work area, or is wider or
// higher than that work area (a damaged value would otherwise open a window
// of gigabytes at every start): the placement rule applies instead.
std::optional<WinRect> storedBoundsOnScreen(const WinRect &stored, const std::vector<WinRect> &workAreas);
