#pragma once
// Sieve sizes of the bedload programs: the phi scale, the empty weights of
// Gravelon's sieves and Siftwell's start-up default sieve set.
#include "bedloadmodel/Qb_Objects.h"

#include <cstdint>

// Sieve opening in mm for a size in phi units: 2^(-phi). Phi values read from
// a file may be anything; sizes beyond the single range give inf or 0.
float PhiToMm(int32_t phi);

// Weight in g of Gravelon's empty sieve of the given size; the pan and any size
// Gravelon has no sieve for weigh 268.5 g.
float EmptySieveWeight(int32_t phi);

// Siftwell's start-up default sieve set: phi -4 to 5, empty weights not set
// (0). The study replaces it from its project files and the sieve-set editor.
TDefSieveArray StartupSieves();

// Whether every empty weight of a default set has been set: false when any
// entry's empty weight is within 1e-4 of 0; true for an empty set.
bool DefSieveWeightsSet(const TDefSieveArray &defaults);
