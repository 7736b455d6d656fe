#pragma once
// The rules of Siftwell's sieve-set editor, free of widgets: what its grid
// shows of a working set, adding and deleting a size, and reading the grid
// back into the set. The editor hands over the texts of its grid.
#include "bedloadmodel/Qb_Objects.h"
#include "platform/Prompter.h"
#include "platform/ShownCell.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace SieveSet {

constexpr int MmColumn = 0;
constexpr int PhiColumn = 1;
constexpr int WeightColumn = 2;

const QStringList &Headings();

// One grid row: the size in mm ("Residue" on the last entry and beyond), the
// phi and the empty weight, with the exact weight behind its text.
struct Row {
    QString mm;
    QString phi;
    ShownCell weight;
};
std::vector<Row> RowsOf(const TDefSieveArray &set, const QLocale &locale = QLocale());

// Ascending phi; entries of equal phi keep their order.
void Sort(TDefSieveArray &set);

// What a row of the grid holds when it is read.
struct RowTexts {
    QString phi;
    QString weight;
};

// The weights typed into the grid, taken into the set row by row wherever
// the text parses (a text as shown keeps its exact value), so that a refill
// of the grid loses nothing typed. Rows beyond the set are left alone.
void TakeTypedWeights(TDefSieveArray &set, const std::vector<RowTexts> &rows, const std::vector<Row> &shown,
                      const QLocale &locale = QLocale());

struct ReadResult {
    bool ok = true;
    QString message; // the error message when not ok
};
extern const QString NonNumericMessage;
extern const QString MissingPhiMessage;
extern const QString MissingWeightMessage;

// Reads the grid into the set: a row with both texts fills the next entry
// (the set grows when needed, and is never shortened), a row with neither is
// passed over, a row with one of them fails. On success the set is sorted.
ReadResult ReadGrid(TDefSieveArray &set, const std::vector<RowTexts> &rows, const std::vector<Row> &shown,
                    const QLocale &locale = QLocale());

// The sizes a sieve can have: openings from 4096 mm down to about 0.00006 mm,
// each a finite number of millimetres.
constexpr int32_t LowestPhi = -12;
constexpr int32_t HighestPhi = 14;

// "The size phi = <typed> already exists", the range message when phi lies
// outside LowestPhi to HighestPhi, or "" when phi is new and the entry (phi,
// weight) was added and the set sorted.
QString AddSize(TDefSieveArray &set, int32_t phi, float weight, const QString &typedPhi);

// A size that a new set no longer has while a site holds sediment on it; the
// site's finest entry is its residue (the pan).
struct LostSize {
    int32_t phi;
    bool residue;
};
// Sediment that matching a site to a new set would drop: the grams weighed
// on the sizes the set no longer has, and those sizes, coarsest first.
struct LostSediment {
    QString site; // the site's name
    float grams;
    std::vector<LostSize> sizes;
};
struct NamedSite {
    QString name;
    const TQbSite *site;
};
std::vector<LostSediment> SedimentLost(const TDefSieveArray &set, const std::vector<NamedSite> &sites);
// The question asked before such a set is applied, naming each site, its
// grams and the sizes they lie on (phi and mm, as the grid shows them); the
// answer that keeps the sediment is the default.
QString LostSedimentQuestion(const std::vector<LostSediment> &lost, const QLocale &locale = QLocale());

} // namespace SieveSet
