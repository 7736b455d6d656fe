#pragma once
// What the bedload graphs show, free of any chart: the site chart's points by
// mode, its titles and axes, the bottom-axis labels, where the Zingg diagram's
// class words go, and the summary grid and graph. Gravelon and Siftwell differ
// in a few points, held by one BedloadPolicy per program.
#include "bedloadmodel/GraphStyles.h"

#include <QString>

#include <vector>

class TQbBaseSite;

// The site chart's modes; the same numbers as the style record kinds.
enum TChartMode : int {
    ChartDistribution = StyleKindBars,
    ChartCumulative = StyleKindLine,
    ChartZingg = StyleKindPoints,
};

struct BedloadPolicy {
    BedloadProgram program;
    bool zinggByDistance;      // Gravelon: pebble sites show the Zingg diagram; Siftwell: a third toggle
    bool setupOnEveryFill;     // Gravelon sets the chart up in every fill; Siftwell once per mode change
    int classLineWidth;        // pixels
    bool rowForEverySite;      // Gravelon: a row per site, sites beyond PebbleLimitKm left empty
    bool greyLineUnderSummary; // Gravelon's grey line along the summary chart's bottom
    QString residuePrefix;     // ">" in Gravelon, "> " in Siftwell

    static const BedloadPolicy &Gravelon();
    static const BedloadPolicy &Siftwell();
};

// Gravelon's pebble sites lie up to this distance downstream.
constexpr float PebbleLimitKm = 3.0f;

struct ChartPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const ChartPoint &a, const ChartPoint &b) { return a.x == b.x && a.y == b.y; }
};

// a / b in single precision, 0 when |b| is at most 1e-4.
float ZinggRatio(float a, float b);
// Bars (phi, Percent) in mode 1, points (phi, CumPercent) in mode 4, one point
// (c/b, b/a) per pebble in mode 8; nothing without a site.
std::vector<ChartPoint> SiteChartPoints(const TQbBaseSite *site, int mode);

struct AxisSetup {
    QString title;
    bool automatic = false; // follows the data
    double min = 0;
    double max = 1;
};

struct ChartSetup {
    QString title;
    AxisSetup bottom;
    AxisSetup left;
    bool showLine = false; // the cumulative line
    bool showBars = false;
    bool showPoints = false; // the Zingg points
    bool showClassLines = false;
};
ChartSetup SetupChartMode(int mode);

// The bottom axis's range when it follows the data: the bars whole in mode 1
// (each half a phi either side of its centre), the points in mode 4; 0 to 1
// while there is nothing finite to show.
std::pair<double, double> AutomaticBottomRange(const std::vector<ChartPoint> &points, int mode);

// A sieve stack's pan on the bottom axis: its own phi, where its bar stands,
// and the phi its label names, the finest sieve above it.
struct PanPhis {
    int own = 0;
    int named = 0;
};

// The text under a whole-number tick of the bottom axis: Gravelon's residue
// "5" reads ">4"; Siftwell's pan reads "> " and the phi it names, and labels
// beyond the pan are empty, compared as numbers.
QString BottomAxisLabel(const BedloadPolicy &policy, const QString &label, const PanPhis &pan);

// Top-left corners of the class words DISC, SPHERE, BLADE and ROD, in that
// order, for the plot rectangle (left, top)-(right, bottom), the text height h
// and each word's width.
struct ZinggWord {
    QString text;
    int x;
    int y;
};
const QStringList &ZinggWordTexts();
std::vector<ZinggWord> ZinggWordOrigins(int left, int top, int right, int bottom, int textHeight,
                                        const std::vector<int> &widths);

enum class SummaryMean { Size, Sphericity, Flatness };
QString SummaryAxisTitle(SummaryMean mean);
float MeanOf(const TQbBaseSite &site, SummaryMean mean);

// One row per site as the summary grid shows it: site number, distance and
// the three means, "" where a cell is empty.
using SummaryRow = std::vector<QString>;
struct Summary {
    std::vector<SummaryRow> rows;
    std::vector<ChartPoint> points; // (distance, chosen mean), in list order
};
const QStringList &SummaryHeadings();
// The grid rows and the plotted points. Only means above 0 are plotted, so a
// site without pebbles never sends the line below the axis; the points are the
// grid cells that show a value.
Summary BuildSummary(const std::vector<const TQbBaseSite *> &sites, SummaryMean mean, const BedloadPolicy &policy);
// "%f": two decimals with the locale's separator and no grouping.
QString SummaryNumber(float value);
