#pragma once
// The one pseudo-random generator of a program. Its 32-bit state is shared by
// every user in the process, and a stored seed must give the same sequence
// again, so the stepping rule is fixed: state := state * 134775813 + 1.
#include <cstdint>
#include <functional>

class RandomSource {
public:
    using Clock = std::function<uint32_t()>;

    uint32_t state() const { return state_; }
    void seed(int32_t seed) { state_ = static_cast<uint32_t>(seed); }
    // Seeds from the high-resolution clock (low 32 bits).
    void randomize();
    void setClock(Clock clock); // tests replace the clock

    double uniform();               // in [0, 1)
    uint32_t below(uint32_t limit); // in [0, limit)
    // Normal deviate by the polar method; u1 is drawn before u2.
    long double normal(long double mean, long double sd);

private:
    void step() { state_ = state_ * 134775813u + 1u; }

    uint32_t state_ = 0;
    Clock clock_;
};

// The process-wide instance used by all four programs.
RandomSource &Rng();
