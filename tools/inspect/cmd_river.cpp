#include "Inspect.h"
#include "PictureSurface.h"
#include "RandomSource.h"
#include "Streamcalc.h"

#include <cmath>
#include <optional>

namespace {

struct RiverArgs {
    bool large = true;
    std::optional<int32_t> seed;
    int season = 3;
    std::optional<uint32_t> clock;
    int firstTrack = -1;
    int lastTrack = -1;
};

void parseTracks(const QString &text, RiverArgs &parsed)
{
    const QStringList ends = text.split(QLatin1Char(':'));
    if (ends.size() != 2)
        throw UsageError();
    parsed.firstTrack = ArgInt(ends, 0);
    parsed.lastTrack = ArgInt(ends, 1);
}

RiverArgs parseRiverArgs(const QStringList &args)
{
    RiverArgs parsed;
    bool tracksGiven = false;
    for (int i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            throw UsageError();
        const QString &option = args[i];
        if (option == QLatin1String("--layout")) {
            if (args[i + 1] != QLatin1String("large") && args[i + 1] != QLatin1String("small"))
                throw UsageError();
            parsed.large = args[i + 1] == QLatin1String("large");
        } else if (option == QLatin1String("--seed")) {
            parsed.seed = ArgInt(args, i + 1);
        } else if (option == QLatin1String("--season")) {
            parsed.season = ArgInt(args, i + 1);
            if (parsed.season < 0 || parsed.season > 3)
                throw UsageError();
        } else if (option == QLatin1String("--clock")) {
            parsed.clock = static_cast<uint32_t>(ArgInt(args, i + 1));   // negative values wrap
        } else if (option == QLatin1String("--track") && !tracksGiven) {
            parsed.firstTrack = parsed.lastTrack = ArgInt(args, i + 1);
            tracksGiven = true;
        } else if (option == QLatin1String("--tracks") && !tracksGiven) {
            parseTracks(args[i + 1], parsed);
            tracksGiven = true;
        } else {
            throw UsageError();
        }
    }
    // The track bar runs from 0 to 500 in the large layout, to 400 in the small one.
    const int trackMax = parsed.large ? 500 : 400;
    if (!tracksGiven || parsed.firstTrack < 0 || parsed.lastTrack > trackMax || parsed.firstTrack > parsed.lastTrack)
        throw UsageError();
    return parsed;
}

void printRiver(const QStringList &args)
{
    const RiverArgs parsed = parseRiverArgs(args);
    if (parsed.clock) {
        const uint32_t ticks = *parsed.clock;
        Rng().setClock([ticks] { return ticks; });
    }
    PictureSurface surface;
    TRiver river(surface, parsed.large);
    if (parsed.seed)
        river.SetSeed(*parsed.seed);
    river.SetSeason(static_cast<uint8_t>(parsed.season));

    PrintRow({"track", "position", "width", "max_depth", "gradient_noise", "gradient_angle", "gradient_deg",
              "gradient_tangent", "surface_velocity", "water_surface_width", "thalweg"});
    for (int track = parsed.firstTrack; track <= parsed.lastTrack; ++track) {
        river.SetSitePosition(track);
        const float angle = river.GradientAngle();
        const float degrees = static_cast<float>(angle * 180.0L / std::acos(-1.0L));
        PrintRow({QString::number(track), QString::number(river.SitePosition), Real(river.Width),
                  Real(river.MaxDepth()), Real(river.GradientNoise), Real(angle), Real(degrees),
                  Real(river.GradientTangent()), Real(river.Velocity), Real(river.WaterSurfaceWidth()),
                  Real(river.SectionGeometry().Thalweg)});
    }
}

const InspectRegistration registration(
    "river",
    "river [--layout large|small] [--seed N] [--season 0..3] [--clock N] (--track T | --tracks FROM:TO)",
    printRiver);

} // namespace
