// The bedload graphs' data: the site chart's bars or points of the first site
// by mode, or the summary grid and the points the summary graph plots.
#include "bedloadmodel/BedloadChartData.h"
#include "tools/inspect/Inspect.h"
#include "tools/inspect/SiteLines.h"

namespace {

// One x, y row per point, in the order SiteChartPoints returns them for this mode.
void PrintChart(const TQbSimSite &site, int mode)
{
    PrintRow({"x", "y"});
    for (const ChartPoint &p : SiteChartPoints(&site, mode))
        PrintRow({Real(p.x), Real(p.y)});
}

// The grid's means are two-decimal texts; the rows print the means themselves.
QString MeanCell(const SummaryRow &row, int column, float value)
{
    // A value is printed only where the grid's own cell has text, so the row carries full
    // precision exactly where the grid shows a rounded mean.
    return row[size_t(column)].isEmpty() ? QString() : Real(value);
}

void PrintSummary(const std::vector<TQbSimSite> &sites, SummaryMean mean, const BedloadPolicy &policy)
{
    // BuildSummary takes base-class pointers; they point into sites, which outlives the call.
    std::vector<const TQbBaseSite *> list;
    for (const TQbSimSite &site : sites)
        list.push_back(&site);
    const Summary summary = BuildSummary(list, mean, policy);
    PrintRow({"site", "distance", "mean_size", "mean_sphericity", "mean_flatness", "plotted"});
    // A point is plotted exactly where the grid shows the chosen mean.
    const int plottedColumn = 2 + int(mean);
    // Rows are paired with sites by index, one row per site in list order.
    for (size_t i = 0; i < summary.rows.size(); ++i) {
        const SummaryRow &row = summary.rows[i];
        const TQbSimSite &site = sites[i];
        // The distance is printed from the site itself, and only where the grid shows one.
        PrintRow({row[0], row[1].isEmpty() ? QString() : Real(site.Distance()), MeanCell(row, 2, site.MeanSize()),
                  MeanCell(row, 3, site.MeanSphericity()), MeanCell(row, 4, site.MeanFlatness()),
                  MeanCell(row, plottedColumn, MeanOf(site, mean))});
    }
}

void BedloadGraph(const QStringList &args)
{
    QString input, mode, mean, program;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--mode") && hasValue)
            mode = args[++i];
        else if (arg == QLatin1String("--summary") && hasValue)
            mean = args[++i];
        else if (arg == QLatin1String("--program") && hasValue)
            program = args[++i];
        else if (!arg.startsWith(QLatin1String("--")) && input.isEmpty())
            input = arg;
        else
            throw UsageError();
    }
    // Either --mode alone, or --summary together with --program; for example "--mode 1 --program
    // gravelon" fails because --summary and --program are not both present.
    if (input.isEmpty() || mode.isEmpty() == mean.isEmpty() || mean.isEmpty() != program.isEmpty())
        throw UsageError();
    const std::vector<TQbSimSite> sites = ParseSiteBlocks(ReadInputFile(input));
    if (!mode.isEmpty()) {
        // Text that is not a number becomes 0 through toInt and meets the same check as any
        // unlisted value.
        const int m = mode.toInt();
        if (m != ChartDistribution && m != ChartCumulative && m != ChartZingg)
            throw UsageError();
        if (sites.empty())
            throw InputError("no site");
        // Only the first site is charted; any further blocks are parsed but not used.
        PrintChart(sites.front(), m);
        return;
    }
    // An unknown mean name throws from inside the conditional expression.
    const SummaryMean chosen = mean == QLatin1String("size") ? SummaryMean::Size
        : mean == QLatin1String("sphericity")                ? SummaryMean::Sphericity
        : mean == QLatin1String("flatness")                  ? SummaryMean::Flatness
                                                             : throw UsageError();
    if (program != QLatin1String("gravelon") && program != QLatin1String("siftwell"))
        throw UsageError();
    PrintSummary(sites, chosen,
                 program == QLatin1String("gravelon") ? BedloadPolicy::Gravelon() : BedloadPolicy::Siftwell());
}

const InspectRegistration
    registration("bedload-graph",
                 "bedload-graph FILE (--mode 1|4|8 | --summary size|sphericity|flatness --program gravelon|siftwell)",
                 BedloadGraph);

} // namespace
