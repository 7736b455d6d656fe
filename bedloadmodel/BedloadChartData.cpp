/*
 * Turns bedload sites into what the charts and summary grid show, with no chart object involved.
 * SetupChartMode fixes a mode's titles and axis ranges, SiteChartPoints gives that mode's points
 * from a site's sieves or pebbles, and AutomaticBottomRange sizes the bottom axis when it follows
 * the data. BottomAxisLabel rewrites tick texts by the program's BedloadPolicy, and
 * ZinggWordOrigins places the class words inside the plot. BuildSummary makes the summary grid's
 * rows and the points plotted from them, with the chosen mean from MeanOf.
 */
#include "bedloadmodel/BedloadChartData.h"

#include "bedloadmodel/Qb_Objects.h"
#include "platform/NumberFormat.h"

#include <cmath>
#include <limits>

const BedloadPolicy &BedloadPolicy::Gravelon()
{
    // Fields in declaration order: Zingg by distance, setup on every fill, 2-pixel class lines, a
    // row for every site, the grey summary line and ">" as residue prefix. The function-local
    // static is built on the first call, so the returned reference stays valid.
    static const BedloadPolicy policy{BedloadProgram::Gravelon, true, true, 2, true, true, QStringLiteral(">")};
    return policy;
}

const BedloadPolicy &BedloadPolicy::Siftwell()
{
    static const BedloadPolicy policy{BedloadProgram::Siftwell, false, false, 1, false, false, QStringLiteral("> ")};
    return policy;
}

// Keeps a near-zero divisor from producing a huge ratio: ZinggRatio(3, 0.00005f) gives 0, not
// 60000.
float ZinggRatio(float a, float b)
{
    return std::fabs(b) <= 1e-4f ? 0.0f : a / b;
}

std::vector<ChartPoint> SiteChartPoints(const TQbBaseSite *site, int mode)
{
    std::vector<ChartPoint> points;
    if (!site)
        return points;
    if (mode == ChartZingg) {
        for (int i = 0; i < site->ZingCount(); ++i) {
            const TZingRec zing = site->GetZing(i);
            // x is c/b and y is b/a, matching the Zingg axes of SetupChartMode; axes a=40, b=20,
            // c=10 give the point (0.5, 0.5).
            points.push_back({ZinggRatio(zing.C, zing.B), ZinggRatio(zing.B, zing.A)});
        }
        return points;
    }
    // Every mode other than Zingg plots the sieves; only ChartDistribution takes Percent, any
    // other value takes CumPercent.
    for (int i = 0; i < site->SieveCount(); ++i) {
        const TSieveRec sieve = site->GetSieve(i);
        points.push_back({float(sieve.Phi), mode == ChartDistribution ? sieve.Percent : sieve.CumPercent});
    }
    return points;
}

ChartSetup SetupChartMode(int mode)
{
    ChartSetup setup;
    if (mode == ChartZingg) {
        setup.title = QStringLiteral("Zingg diagram");
        setup.bottom = {QStringLiteral("c/b"), false, 0, 1};
        setup.left = {QStringLiteral("b/a"), false, 0, 1};
        setup.showPoints = true;
        setup.showClassLines = true;
        return setup;
    }
    // Any mode that is neither Zingg nor Distribution is set up as the cumulative line graph.
    const bool bars = mode == ChartDistribution;
    setup.title = bars ? QStringLiteral("Distribution graph") : QStringLiteral("Cumulative frequency graph");
    setup.bottom = {QStringLiteral("Sieve size (phi)"), true, 0, 1};
    setup.left = {QStringLiteral("Weight(%)"), false, 0, 100};
    setup.showBars = bars;
    setup.showLine = !bars;
    return setup;
}

std::pair<double, double> AutomaticBottomRange(const std::vector<ChartPoint> &points, int mode)
{
    // Starting at +infinity and -infinity lets the first finite x set both ends; with no finite x,
    // low stays above high and the range falls back to 0 to 1.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const ChartPoint &p : points) {
        if (!std::isfinite(p.x))
            continue;
        low = std::min(low, double(p.x));
        high = std::max(high, double(p.x));
    }
    if (low > high)
        return {0, 1};
    // Bars stand half a phi either side of their centre, so phis -2 to 4 give -2.5 to 4.5. A
    // single line point would give a range of zero width, so it is widened by 0.5 each side.
    const double margin = mode == ChartDistribution ? 0.5 : 0;
    if (low == high && margin == 0)
        return {low - 0.5, high + 0.5};
    return {low - margin, high + margin};
}

QString BottomAxisLabel(const BedloadPolicy &policy, const QString &label, const PanPhis &pan)
{
    bool whole = false;
    const int value = label.toInt(&whole);
    if (!whole)
        return label;
    if (policy.program == BedloadProgram::Gravelon)
        return value == 5 ? QStringLiteral(">4") : label;
    if (value == pan.own)
        return policy.residuePrefix + QString::number(pan.named);
    return value > pan.own ? QString() : label;
}

const QStringList &ZinggWordTexts()
{
    static const QStringList words = {QStringLiteral("DISC"), QStringLiteral("SPHERE"), QStringLiteral("BLADE"),
                                      QStringLiteral("ROD")};
    return words;
}

// The words sit in the middle of their class regions, the class lines lying
// at two thirds of each axis.
std::vector<ZinggWord> ZinggWordOrigins(int left, int top, int right, int bottom, int textHeight,
                                        const std::vector<int> &widths)
{
    // Thirds are integer-divided. The class lines lie at left + 2*w3 and top + h3, so the words
    // centre on x = left + w3 or right - w3/2 and y = top + h3/2 or bottom - h3. A 300 by 300 plot
    // from 0, text height 12 and widths of 40 give DISC (80, 44), SPHERE (230, 44), BLADE (80,
    // 194) and ROD (230, 194). widths needs at least four entries, in word order.
    const int w3 = (right - left) / 3;
    const int h3 = (bottom - top) / 3;
    const int upper = top + (h3 - textHeight) / 2;
    const int lower = bottom - (textHeight + 2 * h3) / 2;
    const QStringList &texts = ZinggWordTexts();
    return {
        {texts[0], left + w3 - widths[0] / 2, upper},
        {texts[1], right - (w3 + widths[1]) / 2, upper},
        {texts[2], left + w3 - widths[2] / 2, lower},
        {texts[3], right - (w3 + widths[3]) / 2, lower},
    };
}

// Any value other than Size or Sphericity titles the flatness graph.
QString SummaryAxisTitle(SummaryMean mean)
{
    switch (mean) {
    case SummaryMean::Size: return QStringLiteral("Mean pebble size (mm)");
    case SummaryMean::Sphericity: return QStringLiteral("Mean sphericity index");
    default: return QStringLiteral("Mean flatness index");
    }
}

float MeanOf(const TQbBaseSite &site, SummaryMean mean)
{
    switch (mean) {
    case SummaryMean::Size: return site.MeanSize();
    case SummaryMean::Sphericity: return site.MeanSphericity();
    default: return site.MeanFlatness();
    }
}

const QStringList &SummaryHeadings()
{
    static const QStringList headings = {QStringLiteral("Site number"), QStringLiteral("Distance Downstream (km)"),
                                         QStringLiteral("Mean Pebble size (mm)"),
                                         QStringLiteral("Mean Sphericity Index"),
                                         QStringLiteral("Mean Flatness Index")};
    return headings;
}

QString SummaryNumber(float value)
{
    return FormatNumber("%f", value);
}

namespace {

// A mean of zero or below, as for a site without pebbles, leaves its cell empty.
QString MeanCell(float value)
{
    return value > 0 ? SummaryNumber(value) : QString();
}

bool AnyPebbles(const std::vector<const TQbBaseSite *> &sites)
{
    for (const TQbBaseSite *site : sites) {
        if (site->ZingCount() > 0)
            return true;
    }
    return false;
}

} // namespace

Summary BuildSummary(const std::vector<const TQbBaseSite *> &sites, SummaryMean mean, const BedloadPolicy &policy)
{
    Summary summary;
    // Under a policy without a row for every site, no site with pebbles means no rows and no
    // points. AnyPebbles dereferences every pointer, so sites must hold no null entry.
    if (!policy.rowForEverySite && !AnyPebbles(sites))
        return summary;
    int number = 0;
    for (const TQbBaseSite *site : sites) {
        ++number;
        // A Gravelon site beyond PebbleLimitKm gets a row of five empty cells and no point. number
        // still counts it, so a blank third row is followed by site 4.
        if (policy.rowForEverySite && site->Distance() > PebbleLimitKm) {
            summary.rows.push_back(SummaryRow(SummaryHeadings().size()));
            continue;
        }
        summary.rows.push_back({QString::number(number), SummaryNumber(site->Distance()), MeanCell(site->MeanSize()),
                                MeanCell(site->MeanSphericity()), MeanCell(site->MeanFlatness())});
        // Only positive means are plotted, so a site without pebbles adds a row but no point.
        const float y = MeanOf(*site, mean);
        if (y > 0)
            summary.points.push_back({site->Distance(), y});
    }
    return summary;
}
