#include "bedloadmodel/GravelonDistance.h"

#include "platform/Numeric.h"
#include "platform/RandomSource.h"

namespace {

// The simulation's own x: the position scaled to the small layout's 400.
float ScaledPosition(int32_t position, int32_t max)
{
    return Single(static_cast<Extended>(position) * 400 / max);
}

} // namespace

float DistanceKm(int32_t position, int32_t max)
{
    return Single(static_cast<Extended>(position) / max * 10);
}

int32_t KmToPosition(float km, int32_t max)
{
    return static_cast<int32_t>(Round(Single(0.1L * km * max)));
}

float SimulationDistance(int32_t position, int32_t max)
{
    return Single(ScaledPosition(position, max) * 0.025L);
}

bool IsSieveMode(int32_t position, int32_t max)
{
    return ScaledPosition(position, max) > 120;
}

float MapLabelKm(int32_t position, int32_t max)
{
    return DistanceKm(position, max);
}

float RandomPebbleKm(RandomSource &rng)
{
    return Single(rng.below(30) * 0.1L);
}

float RandomSedimentKm(RandomSource &rng)
{
    // 3.0 km itself is still pebble mode, so the sediment sites start one step beyond.
    return Single(rng.below(69) * 0.1L + 3.1L);
}
