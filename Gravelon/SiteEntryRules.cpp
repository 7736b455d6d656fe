/*
 * Turns a site's records into the texts of the pebble and sieve grids, and turns the grids' typed
 * texts back into checked values. Rows are built with the locale's number format. PostSieves reads
 * each typed full weight into a copy of the site, and ReadAxes reads a pebble's three axes. Each
 * of the two returns a result naming what was wrong rather than changing anything on failure.
 * Small helpers give the status line's text and find the site at a given distance.
 */
#include "SiteEntryRules.h"

#include "NumberFormat.h"
#include "Numeric.h"
#include "QbAConst.h"

#include <cmath>

namespace SiteEntryRules {

const QString FullBelowEmptyMessage =
    QStringLiteral("The weight of a full sieve cannot be\rless than the weight of an empty sieve.");
const QString SieveNotNumericMessage = QStringLiteral("There are some non - numeric values in the data.");
const QString AxesMissingMessage = QStringLiteral("You must have values for a, b and c.");
const QString AxesOrderMessage = QStringLiteral("You must have a>=b>=c.");
const QString AxesNotNumericMessage = QStringLiteral("you have some non-numerical values.");
const QString DuplicatePebbleQuestion =
    QStringLiteral("You already have these values in the grid\r Do you want to use them anyway?");

namespace {

// Axes closer to zero than this leave their ratio blank.
constexpr Extended NoAxis = 1e-4L;
// Sites closer than 0.01 km, 10 m, count as the site at that distance.
constexpr float SiteNearKm = 0.01f;

QString positiveOrBlank(Extended value, const QLocale &locale)
{
    // Zero, negative values and NaN all give a blank cell.
    return value > 0 ? FormatNumber("%f", static_cast<double>(value), locale) : QString();
}

QString ratioOrBlank(Extended numerator, Extended denominator, const QLocale &locale)
{
    // With b = 20, a denominator of 0 gives a blank b/a, while a = 40 gives 0.5.
    if (std::fabs(denominator) <= NoAxis)
        return {};
    return FormatNumber("%f", static_cast<double>(numerator / denominator), locale);
}

std::array<QString, SieveColumns> sieveSizeTexts(const TSieveRec &sieve, int32_t lastPhi, const QLocale &locale)
{
    std::array<QString, SieveColumns> texts;
    // The last phi and any beyond it form the pan. With lastPhi 4, the row for phi 4 reads Residue
    // and >3.
    const bool pan = sieve.Phi >= lastPhi;
    texts[0] = pan ? QStringLiteral("Residue") : FormatNumber("%3.3f", PhiToMm(sieve.Phi), locale);
    texts[1] = pan ? QLatin1Char('>') + FormatNumber("%d", sieve.Phi - 1, locale)
                   : FormatNumber("%d", sieve.Phi, locale);
    texts[2] = FormatNumber("%f", sieve.EmptyWeight, locale);
    return texts;
}

} // namespace

const QStringList &PebbleHeadings()
{
    static const QStringList headings = {
        QStringLiteral("Sample"),         QStringLiteral("a-Axis (mm)"), QStringLiteral("b-Axis (mm)"),
        QStringLiteral("c-Axis (mm)"),    QStringLiteral("Mean Size (mm)"), QStringLiteral("b/a"),
        QStringLiteral("c/b"),            QStringLiteral("Krumbein's Sphericity Index"),
        QStringLiteral("Flatness Index"),
    };
    return headings;
}

const QStringList &SieveHeadings()
{
    static const QStringList headings = {
        QStringLiteral("Sieve Size (mm)"),        QStringLiteral("Sieve Size (phi)"),
        QStringLiteral("Sieve Empty Weight (g)"), QStringLiteral("Sieve Full Weight (g)"),
        QStringLiteral("Weight of Sediment (g)"), QStringLiteral("% of sediment"),
        QStringLiteral("Cumulative %"),
    };
    return headings;
}

QString WholeNumber(float value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    // NaN and infinities leave the cell blank rather than being rounded.
    return FormatNumber("%d", static_cast<double>(Round(value)), locale);
}

std::array<QString, PebbleColumns> ZingRowTexts(int row, const TZingRec &zing, const QLocale &locale)
{
    // The mean is summed as Extended and narrowed to Single before it is formatted: 30, 20 and 10
    // give 20.
    const Extended a = zing.A;
    const Extended b = zing.B;
    const Extended c = zing.C;
    return {
        FormatNumber("%d", row, locale),
        WholeNumber(zing.A, locale),
        WholeNumber(zing.B, locale),
        WholeNumber(zing.C, locale),
        positiveOrBlank(Single((a + b + c) / 3), locale),
        ratioOrBlank(b, a, locale),
        ratioOrBlank(c, b, locale),
        positiveOrBlank(SphericityIndex(zing), locale),
        positiveOrBlank(FlatnessIndex(zing), locale),
    };
}

std::vector<SieveRowView> SieveRows(const TQbBaseSite &site, int32_t lastPhi, const QLocale &locale)
{
    std::vector<SieveRowView> rows;
    for (int k = 0; k < site.SieveCount(); ++k) {
        const TSieveRec sieve = site.GetSieve(k);
        SieveRowView view{sieveSizeTexts(sieve, lastPhi, locale), {}};
        // A sieve with no full weight above zero shows only its size and empty weight, and its
        // other four columns stay blank.
        if (sieve.FullWeight > 0) {
            // The cell's shown value is kept beside its text, and PostSieves hands it to ReadCell
            // with the typed text.
            view.full = ShownValue("%f", sieve.FullWeight, locale);
            view.texts[3] = view.full.text;
            // The sediment's weight is the full weight minus the empty one, taken as Extended.
            view.texts[4] = FormatNumber("%f", static_cast<Extended>(sieve.FullWeight) - sieve.EmptyWeight, locale);
            view.texts[5] = FormatNumber("%f", sieve.Percent, locale);
            view.texts[6] = FormatNumber("%f", sieve.CumPercent, locale);
        }
        rows.push_back(view);
    }
    return rows;
}

std::vector<SieveRowView> EmptyStackRows(int32_t firstPhi, int32_t lastPhi, const QLocale &locale)
{
    std::vector<SieveRowView> rows;
    // There is one row for each phi from firstPhi to lastPhi inclusive, and none when firstPhi is
    // past lastPhi. Each row has its sieve's empty weight and no full weight.
    for (int32_t phi = firstPhi; phi <= lastPhi; ++phi) {
        TSieveRec sieve;
        sieve.Phi = phi;
        sieve.EmptyWeight = EmptySieveWeight(phi);
        rows.push_back({sieveSizeTexts(sieve, lastPhi, locale), {}});
    }
    return rows;
}

SievePost PostSieves(const TQbSimSite &site, const QStringList &typed, const std::vector<ShownCell> &shown,
                     const QLocale &locale)
{
    // The work is done on a copy, so the site given is never changed, and the first bad cell ends
    // the reading.
    TQbSimSite posted = site;
    for (int k = 0; k < posted.SieveCount(); ++k) {
        // Rows past the end of the typed or shown lists are read as empty text and a default cell.
        const QString text = k < typed.size() ? typed.at(k) : QString();
        const ShownCell cell = k < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(k)] : ShownCell{};
        float weight = 0;
        switch (ReadCell(text, cell, weight, locale)) {
        case CellRead::Empty:
            // An empty cell posts the empty weight as the full weight, so that sieve holds no
            // sediment.
            posted.SetFullWeight(k, posted.GetEmptyWeight(k));
            break;
        case CellRead::NotNumeric:
            return {std::nullopt, SieveNotNumericMessage};
        case CellRead::Value:
            // A full weight equal to the empty one is accepted; only a smaller one is refused.
            if (weight < posted.GetEmptyWeight(k))
                return {std::nullopt, FullBelowEmptyMessage};
            posted.SetFullWeight(k, weight);
            break;
        }
    }
    return {posted, {}};
}

QString PebbleEntry::message() const
{
    switch (read) {
    case AxesRead::Accepted:
        return {};
    case AxesRead::Missing:
        return AxesMissingMessage;
    case AxesRead::NotNumeric:
        return AxesNotNumericMessage;
    case AxesRead::WrongOrder:
        return AxesOrderMessage;
    }
    return {};
}

PebbleEntry ReadAxes(const QString &a, const QString &b, const QString &c, const QLocale &locale)
{
    PebbleEntry entry;
    const std::array<const QString *, 3> texts = {&a, &b, &c};
    std::array<float, 3> axes{};
    // All three axes are checked for blanks before any is parsed, so a blank one returns the
    // default-built entry even when another axis is not numeric.
    for (const QString *text : texts)
        if (text->trimmed().isEmpty())
            return entry;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double value = 0;
        if (!ParseNumber(*texts[i], value, locale)) {
            entry.read = AxesRead::NotNumeric;
            return entry;
        }
        // Each value is narrowed to Single before the order check, so the check compares the
        // values as they will be stored.
        axes[i] = Single(value);
    }
    entry.zing = {axes[0], axes[1], axes[2]};
    // Equal axes pass, so 30, 30, 10 is Accepted. 30, 40, 10 is WrongOrder but still keeps its
    // axes in zing.
    entry.read = axes[0] >= axes[1] && axes[1] >= axes[2] ? AxesRead::Accepted : AxesRead::WrongOrder;
    return entry;
}

QString StatusText(int editState, int selectedIndex)
{
    // State 2 is a new site, 1 is editing and 0 is browsing. Sites are numbered from 1, so index 0
    // reads as site 1. Browsing with nothing selected (-1) gives empty text, and so does any other
    // state.
    switch (editState) {
    case 2:
        return QStringLiteral("Editing data for new site");
    case 1:
        return QStringLiteral("Editing data for site %1").arg(selectedIndex + 1);
    case 0:
        return selectedIndex == -1 ? QString() : QStringLiteral("Browsing data for site %1").arg(selectedIndex + 1);
    default:
        return {};
    }
}

int FindSiteNear(const SiteListOf<TQbSimSite> &sites, float km)
{
    // The first site within SiteNearKm wins; -1 means none is that close.
    for (int i = 0; i < sites.count(); ++i)
        if (std::fabs(static_cast<Extended>(km) - sites.site(i).Distance()) < SiteNearKm)
            return i;
    return -1;
}

} // namespace SiteEntryRules
