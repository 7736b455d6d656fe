/*
 * Pins the grain-size helpers: PhiToMm as two to the minus phi, including where float range runs
 * out, the table of empty sieve weights by phi with its fallback, and the start-up default sieve
 * set with the rule for when its weights count as set.
 */
#include "bedloadmodel/QbAConst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

TEST(PhiToMm, IsTwoToTheMinusPhi)
{
    // Phi -6 expects 64 mm and each step halves it, so phi 0 expects 1 and phi 5 expects 1/32.
    float expected = 64;
    for (int32_t phi = -6; phi <= 5; ++phi, expected /= 2)
        EXPECT_EQ(PhiToMm(phi), expected) << "phi " << phi;
}

TEST(PhiToMm, ExtremePhiGivesInfinityOrZero)
{
    EXPECT_EQ(PhiToMm(std::numeric_limits<int32_t>::min()), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PhiToMm(std::numeric_limits<int32_t>::max()), 0.0f);
    // Phi -128 asks for 2^128, just past the largest float, so it already gives infinity.
    EXPECT_EQ(PhiToMm(-128), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PhiToMm(149), std::ldexp(1.0f, -149)); // the smallest denormal survives
}

TEST(EmptySieveWeight, GravelonSieves)
{
    // Phi -7 and 100 lie outside the table's -6 to 5 and expect the same 268.5 g as phi 5.
    const struct {
        int32_t phi;
        float grams;
    } cases[] = {{-6, 490.5f}, {-5, 480},   {-4, 476.5f}, {-3, 488},   {-2, 458},   {-1, 441.5f}, {0, 391},
                 {1, 341},     {2, 303.5f}, {3, 294},     {4, 287.5f}, {5, 268.5f}, {-7, 268.5f}, {100, 268.5f}};
    for (const auto &c : cases)
        EXPECT_EQ(EmptySieveWeight(c.phi), c.grams) << "phi " << c.phi;
}

TEST(DefSieves, StartupSetIsPhiMinusFourToFiveUnweighted)
{
    const TDefSieveArray defaults = StartupSieves();
    ASSERT_EQ(defaults.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(defaults[i].Phi, i - 4);
        EXPECT_EQ(defaults[i].EmptyWeight, 0.0f);
    }
}

TEST(DefSieves, WeightsCountAsSetFromOneTenThousandthOfAGram)
{
    const struct {
        float weight; // of phi 0; the other nine weigh 250 g
        bool set;
    } cases[] = {{250, true}, {0, false}, {0.00009f, false}, {-0.00005f, false}, {0.0002f, true}};
    // The limit lies between 0.00009 and 0.0002 g; a negative weight counts as unset, and an empty
    // array counts as set.
    for (const auto &c : cases) {
        TDefSieveArray defaults = StartupSieves();
        for (TDefSieveRec &entry : defaults)
            entry.EmptyWeight = entry.Phi == 0 ? c.weight : 250;
        EXPECT_EQ(DefSieveWeightsSet(defaults), c.set) << c.weight;
    }
    EXPECT_TRUE(DefSieveWeightsSet({}));
}
