/*
 * Each next call advances the state by a fixed step and scrambles it, and every other method uses
 * one next value.
 */
#include "tools/pebbleart/lib/PebbleRandom.h"

uint64_t PebbleRandom::next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double PebbleRandom::uniform()
{
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double PebbleRandom::range(double low, double high)
{
    return low + (high - low) * uniform();
}

uint32_t PebbleRandom::below(uint32_t limit)
{
    // Takes the top 32 bits and scales them by limit, so the result falls in [0, limit).
    return static_cast<uint32_t>(((next() >> 32) * limit) >> 32);
}
