/*
 * Tests RandomSource, a 32-bit linear congruential generator with multiplier 134775813 and
 * increment 1. uniform first advances the state, then divides the new state by 2^32. below(n)
 * takes the top 32 bits of the new state times n. normal uses the polar method on successive
 * uniform draws. randomize seeds from an injectable clock.
 */
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RandomSource, StepsTheFixedRuleFromSeedZero)
{
    RandomSource rng;
    rng.seed(0);
    // From seed 0: 0*134775813+1 = 1, then 134775813+1 = 134775814.
    const uint32_t expected[] = {1u, 134775814u, 3698175007u};
    for (uint32_t state : expected) {
        rng.uniform();
        EXPECT_EQ(rng.state(), state);
    }
}

TEST(RandomSource, DrawsFromTheNewState)
{
    RandomSource rng;
    rng.seed(12345);
    const double u = rng.uniform();
    const uint32_t s1 = 12345u * 134775813u + 1u;
    EXPECT_EQ(rng.state(), s1);
    EXPECT_DOUBLE_EQ(u, s1 / 4294967296.0);
    const uint32_t k = rng.below(6);
    const uint32_t s2 = s1 * 134775813u + 1u;
    EXPECT_EQ(k, uint32_t((uint64_t(s2) * 6) >> 32));
    // Seeding with -1 stores its 32-bit two's-complement pattern.
    rng.seed(-1);
    EXPECT_EQ(rng.state(), 0xFFFFFFFFu);
}

TEST(RandomSource, NormalUsesThePolarMethodInOrder)
{
    RandomSource rng, mirror;
    rng.seed(99);
    mirror.seed(99);
    long double u1, u2, s;
    do {
        u1 = 2.0L * mirror.uniform() - 1.0L;
        u2 = 2.0L * mirror.uniform() - 1.0L;
        s = u1 * u1 + u2 * u2;
    } while (s >= 1.0L);
    const long double expected = u1 * std::sqrt(-2.0L * std::log(s) / s) * 2.0L + 10.0L;
    EXPECT_EQ(rng.normal(10.0L, 2.0L), expected);
    EXPECT_EQ(rng.state(), mirror.state());
}

TEST(RandomSource, RandomizeUsesTheInjectedClock)
{
    RandomSource rng;
    rng.setClock([] { return 4242u; });
    rng.randomize();
    EXPECT_EQ(rng.state(), 4242u);
}
