#include "rivermodel/SpearmanRank.h"

#include "platform/Numeric.h"
#include "rivermodel/ShellSort.h"

#include <algorithm>
#include <cmath>
#include <limits>

int64_t RankKey(float value)
{
    if (std::isnan(value))
        return 0;
    // A single times 100 needs at most 31 significant bits, so the product is
    // exact in double as in extended, and rounding it halves to even (the
    // default mode) gives the same key at a fraction of the cost.
    const double scaled = double(value) * 100;
    // Products this large are multiples of 4, so none lies between 2^63 - 1
    // and 2^63: anything from 2^63 on clamps.
    constexpr double limit = 9223372036854775808.0;
    if (scaled >= limit)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -limit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::nearbyint(scaled));
}

namespace {

// Each group of equal keys, gathered over the whole array, shares the mean of
// the ranks its members had by position. A NaN keys like the values near 0,
// wherever the sort left it, so a group need not be one run of positions:
// the positions are ordered by key once, and each group's ranks are summed in
// position order, as a scan from each unvisited position would gather them.
void ShareTiedRanks(TSpearManArray &entries)
{
    const std::size_t m = entries.size();
    std::vector<int64_t> keys(m);
    std::vector<std::size_t> byKey(m);
    for (std::size_t i = 0; i < m; ++i) {
        keys[i] = RankKey(entries[i].Value);
        byKey[i] = i;
        entries[i].Visited = true;
    }
    std::stable_sort(byKey.begin(), byKey.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (std::size_t first = 0; first < m;) {
        std::size_t last = first + 1;
        while (last < m && keys[byKey[last]] == keys[byKey[first]])
            ++last;
        if (last - first > 1) {
            float sum = 0;
            for (std::size_t g = first; g < last; ++g)
                sum += entries[byKey[g]].Rank;
            const float mean = sum / static_cast<float>(last - first);
            for (std::size_t g = first; g < last; ++g)
                entries[byKey[g]].Rank = mean;
        }
        first = last;
    }
}

} // namespace

void RankValues(TSpearManArray &entries)
{
    // A NaN compares with nothing, so where it ends up, and which positions
    // the other values take around it, is the Shell sort's own. Without one,
    // every sort gives each value the same position, and equal values share
    // their key and so their rank.
    const auto isNaN = [](const TSpearManEntry &entry) { return std::isnan(entry.Value); };
    if (std::any_of(entries.begin(), entries.end(), isNaN))
        ShellSort(entries, [](const TSpearManEntry &a, const TSpearManEntry &b) { return a.Value > b.Value; });
    else
        std::sort(entries.begin(), entries.end(),
                  [](const TSpearManEntry &a, const TSpearManEntry &b) { return a.Value < b.Value; });
    const std::size_t m = entries.size();
    for (std::size_t i = 0; i < m; ++i)
        entries[i].Rank = static_cast<float>(m - i);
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

TSiteRanking RankSites(const std::vector<float> &xs, const std::vector<float> &ys)
{
    const std::size_t n = std::min(xs.size(), ys.size());
    std::vector<std::size_t> ranked; // the sites with two numbers, in site order
    std::vector<float> rankedXs, rankedYs;
    for (std::size_t k = 0; k < n; ++k) {
        if (std::isfinite(xs[k]) && std::isfinite(ys[k])) {
            ranked.push_back(k);
            rankedXs.push_back(xs[k]);
            rankedYs.push_back(ys[k]);
        }
    }
    const std::vector<float> ranksX = RankSiteValues(rankedXs);
    const std::vector<float> ranksY = RankSiteValues(rankedYs);

    TSiteRanking result;
    result.RanksX.resize(n);
    result.RanksY.resize(n);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        result.RanksX[ranked[i]] = ranksX[i];
        result.RanksY[ranked[i]] = ranksY[i];
    }
    const bool sitesLeftOut = ranked.size() < n;
    if (!sitesLeftOut || ranked.size() >= 2)
        result.Rho = SpearmanCoefficient(ranksX, ranksY);
    return result;
}
