/*
 * Parses the river command's options into RiverArgs, with the picture settings in PictureArgs. It
 * then builds a TRiver on an offscreen PictureSurface and prints one row of hydraulic quantities
 * for each track in the inclusive range. An optional clock fixes the random source's clock before
 * the river is built. An optional seed and the season are set before the first site position.
 * Picture options demand --picture and a single track; after the table they are applied in a fixed
 * order and the canvas is saved as PNG.
 */
#include "platform/PictureSurface.h"
#include "platform/RandomSource.h"
#include "rivermodel/Streamcalc.h"
#include "tools/inspect/Inspect.h"

#include <QGuiApplication>

#include <cmath>
#include <optional>

namespace {

// The river picture as the window would show it: the view and its settings,
// applied after the position, then drawn once.
struct PictureArgs {
    // Empty means no picture is written.
    QString file;
    int view = 0;
    // An unset optional leaves the river's own setting untouched in applyPictureArgs.
    std::optional<int> zoom;
    std::optional<QPoint> pan;
    std::optional<int> displayMode;
    std::optional<int> intervals;
    std::optional<std::pair<float, float>> markers;
    std::optional<float> floatX;
    std::optional<int> magnifier;
};

struct RiverArgs {
    bool large = true;
    // Unset keeps the river's own seed.
    std::optional<int32_t> seed;
    int season = 3;
    std::optional<uint32_t> clock;
    // -1 until --track or --tracks sets it; the range check after parsing refuses any negative
    // first track.
    int firstTrack = -1;
    int lastTrack = -1;
    PictureArgs picture;
    // Set by any picture option, --picture included, and checked after the loop against the file
    // and the track range.
    bool pictureOptions = false;
};

// Two comma-separated numbers.
QStringList pairOf(const QString &text)
{
    // Every comma splits, so "1,2,3" gives three parts and is refused, as is "5" with none.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        throw UsageError();
    return parts;
}

int argIn(const QStringList &args, int index, int low, int high)
{
    // Bounds are inclusive: argIn(args, i, 0, 2) accepts 0, 1 and 2.
    const int value = ArgInt(args, index);
    if (value < low || value > high)
        throw UsageError();
    return value;
}

// Reads a picture option at args[i]; false when it is none.
bool parsePictureOption(const QStringList &args, int i, PictureArgs &picture)
{
    // The caller has already checked that args[i + 1] exists.
    const QString &option = args[i];
    if (option == QLatin1String("--picture")) {
        picture.file = args[i + 1];
    } else if (option == QLatin1String("--view")) {
        picture.view = argIn(args, i + 1, 0, 2);
    } else if (option == QLatin1String("--zoom")) {
        picture.zoom = argIn(args, i + 1, 1, 10);
    } else if (option == QLatin1String("--pan")) {
        const QStringList d = pairOf(args[i + 1]);
        picture.pan = QPoint(ArgInt(d, 0), ArgInt(d, 1));
    } else if (option == QLatin1String("--display-mode")) {
        picture.displayMode = argIn(args, i + 1, 0, 2);
    } else if (option == QLatin1String("--intervals")) {
        picture.intervals = ArgInt(args, i + 1);
    } else if (option == QLatin1String("--markers")) {
        const QStringList m = pairOf(args[i + 1]);
        picture.markers = {static_cast<float>(ArgReal(m, 0)), static_cast<float>(ArgReal(m, 1))};
    } else if (option == QLatin1String("--float")) {
        picture.floatX = static_cast<float>(ArgReal(args, i + 1));
    } else if (option == QLatin1String("--magnifier")) {
        picture.magnifier = argIn(args, i + 1, 2, 3);
    } else {
        // An unknown option is not an error here; the caller decides.
        return false;
    }
    return true;
}

void parseTracks(const QString &text, RiverArgs &parsed)
{
    // "10:20" gives first 10 and last 20; their order and range are checked by the caller.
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
    // Every option takes exactly one value, so the loop steps by two and a trailing option without
    // a value is refused.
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
            parsed.clock = static_cast<uint32_t>(ArgInt(args, i + 1)); // negative values wrap
        } else if (option == QLatin1String("--track") && !tracksGiven) {
            parsed.firstTrack = parsed.lastTrack = ArgInt(args, i + 1);
            tracksGiven = true;
        } else if (option == QLatin1String("--tracks") && !tracksGiven) {
            parseTracks(args[i + 1], parsed);
            tracksGiven = true;
        } else if (parsePictureOption(args, i, parsed.picture)) {
            parsed.pictureOptions = true;
        } else {
            throw UsageError();
        }
    }
    // The track bar runs from 0 to 500 in the large layout, to 400 in the small one.
    const int trackMax = parsed.large ? 500 : 400;
    // Only the last track is compared with the maximum, because first <= last bounds the first as
    // well; for example, --tracks 450:520 is refused in the large layout and --track 450 in the
    // small one.
    if (!tracksGiven || parsed.firstTrack < 0 || parsed.lastTrack > trackMax || parsed.firstTrack > parsed.lastTrack)
        throw UsageError();
    // A picture shows one site; its settings mean nothing without it.
    if (parsed.pictureOptions && (parsed.picture.file.isEmpty() || parsed.firstTrack != parsed.lastTrack))
        throw UsageError();
    // The float stands on a point of the centre line.
    const int viewWidth = parsed.large ? 520 : 420;
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too; the large layout allows 0 to 520.
    if (parsed.picture.floatX && !(*parsed.picture.floatX >= 0 && *parsed.picture.floatX <= viewWidth))
        throw UsageError();
    return parsed;
}

void applyPictureArgs(TRiver &river, const PictureArgs &picture)
{
    // The view is always set, to 0 when --view was not given; the other settings only when given.
    river.SetView(static_cast<uint8_t>(picture.view));
    if (picture.zoom)
        river.SetZoom(*picture.zoom);
    if (picture.pan)
        river.Pan(picture.pan->x(), picture.pan->y());
    if (picture.displayMode)
        river.SetDisplayMode(static_cast<uint8_t>(*picture.displayMode));
    if (picture.intervals)
        river.SetIntervals(*picture.intervals);
    if (picture.markers) {
        // MarkerPos is assigned directly, so the handles are updated from it afterwards.
        river.MarkerPos = {picture.markers->first, picture.markers->second};
        river.UpdateMarkerHandles();
    }
    if (picture.floatX)
        river.SetFloatPosition(*picture.floatX);
}

void writePicture(TRiver &river, const PictureArgs &picture)
{
    // The magnifier is drawn after the redraw, so the redraw does not paint over it.
    river.Redraw();
    if (picture.magnifier)
        river.DrawScaleMagnifier(*picture.magnifier);
    if (!river.Canvas->image().save(picture.file, "PNG"))
        throw InputError(QStringLiteral("cannot write %1").arg(picture.file).toStdString());
}

void printRiver(const QStringList &args)
{
    // Parsing runs before any GUI object exists, so bad arguments fail first.
    const RiverArgs parsed = parseRiverArgs(args);
    // The reach draws itself at every change of position.
    const auto app = OffscreenGuiApplication();
    // The clock is fixed before the river is constructed, so the random source returns these ticks
    // from the river's construction on.
    if (parsed.clock) {
        const uint32_t ticks = *parsed.clock;
        Rng().setClock([ticks] { return ticks; });
    }
    PictureSurface surface;
    TRiver river(surface, parsed.large);
    // Seed and season are set before the first SetSitePosition, so every row uses them.
    if (parsed.seed)
        river.SetSeed(*parsed.seed);
    river.SetSeason(static_cast<uint8_t>(parsed.season));

    PrintRow({"track", "position", "width", "max_depth", "gradient_noise", "gradient_angle", "gradient_deg",
              "gradient_tangent", "surface_velocity", "water_surface_width", "thalweg"});
    for (int track = parsed.firstTrack; track <= parsed.lastTrack; ++track) {
        river.SetSitePosition(track);
        const float angle = river.GradientAngle();
        // Converts radians to degrees, with pi taken as acos(-1) in long double; an angle of 0.5
        // gives about 28.65 degrees.
        const float degrees = static_cast<float>(angle * 180.0L / std::acos(-1.0L));
        PrintRow({QString::number(track), QString::number(river.SitePosition), Real(river.Width),
                  Real(river.MaxDepth()), Real(river.GradientNoise), Real(angle), Real(degrees),
                  Real(river.GradientTangent()), Real(river.Velocity), Real(river.WaterSurfaceWidth()),
                  Real(river.SectionGeometry().Thalweg)});
    }
    // Drawn at the last position the loop set, which is the only track because picture options
    // require a single one.
    if (!parsed.picture.file.isEmpty()) {
        applyPictureArgs(river, parsed.picture);
        writePicture(river, parsed.picture);
    }
}

const InspectRegistration registration(
    "river",
    "river [--layout large|small] [--seed N] [--season 0..3] [--clock N] (--track T | --tracks FROM:TO)\n"
    "      [--picture OUT.png [--view 0|1|2] [--zoom Z] [--pan DX,DY] [--display-mode 0|1|2] [--intervals N]\n"
    "       [--markers M1,M2] [--float X] [--magnifier 2|3]] (one track)",
    printRiver);

} // namespace
