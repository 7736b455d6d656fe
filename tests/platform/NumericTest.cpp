/*
 * Tests the integer helpers. Round sends halves to the even neighbour, and Trunc, Div and Mod all
 * go toward zero. MulDiv computes a*b/c, rounding halves away from zero, and returns -1 when the
 * divisor is zero or the result does not fit.
 */
#include "platform/Numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, RoundSendsHalvesToEven)
{
    const struct {
        long double in;
        int64_t out;
    } cases[] = {
        {2.5L, 2}, {3.5L, 4},    {-2.5L, -2},  {-3.5L, -4}, {0.5L, 0},
        {1.5L, 2}, {2.4999L, 2}, {2.5001L, 3}, {-0.4L, 0},  {1e10L + 0.5L, 10000000000LL},
    };
    // 1e10 + 0.5 is exact in long double, so it lands on a true half and goes to the even
    // 10000000000.
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in);
}

TEST(Numeric, TruncDivModGoTowardZero)
{
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Div(7, -2), -3);
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_EQ(Mod(7, -2), 1);
}

TEST(Numeric, MulDivRoundsHalvesAwayFromZero)
{
    const struct {
        int32_t a, b, c, out;
    } cases[] = {
        {600, 6, 32, 113},  // 112.5
        {2, 500, 400, 3},   // 2.5
        {-2, 500, 400, -3}, // -2.5
        {2, 500, -400, -3},
        {1040, 4, 3, 1387},                               // 1386.67
        {200, 625, 400, 313},                             // 312.5
        {7, 1, 0, -1},                                    // divisor 0
        {0x7fffffff, 4, 1, -1},                           // does not fit
        {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}, // 64-bit product
    };
    // Both 0x7fffffff*4/1 and a zero divisor give -1. With all three values at 0x7fffffff the
    // result is 0x7fffffff, which shows the product is held in 64 bits before the division.
    for (const auto &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
}
