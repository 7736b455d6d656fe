/*
 * Implements the shared generator. Every draw first steps the linear congruential state, then
 * scales the new 32-bit state into the wanted range.
 */
#include "platform/RandomSource.h"

#include <chrono>
#include <cmath>

namespace {

uint32_t highResolutionTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

void RandomSource::randomize()
{
    state_ = clock_ ? clock_() : highResolutionTicks();
}

void RandomSource::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

double RandomSource::uniform()
{
    step();
    // Multiplying by 2^-32 maps 0..4294967295 into [0, 1); state 2147483648 gives 0.5.
    return static_cast<double>(state_) * (1.0 / 4294967296.0);
}

uint32_t RandomSource::below(uint32_t limit)
{
    step();
    // Takes the high 32 bits of state * limit, with no division: state 2^31 with limit 10 gives 5.
    return static_cast<uint32_t>((static_cast<uint64_t>(state_) * limit) >> 32);
}

long double RandomSource::normal(long double mean, long double sd)
{
    long double u1, s;
    do {
        u1 = 2.0L * uniform() - 1.0L;
        const long double u2 = 2.0L * uniform() - 1.0L;
        s = u1 * u1 + u2 * u2;
    } while (s >= 1.0L || s == 0.0L);
    return u1 * std::sqrt(-2.0L * std::log(s) / s) * sd + mean;
}

RandomSource &Rng()
{
    static RandomSource source;
    return source;
}
