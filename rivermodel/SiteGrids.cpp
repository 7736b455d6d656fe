/*
 * Turns a site into the texts of the Results page's results and data grids, and reads typed grid
 * texts back into a new site. ViewOfSite formats the editable cells through ShownValue, so each
 * keeps its value beside its text. ReadSiteGrids later compares the typed text with that ShownCell
 * and keeps the stored value wherever nothing changed. ReadSiteGrids rejects the whole post if any
 * changed cell is unreadable, and otherwise builds a copy of the site. ViewOfTyped runs that read
 * and recomputes the results from the copy, leaving the original site untouched.
 */
#include "rivermodel/SiteGrids.h"

#include "platform/NumberFormat.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>

namespace SiteGrids {

// The rule text paired with a too-short time when ReadSiteGrids refuses a post.
const QString ShortTimeRule = QStringLiteral("A float time must be at least 0.01 seconds.");

namespace {

// Below this the wetted perimeter counts as none and the hydraulic radius shows 0.
constexpr float NoPerimeter = 0.0001f;

QString DataColumnName(int column)
{
    // Any column other than distance and depth, TimeColumn included, is named as time.
    switch (column) {
    case DistanceColumn: return QStringLiteral("distance from bank");
    case DepthColumn: return QStringLiteral("depth");
    default: return QStringLiteral("time");
    }
}

// What a cell showed; a row the grid did not show was blank.
const ShownCell &ShownAt(const std::vector<ShownCell> &column, int row)
{
    // Rows past the end of a shown column, as when the typed grid has more rows, compare against a
    // default-constructed cell.
    static const ShownCell blank;
    return row < int(column.size()) ? column[std::size_t(row)] : blank;
}

// A cell still showing the stored value reads as that value, whatever its text.
bool Unchanged(const QString &typed, const ShownCell &shown)
{
    // Only an exact text match counts: any other text, even one meaning the same number, is a
    // change and is read afresh.
    return shown.value && typed == shown.text;
}

void AddChanged(std::vector<TypedCell> &cells, const CellPlace &place, const QString &typed, const ShownCell &shown)
{
    if (!Unchanged(typed, shown))
        cells.push_back({place, typed});
}

// The changed cells in the order a pupil reads the page.
std::vector<TypedCell> ChangedCells(const Texts &typed, const Shown &shown)
{
    std::vector<TypedCell> cells;
    for (int row = 0; row < TypedResultRows; ++row)
        AddChanged(cells, ResultPlace(row), typed.results[row], shown.results[row]);
    for (int row = 0; row < typed.rows(); ++row) {
        AddChanged(cells, DataPlace(row, DistanceColumn), typed.distances[row], ShownAt(shown.distances, row));
        AddChanged(cells, DataPlace(row, DepthColumn), typed.depths[row], ShownAt(shown.depths, row));
    }
    // Times come in a second pass after the whole profile, so a bad distance in row 10 is reported
    // before a bad time in row 1.
    for (int row = 0; row < typed.rows(); ++row)
        AddChanged(cells, DataPlace(row, TimeColumn), typed.times[row], ShownAt(shown.times, row));
    return cells;
}

} // namespace

CellPlace ResultPlace(int row)
{
    // Trimmed, then cut before " (": " Width of river (m)" gives "Width of river", while a caption
    // without one, like " Hydraulic radius", is used whole.
    const QString caption = ResultCaptions()[row].trimmed();
    return {ResultsGridCells, row, ResultValueColumn, caption.section(QStringLiteral(" ("), 0, 0)};
}

CellPlace DataPlace(int row, int column)
{
    return {DataGridCells, row, column, RowCellName(row, DataColumnName(column))};
}

int RowOfGreatest(const std::vector<QString> &cells, const QLocale &locale)
{
    // Cells that do not parse are skipped; found < 0 lets a negative first number start the
    // search, and the strict > keeps the first of equal greatest values.
    int found = -1;
    double greatest = 0;
    for (int row = 0; row < int(cells.size()); ++row) {
        double value = 0;
        if (ParseNumber(cells[row], value, locale) && (found < 0 || value > greatest)) {
            found = row;
            greatest = value;
        }
    }
    return found;
}

const std::array<QString, ResultRows> &ResultCaptions()
{
    static const std::array<QString, ResultRows> captions = {
        QStringLiteral(" Distance downstream (km)"),      QStringLiteral(" Width of river (m)"),
        QStringLiteral(" Distance between markers (m)"),  QStringLiteral(" Gradient (\u00BA)"),
        QStringLiteral(" Average velocity x 0.85 (m/s)"), QStringLiteral(" Average depth (m)"),
        QStringLiteral(" Cross-section area (m\u00B2)"),  QStringLiteral(" Discharge (cumecs)"),
        QStringLiteral(" Wetted perimeter (m)"),          QStringLiteral(" Hydraulic radius"),
    };
    return captions;
}

const std::array<QString, 5> &DataHeadings()
{
    static const std::array<QString, 5> headings = {
        QStringLiteral("Distance from bank (m)"),   QStringLiteral("Depth (m)"),      QString(),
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
    // Rows 1..4 keep their values for posting; distance downstream shows one decimal, the other
    // three use the plain format.
    view.typed.results = {ShownValue("%1.1f", site.DistanceDownstream, locale), ShownValue("%f", site.Width, locale),
                          ShownValue("%f", site.MarkerDistance, locale), ShownValue("%f", site.Gradient, locale)};
    for (int row = 0; row < TypedResultRows; ++row)
        view.results[row] = view.typed.results[row].text;

    const float velocity = site.AverageVelocity();
    const float area = site.CrossSectionArea(options.AreaMethod);
    const float perimeter = site.WettedPerimeter(options.PerimeterMethod);
    // A perimeter at or below NoPerimeter shows radius 0 rather than dividing by almost nothing;
    // otherwise area / perimeter is taken in extended precision and rounded once to single.
    const float radius = perimeter <= NoPerimeter ? 0.0f : Single(static_cast<Extended>(area) / perimeter);
    view.results[4] = FormatNumber("%f", velocity, locale);
    view.results[5] = FormatNumber("%f", site.MeanDepth(), locale);
    view.results[6] = FormatNumber("%4.4f", area, locale);
    // Discharge is computed here as the shown area times the shown velocity, multiplied in
    // extended precision.
    view.results[7] = FormatNumber("%4.4f", static_cast<Extended>(area) * velocity, locale);
    view.results[8] = FormatNumber("%f", perimeter, locale);
    view.results[9] = FormatNumber("%f", radius, locale);

    // At least DataRows rows, more when a site read from a file has more points or times, so
    // posting an edit keeps all of them; 25 points and 3 times give 25 rows.
    view.setRows(std::max({DataRows, site.PointCount(), site.TimeCount()}));
    for (int row = 0; row < site.PointCount(); ++row) {
        const TSIPoint point = site.GetPoint(row);
        view.typed.distances[row] = ShownValue("%f", point.X, locale);
        view.typed.depths[row] = ShownValue("%f", point.Y, locale);
    }
    for (int row = 0; row < site.TimeCount(); ++row) {
        view.typed.times[row] = ShownValue("%f", site.GetTime(row), locale);
        // Each velocity sits in the same row as its time.
        view.velocities[row] = FormatNumber("%f", site.VelocityAt(row), locale);
    }
    return view;
}

SiteView ViewOfNewSite(const TRiverSite &site, const TCalcOptions &options, const QLocale &locale)
{
    SiteView view;
    // Only the fields named by the AutoComplete flags are filled; the rest stay blank for the
    // pupil to type.
    if (options.AutoComplete & TCalcOptions::AutoDistance)
        view.typed.results[0] = ShownValue("%1.1f", site.DistanceDownstream, locale);
    if (options.AutoComplete & TCalcOptions::AutoWidth)
        view.typed.results[1] = ShownValue("%f", site.Width, locale);
    view.results[0] = view.typed.results[0].text;
    view.results[1] = view.typed.results[1].text;
    // Distances appear only when AutoIntervals is set, capped at DataRows rows; depths and times
    // stay blank.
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
    // Rows follow the typed grid, not the site, so the view lines up with what is on screen.
    view.setRows(typed.rows());
    // The posted times are the filled time cells in row order.
    int time = 0;
    // With times typed in rows 0 and 3, computed velocities 0 and 1 go beside rows 0 and 3, and
    // the blank rows get none.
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
    // Every changed cell is checked before anything is read, so the first unreadable one in page
    // order refuses the post with nothing built.
    if (std::optional<CellFault> fault = FirstUnreadableCell(ChangedCells(typed, shown), locale))
        return {std::nullopt, std::move(fault)};

    TRiverSite result;
    // The copy brings the profile and times too, but both are replaced below; only the four
    // results fields survive, and only where their cells give no value.
    result.Assign(&site);
    float *const fields[TypedResultRows] = {&result.DistanceDownstream, &result.Width, &result.MarkerDistance,
                                            &result.Gradient};
    for (int row = 0; row < TypedResultRows; ++row) {
        float value = 0;
        // Any outcome other than Value, such as an empty cell, keeps the copied value.
        if (ReadCell(typed.results[row], shown.results[row], value, locale) == CellRead::Value)
            *fields[row] = value;
    }

    TSIArray points;
    for (int row = 0; row < typed.rows(); ++row) {
        TSIPoint point;
        const CellRead x = ReadCell(typed.distances[row], ShownAt(shown.distances, row), point.X, locale);
        const CellRead y = ReadCell(typed.depths[row], ShownAt(shown.depths, row), point.Y, locale);
        // A row is kept when either cell has a value; the other coordinate keeps the point's
        // initial 0, so a lone depth of 0.5 becomes (0, 0.5).
        if (x == CellRead::Value || y == CellRead::Value)
            points.push_back(point);
    }

    TTimeArray times;
    for (int row = 0; row < typed.rows(); ++row) {
        float time = 0;
        if (ReadCell(typed.times[row], ShownAt(shown.times, row), time, locale) != CellRead::Value)
            continue;
        // Written as a negated >= so that a NaN time is refused as well; a time of 0.005 s is
        // refused with the typed text quoted.
        if (!(time >= ShortestTime)) {
            const QString problem = QStringLiteral("\"%1\" is too short").arg(typed.times[row].trimmed());
            return {std::nullopt, FaultAt(DataPlace(row, TimeColumn), problem, ShortTimeRule)};
        }
        times.push_back(time);
    }

    // The lists are replaced only after every time has passed, then sorted by distance, so the
    // order the rows were typed does not set the profile's order.
    result.Points = std::move(points);
    result.Times = std::move(times);
    result.SortPoints();
    return {std::move(result), std::nullopt};
}

bool DataLooksSensible(const TRiverSite &site)
{
    const float depth = site.GreatestDepth();
    const float width = site.Width;
    // A NaN or infinite depth or width is never sensible; this is checked before rounding.
    if (!std::isfinite(depth) || !std::isfinite(width))
        return false;
    // Both values are rounded before comparing: a depth of 1.4 m with a width of 4.4 m passes,
    // while a depth of 1.6 m does not.
    return Round(depth) <= 1 && Round(width) <= 4;
}

} // namespace SiteGrids
