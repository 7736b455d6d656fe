#pragma once
// Ranking of one measured quantity over the sites, and Spearman's rank
// coefficient of two such rankings, as the statistics grid shows them.
#include <cstdint>
#include <optional>
#include <vector>

struct TSpearManEntry {
    float Value = 0;
    float Rank = 0;
    int32_t Index = 0; // the site's row in the statistics grid (1-based)
    bool Visited = false;
};

using TSpearManArray = std::vector<TSpearManEntry>;

// Values that agree to two decimals are ties: their key is Value x 100 rounded
// halves to even. A NaN gives 0 and infinities clamp to the int64 range, so a
// damaged value still has a key.
int64_t RankKey(float value);

// Sorts the entries by Value ascending (Value and Index move together) and
// ranks them: the largest value gets rank 1, and ties share the mean of their
// ranks.
void RankValues(TSpearManArray &entries);

// The ranks per site: element k is the rank of the entry whose Index is k + 1.
std::vector<float> RanksBySite(const TSpearManArray &ranked);

// The ranks of one value per site, in site order.
std::vector<float> RankSiteValues(const std::vector<float> &values);

// 1 - 6 sum(d^2) / (n (n^2 - 1)) over the sites' rank differences d; 0 for
// fewer than two sites. Applied to tied ranks as well, by design.
float SpearmanCoefficient(const std::vector<float> &ranksX, const std::vector<float> &ranksY);

// The ranking of a study's sites as the statistics grid shows it. A site whose
// x or y is not a finite number takes no rank in either column: the others are
// ranked among themselves and give the coefficient. When such sites leave
// fewer than two to rank there is no coefficient; a study of fewer than two
// sites, all of them ranked, has the coefficient 0.
struct TSiteRanking {
    std::vector<std::optional<float>> RanksX; // per site, in site order
    std::vector<std::optional<float>> RanksY;
    std::optional<float> Rho;
};

TSiteRanking RankSites(const std::vector<float> &xs, const std::vector<float> &ys);
