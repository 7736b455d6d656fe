#pragma once
// What Siftwell's sieve grid, pebble grid and the two edits of the Notes page
// show of a site, and how what was typed is read back into one. No widgets:
// the window hands over the texts, so the rules test without a display.
//
// Posting is all or nothing: everything is read into a copy of the site and
// checked, and only a complete copy replaces the site. A cell whose text is
// still the one shown keeps the exact value behind it, so Edit then Save
// changes never rounds a stored weight to the two decimals shown.
#include "Prompter.h"
#include "Qb_Objects.h"
#include "ShownCell.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace SiteEntry {

constexpr int SieveColumns = 7;
constexpr int ZingColumns = 9;
constexpr int ZingRows = 50;   // the pebble grid's fixed rows under its heading
constexpr int FullWeightColumn = 3;   // 0-based: the fourth column, the only one typed into
constexpr int FirstAxisColumn = 1;    // a, b and c are the second to fourth columns

const QStringList &SieveHeadings();
const QStringList &ZingHeadings();

using SieveRowTexts = std::array<QString, SieveColumns>;
using ZingRowTexts = std::array<QString, ZingColumns>;
using AxisCells = std::array<ShownCell, 3>;

struct MeanLabels {
    QString size;
    QString sphericity;
    QString flatness;
};

// Everything the grids and edits show of a site, with the exact values
// behind the cells that can be typed into.
struct SiteView {
    std::vector<SieveRowTexts> sieves;
    std::vector<ShownCell> fullWeights;       // one per sieve row
    std::array<ZingRowTexts, ZingRows> zings;
    std::array<AxisCells, ZingRows> axes;
    MeanLabels means;
    QString gridRef;
    ShownCell distance;
};

// A site, or with nullptr the default sieve set and nothing else.
SiteView ViewOfSite(const TQbSite *site, const QLocale &locale = QLocale());

// What the grids and edits hold when Save changes is pressed.
struct EntryTexts {
    std::vector<QString> fullWeights;   // column 4 of each sieve row
    std::array<std::array<QString, 3>, ZingRows> axes;
    QString gridRef;
    QString distance;
};

// The texts a view puts into the grids and edits.
EntryTexts TextsOf(const SiteView &view);

struct PostResult {
    std::optional<TQbSite> site;   // the complete new site; empty when refused
    MsgType messageType = MsgType::Information;
    QString message;               // why it was refused
};

extern const QString FullWeightMessage;
extern const QString AxisOrderMessage;
extern const QString NonNumericMessage;

// Reads the typed texts over a copy of site, in this order: the full weights
// (an empty cell: weighed, no sediment), the pebbles (a row of three empty
// cells is skipped, a row of some is not numeric; the table becomes the rows
// read in grid order), the grid reference, the distance.
PostResult PostSite(const TQbSite &site, const EntryTexts &typed, const SiteView &shown,
                    const QLocale &locale = QLocale());

} // namespace SiteEntry
