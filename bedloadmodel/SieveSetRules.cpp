#include "SieveSetRules.h"

#include "NumberFormat.h"
#include "QbAConst.h"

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
    const bool exists =
        std::any_of(set.begin(), set.end(), [phi](const TDefSieveRec &entry) { return entry.Phi == phi; });
    if (exists)
        return QStringLiteral("The size phi = %1 already exists").arg(typedPhi);
    set.push_back({phi, weight});
    Sort(set);
    return QString();
}

} // namespace SieveSet
