/*
 * Turns a flow project into printed rows and shares that work between the two inspect commands.
 * The header becomes field/value pairs, with the season, intervals and seed slots named by the
 * caller. The sites become one heading row and then one cell row per site, computed with the
 * file's calculation options. The file also holds the shared argument parsing and the refusal of a
 * bad file.
 */
#include "tools/inspect/FlowProjectRows.h"

#include "tools/inspect/Inspect.h"

namespace {

// Pads to eight upper-case hex digits, so 255 gives "0x000000FF".
QString hex32(uint32_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void PrintFlowHeader(const FlowProjectHeader &h, int sites, const FlowHeaderSlotNames &names)
{
    const TGraphOptions &g = h.GraphOptions;
    auto row = [](const char *field, const QString &value) { PrintRow({QLatin1String(field), value}); };
    // The first row doubles as the heading line that every subcommand prints before its rows.
    row("field", QStringLiteral("value"));
    row("magic", hex32(h.Magic));
    row(names.season, QString::number(h.Season));
    row("perimeter_method", QString::number(h.Options.PerimeterMethod));
    row("area_method", QString::number(h.Options.AreaMethod));
    row("auto_complete", QString::number(h.Options.AutoComplete));
    row("auto_intervals", QString::number(h.Options.AutoIntervals));
    row(names.intervals, QString::number(h.Intervals));
    row("x_quantity", QString::number(g.XQuantity));
    row("y_quantity", QString::number(g.YQuantity));
    row("point_style", QString::number(g.PointStyle));
    row("point_size", QString::number(g.PointSize));
    // The cast to unsigned makes a negative stored colour print as its 32-bit pattern, not with a
    // minus sign.
    row("point_color", hex32(static_cast<uint32_t>(g.PointColor)));
    row("show_lines", QString::number(g.ShowLines));
    row("terms", QString::number(g.Terms));
    row(names.seed, QString::number(h.Seed));
    // The site count comes from the caller, not from the header.
    row("sites", QString::number(sites));
}

QStringList FlowSiteHeadings()
{
    return {"site",
            "points",
            "times",
            "distance_km",
            "width_m",
            "marker_distance_m",
            "gradient_deg",
            "mean_depth",
            "greatest_depth",
            "average_velocity",
            "area_a0",
            "area_a1",
            "perimeter_p0",
            "perimeter_p1",
            "hydraulic_radius",
            "discharge"};
}

QStringList FlowSiteCells(int number, const TRiverSite &s, const TCalcOptions &options)
{
    // The cells must stay in the order of FlowSiteHeadings. Areas and perimeters are asked for at
    // indexes 0 and 1, matching the a0/a1 and p0/p1 columns.
    return {QString::number(number),
            QString::number(s.PointCount()),
            QString::number(s.TimeCount()),
            Real(s.DistanceDownstream),
            Real(s.Width),
            Real(s.MarkerDistance),
            Real(s.Gradient),
            Real(s.MeanDepth()),
            Real(s.GreatestDepth()),
            Real(s.AverageVelocity()),
            Real(s.CrossSectionArea(0)),
            Real(s.CrossSectionArea(1)),
            Real(s.WettedPerimeter(0)),
            Real(s.WettedPerimeter(1)),
            Real(s.HydraulicRadius(options)),
            Real(s.Discharge(options))};
}

bool ParseFlowProjectArgs(const QStringList &args, QString &file)
{
    const bool sites = !args.isEmpty() && args[0] == QLatin1String("--sites");
    // Allows exactly one argument without the flag, or two with it. A file name starting with "--"
    // is refused, so a mistyped flag is not read as a file. For example, "--sites" alone throws,
    // because two arguments were expected.
    if (args.size() != (sites ? 2 : 1) || args.last().startsWith(QLatin1String("--")))
        throw UsageError();
    file = args.last();
    return sites;
}

void RefuseFlowProject(const EFileFormat &error)
{
    // Carriage returns in the message become newlines, so each line of it prints on its own.
    throw InputError(error.message().replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
}
