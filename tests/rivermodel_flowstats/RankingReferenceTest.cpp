// The ranking against the scan it replaced, which compared every entry's key
// with every other entry's: the same ranks and the same coefficient, to the
// bit, for every kind of input, NaN and infinities included.
#include "platform/Numeric.h"
#include "rivermodel/ShellSort.h"
#include "rivermodel/SpearmanRank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The former tie sharing, kept here as the reference: for each position in
// turn, gather every unvisited position with the same key and give them the
// mean of their ranks, summed in single in position order.
std::vector<float> ReferenceRanks(const std::vector<float> &values)
{
    TSpearManArray entries;
    for (std::size_t k = 0; k < values.size(); ++k)
        entries.push_back({values[k], 0, static_cast<int32_t>(k) + 1, false});
    ShellSort(entries, [](const TSpearManEntry &a, const TSpearManEntry &b) { return a.Value > b.Value; });
    const std::size_t m = entries.size();
    for (std::size_t i = 0; i < m; ++i)
        entries[i].Rank = static_cast<float>(m - i);
    for (std::size_t i = 0; i < m; ++i) {
        entries[i].Visited = true;
        const int64_t key = RankKey(entries[i].Value);
        std::vector<std::size_t> group{i};
        for (std::size_t j = 0; j < m; ++j) {
            if (j != i && !entries[j].Visited && RankKey(entries[j].Value) == key) {
                entries[j].Visited = true;
                group.push_back(j);
            }
        }
        if (group.size() < 2)
            continue;
        float sum = 0;
        for (std::size_t g : group)
            sum += entries[g].Rank;
        for (std::size_t g : group)
            entries[g].Rank = sum / static_cast<float>(group.size());
    }
    return RanksBySite(entries);
}

uint32_t Bits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<float> RandomValues(std::size_t count, unsigned seed, float scale, std::size_t distinct)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, distinct - 1);
    std::vector<float> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(scale * static_cast<float>(pick(generator)) / static_cast<float>(distinct));
    return values;
}

struct RankCase {
    std::string name;
    std::vector<float> values;
};

std::vector<RankCase> Cases()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<RankCase> cases = {
        {"no ties", {3, 1, 4, 1.5f, 9, 2.6f, 5.3f}},
        {"all tied", std::vector<float>(40, 2.5f)},
        // Above 5,793 tied entries the single sum of their ranks leaves 2^24,
        // so only the reference's order of adding gives the same mean.
        {"all tied, ranks summed beyond single's integers", std::vector<float>(6000, 7)},
        {"ties at two decimals", {1.004f, 5, 0.996f, 1.001f, 2, 0.994f, 2.004f}},
        {"NaN among values near zero", {0.001f, 5, nan, -3, 0.002f, 7, nan, -0.004f, 1}},
        {"NaN alone", {4, nan, 2, 8, 6}},
        {"infinities", {inf, 1, -inf, 2e30f, inf, -2e30f, 3}},
        {"negative zero", {-0.0f, 0.0f, 1, -0.0f, -1}},
        {"one entry", {42}},
        {"two entries", {1, 2}},
        {"two equal entries", {2, 2}},
        {"none", {}},
        {"2,000 random with many ties", RandomValues(2000, 7, 10, 150)},
        {"2,000 random, wide", RandomValues(2000, 11, 1e4f, 100000)},
    };
    std::vector<float> mixed = RandomValues(2000, 3, 1, 40);
    for (std::size_t i = 0; i < mixed.size(); i += 97)
        mixed[i] = i % 2 ? nan : (i % 3 ? inf : -inf);
    cases.push_back({"2,000 random with NaN and infinities", mixed});
    return cases;
}

TEST(RankingReference, SameRanksAndCoefficientToTheBit)
{
    for (const RankCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<float> expected = ReferenceRanks(c.values);
        const std::vector<float> ranks = RankSiteValues(c.values);
        ASSERT_EQ(ranks.size(), expected.size());
        for (std::size_t k = 0; k < ranks.size(); ++k)
            ASSERT_EQ(Bits(ranks[k]), Bits(expected[k])) << "site " << k + 1;

        // The coefficient against the values reversed, which puts ties and
        // NaNs on the other side.
        const std::vector<float> reversed(c.values.rbegin(), c.values.rend());
        EXPECT_EQ(Bits(SpearmanCoefficient(ranks, RankSiteValues(reversed))),
                  Bits(SpearmanCoefficient(expected, ReferenceRanks(reversed))));
    }
}

// The key as first defined: Round(Value x 100) in extended precision, halves
// to even, clamped to the int64 range.
int64_t ExtendedKey(float value)
{
    if (std::isnan(value))
        return 0;
    const Extended scaled = Extended(value) * 100;
    constexpr Extended limit = Extended(std::numeric_limits<int64_t>::max());
    if (scaled >= limit)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -limit)
        return std::numeric_limits<int64_t>::min();
    return Round(scaled);
}

TEST(RankingReference, KeyAsInExtendedPrecision)
{
    std::vector<float> values = {0.125f,
                                 0.375f,
                                 -0.125f,
                                 0.005f,
                                 -0.005f,
                                 0.015f,
                                 2.5f,
                                 1e-45f,
                                 -0.0f,
                                 9.2233715e16f,
                                 9.223372e16f,
                                 -9.223372e16f,
                                 3.4e38f,
                                 -3.4e38f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 generator(5);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t bits = generator();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        values.push_back(static_cast<float>(generator() % 200001) / 200.0f - 500.0f); // halves of 0.01
    }
    for (float value : values)
        ASSERT_EQ(RankKey(value), ExtendedKey(value)) << value;
}

} // namespace
