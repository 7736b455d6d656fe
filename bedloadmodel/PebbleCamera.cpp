/*
 * Plain camera arithmetic for the 3-D pebble view, worked in Extended and rounded to single at the
 * end.
 */
#include "bedloadmodel/PebbleCamera.h"

#include "platform/Numeric.h"

#include <cmath>

namespace {

constexpr Extended kDegree = 3.14159265358979323846264338327950288L / 180;

} // namespace

QVector3D StartUpCameraPosition(const QVector3D &position)
{
    Extended x = position.x(), y = position.y(), z = position.z();
    const Extended turn = -40 * kDegree;
    // The turn about y comes first; the pitch below then uses the already turned z.
    const Extended turnedX = std::cos(turn) * x + std::sin(turn) * z;
    z = std::cos(turn) * z - std::sin(turn) * x;
    x = turnedX;
    const Extended pitch = 10 * kDegree;
    const Extended pitchedY = std::cos(pitch) * y + std::sin(pitch) * z;
    z = std::cos(pitch) * z - std::sin(pitch) * y;
    y = pitchedY;
    return QVector3D(Single(x), Single(y), Single(z));
}

float WheelZoomFactor(int wheelDelta)
{
    // A delta of 120 gives 1.05 and -120 gives 1/1.05, about 0.9523; 240 gives 1.1025.
    return Single(std::pow(1.05L, Extended(wheelDelta) / 120));
}

float RockDepthOfView(float distanceToTarget, float length)
{
    // A distance of 10 and a length of 2 give 10*4 + 2*3 = 46.
    return Single(Extended(distanceToTarget) * 4 + Extended(length) * 3);
}

float ZoomDepthOfView(float distanceToTarget, float rockRadius)
{
    return Single(Extended(distanceToTarget) * 4 + Extended(rockRadius) * 2);
}
