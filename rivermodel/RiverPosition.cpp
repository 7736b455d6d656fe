/*
 * Converts between track bar positions and kilometres downstream over a 10 km reach, and draws
 * random positions.
 */
#include "rivermodel/RiverPosition.h"

#include "platform/Numeric.h"
#include "platform/RandomSource.h"

float DistanceDownstream(int32_t position, int32_t max)
{
    // Position 250 of 500 gives 5 km.
    return Single(static_cast<Extended>(position) / max * 10);
}

int32_t DistanceToPosition(float km, int32_t max)
{
    // 5 km at a maximum of 500 gives 5 * 0.1 * 500 = 250.
    const Extended position = km * 0.1L * max;
    // Written so that a NaN falls to 0 rather than through both tests.
    if (!(position > 0))
        return 0;
    if (position > max)
        return max;
    return static_cast<int32_t>(Round(position));
}

int32_t RandomTrackPosition(RandomSource &rng, int32_t max)
{
    // A maximum of 0 or less gives position 0 without drawing from the generator.
    return max > 0 ? static_cast<int32_t>(rng.below(static_cast<uint32_t>(max))) : 0;
}
