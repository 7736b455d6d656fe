/*
 * Chooses a main window's outer bounds. placeWindow makes the default placement from the screen
 * size and the work area. storedBoundsOnScreen decides whether a saved rectangle can be reused,
 * moving it onto the work area it overlaps most. The stored path does its size arithmetic in 64
 * bits, since saved values may span the whole 32-bit range.
 */
#include "platform/WindowPlacement.h"

#include "platform/Numeric.h"

#include <algorithm>
#include <cstdint>

namespace {

// In 64 bits: stored values span the whole 32-bit range.
int64_t overlapArea(const WinRect &a, const WinRect &b)
{
    const int64_t width = int64_t{std::min(a.Right, b.Right)} - std::max(a.Left, b.Left);
    const int64_t height = int64_t{std::min(a.Bottom, b.Bottom)} - std::max(a.Top, b.Top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The shift that brings [low, high) inside [areaLow, areaHigh), which it fits.
int shiftInside(int low, int high, int areaLow, int areaHigh)
{
    // Example: [-50, 750) inside [0, 1920) shifts by 50, and [1500, 2100) shifts by -180; the span
    // is no wider than the area, so one shift is enough.
    if (low < areaLow)
        return areaLow - low;
    if (high > areaHigh)
        return areaHigh - high;
    return 0;
}

} // namespace

bool IsWideScreen(int screenWidth, int screenHeight)
{
    // Widened to 64 bits so that large sizes cannot overflow; 1920 x 1080 gives 9600 > 7560, which
    // is wide.
    return int64_t{5} * screenWidth > int64_t{7} * screenHeight;
}

WindowPlacement placeWindow(int screenWidth, int screenHeight, const WinRect &workArea)
{
    WindowPlacement placement;
    if (workArea.isEmpty()) {
        placement.maximise = true;
        return placement;
    }
    if (!IsWideScreen(screenWidth, screenHeight)) {
        placement.bounds = workArea;
        return placement;
    }
    // Example: a work area 1040 high gives a box about 1387 wide.
    const int boxWidth = MulDiv(workArea.height(), 4, 3);
    // Centred on the full screen width, not on the work area's.
    const int left = workArea.Left + Div(screenWidth - boxWidth, 2);
    placement.bounds = WinRect(left, workArea.Top, left + boxWidth, workArea.Bottom);
    return placement;
}

std::optional<WinRect> storedBoundsOnScreen(const WinRect &stored, const std::vector<WinRect> &workAreas)
{
    if (stored.isEmpty())
        return std::nullopt;
    const WinRect *best = nullptr;
    int64_t bestOverlap = 0;
    for (const WinRect &area : workAreas) {
        const int64_t overlap = overlapArea(stored, area);
        // The test is strictly greater, so of equally overlapping areas the first listed wins, and
        // an area with zero overlap is never chosen.
        if (overlap > bestOverlap) {
            best = &area;
            bestOverlap = overlap;
        }
    }
    if (!best)
        return std::nullopt;
    const int64_t width = int64_t{stored.Right} - stored.Left;
    const int64_t height = int64_t{stored.Bottom} - stored.Top;
    if (width > best->width() || height > best->height())
        return std::nullopt;
    const int dx = shiftInside(stored.Left, stored.Right, best->Left, best->Right);
    const int dy = shiftInside(stored.Top, stored.Bottom, best->Top, best->Bottom);
    return WinRect(stored.Left + dx, stored.Top + dy, stored.Right + dx, stored.Bottom + dy);
}
