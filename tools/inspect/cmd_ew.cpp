// ew: an Eddyworks project file's header, or its sites with their hydraulics
// under the file's own calculation options.
#include "BinStream.h"
#include "EwProject.h"
#include "Inspect.h"

namespace {

QString hex32(uint32_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

void printHeader(const EwProject &project)
{
    const FlowProjectHeader &h = project.Header;
    const TGraphOptions &g = h.GraphOptions;
    auto row = [](const char *field, const QString &value) { PrintRow({QLatin1String(field), value}); };
    row("field", QStringLiteral("value"));
    row("magic", hex32(h.Magic));
    row("season", QString::number(h.Season));
    row("perimeter_method", QString::number(h.Options.PerimeterMethod));
    row("area_method", QString::number(h.Options.AreaMethod));
    row("auto_complete", QString::number(h.Options.AutoComplete));
    row("auto_intervals", QString::number(h.Options.AutoIntervals));
    row("intervals", QString::number(h.Intervals));
    row("x_quantity", QString::number(g.XQuantity));
    row("y_quantity", QString::number(g.YQuantity));
    row("point_style", QString::number(g.PointStyle));
    row("point_size", QString::number(g.PointSize));
    row("point_color", hex32(static_cast<uint32_t>(g.PointColor)));
    row("show_lines", QString::number(g.ShowLines));
    row("terms", QString::number(g.Terms));
    row("seed", QString::number(h.Seed));
    row("sites", QString::number(project.Sites.size()));
}

void printSites(const EwProject &project)
{
    PrintRow({"site", "points", "times", "distance_km", "width_m", "marker_distance_m", "gradient_deg", "mean_depth",
              "greatest_depth", "average_velocity", "area_a0", "area_a1", "perimeter_p0", "perimeter_p1",
              "hydraulic_radius", "discharge"});
    const TCalcOptions &options = project.Header.Options;
    int number = 0;
    for (const TRiverSite &s : project.Sites)
        PrintRow({QString::number(++number), QString::number(s.PointCount()), QString::number(s.TimeCount()),
                  Real(s.DistanceDownstream), Real(s.Width), Real(s.MarkerDistance), Real(s.Gradient),
                  Real(s.MeanDepth()), Real(s.GreatestDepth()), Real(s.AverageVelocity()),
                  Real(s.CrossSectionArea(0)), Real(s.CrossSectionArea(1)), Real(s.WettedPerimeter(0)),
                  Real(s.WettedPerimeter(1)), Real(s.HydraulicRadius(options)), Real(s.Discharge(options))});
}

void runEw(const QStringList &args)
{
    const bool sites = !args.isEmpty() && args[0] == QLatin1String("--sites");
    if (args.size() != (sites ? 2 : 1) || args.last().startsWith(QLatin1String("--")))
        throw UsageError();
    const QString file = args.last();
    EwProject project;
    try {
        project = readEwProject(ReadInputFile(file), file);
    } catch (const EFileFormat &e) {
        throw InputError(e.message().replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
    }
    if (sites)
        printSites(project);
    else
        printHeader(project);
}

const InspectRegistration registration("ew", "ew [--sites] FILE", runEw);

} // namespace
