/*
 * Turns a site list into graph and statistics data. PlotPoints and ComputeFlowStatistics both take
 * each site's x and y from QuantityValue with the calculation options. BestFitCurve passes the
 * points to PolyFit and evaluates the result with CurveValues. The statistics rows get their ranks
 * and Rho from RankSites, in list order, and StatRowCells formats a row for the grid.
 */
#include "rivermodel/FlowGraphData.h"

#include "platform/NumberFormat.h"
#include "rivermodel/CurveFit.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/SiteList.h"
#include "rivermodel/SpearmanRank.h"

#include <algorithm>
#include <cmath>

TGraphPoints PlotPoints(const SiteList &sites, const TGraphOptions &graph, const TCalcOptions &calc)
{
    TGraphPoints points;
    points.reserve(static_cast<std::size_t>(sites.count()));
    for (int i = 0; i < sites.count(); ++i)
        points.push_back(
            {QuantityValue(sites.site(i), graph.XQuantity, calc), QuantityValue(sites.site(i), graph.YQuantity, calc)});
    // A NaN compares false with everything, which no sort tolerates; it goes last.
    std::stable_sort(points.begin(), points.end(), [](const TGraphPoint &a, const TGraphPoint &b) {
        const bool aNaN = std::isnan(a.X);
        const bool bNaN = std::isnan(b.X);
        // When a NaN is involved, a comes first only if a is a number and b is NaN, so two NaNs
        // count as equal and keep list order. For example, x values 3, NaN, 1 sort to 1, 3, NaN.
        if (aNaN || bNaN)
            return !aNaN && bNaN;
        return a.X < b.X;
    });
    return points;
}

TGraphPoints CurveValues(const TGraphPoints &points, const std::vector<float> &coeff)
{
    TGraphPoints curve;
    curve.reserve(points.size());
    for (const TGraphPoint &p : points) {
        float power = 1;
        float sum = 0;
        for (float c : coeff) {
            // power holds x^j for the current c. With coeff {2, 3} and x = 4 the sum is 2·1 + 3·4
            // = 14.
            sum += c * power;
            power *= p.X;
        }
        curve.push_back({p.X, sum});
    }
    return curve;
}

TGraphPoints BestFitCurve(const TGraphPoints &points, int32_t terms, float &correlation)
{
    correlation = 0;
    // Checked before PolyFit, which raises on fewer than two points, so a lone point gives no
    // curve instead of an error.
    if (points.size() < 2)
        return {};
    TFitVector x, y, coeff;
    for (const TGraphPoint &p : points) {
        x.push_back(p.X);
        y.push_back(p.Y);
    }
    PolyFit(x, y, coeff, correlation, static_cast<int32_t>(points.size()), terms);
    return CurveValues(points, coeff);
}

TFlowStatistics ComputeFlowStatistics(const SiteList &sites, const TGraphOptions &graph, const TCalcOptions &calc)
{
    TFlowStatistics stats;
    stats.XCaption = ParameterCaption(graph.XQuantity);
    stats.YCaption = ParameterCaption(graph.YQuantity);
    std::vector<float> xs, ys;
    for (int i = 0; i < sites.count(); ++i) {
        TStatRow row;
        row.Site = i + 1;
        row.X = QuantityValue(sites.site(i), graph.XQuantity, calc);
        row.Y = QuantityValue(sites.site(i), graph.YQuantity, calc);
        xs.push_back(row.X);
        ys.push_back(row.Y);
        stats.Rows.push_back(row);
    }
    const TSiteRanking ranking = RankSites(xs, ys);
    // Ranks are taken by position, in the order xs and ys were filled, which is the row order.
    for (std::size_t k = 0; k < stats.Rows.size(); ++k) {
        stats.Rows[k].RankX = ranking.RanksX[k];
        stats.Rows[k].RankY = ranking.RanksY[k];
    }
    stats.Rho = ranking.Rho;
    return stats;
}

QString StatValueText(std::optional<float> value, const QLocale &locale)
{
    return value ? FormatNumber("%f", *value, locale) : QString();
}

QStringList StatRowCells(const TStatRow &row, const QLocale &locale)
{
    return {FormatInt(row.Site, locale), FormatNumber("%f", row.X, locale), FormatNumber("%f", row.Y, locale),
            StatValueText(row.RankX, locale), StatValueText(row.RankY, locale)};
}
