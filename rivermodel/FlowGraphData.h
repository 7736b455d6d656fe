#pragma once
// What the flow graph and its statistics grid show, computed from the sites
// without any widget: the plotted points, the best-fit curve through them and
// the ranking of both quantities with Spearman's coefficient.
#include "rivermodel/CalcOptions.h"
#include "rivermodel/GraphOptions.h"
#include "rivermodel/SiteList.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct TGraphPoint {
    float X = 0;
    float Y = 0;
};

using TGraphPoints = std::vector<TGraphPoint>;

// One point per site: the graph options' x and y quantities, with area and
// perimeter computed by the calculation options. Ascending x; sites with equal
// x stay in list order, and a NaN x goes last.
TGraphPoints PlotPoints(const SiteList &sites, const TGraphOptions &graph, const TCalcOptions &calc);

// y_i = sum over j of coeff[j] x_i^j, the powers and the sum in single
// precision, at each point's x.
TGraphPoints CurveValues(const TGraphPoints &points, const std::vector<float> &coeff);

// The least-squares curve with terms coefficients through the points, at the
// points' x, and its correlation. Fewer than two points give no curve and a
// correlation of 0. Raises EMathError when the fit cannot be computed.
TGraphPoints BestFitCurve(const TGraphPoints &points, int32_t terms, float &correlation);

struct TStatRow {
    int32_t Site = 0; // grid row, 1..n
    float X = 0;
    float Y = 0;
    std::optional<float> RankX; // none when x or y is not a finite number
    std::optional<float> RankY;
};

struct TFlowStatistics {
    QString XCaption;
    QString YCaption;
    std::vector<TStatRow> Rows; // in list order
    std::optional<float> Rho;   // none when non-numbers leave fewer than two sites ranked
};

TFlowStatistics ComputeFlowStatistics(const SiteList &sites, const TGraphOptions &graph, const TCalcOptions &calc);

// The grid's cells of one site row: site number, then "%f" of x, y and the
// two ranks, a rank the site does not take left empty.
QStringList StatRowCells(const TStatRow &row, const QLocale &locale = QLocale());
// "%f" of a rank or the coefficient; empty when there is none.
QString StatValueText(std::optional<float> value, const QLocale &locale = QLocale());
