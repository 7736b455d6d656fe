#pragma once
// Eddyworks' track bar against the distance downstream. The track bar runs
// from 0 to its maximum (500 in the large layout, 400 in the small one), and
// its position is also the marker's x on the map strip; the reach is 10 km
// long in both layouts.
#include <cstdint>

class RandomSource;

// position / max * 10 km, as a single.
float DistanceDownstream(int32_t position, int32_t max);
// The inverse, Round(km * 0.1 * max) with halves to even. The product is
// clamped to 0..max before it becomes an integer, so a distance from a
// damaged file (huge, negative, not a number) still gives a track position.
int32_t DistanceToPosition(float km, int32_t max);
// A random track position 0..max - 1 drawn from the generator as it stands
// (the caller seeds it); never the maximum itself.
int32_t RandomTrackPosition(RandomSource &rng, int32_t max);
