#include "SpearmanRank.h"

#include "Numeric.h"
#include "ShellSort.h"

#include <cmath>
#include <limits>

int64_t RankKey(float value)
{
    if (std::isnan(value))
        return 0;
    const Extended scaled = Extended(value) * 100;
    // The largest long double below 2^63 converts safely; anything beyond clamps.
    constexpr Extended limit = Extended(std::numeric_limits<int64_t>::max());
    if (scaled >= limit)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -limit)
        return std::numeric_limits<int64_t>::min();
    return Round(scaled);
}

namespace {

// Each group of equal keys, gathered over the whole array, shares the mean of
// the ranks its members had by position.
void ShareTiedRanks(TSpearManArray &entries)
{
    const std::size_t m = entries.size();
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
        const float mean = sum / static_cast<float>(group.size());
        for (std::size_t g : group)
            entries[g].Rank = mean;
    }
}

} // namespace

void RankValues(TSpearManArray &entries)
{
    ShellSort(entries, [](const TSpearManEntry &a, const TSpearManEntry &b) { return a.Value > b.Value; });
    const std::size_t m = entries.size();
    for (std::size_t i = 0; i < m; ++i) {
        entries[i].Rank = static_cast<float>(m - i);
        entries[i].Visited = false;
    }
    ShareTiedRanks(entries);
}

std::vector<float> RanksBySite(const TSpearManArray &ranked)
{
    std::vector<float> ranks(ranked.size(), 0.0f);
    for (const TSpearManEntry &entry : ranked) {
        const std::size_t row = static_cast<std::size_t>(entry.Index);
        if (row >= 1 && row <= ranks.size())
            ranks[row - 1] = entry.Rank;
    }
    return ranks;
}

std::vector<float> RankSiteValues(const std::vector<float> &values)
{
    TSpearManArray entries;
    entries.reserve(values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
        entries.push_back({values[k], 0, static_cast<int32_t>(k) + 1, false});
    RankValues(entries);
    return RanksBySite(entries);
}

float SpearmanCoefficient(const std::vector<float> &ranksX, const std::vector<float> &ranksY)
{
    const int64_t n = static_cast<int64_t>(ranksX.size());
    if (n < 2 || ranksY.size() != ranksX.size())
        return 0;
    // Squared rank differences are multiples of 0.25, so an extended sum is
    // exact where a single one drifts past -1 for a thousand reversed sites.
    Extended sum = 0;
    for (std::size_t k = 0; k < ranksX.size(); ++k) {
        const Extended d = Extended(ranksX[k]) - ranksY[k];
        sum += d * d;
    }
    // n (n^2 - 1) leaves 32 bits from 1291 sites on.
    const int64_t denominator = n * (n * n - 1);
    return Single(1 - 6 * sum / Extended(denominator));
}
