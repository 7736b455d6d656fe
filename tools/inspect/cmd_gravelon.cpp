/*
 * Tables of Gravelon's distance layout. For a 400- or 500-position layout, each position's km,
 * simulation distance, map label and mode are printed, along with the position the km maps back to
 * and the distance as shown. For a seeded random source, it prints the km of successive random
 * sediment or pebble sites and where each falls in both layouts.
 */
#include "bedloadmodel/GravelonDistance.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "platform/NumberFormat.h"
#include "platform/RandomSource.h"
#include "tools/inspect/Inspect.h"

#include <QLocale>

namespace {

QString modeName(int32_t position, int32_t max)
{
    return IsSieveMode(position, max) ? QStringLiteral("sieve") : QStringLiteral("pebble");
}

int32_t layoutMax(const QStringList &args, int index)
{
    const int max = ArgInt(args, index);
    // Only the two layout sizes, 400 and 500, are accepted.
    if (max != 400 && max != 500)
        throw UsageError();
    return max;
}

void printPositions(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError();
    const int32_t max = layoutMax(args, 0);
    PrintRow({"position", "km", "sim_km", "label_km", "mode", "position_back", "shown_km"});
    // The loop includes max, so a 400 layout prints 401 rows, for positions 0 to 400.
    for (int32_t p = 0; p <= max; ++p) {
        const float km = DistanceKm(p, max);
        PrintRow({QString::number(p), Real(km), Real(SimulationDistance(p, max)),
                  FormatNumber("%f", static_cast<double>(MapLabelKm(p, max)), QLocale::c()), modeName(p, max),
                  QString::number(KmToPosition(km, max)), SiteEntry::ShownDistance(km, QLocale::c())});
    }
}

void printRandomSites(const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3)
        throw UsageError();
    const bool sediment = args[0] == QLatin1String("sediment");
    if (!sediment && args[0] != QLatin1String("pebble"))
        throw UsageError();
    bool ok = false;
    const uint state = args[1].toUInt(&ok);
    if (!ok)
        throw UsageError();
    // COUNT defaults to 1; a count of 0 prints only the header row.
    const int count = args.size() == 3 ? ArgInt(args, 2) : 1;
    if (count < 0)
        throw UsageError();

    RandomSource rng;
    // STATE is reinterpreted as a signed seed; the state column then shows the generator's state
    // just before each draw.
    rng.seed(static_cast<int32_t>(state));
    PrintRow({"state", "km", "position_400", "position_500", "mode_400", "mode_500"});
    for (int i = 0; i < count; ++i) {
        const uint32_t before = rng.state();
        const float km = sediment ? RandomSedimentKm(rng) : RandomPebbleKm(rng);
        // Each km is placed in both layouts, so the mode of the same site can be compared between
        // 400 and 500 positions.
        const int32_t small = KmToPosition(km, 400);
        const int32_t large = KmToPosition(km, 500);
        PrintRow({QString::number(before), Real(km), QString::number(small), QString::number(large),
                  modeName(small, 400), modeName(large, 500)});
    }
}

const InspectRegistration positions("gravelon-positions", "gravelon-positions MAX (400 or 500)", printPositions);
const InspectRegistration randomSites("gravelon-random-site", "gravelon-random-site pebble|sediment STATE [COUNT]",
                                      printRandomSites);

} // namespace
