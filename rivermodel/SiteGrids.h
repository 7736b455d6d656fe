#pragma once
// What the Results page's two grids show of a site, and how the typed grids
// are read back into one. No widgets: the page hands over the cell texts, so
// the posting rules work the same with or without a display.
//
// Posting is all or nothing: the grids are read into a copy of the site, and
// only a complete copy replaces it. A cell whose text is still the one shown
// keeps the exact value behind it, so showing and posting never rounds what
// was stored (a distance shown with one decimal stays as measured).
#include "platform/CellFault.h"
#include "platform/ShownCell.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/RiverSections.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace SiteGrids {

constexpr int ResultRows = 10;     // the results grid, rows 1..10
constexpr int TypedResultRows = 4; // rows 1..4 can be typed in
constexpr int DataRows = 20;       // the data grid's rows under its heading, at least

// The grids a refused post points into, and their typed columns.
enum PostGrid { ResultsGridCells, DataGridCells };
constexpr int ResultValueColumn = 1;
constexpr int DistanceColumn = 0;
constexpr int DepthColumn = 1;
constexpr int TimeColumn = 3;

// The editable cells of both grids, by row from 0: results rows 1..4 (distance
// downstream, width, marker distance, gradient) and data grid columns 1, 2
// and 4 (distance from bank, depth, time). The data grid has DataRows rows,
// or more for a site read from a file with more points or times, so that an
// edit keeps all it holds.
template <typename Cell> struct Cells {
    std::array<Cell, TypedResultRows> results{};
    std::vector<Cell> distances = std::vector<Cell>(DataRows);
    std::vector<Cell> depths = std::vector<Cell>(DataRows);
    std::vector<Cell> times = std::vector<Cell>(DataRows);

    int rows() const { return int(distances.size()); }
    void setRows(int rows)
    {
        for (std::vector<Cell> *column : {&distances, &depths, &times})
            column->resize(std::size_t(rows));
    }
};

using Texts = Cells<QString>;
using Shown = Cells<ShownCell>;

// Everything the grids show of a site.
struct SiteView {
    std::array<QString, ResultRows> results;                          // the value column, rows 1..10
    Shown typed;                                                      // the editable cells, with their values
    std::vector<QString> velocities = std::vector<QString>(DataRows); // data grid column 5

    int rows() const { return typed.rows(); }
    void setRows(int rows)
    {
        typed.setRows(rows);
        velocities.resize(std::size_t(rows));
    }
};

// The captions of the results grid, rows 1..10.
const std::array<QString, ResultRows> &ResultCaptions();
// The data grid's headings, columns 1..5.
const std::array<QString, 5> &DataHeadings();

// A site being browsed or edited.
SiteView ViewOfSite(const TRiverSite &site, const TCalcOptions &options, const QLocale &locale = QLocale());
// A new site: only what the river filled in, as the options say.
SiteView ViewOfNewSite(const TRiverSite &site, const TCalcOptions &options, const QLocale &locale = QLocale());
// No site: every value blank.
SiteView BlankView();
// What the grids as typed during an edit give, read over site and computed
// with options: only the computed results rows and the velocities beside the
// typed times are filled. Nothing when a typed cell is refused.
std::optional<SiteView> ViewOfTyped(const TRiverSite &site, const Texts &typed, const Shown &shown,
                                    const TCalcOptions &options, const QLocale &locale = QLocale());

// The texts of a view, as they stand in the grids.
Texts TextsOf(const Shown &shown);

struct PostResult {
    std::optional<TRiverSite> site; // the complete new site; empty when refused
    std::optional<CellFault> fault; // why and where it was refused
};

// Reads the typed grids over a copy of site: an empty results cell keeps the
// site's value, the profile becomes the non-empty rows (a lone depth at
// distance 0, a lone distance at depth 0) sorted by distance, and the times
// become the non-empty time cells in row order. The first changed cell that
// is not a number, in the order the page is read (results, then the profile
// row by row, then the times), refuses the post. A time shorter than
// ShortestTime is refused: the float cannot have crossed the markers in no
// time, and a zero would double the velocity of the site's average.
PostResult ReadSiteGrids(const TRiverSite &site, const Texts &typed, const Shown &shown,
                         const QLocale &locale = QLocale());

constexpr float ShortestTime = 0.01f; // seconds
extern const QString ShortTimeRule;

// How a refusal names a typed cell: a results row by its caption ("Width of
// river"), a data-grid cell by its row and column ("Row 4, depth").
CellPlace ResultPlace(int row);
CellPlace DataPlace(int row, int column);
// The data-grid row whose typed value in cells is the greatest, -1 when no
// cell holds a number.
int RowOfGreatest(const std::vector<QString> &cells, const QLocale &locale = QLocale());

// A site within the sizes the drawings are scaled for: greatest depth and
// width rounded (halves to even) at most 1 m and 4 m. A value that is not a
// number is not sensible.
bool DataLooksSensible(const TRiverSite &site);

} // namespace SiteGrids
