/*
 * Paints the plan-view map strip in four layers, each covering the one before: a land gradient
 * with translucent field blotches, the channel as a bank-coloured band under water, copses, then
 * the km grid lines and numbers. DrawRiverMap builds a MapGeometry from the size and seeds one
 * RandomSource with the width. paintLand and paintTrees draw from that generator in turn, so
 * changing their order or draw counts changes the picture. The channel width at any x is read from
 * style.widthMetres, interpolated between whole kilometres.
 */
#include "tools/riverart/RiverMap.h"

#include "platform/RandomSource.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;
const QColor GridLineColour(35, 35, 35);
const QColor LabelColour(25, 25, 25);

struct MapGeometry {
    int width;
    int height;
    double scale;    // 1 for the large strip, 0.8 for the small one
    int reachPixels; // x of km 10

    explicit MapGeometry(QSize size)
        : width(size.width()),
          height(size.height()),
          scale(size.height() / 100.0),
          reachPixels(MapGridLineX(size.width(), 10))
    {}

    double kmAt(double x) const { return x * 10.0 / reachPixels; }

    // The channel meanders between about 0.15 H and 0.4 H, clear of the
    // marker's apex at H div 2.
    double centreY(double x) const
    {
        // At x = 0 and H = 100: 0.27 + 0.09 sin 0.5 + 0.035 sin 1.9 ≈ 0.27 + 0.043 + 0.033, so y ≈
        // 34.6.
        const double t = x / reachPixels;
        return height * (0.27 + 0.09 * std::sin(TwoPi * 2.7 * t + 0.5) + 0.035 * std::sin(TwoPi * 7.3 * t + 1.9));
    }
};

double widthAt(const RiverMapStyle &style, double km)
{
    const double k = std::clamp(km, 0.0, 10.0);
    const int i = std::min(static_cast<int>(k), 9);
    const double f = k - i;
    return style.widthMetres[i] * (1 - f) + style.widthMetres[i + 1] * f;
}

// A gradient along the strip through one colour per km.
QLinearGradient kmGradient(const MapGeometry &map, const std::array<QColor, 11> &colours)
{
    // Stops sit at each grid line's share of the full width. The right margin past km 10 keeps km
    // 10's colour because Qt pads beyond the last stop.
    QLinearGradient gradient(0, 0, map.width, 0);
    for (int km = 0; km <= 10; ++km)
        gradient.setColorAt(static_cast<double>(MapGridLineX(map.width, km)) / map.width, colours[km]);
    return gradient;
}

void paintLand(QPainter &painter, const MapGeometry &map, RandomSource &rng)
{
    // Upland greens at the source, lush lowland toward the sea.
    QLinearGradient land(0, 0, map.width, 0);
    land.setColorAt(0.0, QColor(98, 136, 70));
    land.setColorAt(0.3, QColor(112, 158, 80));
    land.setColorAt(1.0, QColor(132, 182, 98));
    painter.fillRect(QRect(0, 0, map.width, map.height), land);

    // Field texture only in the upper half: the lower half stays plain under
    // the distance box.
    painter.setPen(Qt::NoPen);
    // About one blotch per 90 pixels: 577 on the 520 x 100 strip and 373 on the 420 x 80 one.
    const int blotches = map.width * map.height / 90;
    for (int i = 0; i < blotches; ++i) {
        const double x = rng.uniform() * map.width;
        const double y = rng.uniform() * (map.height / 2 - 4);
        const double r = (3 + rng.uniform() * 6) * map.scale;
        painter.setBrush(rng.uniform() < 0.5 ? QColor(255, 255, 230, 22) : QColor(0, 40, 0, 22));
        painter.drawEllipse(QPointF(x, y), r, r * 0.7);
    }
}

// The outline of the channel widened by extra pixels on each side.
QPainterPath channelOutline(const MapGeometry &map, const RiverMapStyle &style, double extra)
{
    // Each column's centre point is pushed out along the centre line's unit normal, which comes
    // from a central difference. The upper edge runs left to right and the lower edge is
    // prepended, so they join into one closed loop. For example, 3.9 m at scale 1 gives a half
    // width of 0.6 + 3.12 = 3.72 pixels plus extra.
    QPolygonF upper;
    QPolygonF lower;
    for (int x = -2; x <= map.width + 2; ++x) {
        const double y = map.centreY(x);
        const double slope = map.centreY(x + 0.5) - map.centreY(x - 0.5);
        const double norm = std::sqrt(1 + slope * slope);
        const double half = map.scale * (0.6 + 0.8 * widthAt(style, map.kmAt(x))) + extra;
        upper << QPointF(x + slope * half / norm, y - half / norm);
        lower.prepend(QPointF(x - slope * half / norm, y + half / norm));
    }
    QPainterPath path;
    path.addPolygon(upper + lower);
    path.closeSubpath();
    return path;
}

void paintRiver(QPainter &painter, const MapGeometry &map, const RiverMapStyle &style)
{
    // The bank band, 1.3 * scale pixels wider on each side, must go first: the water drawn over it
    // leaves only that margin showing.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kmGradient(map, style.bankColour));
    painter.drawPath(channelOutline(map, style, 1.3 * map.scale));
    QLinearGradient water(0, 0, map.width, 0);
    water.setColorAt(0.0, QColor(92, 152, 212));
    water.setColorAt(1.0, QColor(56, 116, 186));
    painter.setBrush(water);
    painter.drawPath(channelOutline(map, style, 0));
}

bool nearGridLine(const MapGeometry &map, double x)
{
    for (int km = 0; km <= 10; ++km)
        if (std::abs(x - MapGridLineX(map.width, km)) < 7)
            return true;
    return false;
}

// Copses in the upper half, kept off the river and away from the grid lines.
void paintTrees(QPainter &painter, const MapGeometry &map, const RiverMapStyle &style, RandomSource &rng)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 108, 54));
    // Each attempt draws three numbers before the test, so skipped copses still advance the
    // generator; the 520-pixel strip makes 57 attempts.
    for (int i = 0; i < map.width / 9; ++i) {
        const double x = rng.uniform() * map.width;
        const double y = 3 + rng.uniform() * (map.height / 2 - 8);
        const double r = (1.5 + rng.uniform() * 1.5) * map.scale;
        const double clearance = map.scale * (0.6 + 0.8 * widthAt(style, map.kmAt(x))) + r + 3;
        if (nearGridLine(map, x) || std::abs(y - map.centreY(x)) < clearance)
            continue;
        painter.drawEllipse(QPointF(x, y), r, r);
    }
}

void paintGrid(QPainter &painter, const MapGeometry &map)
{
    // With antialiasing off, each grid line stays exactly one dark pixel wide.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(map.height >= 100 ? 10 : 9);
    painter.setFont(font);
    painter.setPen(LabelColour);
    const int baseline = painter.fontMetrics().ascent() + 1;
    for (int km = 0; km <= 10; ++km) {
        const int x = MapGridLineX(map.width, km);
        painter.fillRect(QRect(x, 0, 1, map.height), GridLineColour);
        // Four pixels right of the line, so the number never touches it.
        painter.drawText(QPoint(x + 4, baseline), QString::number(km));
    }
}

} // namespace

int MapGridLineX(int mapWidth, int km)
{
    // Dividing before multiplying keeps the spacing whole. With 520, each km is 50 pixels, so km 3
    // is at x = 150 and km 10 at 500, leaving the 20-pixel margin.
    return (mapWidth - 20) / 10 * km;
}

QImage DrawRiverMap(QSize size, const RiverMapStyle &style)
{
    QImage image(size, QImage::Format_RGB32);
    const MapGeometry map(size);
    RandomSource rng;
    // Seeding with the width gives each strip size its own texture, the same on every run.
    rng.seed(size.width());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintLand(painter, map, rng);
    paintRiver(painter, map, style);
    paintTrees(painter, map, style, rng);
    paintGrid(painter, map);
    return image;
}
