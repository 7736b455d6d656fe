#pragma once
// The data-entry rules of the two bedload programs without widgets: what the
// sieve and pebble grids show of a site, how typed weights and axes are read
// back and checked, the status texts, the site search and the enabling of the
// site buttons. The windows hand over and take back cell texts only, so the
// rules test without a display.
//
// Posting is all or nothing: everything is read into a copy of the site and
// checked, and only a complete copy replaces the site. A cell whose text is
// still the one shown keeps the exact value behind it, so Edit then Save
// changes never rounds a stored weight to the two decimals shown.
//
// Where the programs differ, an EntryPolicy says how: Gravelon's pupil reads
// whole millimetres off the calipers and numbers the pebble rows plainly;
// Siftwell shows the axes as typed in the field, names the rows "Sample n"
// and rounds its derived values to single precision as it stores them.
#include "bedloadmodel/Qb_Objects.h"
#include "platform/CellFault.h"
#include "platform/Prompter.h"
#include "platform/ShownCell.h"
#include "platform/SiteListOf.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace SiteEntry {

constexpr int SieveColumns = 7;
constexpr int ZingColumns = 9;
constexpr int ZingRows = 50;        // Siftwell's pebble grid: fixed rows under its heading
constexpr int SimZingRows = 30;     // Gravelon's pebble grid: rows shown when a site has fewer pebbles
constexpr int FullWeightColumn = 3; // 0-based: the fourth column, the only one typed into
constexpr int FirstAxisColumn = 1;  // a, b and c are the second to fourth columns

struct EntryPolicy {
    QString fullWeightHeading; // the fourth sieve column's heading
    QString sampleCaption;     // the first pebble column, %1 the pebble's number
    bool wholeAxes;            // axes shown as whole millimetres, halves to even
    bool singleResults;        // sediment weights and axis ratios rounded to single before shown
    QString axisOrderMessage;  // a pebble whose axes are not a >= b >= c
};
const EntryPolicy &GravelonPolicy();
const EntryPolicy &SiftwellPolicy();

// The programs' own sentences, said last in a refusal, after the place and
// what is wrong there.
extern const QString FullWeightMessage;
extern const QString NonNumericMessage;
extern const QString AxesMissingMessage;
extern const QString AxesNotNumericMessage;
extern const QString AxisTooSmallMessage;
// The least axis a pupil can measure and type in (mm).
constexpr float LeastTypedAxis = 0.1f;
extern const QString DuplicatePebbleQuestion;
// Said when typing runs past the last row of a grid.
extern const QString PebbleGridFullMessage;
QString SieveGridFullMessage(int sieves);

// What a refusal points at, as CellPlace::grid tells them apart: a cell of
// the sieve or the pebble grid (row and grid column), Siftwell's distance
// box, or Gravelon's a, b and c boxes (column as in the pebble grid).
enum EntryField : int { SieveCells, PebbleCells, DistanceBox, AxisBoxes };

QStringList SieveHeadings(const EntryPolicy &policy);
const QStringList &ZingHeadings();

using SieveRowTexts = std::array<QString, SieveColumns>;
using ZingRowTexts = std::array<QString, ZingColumns>;
using AxisCells = std::array<ShownCell, 3>;

// A whole number as the axes show it: halves to even, 40.5 shows "40".
QString WholeNumber(float value, const QLocale &locale = QLocale());

// One pebble-grid row: the sample, the axes, mean size, b/a, c/b and the two
// indices; number counts from 1.
ZingRowTexts ZingRow(int number, const TZingRec &zing, const EntryPolicy &policy, const QLocale &locale = QLocale());

// One sieve-grid row with what it shows of the full weight (column 4), so
// that an untouched cell posts its exact weight. A sieve not weighed yet
// (full weight not above zero) shows its opening and empty weight only.
struct SieveRowView {
    SieveRowTexts texts;
    ShownCell full;
};
// Sieve sizes: phi below lastPhi gives the opening in mm, the pan "Residue";
// the pan's phi is shown as ">" and the phi of the finest sieve above it.
std::vector<SieveRowView> SieveRows(const TQbBaseSite &site, int32_t lastPhi, const EntryPolicy &policy,
                                    const QLocale &locale = QLocale());
// A stack with its empty weights only, the last entry the pan.
std::vector<SieveRowView> StackRows(const TDefSieveArray &stack, const QLocale &locale = QLocale());
// Gravelon's simulated stack with no site: phi firstPhi..lastPhi.
std::vector<SieveRowView> EmptyStackRows(int32_t firstPhi, int32_t lastPhi, const QLocale &locale = QLocale());

// Why a post or a pebble was refused: the cell at fault and the message that
// names it ("Pebble 12, c-axis: is empty. You must have values for a, b and
// c."), and the icon it is shown with. The names stand alone; the site page
// puts the site's name before them.
struct Refusal {
    MsgType type = MsgType::Information;
    CellFault fault;
};

// Reads column 4 back into site: an empty cell stores the empty weight (a
// sieve without sediment); a full weight below the empty one or text that is
// not a number refuses. typed holds the cells of the site's rows in order;
// rows beyond the site's sieves are ignored. Returns the refusal, if any;
// site is then partly changed, so callers post into a copy.
std::optional<Refusal> PostFullWeights(TQbBaseSite &site, const std::vector<QString> &typed,
                                       const std::vector<ShownCell> &shown, const QLocale &locale = QLocale());

// Gravelon's sieve grid read into a copy of site.
struct SievePost {
    std::optional<TQbSimSite> site;
    std::optional<Refusal> refusal;
};
SievePost PostSieves(const TQbSimSite &site, const QStringList &typed, const std::vector<ShownCell> &shown,
                     const QLocale &locale = QLocale());

// Gravelon's three axis boxes for the pebble in row (from 0) of the grid.
// Add requires all three; Insert does nothing without them and says nothing.
// An empty box is told before one that is not a number, then an axis below
// LeastTypedAxis, then axes out of order.
enum class AxesRead { Accepted, Missing, NotNumeric, TooSmall, WrongOrder };
struct PebbleEntry {
    AxesRead read = AxesRead::Missing;
    TZingRec zing;
    Refusal refusal; // unless Accepted; the place is in AxisBoxes
};
PebbleEntry ReadAxes(const QString &a, const QString &b, const QString &c, int row, const QLocale &locale = QLocale());

// A site's distance downstream as Gravelon's Data page shows it, two
// decimals; the map strip's label rounds the same value the same way.
QString ShownDistance(float km, const QLocale &locale = QLocale());

struct MeanLabels {
    QString size;
    QString sphericity;
    QString flatness;
    QString leftOut; // LeftOutLine
};

// The line under a pebble grid that says how many pebbles the means leave
// out (an axis too small to measure, read from a file); "" when none is.
QString LeftOutLine(const TQbBaseSite *site);

// Everything Siftwell's grids and edits show of a site, with the exact
// values behind the cells that can be typed into.
struct SiteView {
    std::vector<SieveRowTexts> sieves;
    std::vector<ShownCell> fullWeights; // one per sieve row
    std::array<ZingRowTexts, ZingRows> zings;
    std::array<AxisCells, ZingRows> axes;
    MeanLabels means;
    QString gridRef;
    ShownCell distance;
};

// A site, or with nullptr the default sieve set and nothing else.
SiteView ViewOfSite(const TQbSite *site, const TDefSieveArray &defaults, const QLocale &locale = QLocale());

// What Siftwell's grids and edits hold when Save changes is pressed.
struct EntryTexts {
    std::vector<QString> fullWeights; // column 4 of each sieve row
    std::array<std::array<QString, 3>, ZingRows> axes;
    QString gridRef;
    QString distance;
};

// The texts a view puts into the grids and edits.
EntryTexts TextsOf(const SiteView &view);

struct PostResult {
    std::optional<TQbSite> site; // the complete new site; empty when refused
    Refusal refusal;             // why it was refused
};

// Reads the typed texts over a copy of site, in this order: the full weights
// (an empty cell: weighed, no sediment), the pebbles (a row of three empty
// cells is skipped, an empty cell in a row of some refuses; the table becomes
// the rows read in grid order), the grid reference, the distance. A typed
// axis must be at least LeastTypedAxis; a stored one left as shown stays as
// it is.
PostResult PostSite(const TQbSite &site, const EntryTexts &typed, const SiteView &shown,
                    const QLocale &locale = QLocale());

// The status label for an edit state and the selected index (-1 none).
QString StatusText(int editState, int selectedIndex);

// The first site in list order within 0.01 km of km; -1 when none.
int FindSiteNear(const SiteListOf<TQbSimSite> &sites, float km);

// The text colour of a grid cell: the typed columns blue, the columns worked
// out from them grey while an edit is open (they show the values as last
// posted until Save changes), the rest black.
QColor SieveCellColour(int column, bool editing);
QColor ZingCellColour(int column, bool editing);

// The site buttons that a window enables whenever it becomes idle: none acts
// on a site that is not highlighted.
struct SiteButtonsEnabled {
    bool editSite = false;
    bool moveUp = false;
    bool moveDown = false;
    bool deleteSite = false;
    bool deletePebble = false;

    friend bool operator==(const SiteButtonsEnabled &a, const SiteButtonsEnabled &b)
    {
        return a.editSite == b.editSite && a.moveUp == b.moveUp && a.moveDown == b.moveDown
            && a.deleteSite == b.deleteSite && a.deletePebble == b.deletePebble;
    }
};

// selected: the selected site's index, -1 for none; pebbleRow: the pebble
// grid's current row (row 0 is the heading); zingCount: the selected site's
// pebble count.
SiteButtonsEnabled IdleSiteButtons(int32_t selected, int32_t siteCount, uint8_t editState, int32_t pebbleRow,
                                   int32_t zingCount);

} // namespace SiteEntry
