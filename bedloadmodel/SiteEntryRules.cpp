#include "SiteEntryRules.h"

#include "Cp1252.h"
#include "NumberFormat.h"
#include "Numeric.h"
#include "QbAConst.h"

#include <algorithm>
#include <cmath>

namespace SiteEntry {

const QString FullWeightMessage =
    QStringLiteral("The weight of a full sieve cannot be\rless than the weight of an empty sieve.");
const QString NonNumericMessage = QStringLiteral("There are some non - numeric values in the data.");
const QString AxesMissingMessage = QStringLiteral("You must have values for a, b and c.");
const QString AxesNotNumericMessage = QStringLiteral("you have some non-numerical values.");
const QString DuplicatePebbleQuestion =
    QStringLiteral("You already have these values in the grid\r Do you want to use them anyway?");

const EntryPolicy &GravelonPolicy()
{
    static const EntryPolicy policy{QStringLiteral("Sieve Full Weight (g)"), QStringLiteral("%1"), true, false,
                                    QStringLiteral("You must have a>=b>=c.")};
    return policy;
}

const EntryPolicy &SiftwellPolicy()
{
    static const EntryPolicy policy{QStringLiteral("Sieve Full weight (g)"), QStringLiteral("Sample %1"), false, true,
                                    QStringLiteral("You must have a >= b and b >= c")};
    return policy;
}

namespace {

// Divisors at or below this give no ratio.
constexpr Extended Tiny = 1e-4L;
constexpr float SiteNearKm = 0.01f;

QString Number(double value, const QLocale &locale)
{
    return FormatNumber("%f", value, locale);
}

// A derived value as the policy shows it: rounded to single first, or as computed.
QString Derived(Extended value, const EntryPolicy &policy, const QLocale &locale)
{
    return Number(policy.singleResults ? double(Single(value)) : double(value), locale);
}

QString PositiveOrBlank(float value, const QLocale &locale)
{
    return value > 0 ? Number(value, locale) : QString();
}

QString RatioOrBlank(float numerator, float divisor, const EntryPolicy &policy, const QLocale &locale)
{
    if (std::fabs(Extended(divisor)) <= Tiny)
        return {};
    return Derived(Extended(numerator) / divisor, policy, locale);
}

QString Axis(float value, const EntryPolicy &policy, const QLocale &locale)
{
    return policy.wholeAxes ? WholeNumber(value, locale) : Number(value, locale);
}

// The first three columns: the opening and the phi, or on the residue (pan)
// row "Residue" and ">" with the phi of the finest sieve above it; the empty
// weight.
SieveRowTexts StackRow(int32_t phi, float emptyWeight, int32_t lastPhi, int32_t panLabelPhi,
                       const QLocale &locale)
{
    SieveRowTexts row;
    if (phi < lastPhi) {
        row[0] = FormatNumber("%3.3f", PhiToMm(phi), locale);
        row[1] = FormatInt(phi, locale);
    } else {
        row[0] = QStringLiteral("Residue");
        row[1] = QLatin1Char('>') + FormatInt(panLabelPhi, locale);
    }
    row[2] = Number(emptyWeight, locale);
    return row;
}

bool AxesInOrder(float a, float b, float c)
{
    return a >= b && b >= c;
}

void PostPebbles(TQbSite &site, const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    const Refusal notNumeric{MsgType::Error, NonNumericMessage};
    TZingArray zings;
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        float axis[3] = {};
        int empty = 0;
        for (size_t k = 0; k < 3; ++k) {
            const CellRead read = ReadCell(typed.axes[row][k], shown.axes[row][k], axis[k], locale);
            if (read == CellRead::NotNumeric)
                throw notNumeric;
            empty += read == CellRead::Empty;
        }
        if (empty == 3)
            continue;
        // A pebble with an axis missing is refused rather than dropped.
        if (empty > 0)
            throw notNumeric;
        if (!AxesInOrder(axis[0], axis[1], axis[2]))
            throw Refusal{MsgType::Information, SiftwellPolicy().axisOrderMessage};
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
        throw Refusal{MsgType::Error, NonNumericMessage};
    return km;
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
            MeanLabel(QStringLiteral("Mean flatness index"), site ? site->MeanFlatness() : none, {}, locale),
            LeftOutLine(site)};
}

void Split(SiteView &view, const std::vector<SieveRowView> &rows)
{
    for (const SieveRowView &row : rows) {
        view.sieves.push_back(row.texts);
        view.fullWeights.push_back(row.full);
    }
}

void ShowSite(SiteView &view, const TQbSite &site, const QLocale &locale)
{
    Split(view, SieveRows(site, site.LastPhi(), SiftwellPolicy(), locale));
    for (int i = 0; i < ZingRows && i < site.ZingCount(); ++i) {
        const TZingRec zing = site.GetZing(i);
        view.zings[size_t(i)] = ZingRow(i + 1, zing, SiftwellPolicy(), locale);
        view.axes[size_t(i)] = {ShownValue("%f", zing.A, locale), ShownValue("%f", zing.B, locale),
                                ShownValue("%f", zing.C, locale)};
    }
    view.gridRef = Cp1252ToUnicode(site.FGridRef);
    view.distance = ShownValue("%f", site.FDistance, locale);
}

} // namespace

QString ShownDistance(float km, const QLocale &locale)
{
    return FormatNumber("%f", km, locale);
}

QString LeftOutLine(const TQbBaseSite *site)
{
    const int count = site ? site->PebblesLeftOut() : 0;
    if (count == 0)
        return {};
    return count == 1 ? QStringLiteral("1 pebble has an axis that is not above 0 and is left out of the means.")
                      : QStringLiteral("%1 pebbles have an axis that is not above 0 and are left out of the means.")
                            .arg(count);
}

QStringList SieveHeadings(const EntryPolicy &policy)
{
    return {QStringLiteral("Sieve Size (mm)"),        QStringLiteral("Sieve Size (phi)"),
            QStringLiteral("Sieve Empty Weight (g)"), policy.fullWeightHeading,
            QStringLiteral("Weight of Sediment (g)"), QStringLiteral("% of sediment"),
            QStringLiteral("Cumulative %")};
}

const QStringList &ZingHeadings()
{
    static const QStringList headings{"Sample", "a-Axis (mm)", "b-Axis (mm)", "c-Axis (mm)", "Mean Size (mm)",
                                      "b/a",    "c/b",         "Krumbein's Sphericity Index", "Flatness Index"};
    return headings;
}

QString WholeNumber(float value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    return FormatNumber("%d", static_cast<double>(Round(value)), locale);
}

ZingRowTexts ZingRow(int number, const TZingRec &zing, const EntryPolicy &policy, const QLocale &locale)
{
    return {
        policy.sampleCaption.arg(FormatInt(number, locale)),
        Axis(zing.A, policy, locale),
        Axis(zing.B, policy, locale),
        Axis(zing.C, policy, locale),
        PositiveOrBlank(Single((Extended(zing.A) + zing.B + zing.C) / 3), locale),
        RatioOrBlank(zing.B, zing.A, policy, locale),
        RatioOrBlank(zing.C, zing.B, policy, locale),
        PositiveOrBlank(SphericityIndex(zing), locale),
        PositiveOrBlank(FlatnessIndex(zing), locale),
    };
}

std::vector<SieveRowView> SieveRows(const TQbBaseSite &site, int32_t lastPhi, const EntryPolicy &policy,
                                    const QLocale &locale)
{
    std::vector<SieveRowView> rows;
    for (int k = 0; k < site.SieveCount(); ++k) {
        const TSieveRec sieve = site.GetSieve(k);
        SieveRowView view{StackRow(sieve.Phi, sieve.EmptyWeight, lastPhi, site.PanLabelPhi(), locale), {}};
        if (sieve.FullWeight > 0) {
            view.full = ShownValue("%f", sieve.FullWeight, locale);
            view.texts[3] = view.full.text;
            view.texts[4] = Derived(Extended(sieve.FullWeight) - sieve.EmptyWeight, policy, locale);
            view.texts[5] = Number(sieve.Percent, locale);
            view.texts[6] = Number(sieve.CumPercent, locale);
        }
        rows.push_back(view);
    }
    return rows;
}

std::vector<SieveRowView> StackRows(const TDefSieveArray &stack, const QLocale &locale)
{
    const int32_t lastPhi = stack.empty() ? 0 : stack.back().Phi;
    std::vector<SieveRowView> rows;
    for (const TDefSieveRec &entry : stack)
        rows.push_back({StackRow(entry.Phi, entry.EmptyWeight, lastPhi, PanLabelPhi(stack), locale), {}});
    return rows;
}

std::vector<SieveRowView> EmptyStackRows(int32_t firstPhi, int32_t lastPhi, const QLocale &locale)
{
    TDefSieveArray stack;
    for (int32_t phi = firstPhi; phi <= lastPhi; ++phi)
        stack.push_back({phi, EmptySieveWeight(phi)});
    return StackRows(stack, locale);
}

std::optional<Refusal> PostFullWeights(TQbBaseSite &site, const std::vector<QString> &typed,
                                       const std::vector<ShownCell> &shown, const QLocale &locale)
{
    const size_t rows = std::min(size_t(site.SieveCount()), typed.size());
    for (size_t i = 0; i < rows; ++i) {
        const int index = int(i);
        const float empty = site.GetEmptyWeight(index);
        float weight = 0;
        switch (ReadCell(typed[i], i < shown.size() ? shown[i] : ShownCell{}, weight, locale)) {
        case CellRead::Empty:
            weight = empty;   // weighed, no sediment
            break;
        case CellRead::NotNumeric:
            return Refusal{MsgType::Error, NonNumericMessage};
        case CellRead::Value:
            if (weight < empty)
                return Refusal{MsgType::Information, FullWeightMessage};
            break;
        }
        site.SetFullWeight(index, weight);
    }
    return std::nullopt;
}

SievePost PostSieves(const TQbSimSite &site, const QStringList &typed, const std::vector<ShownCell> &shown,
                     const QLocale &locale)
{
    // A row the grid does not hold reads as an empty cell.
    std::vector<QString> cells(typed.begin(), typed.end());
    cells.resize(std::max(cells.size(), size_t(site.SieveCount())));
    TQbSimSite posted = site;
    if (const std::optional<Refusal> refusal = PostFullWeights(posted, cells, shown, locale))
        return {std::nullopt, refusal->message};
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
        return GravelonPolicy().axisOrderMessage;
    }
    return {};
}

PebbleEntry ReadAxes(const QString &a, const QString &b, const QString &c, const QLocale &locale)
{
    PebbleEntry entry;
    const std::array<const QString *, 3> texts = {&a, &b, &c};
    std::array<float, 3> axes{};
    for (const QString *text : texts)
        if (text->trimmed().isEmpty())
            return entry;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double value = 0;
        if (!ParseNumber(*texts[i], value, locale)) {
            entry.read = AxesRead::NotNumeric;
            return entry;
        }
        axes[i] = Single(value);
    }
    entry.zing = {axes[0], axes[1], axes[2]};
    entry.read = AxesInOrder(axes[0], axes[1], axes[2]) ? AxesRead::Accepted : AxesRead::WrongOrder;
    return entry;
}

SiteView ViewOfSite(const TQbSite *site, const TDefSieveArray &defaults, const QLocale &locale)
{
    SiteView view;
    if (site)
        ShowSite(view, *site, locale);
    else
        Split(view, StackRows(defaults, locale));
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
        if (const std::optional<Refusal> refusal = PostFullWeights(copy, typed.fullWeights, shown.fullWeights, locale))
            throw *refusal;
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

QString StatusText(int editState, int selectedIndex)
{
    if (editState == 2)
        return QStringLiteral("Editing data for new site");
    if (editState == 1)
        return QStringLiteral("Editing data for site %1").arg(selectedIndex + 1);
    return selectedIndex == -1 ? QString() : QStringLiteral("Browsing data for site %1").arg(selectedIndex + 1);
}

int FindSiteNear(const SiteListOf<TQbSimSite> &sites, float km)
{
    for (int i = 0; i < sites.count(); ++i)
        if (std::fabs(static_cast<Extended>(km) - sites.site(i).Distance()) < SiteNearKm)
            return i;
    return -1;
}

SiteButtonsEnabled IdleSiteButtons(int32_t selected, int32_t siteCount, uint8_t editState, int32_t pebbleRow,
                                   int32_t zingCount)
{
    SiteButtonsEnabled enabled;
    const bool browsing = editState == 0;
    enabled.moveDown = browsing && selected < siteCount - 1;
    enabled.moveUp = browsing && selected > 0;
    enabled.deleteSite = browsing && selected != -1;
    enabled.deletePebble = !browsing && selected != -1 && pebbleRow >= 1 && pebbleRow <= zingCount;
    return enabled;
}

} // namespace SiteEntry
