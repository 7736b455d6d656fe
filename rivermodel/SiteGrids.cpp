#include "SiteGrids.h"

#include "NumberFormat.h"
#include "Numeric.h"

#include <algorithm>
#include <cmath>

namespace SiteGrids {

const QString NonNumericMessage = QStringLiteral("You have some non-numeric values in the data");
const QString ZeroTimeMessage = QStringLiteral("A float time must be more than 0 seconds");

namespace {

// Below this the wetted perimeter counts as none and the hydraulic radius shows 0.
constexpr float NoPerimeter = 0.0001f;

// The refusal names the cell, so a pupil finds it among twenty rows.
QString TimeRefusedMessage(int row)
{
    return ZeroTimeMessage + QStringLiteral("\r(row %1 of \"%2\")").arg(row + 1).arg(DataHeadings()[3]);
}

// What a cell showed; a row the grid did not show was blank.
const ShownCell &ShownAt(const std::vector<ShownCell> &column, int row)
{
    static const ShownCell blank;
    return row < int(column.size()) ? column[std::size_t(row)] : blank;
}

} // namespace

const std::array<QString, ResultRows> &ResultCaptions()
{
    static const std::array<QString, ResultRows> captions = {
        QStringLiteral(" Distance downstream (km)"),
        QStringLiteral(" Width of river (m)"),
        QStringLiteral(" Distance between markers (m)"),
        QStringLiteral(" Gradient (\u00BA)"),
        QStringLiteral(" Average velocity x 0.85 (m/s)"),
        QStringLiteral(" Average depth (m)"),
        QStringLiteral(" Cross-section area (m\u00B2)"),
        QStringLiteral(" Discharge (cumecs)"),
        QStringLiteral(" Wetted perimeter (m)"),
        QStringLiteral(" Hydraulic radius"),
    };
    return captions;
}

const std::array<QString, 5> &DataHeadings()
{
    static const std::array<QString, 5> headings = {
        QStringLiteral("Distance from bank (m)"), QStringLiteral("Depth (m)"), QString(),
        QStringLiteral("Time between markers (s)"), QStringLiteral("Velocity (m/s)"),
    };
    return headings;
}

SiteView BlankView()
{
    return SiteView{};
}

SiteView ViewOfSite(const TRiverSite &site, const TCalcOptions &options, const QLocale &locale)
{
    SiteView view;
    view.typed.results = {ShownValue("%1.1f", site.DistanceDownstream, locale),
                          ShownValue("%f", site.Width, locale), ShownValue("%f", site.MarkerDistance, locale),
                          ShownValue("%f", site.Gradient, locale)};
    for (int row = 0; row < TypedResultRows; ++row)
        view.results[row] = view.typed.results[row].text;

    const float velocity = site.AverageVelocity();
    const float area = site.CrossSectionArea(options.AreaMethod);
    const float perimeter = site.WettedPerimeter(options.PerimeterMethod);
    const float radius = perimeter <= NoPerimeter ? 0.0f : Single(static_cast<Extended>(area) / perimeter);
    view.results[4] = FormatNumber("%f", velocity, locale);
    view.results[5] = FormatNumber("%f", site.MeanDepth(), locale);
    view.results[6] = FormatNumber("%4.4f", area, locale);
    view.results[7] = FormatNumber("%4.4f", static_cast<Extended>(area) * velocity, locale);
    view.results[8] = FormatNumber("%f", perimeter, locale);
    view.results[9] = FormatNumber("%f", radius, locale);

    view.setRows(std::max({DataRows, site.PointCount(), site.TimeCount()}));
    for (int row = 0; row < site.PointCount(); ++row) {
        const TSIPoint point = site.GetPoint(row);
        view.typed.distances[row] = ShownValue("%f", point.X, locale);
        view.typed.depths[row] = ShownValue("%f", point.Y, locale);
    }
    for (int row = 0; row < site.TimeCount(); ++row) {
        view.typed.times[row] = ShownValue("%f", site.GetTime(row), locale);
        view.velocities[row] = FormatNumber("%f", site.VelocityAt(row), locale);
    }
    return view;
}

SiteView ViewOfNewSite(const TRiverSite &site, const TCalcOptions &options, const QLocale &locale)
{
    SiteView view;
    if (options.AutoComplete & TCalcOptions::AutoDistance)
        view.typed.results[0] = ShownValue("%1.1f", site.DistanceDownstream, locale);
    if (options.AutoComplete & TCalcOptions::AutoWidth)
        view.typed.results[1] = ShownValue("%f", site.Width, locale);
    view.results[0] = view.typed.results[0].text;
    view.results[1] = view.typed.results[1].text;
    if (options.AutoIntervals > 0)
        for (int row = 0; row < std::min(DataRows, site.PointCount()); ++row)
            view.typed.distances[row] = ShownValue("%f", site.GetPoint(row).X, locale);
    return view;
}

std::optional<SiteView> ViewOfTyped(const TRiverSite &site, const Texts &typed, const Shown &shown,
                                    const TCalcOptions &options, const QLocale &locale)
{
    const PostResult post = ReadSiteGrids(site, typed, shown, locale);
    if (!post.site)
        return std::nullopt;
    const SiteView computed = ViewOfSite(*post.site, options, locale);
    SiteView view;
    view.results = computed.results;
    view.setRows(typed.rows());
    // The posted times are the filled time cells in row order.
    int time = 0;
    for (int row = 0; row < typed.rows(); ++row)
        if (!typed.times[row].trimmed().isEmpty())
            view.velocities[row] = computed.velocities[time++];
    return view;
}

Texts TextsOf(const Shown &shown)
{
    Texts texts;
    texts.setRows(shown.rows());
    for (int row = 0; row < TypedResultRows; ++row)
        texts.results[row] = shown.results[row].text;
    for (int row = 0; row < shown.rows(); ++row) {
        texts.distances[row] = shown.distances[row].text;
        texts.depths[row] = shown.depths[row].text;
        texts.times[row] = shown.times[row].text;
    }
    return texts;
}

PostResult ReadSiteGrids(const TRiverSite &site, const Texts &typed, const Shown &shown, const QLocale &locale)
{
    const PostResult refused{std::nullopt, NonNumericMessage};
    TRiverSite result;
    result.Assign(&site);

    float *const fields[TypedResultRows] = {&result.DistanceDownstream, &result.Width, &result.MarkerDistance,
                                            &result.Gradient};
    for (int row = 0; row < TypedResultRows; ++row) {
        float value = 0;
        const CellRead read = ReadCell(typed.results[row], shown.results[row], value, locale);
        if (read == CellRead::NotNumeric)
            return refused;
        if (read == CellRead::Value)
            *fields[row] = value;
    }

    TSIArray points;
    for (int row = 0; row < typed.rows(); ++row) {
        TSIPoint point;
        const CellRead x = ReadCell(typed.distances[row], ShownAt(shown.distances, row), point.X, locale);
        const CellRead y = ReadCell(typed.depths[row], ShownAt(shown.depths, row), point.Y, locale);
        if (x == CellRead::NotNumeric || y == CellRead::NotNumeric)
            return refused;
        if (x == CellRead::Value || y == CellRead::Value)
            points.push_back(point);
    }

    TTimeArray times;
    for (int row = 0; row < typed.rows(); ++row) {
        float time = 0;
        const CellRead read = ReadCell(typed.times[row], ShownAt(shown.times, row), time, locale);
        if (read == CellRead::NotNumeric)
            return refused;
        if (read == CellRead::Value && !(time >= ShortestTime))
            return {std::nullopt, TimeRefusedMessage(row), row};
        if (read == CellRead::Value)
            times.push_back(time);
    }

    result.Points = std::move(points);
    result.Times = std::move(times);
    result.SortPoints();
    return {std::move(result), QString()};
}

bool DataLooksSensible(const TRiverSite &site)
{
    const float depth = site.GreatestDepth();
    const float width = site.Width;
    if (!std::isfinite(depth) || !std::isfinite(width))
        return false;
    return Round(depth) <= 1 && Round(width) <= 4;
}

} // namespace SiteGrids
