#include "rivermodel/SpearmanRank.h"
#include "tools/inspect/Inspect.h"

namespace {

void printSpearman(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError();
    std::vector<float> xs, ys;
    ReadXYLines(ReadInputFile(args[0]), xs, ys);
    const std::vector<float> ranksX = RankSiteValues(xs);
    const std::vector<float> ranksY = RankSiteValues(ys);

    PrintRow({"site", "x", "y", "rank_x", "rank_y"});
    for (std::size_t k = 0; k < xs.size(); ++k)
        PrintRow({QString::number(k + 1), Real(xs[k]), Real(ys[k]), Real(ranksX[k]), Real(ranksY[k])});
    PrintRow({"rho", Real(SpearmanCoefficient(ranksX, ranksY))});
}

const InspectRegistration registration("spearman", "spearman FILE", printSpearman);

} // namespace
