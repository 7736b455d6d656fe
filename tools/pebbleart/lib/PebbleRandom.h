#pragma once
// The content generator's own generator (SplitMix64). Rock models and
// textures are fixed content made from fixed seeds, so they neither use nor
// disturb the programs' process-wide random source, and every run of the
// generator gives the same bytes.
#include <cstdint>

class PebbleRandom {
public:
    explicit PebbleRandom(uint64_t seed) : state_(seed) {}

    uint64_t next();
    double uniform();                      // in [0, 1)
    double range(double low, double high); // in [low, high)
    uint32_t below(uint32_t limit);        // in [0, limit)

private:
    uint64_t state_;
};
