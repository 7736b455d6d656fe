/*
 * zoomFactor compares a clip's height with 90 % of the screen and caps the result at 2. zoomedSize
 * applies that factor to both sides.
 */
#include "platform/VideoZoom.h"

#include "platform/Numeric.h"

#include <algorithm>

float zoomFactor(int screenHeight, int naturalHeight)
{
    // A screen 1080 high and a clip 480 high give 2.025, which is capped to 2. A clip 1080 high
    // gives 0.9.
    const float factor = static_cast<float>(static_cast<Extended>(screenHeight) * 0.9L / naturalHeight);
    return std::min(factor, 2.0f);
}

QSize zoomedSize(float factor, QSize natural)
{
    // A factor of exactly 1 returns the natural size unchanged.
    if (factor == 1.0f)
        return natural;
    return {static_cast<int>(Round(static_cast<Extended>(factor) * natural.width())),
            static_cast<int>(Round(static_cast<Extended>(factor) * natural.height()))};
}
