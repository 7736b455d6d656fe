#pragma once
// The rules of Gravelon's Data page without widgets: what the pebble and sieve
// grids show of a site, how typed pebble axes and sieve weights are checked,
// the status texts and the search for a site near a distance. The window hands
// over and takes back cell texts only, so the rules test without a display.
#include "Qb_Objects.h"
#include "ShownCell.h"
#include "SiteListOf.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace SiteEntryRules {

constexpr int PebbleColumns = 9;
constexpr int SieveColumns = 7;
constexpr int PebbleGridRows = 30;   // rows shown when the site has fewer pebbles
constexpr int FullWeightColumn = 3;  // the typed column of the sieve grid, from 0

extern const QString FullBelowEmptyMessage;
extern const QString SieveNotNumericMessage;
extern const QString AxesMissingMessage;
extern const QString AxesOrderMessage;
extern const QString AxesNotNumericMessage;
extern const QString DuplicatePebbleQuestion;

const QStringList &PebbleHeadings();
const QStringList &SieveHeadings();

// A whole number as the axes show it: halves to even, 40.5 shows "40".
QString WholeNumber(float value, const QLocale &locale = QLocale());

// One pebble-grid row: sample number, axes, mean size, b/a, c/b and the two indices.
std::array<QString, PebbleColumns> ZingRowTexts(int row, const TZingRec &zing, const QLocale &locale = QLocale());

// One sieve-grid row with what it shows of the full weight (column 4), so that
// an untouched cell posts its exact weight.
struct SieveRowView {
    std::array<QString, SieveColumns> texts;
    ShownCell full;
};
// Sieve sizes: phi below lastPhi gives the opening in mm, the pan "Residue";
// the pan's phi is shown as ">" and the last sieve's phi.
std::vector<SieveRowView> SieveRows(const TQbBaseSite &site, int32_t lastPhi, const QLocale &locale = QLocale());
// The stack shown with no site: phi firstPhi..lastPhi with the empty weights only.
std::vector<SieveRowView> EmptyStackRows(int32_t firstPhi, int32_t lastPhi, const QLocale &locale = QLocale());

// Reading column 4 back into a copy of site: an empty cell stores the empty
// weight (a sieve without sediment), a full weight below the empty one or text
// that is not a number refuses the whole post. typed holds the cells of the
// site's rows in order; rows beyond the site's sieves are ignored.
struct SievePost {
    std::optional<TQbSimSite> site;
    QString error;
};
SievePost PostSieves(const TQbSimSite &site, const QStringList &typed, const std::vector<ShownCell> &shown,
                     const QLocale &locale = QLocale());

// The three axis boxes. Add requires all three; Insert does nothing without
// them and says nothing.
enum class AxesRead { Accepted, Missing, NotNumeric, WrongOrder };
struct PebbleEntry {
    AxesRead read = AxesRead::Missing;
    TZingRec zing;
    QString message() const;   // empty for Accepted
};
PebbleEntry ReadAxes(const QString &a, const QString &b, const QString &c, const QLocale &locale = QLocale());

// The status label for an edit state and the selected index (-1 none).
QString StatusText(int editState, int selectedIndex);

// The first site in list order within 0.01 km of km; -1 when none.
int FindSiteNear(const SiteListOf<TQbSimSite> &sites, float km);

} // namespace SiteEntryRules
