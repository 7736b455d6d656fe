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

std::vector<Row> RowsOf(const TDefSieveArray &set, const QLocale &locale)
{
    std::vector<Row> rows;
    if (set.empty())
        return rows;
    const int32_t last = set.back().Phi;
    for (const TDefSieveRec &entry : set) {
        Row row;
        row.mm = entry.Phi < last ? FormatNumber("%3.3f", PhiToMm(entry.Phi), locale) : QStringLiteral("Residue");
        row.phi = FormatNumber("%d", entry.Phi, locale);
        row.weight = ShownValue("%f", entry.EmptyWeight, locale);
        rows.push_back(row);
    }
    return rows;
}

void Sort(TDefSieveArray &set)
{
    std::stable_sort(set.begin(), set.end(),
                     [](const TDefSieveRec &a, const TDefSieveRec &b) { return a.Phi < b.Phi; });
}

namespace {

const ShownCell &ShownWeight(const std::vector<Row> &shown, size_t row)
{
    static const ShownCell none;
    return row < shown.size() ? shown[row].weight : none;
}

bool HasPhi(const TDefSieveArray &set, int32_t phi)
{
    return std::any_of(set.begin(), set.end(), [phi](const TDefSieveRec &entry) { return entry.Phi == phi; });
}

// As the site's match to a new set carries sediment: only a sieve with a
// full weight above 0 holds any.
float GramsOffTheSet(const TDefSieveArray &set, const TQbSite &site)
{
    float grams = 0;
    for (int i = 0; i < site.SieveCount(); ++i) {
        const TSieveRec sieve = site.GetSieve(i);
        const float sediment = Single(Extended(sieve.FullWeight) - sieve.EmptyWeight);
        if (sieve.FullWeight > 0 && sediment > 0 && !HasPhi(set, sieve.Phi))
            grams = Single(Extended(grams) + sediment);
    }
    return grams;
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
    TDefSieveArray read = set;
    size_t k = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        const bool hasPhi = !rows[row].phi.trimmed().isEmpty();
        const bool hasWeight = !rows[row].weight.trimmed().isEmpty();
        if (!hasPhi && !hasWeight)
            continue;
        if (!hasPhi)
            return {false, MissingPhiMessage};
        if (!hasWeight)
            return {false, MissingWeightMessage};
        int phi = 0;
        float weight = 0;
        if (!ParseInt(rows[row].phi, phi, locale)
            || ReadCell(rows[row].weight, ShownWeight(shown, row), weight, locale) != CellRead::Value)
            return {false, NonNumericMessage};
        if (k >= read.size())
            read.push_back({});
        read[k] = {phi, weight};
        ++k;
    }
    Sort(read);
    set.swap(read);
    return {};
}

QString AddSize(TDefSieveArray &set, int32_t phi, float weight, const QString &typedPhi)
{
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
        const float grams = GramsOffTheSet(set, *named.site);
        if (grams > 0)
            lost.push_back({named.name, grams});
    }
    return lost;
}

QString LostSedimentQuestion(const std::vector<LostSediment> &lost, const QLocale &locale)
{
    QString text = QStringLiteral("The new sieve set no longer has sizes that hold weighed sediment. Applying it "
                                  "removes:");
    for (const LostSediment &site : lost)
        text += QLatin1Char('\r') + site.site + QStringLiteral(": ") + FormatNumber("%f", site.grams, locale)
            + QStringLiteral(" g");
    return text + QLatin1Char('\r') + QStringLiteral("Do you want to apply the new set?");
}

} // namespace SieveSet
