/*
 * Applies the sieve-set editor's rules to a TDefSieveArray. RowsOf turns the set into grid texts,
 * and TakeTypedWeights and ReadGrid bring typed texts back into it. AddSize and Sort keep the set
 * ordered by phi. SedimentLost and LostSedimentQuestion warn when a new set drops sizes that hold
 * sediment at some site. The rows RowsOf produced are passed back with the typed texts, so a
 * weight cell still showing its text keeps the exact stored value.
 */
#include "bedloadmodel/SieveSetRules.h"

#include "bedloadmodel/QbAConst.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"

#include <algorithm>

namespace SieveSet {

const QString NonNumericMessage = QStringLiteral("Non numeric value");
const QString MissingPhiMessage = QStringLiteral("Missing Phi value");
const QString MissingWeightMessage = QStringLiteral("Missing Weight value");

const QStringList &Headings()
{
    static const QStringList headings = {QStringLiteral("Size (mm)"), QStringLiteral("Size (phi)"),
                                         QStringLiteral("Weight Empty (g)")};
    return headings;
}

namespace {

// The size column's text: the opening in mm, or "Residue" on the pan.
QString MmText(int32_t phi, bool residue, const QLocale &locale)
{
    return residue ? QStringLiteral("Residue") : FormatNumber("%3.3f", PhiToMm(phi), locale);
}

} // namespace

std::vector<Row> RowsOf(const TDefSieveArray &set, const QLocale &locale)
{
    std::vector<Row> rows;
    // An empty set gives no rows; without this return, back() below would be undefined.
    if (set.empty())
        return rows;
    const int32_t last = set.back().Phi;
    for (const TDefSieveRec &entry : set) {
        Row row;
        // Every entry whose phi is at or above the last entry's phi is labelled Residue; after
        // Sort that is the last entry and any others of equal phi.
        row.mm = MmText(entry.Phi, entry.Phi >= last, locale);
        row.phi = FormatNumber("%d", entry.Phi, locale);
        row.weight = ShownValue("%f", entry.EmptyWeight, locale);
        rows.push_back(row);
    }
    return rows;
}

void Sort(TDefSieveArray &set)
{
    // The stable sort keeps entries of equal phi in their grid order; such repeats can arise
    // because ReadGrid does not check for them.
    std::stable_sort(set.begin(), set.end(),
                     [](const TDefSieveRec &a, const TDefSieveRec &b) { return a.Phi < b.Phi; });
}

namespace {

const ShownCell &ShownWeight(const std::vector<Row> &shown, size_t row)
{
    static const ShownCell none;
    // A row beyond the shown rows is matched against a default-constructed cell.
    return row < shown.size() ? shown[row].weight : none;
}

bool HasPhi(const TDefSieveArray &set, int32_t phi)
{
    return std::any_of(set.begin(), set.end(), [phi](const TDefSieveRec &entry) { return entry.Phi == phi; });
}

// As the site's match to a new set carries sediment: only a sieve with a
// full weight above 0 holds any.
LostSediment SedimentOffTheSet(const TDefSieveArray &set, const NamedSite &named)
{
    const TQbSite &site = *named.site;
    LostSediment lost{named.name, 0, {}};
    // The site's last sieve counts as its residue; a site with no sieves never enters the loop, so
    // this 0 is never used.
    const int32_t last = site.SieveCount() > 0 ? site.GetSieve(site.SieveCount() - 1).Phi : 0;
    for (int i = 0; i < site.SieveCount(); ++i) {
        const TSieveRec sieve = site.GetSieve(i);
        const float sediment = Single(Extended(sieve.FullWeight) - sieve.EmptyWeight);
        // Only sediment on a phi the new set lacks counts, and lost.sizes follows the site's sieve
        // order.
        if (sieve.FullWeight > 0 && sediment > 0 && !HasPhi(set, sieve.Phi)) {
            lost.grams = Single(Extended(lost.grams) + sediment);
            lost.sizes.push_back({sieve.Phi, sieve.Phi >= last});
        }
    }
    return lost;
}

// "phi 3 (0.125 mm)", or "phi 5 (Residue)" for a pan.
QString SizeText(const LostSize &size, const QLocale &locale)
{
    const QString mm = MmText(size.phi, size.residue, locale);
    return QStringLiteral("phi %1 (%2)")
        .arg(FormatNumber("%d", size.phi, locale), size.residue ? mm : mm + QStringLiteral(" mm"));
}

} // namespace

void TakeTypedWeights(TDefSieveArray &set, const std::vector<RowTexts> &rows, const std::vector<Row> &shown,
                      const QLocale &locale)
{
    for (size_t row = 0; row < rows.size() && row < set.size(); ++row) {
        float weight = 0;
        if (ReadCell(rows[row].weight, ShownWeight(shown, row), weight, locale) == CellRead::Value)
            set[row].EmptyWeight = weight;
    }
}

ReadResult ReadGrid(TDefSieveArray &set, const std::vector<RowTexts> &rows, const std::vector<Row> &shown,
                    const QLocale &locale)
{
    // Works on a copy, so a failing row leaves the set untouched. The copy starts with all the old
    // entries, so if the grid has fewer filled rows than the set, the old tail stays and the set
    // is never shortened.
    TDefSieveArray read = set;
    size_t k = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        const bool hasPhi = !rows[row].phi.trimmed().isEmpty();
        const bool hasWeight = !rows[row].weight.trimmed().isEmpty();
        // A fully blank row is skipped without advancing k, so blank rows leave no gaps in the
        // set.
        if (!hasPhi && !hasWeight)
            continue;
        if (!hasPhi)
            return {false, MissingPhiMessage};
        if (!hasWeight)
            return {false, MissingWeightMessage};
        int phi = 0;
        float weight = 0;
        // A phi that fails ParseInt and a weight cell that is empty or unreadable both give the
        // non-numeric message.
        if (!ParseInt(rows[row].phi, phi, locale)
            || ReadCell(rows[row].weight, ShownWeight(shown, row), weight, locale) != CellRead::Value)
            return {false, NonNumericMessage};
        if (k >= read.size())
            read.push_back({});
        read[k] = {phi, weight};
        ++k;
    }
    // The sort happens before the swap, so the caller's set changes only once the whole grid has
    // been read.
    Sort(read);
    set.swap(read);
    return {};
}

QString AddSize(TDefSieveArray &set, int32_t phi, float weight, const QString &typedPhi)
{
    // The range is checked before duplicates, and typedPhi rather than phi is echoed, so the
    // message shows the text as entered.
    if (phi < LowestPhi || phi > HighestPhi)
        return QStringLiteral("The size phi = %1 is not a sieve size: phi must lie between %2 and %3")
            .arg(typedPhi)
            .arg(LowestPhi)
            .arg(HighestPhi);
    if (HasPhi(set, phi))
        return QStringLiteral("The size phi = %1 already exists").arg(typedPhi);
    set.push_back({phi, weight});
    Sort(set);
    return QString();
}

std::vector<LostSediment> SedimentLost(const TDefSieveArray &set, const std::vector<NamedSite> &sites)
{
    std::vector<LostSediment> lost;
    for (const NamedSite &named : sites) {
        LostSediment site = SedimentOffTheSet(set, named);
        // Sites that lose nothing are left out, so an empty result means that no site loses
        // sediment.
        if (site.grams > 0)
            lost.push_back(std::move(site));
    }
    return lost;
}

QString LostSedimentQuestion(const std::vector<LostSediment> &lost, const QLocale &locale)
{
    QString text = QStringLiteral("The new sieve set no longer has sizes that hold weighed sediment. Applying it "
                                  "removes:");
    for (const LostSediment &site : lost) {
        QStringList sizes;
        for (const LostSize &size : site.sizes)
            sizes << SizeText(size, locale);
        // Each site starts a new line after a carriage return; a line reads the site's name, its
        // grams, then for example "g on phi 3 (0.125 mm), phi 5 (Residue)".
        text += QLatin1Char('\r') + site.site + QStringLiteral(": ") + FormatNumber("%f", site.grams, locale)
            + QStringLiteral(" g on ") + sizes.join(QStringLiteral(", "));
    }
    return text + QLatin1Char('\r') + QStringLiteral("Do you want to apply the new set?");
}

} // namespace SieveSet
