#include "WindowPlacement.h"

#include "Numeric.h"

#include <cstdint>

bool IsWideScreen(int screenWidth, int screenHeight)
{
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
    const int boxWidth = MulDiv(workArea.height(), 4, 3);
    // Centred on the full screen width, not on the work area's.
    const int left = workArea.Left + Div(screenWidth - boxWidth, 2);
    placement.bounds = WinRect(left, workArea.Top, left + boxWidth, workArea.Bottom);
    return placement;
}
