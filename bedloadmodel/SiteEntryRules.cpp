/*
 * Holds the widget-free rules of the site entry pages. It builds views of a site as grid texts
 * (ViewOfSite, SieveRows, ZingRow), reads typed texts back and checks them (PostSite, PostSieves,
 * ReadAxes), and supplies small helpers for labels, colours and button states. A view keeps a
 * ShownCell (text and stored value) per cell, and a typed text equal to its shown text reads as
 * the stored value, so an untouched cell keeps its precision. Posting works on a copy of the site
 * and reports the first faulty cell as a Refusal, thrown inside PostSite's steps and caught there.
 * Two EntryPolicy values carry the differences between the two programs.
 */
#include "bedloadmodel/SiteEntryRules.h"

#include "bedloadmodel/QbAConst.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>

namespace SiteEntry {

const QString FullWeightMessage = QStringLiteral(
    "The weight of a full sieve cannot be less than the weight of an empty sieve.");
const QString NonNumericMessage = QStringLiteral("There are some non - numeric values in the data.");
const QString AxesMissingMessage = QStringLiteral("You must have values for a, b and c.");
const QString AxesNotNumericMessage = QStringLiteral("You have some non-numerical values.");
const QString AxisTooSmallMessage = QStringLiteral("Each axis of a pebble must be at least 0.1 mm.");
const QString DuplicatePebbleQuestion = QStringLiteral(
    "You already have these values in the grid\r Do you want to use them anyway?");
const QString PebbleGridFullMessage = QStringLiteral("A site holds at most 50 pebbles: this grid is full.");

QString SieveGridFullMessage(int sieves)
{
    return QStringLiteral("The sieve grid is full: it has a row for each of the site's %1 sieves, the residue last.")
        .arg(sieves);
}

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
// Two sites closer than 0.01 km, that is 10 m, count as the same place in FindSiteNear.
constexpr float SiteNearKm = 0.01f;

QString Number(double value, const QLocale &locale)
{
    return FormatNumber("%f", value, locale);
}

// A derived value as the policy shows it: rounded to single first, or as computed.
QString Derived(Extended value, const EntryPolicy &policy, const QLocale &locale)
{
    // With singleResults the value is rounded through float first, so the shown digits match a
    // value stored as float.
    return Number(policy.singleResults ? double(Single(value)) : double(value), locale);
}

QString PositiveOrBlank(float value, const QLocale &locale)
{
    // Zero, negative and NaN values all give a blank cell, because the comparison fails for them.
    return value > 0 ? Number(value, locale) : QString();
}

QString RatioOrBlank(float numerator, float divisor, const EntryPolicy &policy, const QLocale &locale)
{
    // The comparison is done in Extended; a divisor of 0, or within 1e-4 of it, leaves the ratio
    // blank instead of dividing.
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
SieveRowTexts StackRow(int32_t phi, float emptyWeight, int32_t lastPhi, int32_t panLabelPhi, const QLocale &locale)
{
    SieveRowTexts row;
    // Every phi at or above lastPhi is the pan row. For example, with lastPhi 5, phi 4 shows its
    // opening and phi 5 shows Residue and ">" with panLabelPhi.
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

using AxisTexts = std::array<QString, 3>;
using Axes = std::array<float, 3>;

const std::array<QString, 3> AxisLetters = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// A cell still showing the stored value reads as that value, whatever its text.
bool AsShown(const QString &typed, const ShownCell &shown)
{
    // A stored value is needed; without one, the typed text is always read afresh, even when it
    // equals the shown text.
    return shown.value && typed == shown.text;
}

const ShownCell &ShownAt(const std::vector<ShownCell> &cells, size_t row)
{
    static const ShownCell blank;
    return row < cells.size() ? cells[row] : blank;
}

CellPlace FullWeightPlace(int row)
{
    return {SieveCells, row, FullWeightColumn, RowCellName(row, QStringLiteral("full weight"))};
}

// A pebble's row, or with an axis (0 a, 1 b, 2 c) one of its cells.
CellPlace PebblePlace(EntryField field, int row, int axis, bool cell)
{
    QString name = QStringLiteral("Pebble %1").arg(row + 1);
    // With cell set, the name adds the axis letter, as in "Pebble 3, b-axis"; otherwise it names
    // only the pebble row.
    if (cell)
        name += QStringLiteral(", %1-axis").arg(AxisLetters[size_t(axis)]);
    return {field, row, FirstAxisColumn + axis, name};
}

std::optional<Refusal> FirstUnreadable(const std::vector<TypedCell> &cells, const QLocale &locale)
{
    if (std::optional<CellFault> fault = FirstUnreadableCell(cells, locale))
        return Refusal{MsgType::Error, *fault};
    return std::nullopt;
}

// The first of the checked axes below the least a pupil can measure: a
// smaller one shows as 0 and the means would leave its pebble out.
std::optional<CellFault> AxisTooSmall(EntryField field, int row, const AxisTexts &texts, const Axes &axes,
                                      const std::array<bool, 3> &checked)
{
    for (size_t k = 0; k < 3; ++k) {
        // Written as a negated >= so that a NaN axis also counts as too small.
        if (checked[k] && !(axes[k] >= LeastTypedAxis)) {
            const QString problem = QStringLiteral("%1 is below 0.1").arg(texts[k].trimmed());
            return FaultAt(PebblePlace(field, row, int(k), true), problem, AxisTooSmallMessage);
        }
    }
    return std::nullopt;
}

// An axis larger than the one before it ("c (41.0) is larger than b (35.5)"),
// at the larger axis's cell.
std::optional<CellFault> AxesOutOfOrder(EntryField field, int row, const AxisTexts &texts, const Axes &axes,
                                        const QString &rule)
{
    for (size_t k = 1; k < 3; ++k) {
        // Written as a negated >= so that NaN also fails the order; the place names only the
        // pebble, not the axis.
        if (!(axes[k - 1] >= axes[k])) {
            const QString problem = QStringLiteral("%1 (%2) is larger than %3 (%4)")
                                        .arg(AxisLetters[k], texts[k].trimmed(), AxisLetters[k - 1],
                                             texts[k - 1].trimmed());
            return FaultAt(PebblePlace(field, row, int(k), false), problem, rule);
        }
    }
    return std::nullopt;
}

bool Blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The typed cells of the pebble rows that hold anything, in grid order; an
// empty one among them is missing.
std::vector<TypedCell> TypedAxisCells(const EntryTexts &typed, const SiteView &shown)
{
    std::vector<TypedCell> cells;
    // Rows are indexed up to ZingRows, so typed.axes and shown.axes must hold at least that many
    // rows.
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        const AxisTexts &texts = typed.axes[row];
        if (std::all_of(texts.begin(), texts.end(), Blank))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            // Cells still as shown are not checked, because ReadCell takes their stored value.
            if (AsShown(texts[k], shown.axes[row][k]))
                continue;
            // An empty cell in a partly filled row is reported as missing, and any other
            // unreadable cell as non-numeric.
            const QString &rule = Blank(texts[k]) ? AxesMissingMessage : NonNumericMessage;
            cells.push_back({PebblePlace(PebbleCells, int(row), int(k), true), texts[k], false, rule});
        }
    }
    return cells;
}

void PostPebbles(TQbSite &site, const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    // Every retyped cell must parse before any pebble is built, so size and order faults are
    // reported only once all texts read.
    if (std::optional<Refusal> refusal = FirstUnreadable(TypedAxisCells(typed, shown), locale))
        throw *refusal;
    TZingArray zings;
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        const AxisTexts &texts = typed.axes[row];
        if (std::all_of(texts.begin(), texts.end(), Blank))
            continue;
        Axes axes{};
        std::array<bool, 3> retyped{};
        for (size_t k = 0; k < 3; ++k) {
            // The return value is ignored because FirstUnreadable above has already refused any
            // unreadable retyped cell.
            ReadCell(texts[k], shown.axes[row][k], axes[k], locale);
            // Only retyped axes are checked for size, so a stored axis below the limit that is
            // still as shown is kept.
            retyped[k] = !AsShown(texts[k], shown.axes[row][k]);
        }
        if (std::optional<CellFault> fault = AxisTooSmall(PebbleCells, int(row), texts, axes, retyped))
            throw Refusal{MsgType::Error, *fault};
        if (std::optional<CellFault> fault = AxesOutOfOrder(PebbleCells, int(row), texts, axes,
                                                            SiftwellPolicy().axisOrderMessage))
            throw Refusal{MsgType::Information, *fault};
        zings.push_back({axes[0], axes[1], axes[2]});
    }
    // Pebbles beyond the grid's rows (only in files from elsewhere) stay after them.
    for (int i = ZingRows; i < site.ZingCount(); ++i)
        zings.push_back(site.GetZing(i));
    // All pebbles are deleted and added again, so the site ends with the grid's pebbles in grid
    // order, followed by the extra ones.
    while (site.ZingCount() > 0)
        site.DeleteZing(site.ZingCount() - 1);
    for (const TZingRec &zing : zings)
        site.AddZing(zing);
}

float PostDistance(const EntryTexts &typed, const SiteView &shown, const QLocale &locale)
{
    float km = 0;
    if (ReadCell(typed.distance, shown.distance, km, locale) != CellRead::Value) {
        const CellPlace place{DistanceBox, 0, 0, QStringLiteral("Distance downstream")};
        // An emptied box lacks a number rather than holding a wrong one: the
        // sentence about non-numeric values does not fit it.
        throw Refusal{MsgType::Error,
                      UnreadableCell(place, typed.distance, Blank(typed.distance) ? QString() : NonNumericMessage)};
    }
    return km;
}

QString MeanLabel(const QString &caption, float mean, const QString &unit, const QLocale &locale)
{
    // A mean of 0 or below, including the -1 given when there is no site, shows the caption alone.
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
    // The site's own sieves are labelled against its LastPhi.
    Split(view, SieveRows(site, site.LastPhi(), SiftwellPolicy(), locale));
    // Only the first ZingRows pebbles fill the grid; rows past the site's pebbles keep the view's
    // defaults.
    for (int i = 0; i < ZingRows && i < site.ZingCount(); ++i) {
        const TZingRec zing = site.GetZing(i);
        view.zings[size_t(i)] = ZingRow(i + 1, zing, SiftwellPolicy(), locale);
        view.axes[size_t(i)] = {ShownValue("%f", zing.A, locale), ShownValue("%f", zing.B, locale),
                                ShownValue("%f", zing.C, locale)};
    }
    // The grid reference is stored as Windows-1252 bytes and converted here and back again in
    // PostSite.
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
    // A null site counts as having none left out, which gives an empty line.
    const int count = site ? site->PebblesLeftOut() : 0;
    if (count == 0)
        return {};
    return count == 1
        ? QStringLiteral("1 pebble has an axis too small to measure and is left out of the means.")
        : QStringLiteral("%1 pebbles have an axis too small to measure and are left out of the means.").arg(count);
}

QStringList SieveHeadings(const EntryPolicy &policy)
{
    return {QStringLiteral("Sieve Size (mm)"),
            QStringLiteral("Sieve Size (phi)"),
            QStringLiteral("Sieve Empty Weight (g)"),
            policy.fullWeightHeading,
            QStringLiteral("Weight of Sediment (g)"),
            QStringLiteral("% of sediment"),
            QStringLiteral("Cumulative %")};
}

const QStringList &ZingHeadings()
{
    static const QStringList headings{"Sample",         "a-Axis (mm)", "b-Axis (mm)", "c-Axis (mm)",
                                      "Mean Size (mm)", "b/a",         "c/b",         "Krumbein's Sphericity Index",
                                      "Flatness Index"};
    return headings;
}

QString WholeNumber(float value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    // The value is rounded before the %d format; infinite and NaN values give an empty cell
    // instead of reaching the integer format.
    return FormatNumber("%d", static_cast<double>(Round(value)), locale);
}

ZingRowTexts ZingRow(int number, const TZingRec &zing, const EntryPolicy &policy, const QLocale &locale)
{
    // The mean size sums the axes in Extended and rounds once to float, so 30, 20 and 10 give 20.
    // Sphericity and flatness are left blank when they are not positive.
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
        // Columns 3 to 6 stay blank unless the sieve has a full weight above 0.
        SieveRowView view{StackRow(sieve.Phi, sieve.EmptyWeight, lastPhi, site.PanLabelPhi(), locale), {}};
        if (sieve.FullWeight > 0) {
            view.full = ShownValue("%f", sieve.FullWeight, locale);
            // The full-weight text is the shown cell's own text, so a repost finds it unchanged
            // and keeps the stored value.
            view.texts[3] = view.full.text;
            // The sediment is full minus empty in Extended; for example, 150.5 minus 100 gives
            // 50.5 g.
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
    // An empty stack gives no rows, so this 0 is never compared.
    const int32_t lastPhi = stack.empty() ? 0 : stack.back().Phi;
    std::vector<SieveRowView> rows;
    for (const TDefSieveRec &entry : stack)
        rows.push_back({StackRow(entry.Phi, entry.EmptyWeight, lastPhi, PanLabelPhi(stack), locale), {}});
    return rows;
}

std::vector<SieveRowView> EmptyStackRows(int32_t firstPhi, int32_t lastPhi, const QLocale &locale)
{
    TDefSieveArray stack;
    // There is one entry per phi from firstPhi to lastPhi inclusive, none when firstPhi > lastPhi,
    // and lastPhi becomes the residue row.
    for (int32_t phi = firstPhi; phi <= lastPhi; ++phi)
        stack.push_back({phi, EmptySieveWeight(phi)});
    return StackRows(stack, locale);
}

std::optional<Refusal> PostFullWeights(TQbBaseSite &site, const std::vector<QString> &typed,
                                       const std::vector<ShownCell> &shown, const QLocale &locale)
{
    // Rows beyond the site's sieves or beyond the typed texts are ignored.
    const size_t rows = std::min(size_t(site.SieveCount()), typed.size());
    std::vector<TypedCell> cells;
    for (size_t i = 0; i < rows; ++i)
        if (!AsShown(typed[i], ShownAt(shown, i)))
            cells.push_back({FullWeightPlace(int(i)), typed[i], true, NonNumericMessage});
    // Readability is checked for all rows first, but the order check below can still refuse after
    // earlier rows were set, which is why both callers pass a copy.
    if (std::optional<Refusal> refusal = FirstUnreadable(cells, locale))
        return refusal;
    for (size_t i = 0; i < rows; ++i) {
        const int index = int(i);
        const float empty = site.GetEmptyWeight(index);
        float weight = 0;
        // An emptied cell counts as weighed with no sediment, so the full weight equals the empty
        // weight.
        if (ReadCell(typed[i], ShownAt(shown, i), weight, locale) == CellRead::Empty) {
            weight = empty; // weighed, no sediment
        } else if (weight < empty) {
            const QString problem =
                QStringLiteral("%1 is less than the empty weight (%2)").arg(typed[i].trimmed(), Number(empty, locale));
            return Refusal{MsgType::Information, FaultAt(FullWeightPlace(index), problem, FullWeightMessage)};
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
    // Padding to the sieve count makes every sieve take part in PostFullWeights, each missing one
    // as an empty cell.
    cells.resize(std::max(cells.size(), size_t(site.SieveCount())));
    // The post runs on this copy, and the copy is returned only on success.
    TQbSimSite posted = site;
    if (std::optional<Refusal> refusal = PostFullWeights(posted, cells, shown, locale)) {
        refusal->type = MsgType::Error; // Gravelon shows every refused entry as an error
        return {std::nullopt, std::move(refusal)};
    }
    return {posted, std::nullopt};
}

PebbleEntry ReadAxes(const QString &a, const QString &b, const QString &c, int row, const QLocale &locale)
{
    PebbleEntry entry;
    const AxisTexts texts = {a, b, c};
    // Each refusal records which check failed along with the fault, and returns the entry with its
    // zing left at the default.
    const auto refuse = [&entry](AxesRead read, const CellFault &fault) {
        entry.read = read;
        entry.refusal = {MsgType::Error, fault};
        return entry;
    };
    // All three axes are checked for blanks first, so a missing axis is reported before a
    // non-numeric one, even if the missing one comes later.
    for (size_t k = 0; k < 3; ++k)
        if (Blank(texts[k]))
            return refuse(AxesRead::Missing,
                          UnreadableCell(PebblePlace(AxisBoxes, row, int(k), true), texts[k], AxesMissingMessage));
    Axes axes{};
    for (size_t k = 0; k < 3; ++k) {
        double value = 0;
        if (!ParseNumber(texts[k], value, locale))
            return refuse(AxesRead::NotNumeric,
                          UnreadableCell(PebblePlace(AxisBoxes, row, int(k), true), texts[k], AxesNotNumericMessage));
        // Each axis is parsed as double and rounded to float before the size and order checks, so
        // those checks see the values that will be stored.
        axes[k] = Single(value);
    }
    // All three axes are checked here, unlike PostPebbles, which checks only retyped ones.
    if (std::optional<CellFault> fault = AxisTooSmall(AxisBoxes, row, texts, axes, {true, true, true}))
        return refuse(AxesRead::TooSmall, *fault);
    if (std::optional<CellFault> fault = AxesOutOfOrder(AxisBoxes, row, texts, axes, GravelonPolicy().axisOrderMessage))
        return refuse(AxesRead::WrongOrder, *fault);
    entry.read = AxesRead::Accepted;
    entry.zing = {axes[0], axes[1], axes[2]};
    return entry;
}

SiteView ViewOfSite(const TQbSite *site, const TDefSieveArray &defaults, const QLocale &locale)
{
    SiteView view;
    // Without a site, the view shows the default stack, and the means fall back to bare captions.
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
        // Every post step works on this copy; a thrown Refusal skips the assignment, so
        // result.site is set only when all steps pass.
        TQbSite copy = site;
        if (const std::optional<Refusal> refusal = PostFullWeights(copy, typed.fullWeights, shown.fullWeights, locale))
            throw *refusal;
        PostPebbles(copy, typed, shown, locale);
        copy.FGridRef = UnicodeToCp1252(typed.gridRef);
        copy.FDistance = PostDistance(typed, shown, locale);
        result.site = std::move(copy);
    } catch (const Refusal &refusal) {
        result.refusal = refusal;
    }
    return result;
}

// An editState of 2 means a new site and 1 an existing one numbered from 1; otherwise the page is
// browsing, with a blank text when nothing is selected.
QString StatusText(int editState, int selectedIndex)
{
    if (editState == 2)
        return QStringLiteral("Editing data for new site");
    if (editState == 1)
        return QStringLiteral("Editing data for site %1").arg(selectedIndex + 1);
    return selectedIndex == -1 ? QString() : QStringLiteral("Browsing data for site %1").arg(selectedIndex + 1);
}

namespace {

const QColor TypedColour(Qt::blue);

QColor CellColour(bool typed, bool derived, bool editing)
{
    if (typed)
        return TypedColour;
    // Typed columns are blue; derived columns take the stale colour only while editing, and are
    // black otherwise.
    return derived && editing ? StaleCellColour() : QColor(Qt::black);
}

} // namespace

QColor SieveCellColour(int column, bool editing)
{
    // Columns after the full weight are treated as derived.
    return CellColour(column == FullWeightColumn, column > FullWeightColumn, editing);
}

QColor ZingCellColour(int column, bool editing)
{
    // The three columns from FirstAxisColumn are the typed a, b and c axes, and the columns after
    // them are derived.
    const bool axis = column >= FirstAxisColumn && column < FirstAxisColumn + 3;
    return CellColour(axis, column >= FirstAxisColumn + 3, editing);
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
    // The edit, move and delete buttons act on a highlighted site and only while browsing;
    // moveDown needs a site below it and moveUp one above it.
    const bool highlighted = selected >= 0 && selected < siteCount;
    enabled.editSite = browsing && highlighted;
    enabled.moveDown = browsing && highlighted && selected < siteCount - 1;
    enabled.moveUp = browsing && highlighted && selected > 0;
    enabled.deleteSite = browsing && highlighted;
    // Deleting a pebble needs editing, a selection, and a pebble row numbered from 1 to zingCount.
    enabled.deletePebble = !browsing && selected != -1 && pebbleRow >= 1 && pebbleRow <= zingCount;
    return enabled;
}

} // namespace SiteEntry
