#pragma once
// Gravelon's distance downstream and what follows from it, without widgets:
// the track bar's position p (0..Max, also the site's x on the map strip)
// against kilometres, the sieve-mode rule, the map label's value and the
// random site positions. Max is 500 in the large layout and 400 in the small one.
#include <cstdint>

class RandomSource;

// Distance downstream: p / Max * 10 km, as a single.
float DistanceKm(int32_t position, int32_t max);
// The inverse: Round(0.1 * km * Max) with the product rounded to single first,
// halves to even.
int32_t KmToPosition(float km, int32_t max);
// The distance the sieve simulation is given for a position:
// single(single(p * 400 / Max) * 0.025).
float SimulationDistance(int32_t position, int32_t max);
// Beyond 3 km the window sieves sand; up to it the pupil measures pebbles.
// single(p * 400 / Max) > 120.
bool IsSieveMode(int32_t position, int32_t max);
// The value the map strip's label shows: the distance of a site made at the
// position, so that the label and the site's Data page round it alike.
float MapLabelKm(int32_t position, int32_t max);

// Random distances for the Location items, drawn from the generator as it
// stands (the caller seeds it).
float RandomPebbleKm(RandomSource &rng);   // 0.0 .. 2.9 km
float RandomSedimentKm(RandomSource &rng); // 3.1 .. 9.9 km, always beyond the pebble reach
