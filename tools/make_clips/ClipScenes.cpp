// The four clips. The flow clips draw the river of the photographs (its width
// and depth from ReachSample); the bedload clips draw their stones and grains
// with the photographs' pebble.
#include "tools/make_clips/ClipScenes.h"

#include "platform/RandomSource.h"
#include "tools/riverart/PhotoKit.h"
#include "tools/riverart/ReachSample.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Sets the size in pixels rather than points, so the text comes out the same size whatever screen
// resolution the offscreen platform reports.
QFont labelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void drawLabel(QPainter &painter, const QRectF &box, const QString &text, int pixels = 13)
{
    // The save/restore pair hands the caller back its own pen, brush and font, so a scene can keep
    // drawing after a label without setting them again.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(labelFont(pixels));
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// 0 at the ends of the loop, 1 in its middle, smooth all round.
double swell(double t)
{
    // A worked value: swell(0.25) = (1 - cos(pi/2)) / 2 = 0.5, halfway up on the way to the peak
    // at t = 0.5.
    return (1 - std::cos(2 * Pi * t)) / 2;
}

// --- Float: the river in plan between two marker poles -----------------------

constexpr double FloatPoleX[2] = {70, 250};
// Both ends lie outside the 320-pixel frame, so the float enters from the left edge and leaves
// past the right edge.
constexpr double FloatStartX = -30;
constexpr double FloatEndX = 350;

void drawPole(QPainter &painter, double x, double top, double bottom)
{
    const double band = (bottom - top) / 6;
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(i % 2 ? QColor(250, 250, 250) : QColor(200, 30, 30));
        painter.drawRect(QRectF(x - 3, top + i * band, 6, band));
    }
}

void drawFloat(QImage &frame, double t)
{
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ReachSample river = SampleReach(5);
    // With the clamp, a reach 3 units wide gives 120 pixels, and any width still leaves room for
    // the poles above and below the water.
    const double water = std::clamp(river.width * 40.0, 90.0, 150.0); // pixels across
    const double top = (frame.height() - water) / 2 + 10;
    painter.fillRect(frame.rect(), QColor(104, 150, 72));
    painter.fillRect(QRectF(0, top - 12, frame.width(), water + 24), QColor(140, 118, 80));
    painter.fillRect(QRectF(0, top, frame.width(), water), QColor(58, 104, 150));
    // Ripples move with the water and come round once per loop.
    painter.setPen(QPen(QColor(120, 165, 205), 2));
    const double spacing = 40;
    // Over one loop the shift grows by two spacings (80 pixels), so the fmod below gives the same
    // offsets at t = 1 as at t = 0. Adding row * 13 staggers the rows.
    const double shift = t * 2 * spacing;
    for (int row = 0; row < 4; ++row) {
        const double y = top + water * (row + 0.6) / 4.5;
        // The first dash starts between -40 and 0, so a dash half inside the left edge is still
        // drawn.
        for (double x = -spacing + std::fmod(shift + row * 13, spacing); x < frame.width(); x += spacing)
            painter.drawLine(QPointF(x, y), QPointF(x + 14, y));
    }
    painter.setPen(Qt::NoPen);
    for (double x : FloatPoleX) {
        drawPole(painter, x, top - 40, top - 4);
        drawPole(painter, x, top + water + 4, top + water + 40);
    }
    // At t = 0 the float is at -30, and it reaches the first pole at 70 when t is about 0.26.
    const double x = FloatStartX + t * (FloatEndX - FloatStartX);
    painter.setBrush(QColor(245, 150, 20));
    painter.setPen(QPen(QColor(90, 50, 0), 1.5));
    painter.drawEllipse(QPointF(x, top + water * 0.45), 8, 8);
    // The clock runs while the float is between the poles.
    const double speed = (FloatEndX - FloatStartX) / ClipSeconds; // pixels per second
    // The clamp holds the distance at 0 before the first pole and at 180 after the second, so the
    // clock stands still outside the poles.
    const double between = std::clamp(x, FloatPoleX[0], FloatPoleX[1]) - FloatPoleX[0];
    // Worked through: speed = 380 / 4 = 95 px/s, so past the second pole the label reads 180 / 95
    // * 5, about 9.5 s.
    drawLabel(painter, QRectF(8, 8, 96, 24), QStringLiteral("t = %1 s").arg(between / speed * 5, 0, 'f', 1));
}

// --- Flood: a cross-section filling to bankfull and over the floodplain -----

void drawFlood(QImage &frame, double t)
{
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ReachSample river = SampleReach(8);
    const double w = frame.width(), h = frame.height();
    // Y grows downward: the bank top is fixed at y = 170 and the channel bed lies depth pixels
    // below it.
    const double bankY = 170, channelHalf = std::clamp(river.width * 30.0, 80.0, 150.0);
    const double depth = std::clamp(river.maxDepth * 80.0, 60.0, 120.0);
    const double centre = w / 2;
    // The outline runs along the raised left floodplain, down to bank level, dips through the
    // channel as one cubic, climbs the mirrored right side, then closes through the bottom corners
    // so it can be filled.
    QPainterPath ground;
    ground.moveTo(0, bankY - 60);
    ground.lineTo(40, bankY - 55);
    ground.cubicTo(70, bankY - 10, 90, bankY, 110, bankY);
    ground.lineTo(centre - channelHalf, bankY);
    ground.cubicTo(centre - channelHalf * 0.6, bankY + depth, centre + channelHalf * 0.4, bankY + depth,
                   centre + channelHalf, bankY);
    ground.lineTo(w - 110, bankY);
    ground.cubicTo(w - 90, bankY, w - 70, bankY - 10, w - 40, bankY - 55);
    ground.lineTo(w, bankY - 60);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();

    painter.fillRect(frame.rect(), QColor(205, 226, 245));
    // The summer level sits 0.6 of the channel depth below the bank top, and the flood level sits
    // 35 px above it.
    const double summerY = bankY + depth * 0.6, floodY = bankY - 35;
    const double level = summerY + (floodY - summerY) * swell(t);
    // The water is a flat rectangle drawn before the ground. The ground hides it everywhere except
    // above the bed, so the water shows only inside the cross-section.
    painter.fillRect(QRectF(0, level, w, h - level), QColor(60, 110, 170));
    painter.setPen(QPen(QColor(70, 55, 35), 2));
    painter.setBrush(QColor(150, 120, 80));
    painter.drawPath(ground);
    painter.fillRect(QRectF(0, h - 70, w, 70), QColor(120, 95, 65));

    painter.setPen(QPen(QColor(30, 30, 30), 1, Qt::DashLine));
    painter.drawLine(QPointF(centre - channelHalf - 30, summerY), QPointF(centre + channelHalf + 30, summerY));
    painter.drawLine(QPointF(60, bankY), QPointF(w - 60, bankY));
    drawLabel(painter, QRectF(w - 130, summerY - 11, 110, 22), QStringLiteral("summer level"), 12);
    drawLabel(painter, QRectF(w - 130, bankY - 30, 110, 22), QStringLiteral("bankfull"), 12);
    // The band is ±1 px, so "bankfull" shows only on the frames where the level crosses y = 170.
    const QString stage = level > bankY + 1 ? QStringLiteral("in the channel")
        : level > bankY - 1                 ? QStringLiteral("bankfull")
                                            : QStringLiteral("flood: over the floodplain");
    drawLabel(painter, QRectF(10, 10, 220, 26), stage, 14);
}

// --- Caliper: measuring a pebble's a, b and c axes in turn ------------------

struct Axis {
    const char *name;
    double across; // the length the jaws close on, pixels
    double other;  // the pebble's extent the other way
};

constexpr Axis CaliperAxes[3] = {{"a axis", 150, 96}, {"b axis", 96, 150}, {"c axis", 58, 150}};

void drawCaliper(QImage &frame, double t)
{
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(frame.rect(), QColor(232, 226, 212));
    // For t < 1, int(t * 3) is already 0..2. The min keeps t = 1 on the c axis. Worked: t = 0.5
    // gives part 1 and local 0.5.
    const int part = std::min(2, int(t * 3));
    const double local = t * 3 - part; // 0..1 within this axis
    const Axis &axis = CaliperAxes[part];
    const QPointF centre(160, 140);
    DrawPebble(painter, centre, axis.across, axis.other, 0, QColor(150, 140, 128));

    // The jaws open wide at both ends of each turn and rest on the stone between.
    const double open = 260, closed = axis.across;
    // Because swell * 1.6 is capped at 1, the jaws stay shut from about local = 0.29 to 0.71. At
    // local = 0 they stand 260 px apart.
    const double gap = closed + (open - closed) * (1 - std::min(1.0, swell(local) * 1.6));
    const double left = centre.x() - gap / 2, right = centre.x() + gap / 2;
    painter.setPen(QPen(QColor(60, 60, 70), 1));
    painter.setBrush(QColor(185, 190, 200));
    painter.drawRect(QRectF(left - 20, 30, right - left + 40, 14)); // the beam
    painter.drawRect(QRectF(left - 8, 44, 8, 150));
    painter.drawRect(QRectF(right, 44, 8, 150));
    painter.setPen(QColor(40, 40, 40));
    // The ticks are 6 px apart and start from the left jaw, so the scale travels with the beam.
    for (double x = left - 16; x < right + 20; x += 6)
        painter.drawLine(QPointF(x, 30), QPointF(x, 30 + (int((x - left) / 6) % 5 == 0 ? 7 : 4)));
    // A reading means something only while both jaws rest on the stone.
    const bool touching = gap <= closed + 0.5;
    if (touching)
        drawLabel(painter, QRectF(8, 206, 200, 26),
                  QStringLiteral("%1: %2 mm").arg(QLatin1String(axis.name)).arg(closed / 3, 0, 'f', 0), 14);
}

// --- Sieving: sand shaken through a stack of sieves -------------------------

constexpr int SieveCount = 4;
constexpr double SieveTop = 40, SieveHeight = 42;

struct Grain {
    double x;     // across the sieve, 0..1
    double phase; // when in the loop it is poured in
    int rest;     // the sieve it stays on (SieveCount: the pan)
    double size;  // pixels
    QColor colour;
};

// The fixed seed gives the same 90 grains on every run, so the clip comes out the same each time
// it is made.
std::vector<Grain> makeGrains()
{
    RandomSource rng;
    rng.seed(17);
    std::vector<Grain> grains;
    for (int i = 0; i < 90; ++i) {
        Grain g;
        // Keeping x within 0.08..0.92 holds the grains clear of the rims.
        g.x = 0.08 + 0.84 * rng.uniform();
        g.phase = rng.uniform();
        g.rest = int(rng.below(SieveCount + 1));
        // Coarser grains stop on higher sieves: a grain resting on sieve 0 is 9 px, and a grain
        // resting in the pan (4) is 1.8 px.
        g.size = 9.0 - g.rest * 1.8;
        g.colour = RandomStoneColour(rng);
        grains.push_back(g);
    }
    return grains;
}

void drawSieving(QImage &frame, double t)
{
    // The grains are built once, on the first frame, and shared by every later frame.
    static const std::vector<Grain> grains = makeGrains();
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(frame.rect(), QColor(238, 236, 230));
    // There are eight whole sine cycles per loop, so the offset is 0 at both t = 0 and t = 1.
    const double shake = 6 * std::sin(2 * Pi * 8 * t); // eight shakes a loop
    const double left = 70 + shake, width = 180;
    // Each mesh line sits 6 px above the bottom of its tier: level 0 gives 40 + 42 - 6 = 76.
    const auto levelY = [](int level) { return SieveTop + (level + 1) * SieveHeight - 6; };
    for (const Grain &g : grains) {
        // Poured in at its phase, falls for a quarter loop, rests, fades before it comes round.
        const double age = std::fmod(t - g.phase + 1, 1.0);
        const double fall = std::min(1.0, age * 4);
        // A grain starts 10 px above the stack and ends with its lower edge on its mesh line.
        const double y = SieveTop - 10 + (levelY(g.rest) - g.size / 2 - (SieveTop - 10)) * fall;
        // A grain fades in over age 0..0.05 and out over the last 0.1. Worked: age 0.95 gives
        // alpha 0.5.
        const double alpha = std::min({1.0, age * 20, (1 - age) * 10});
        QColor colour = g.colour;
        colour.setAlphaF(alpha);
        // The angle comes from the phase, so each grain keeps one fixed orientation.
        DrawPebble(painter, QPointF(left + g.x * width, y), g.size, g.size * 0.8, g.phase * 360, colour);
    }
    painter.setFont(labelFont(12));
    // The loop runs to SieveCount inclusive so that the pan is drawn below the four sieves.
    for (int level = 0; level <= SieveCount; ++level) {
        const double y = SieveTop + level * SieveHeight;
        const QRectF rim(left - 6, y, width + 12, SieveHeight);
        painter.setPen(QPen(QColor(120, 90, 40), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(rim.topLeft(), rim.bottomLeft());
        painter.drawLine(rim.topRight(), rim.bottomRight());
        painter.setPen(
            QPen(QColor(90, 90, 90), level == SieveCount ? 4 : 1, level == SieveCount ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(rim.left(), levelY(level)), QPointF(rim.right(), levelY(level)));
        painter.setPen(QColor(30, 30, 30));
        // Shifting 8 right by the level gives the mesh sizes 8, 4, 2 and 1 mm.
        const QString name = level == SieveCount ? QStringLiteral("pan") : QStringLiteral("%1 mm").arg(8 >> level);
        painter.drawText(QRectF(8, y + 10, 50, 20), Qt::AlignRight | Qt::AlignVCenter, name);
    }
    drawLabel(painter, QRectF(200, 6, 112, 24), QStringLiteral("shaking..."), 13);
}

} // namespace

const std::vector<ClipScene> &AllClipScenes()
{
    // The list is built on the first call and lives until exit, so pointers into it stay valid.
    static const std::vector<ClipScene> scenes{
        {QStringLiteral("Float.ogv"), QSize(320, 240), drawFloat},
        {QStringLiteral("Flood.ogv"), QSize(480, 360), drawFlood},
        {QStringLiteral("Caliper.ogv"), QSize(320, 240), drawCaliper},
        {QStringLiteral("Sieving.ogv"), QSize(320, 240), drawSieving},
    };
    return scenes;
}
