/*
 * Reads x and y pairs from one file and ranks them with RankSites. It prints each site's values
 * and ranks, then a final rho row; a missing rank or coefficient prints as an empty field.
 */
#include "rivermodel/SpearmanRank.h"
#include "tools/inspect/Inspect.h"

namespace {

// A rank or the coefficient, or an empty field where there is none.
QString Field(std::optional<float> value)
{
    return value ? Real(*value) : QString();
}

void printSpearman(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError();
    std::vector<float> xs, ys;
    ReadXYLines(ReadInputFile(args[0]), xs, ys);
    const TSiteRanking ranking = RankSites(xs, ys);

    PrintRow({"site", "x", "y", "rank_x", "rank_y"});
    // Sites are numbered from 1 in the output.
    for (std::size_t k = 0; k < xs.size(); ++k)
        PrintRow(
            {QString::number(k + 1), Real(xs[k]), Real(ys[k]), Field(ranking.RanksX[k]), Field(ranking.RanksY[k])});
    PrintRow({"rho", Field(ranking.Rho)});
}

const InspectRegistration registration("spearman", "spearman FILE", printSpearman);

} // namespace
