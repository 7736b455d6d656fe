#include "SiteEntryRules.h"

#include "Cp1252.h"
#include "NumberFormat.h"
#include "Numeric.h"
#include "QbAConst.h"

#include <cmath>

namespace SiteEntry {

const QString FullWeightMessage =
    QStringLiteral("The weight of a full sieve cannot be\rless than the weight of an empty sieve.");
const QString AxisOrderMessage = QStringLiteral("You must have a >= b and b >= c");
const QString NonNumericMessage = QStringLiteral("There are some non - numeric values in the data.");

namespace {

// Divisors at or below this give no ratio.
constexpr Extended Tiny = 1e-4L;

QString Number(float value, const QLocale &locale)
{
    return FormatNumber("%f", value, locale);
}

QString PositiveOrBlank(float value, const QLocale &locale)
{
    return value > 0 ? Number(value, locale) : QString();
}

QString RatioOrBlank(float numerator, float divisor, const QLocale &locale)
{
    if (std::fabs(Extended(divisor)) <= Tiny)
        return {};
    return Number(Single(Extended(numerator) / divisor), locale);
}

// The first two columns: the opening and the phi, or on the residue (pan)
// row "Residue" and ">" with the phi of the sieve above it.
void FillSize(SieveRowTexts &row, int32_t phi, int32_t lastPhi, const QLocale &locale)
{
    if (phi < lastPhi) {
        row[0] = FormatNumber("%3.3f", PhiToMm(phi), locale);
        row[1] = FormatInt(phi, locale);
    } else {
        row[0] = QStringLiteral("Residue");
        row[1] = QLatin1Char('>') + FormatInt(int64_t(phi) - 1, locale);
    }
}

SieveRowTexts SieveRow(const TSieveRec &sieve, int32_t lastPhi, const QLocale &locale)
{
    SieveRowTexts row;
    FillSize(row, sieve.Phi, lastPhi, locale);
    row[2] = Number(sieve.EmptyWeight, locale);
    // A sieve not weighed yet (full weight -1) shows blank.
    if (sieve.FullWeight > 0) {
        row[3] = Number(sieve.FullWeight, locale);
        row[4] = Number(Single(Extended(sieve.FullWeight) - sieve.EmptyWeight), locale);
        row[5] = Number(sieve.Percent, locale);
        row[6] = Number(sieve.CumPercent, locale);
    }
    return row;
}

ZingRowTexts ZingRow(int index, const TZingRec &zing, const QLocale &locale)
{
    ZingRowTexts row;
    row[0] = QStringLiteral("Sample %1").arg(FormatInt(index + 1, locale));
    row[1] = Number(zing.A, locale);
    row[2] = Number(zing.B, locale);
    row[3] = Number(zing.C, locale);
    row[4] = PositiveOrBlank(Single((Extended(zing.A) + zing.B + zing.C) / 3), locale);
    row[5] = RatioOrBlank(zing.B, zing.A, locale);
    row[6] = RatioOrBlank(zing.C, zing.B, locale);
    row[7] = PositiveOrBlank(SphericityIndex(zing), locale);
    row[8] = PositiveOrBlank(FlatnessIndex(zing), locale);
    return row;
}

QString MeanLabel(const QString &caption, float mean, const QString &unit, const QLocale &locale)
{
    return mean > 0 ? caption + QStringLiteral(" = ") + Number(mean, locale) + unit : caption;
}

MeanLabels MeansOf(const TQbSite *site, const QLocale &locale)
{
    const float none = -1;
    return {MeanLabel(QStringLiteral("Mean size"), site ? site->MeanSize() : none, QStringLiteral(" mm"), locale),
            MeanLabel(QStringLiteral("Mean sphericity index"), site ? site->MeanSphericity() : none, {}, locale),
            MeanLabel(QStringLiteral("Mean flatness index"), site ? site->MeanFlatness() : none, {}, locale)};
}

void ShowDefaultSet(SiteView &view, const QLocale &locale)
{
    const int32_t lastPhi = DefSieves.empty() ? 0 : DefSieves.back().Phi;
    for (const TDefSieveRec &entry : DefSieves) {
        SieveRowTexts row;
        FillSize(row, entry.Phi, lastPhi, locale);
        row[2] = Number(entry.EmptyWeight, locale);
        view.sieves.push_back(row);
        view.fullWeights.push_back({});
    }
}

void ShowSite(SiteView &view, const TQbSite &site, const QLocale &locale)
{
    const int32_t lastPhi = site.LastPhi();
    for (int i = 0; i < site.SieveCount(); ++i) {
        const TSieveRec sieve = site.GetSieve(i);
        view.sieves.push_back(SieveRow(sieve, lastPhi, locale));
        view.fullWeights.push_back(sieve.FullWeight > 0 ? ShownValue("%f", sieve.FullWeight, locale) : ShownCell{});
    }
    for (int i = 0; i < ZingRows && i < site.ZingCount(); ++i) {
        const TZingRec zing = site.GetZing(i);
        view.zings[size_t(i)] = ZingRow(i, zing, locale);
        view.axes[size_t(i)] = {ShownValue("%f", zing.A, locale), ShownValue("%f", zing.B, locale),
                                ShownValue("%f", zing.C, locale)};
    }
    view.gridRef = Cp1252ToUnicode(site.FGridRef);
    view.distance = ShownValue("%f", site.FDistance, locale);
}

struct Refusal {
    MsgType type;
    QString message;
};

Refusal NotNumeric()
{
    return {MsgType::Error, NonNumericMessage};
}

void PostFullWeights(TQbSite &site, const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    const size_t rows = std::min(size_t(site.SieveCount()), typed.fullWeights.size());
    for (size_t i = 0; i < rows; ++i) {
        const int index = int(i);
        const float empty = site.GetEmptyWeight(index);
        float weight = 0;
        const ShownCell none;
        switch (ReadCell(typed.fullWeights[i], i < shown.fullWeights.size() ? shown.fullWeights[i] : none, weight,
                         locale)) {
        case CellRead::Empty:
            weight = empty;   // weighed, no sediment
            break;
        case CellRead::NotNumeric:
            throw NotNumeric();
        case CellRead::Value:
            if (empty > weight)
                throw Refusal{MsgType::Information, FullWeightMessage};
            break;
        }
        site.SetFullWeight(index, weight);
    }
}

void PostPebbles(TQbSite &site, const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    TZingArray zings;
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        float axis[3] = {};
        int empty = 0;
        for (size_t k = 0; k < 3; ++k) {
            const CellRead read = ReadCell(typed.axes[row][k], shown.axes[row][k], axis[k], locale);
            if (read == CellRead::NotNumeric)
                throw NotNumeric();
            empty += read == CellRead::Empty;
        }
        if (empty == 3)
            continue;
        // A pebble with an axis missing is refused rather than dropped.
        if (empty > 0)
            throw NotNumeric();
        if (!(axis[0] >= axis[1] && axis[1] >= axis[2]))
            throw Refusal{MsgType::Information, AxisOrderMessage};
        zings.push_back({axis[0], axis[1], axis[2]});
    }
    // Pebbles beyond the grid's rows (only in files from elsewhere) stay after them.
    for (int i = ZingRows; i < site.ZingCount(); ++i)
        zings.push_back(site.GetZing(i));
    while (site.ZingCount() > 0)
        site.DeleteZing(site.ZingCount() - 1);
    for (const TZingRec &zing : zings)
        site.AddZing(zing);
}

float PostDistance(const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    float km = 0;
    if (ReadCell(typed.distance, shown.distance, km, locale) != CellRead::Value)
        throw NotNumeric();
    return km;
}

} // namespace

const QStringList &SieveHeadings()
{
    static const QStringList headings{"Sieve Size (mm)",        "Sieve Size (phi)", "Sieve Empty Weight (g)",
                                      "Sieve Full weight (g)",  "Weight of Sediment (g)", "% of sediment",
                                      "Cumulative %"};
    return headings;
}

const QStringList &ZingHeadings()
{
    static const QStringList headings{"Sample", "a-Axis (mm)", "b-Axis (mm)", "c-Axis (mm)", "Mean Size (mm)",
                                      "b/a",    "c/b",         "Krumbein's Sphericity Index", "Flatness Index"};
    return headings;
}

SiteView ViewOfSite(const TQbSite *site, const QLocale &locale)
{
    SiteView view;
    if (site)
        ShowSite(view, *site, locale);
    else
        ShowDefaultSet(view, locale);
    view.means = MeansOf(site, locale);
    return view;
}

EntryTexts TextsOf(const SiteView &view)
{
    EntryTexts texts;
    for (const ShownCell &cell : view.fullWeights)
        texts.fullWeights.push_back(cell.text);
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        for (size_t k = 0; k < 3; ++k)
            texts.axes[row][k] = view.axes[row][k].text;
    }
    texts.gridRef = view.gridRef;
    texts.distance = view.distance.text;
    return texts;
}

PostResult PostSite(const TQbSite &site, const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    PostResult result;
    try {
        TQbSite copy = site;
        PostFullWeights(copy, typed, shown, locale);
        PostPebbles(copy, typed, shown, locale);
        copy.FGridRef = UnicodeToCp1252(typed.gridRef);
        copy.FDistance = PostDistance(typed, shown, locale);
        result.site = std::move(copy);
    } catch (const Refusal &refusal) {
        result.messageType = refusal.type;
        result.message = refusal.message;
    }
    return result;
}

} // namespace SiteEntry
