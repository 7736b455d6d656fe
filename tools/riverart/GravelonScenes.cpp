// Gravelon's photographs: the river bed at the water's edge, seen from above,
// at each km. The stones are drawn at the bed's typical size for that km, so
// the pictures show boulders at the source fining to gravel by 3 km and to
// sand beyond. In winter the water stands higher and greyer over the bed.
#include "bedloadmodel/TypicalSize.h"
#include "platform/RandomSource.h"
#include "tools/riverart/PhotoKit.h"
#include "tools/riverart/SceneSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PixelsPerMm = 0.4; // the picture spans 1.6 m of bed
constexpr double SmallestStone = 2; // pixels; finer grains are drawn as sand

// 1 where the bed is gravel and stones, 0 where it is sand (below 2 mm).
double gravelShare(double typicalMm)
{
    return std::clamp(std::log(typicalMm / 2) / std::log(10.0), 0.0, 1.0);
}

QColor bedColour(double typicalMm)
{
    return MixColours(QColor(128, 122, 112), QColor(198, 178, 138), gravelShare(typicalMm));
}

void paintSand(QPainter &painter, double typicalMm, RandomSource &rng)
{
    const QColor base = bedColour(typicalMm);
    painter.fillRect(QRect(QPoint(0, 0), PhotoSize), base);
    // Ripples in the sand where the current can move it.
    if (gravelShare(typicalMm) < 0.5) {
        painter.setBrush(Qt::NoBrush);
        for (int band = -2; band < 24; ++band) {
            QPainterPath ripple;
            for (int x = 0; x <= PhotoSize.width(); x += 8) {
                const QPointF p(x, band * 22 + 6 * std::sin(x / 45.0 + band) + 3 * std::sin(x / 13.0));
                if (x == 0)
                    ripple.moveTo(p);
                else
                    ripple.lineTo(p);
            }
            painter.setPen(QPen(QColor(90, 70, 40, 40), 5));
            painter.drawPath(ripple);
            painter.setPen(QPen(QColor(255, 245, 220, 45), 3));
            painter.drawPath(ripple.translated(0, 4));
        }
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 30000; ++i) {
        const int tone = static_cast<int>(rng.below(61)) - 30;
        const QColor grain(std::clamp(base.red() + tone, 0, 255), std::clamp(base.green() + tone, 0, 255),
                           std::clamp(base.blue() + tone, 0, 255));
        painter.fillRect(QRectF(rng.uniform() * PhotoSize.width(), rng.uniform() * PhotoSize.height(), 1.5, 1.5),
                         grain);
    }
}

// Stones packed over the bed, each drawn like the pebbles the program picks:
// a normal spread of 0.3 of the typical size around it, never above 250 mm.
void paintStones(QPainter &painter, double typicalMm, RandomSource &rng)
{
    const double typical = typicalMm * PixelsPerMm;
    if (typical < SmallestStone)
        return;
    const double cell = typical * 0.9;
    std::vector<QPointF> spots;
    for (double y = -cell / 2; y < PhotoSize.height() + cell; y += cell)
        for (double x = -cell / 2; x < PhotoSize.width() + cell; x += cell)
            spots.emplace_back(x + (rng.uniform() - 0.5) * cell, y + (rng.uniform() - 0.5) * cell);
    // Shuffle so neighbours overlap in no fixed order.
    for (size_t i = spots.size(); i > 1; --i)
        std::swap(spots[i - 1], spots[rng.below(static_cast<uint32_t>(i))]);
    for (const QPointF &spot : spots) {
        const double mm = std::clamp(static_cast<double>(rng.normal(typicalMm, 0.3 * typicalMm)), 0.2 * typicalMm,
                                     250.0);
        const double a = mm * PixelsPerMm;
        const double b = a * (0.55 + 0.35 * rng.uniform());
        DrawPebble(painter, spot, a, b, rng.uniform() * 180, RandomStoneColour(rng));
    }
}

// The water's edge runs across the picture; above it the bed lies under water.
void paintWater(QPainter &painter, bool winter, int km)
{
    const double level = winter ? 330 : 160;
    QPolygonF water;
    water << QPointF(0, 0);
    for (int x = 0; x <= PhotoSize.width(); x += 4)
        water << QPointF(x, level + 14 * std::sin(x / 70.0 + km) + 5 * std::sin(x / 23.0 + 2 * km));
    water << QPointF(PhotoSize.width(), 0);

    // The bed stays damp for a band below the water's edge.
    const QPolygonF edge = water.mid(1, water.size() - 2);
    QPolygonF damp = edge;
    for (auto p = edge.rbegin(); p != edge.rend(); ++p)
        damp << *p + QPointF(0, 40);
    QLinearGradient wet(0, level - 20, 0, level + 60);
    wet.setColorAt(0, QColor(40, 30, 20, 80));
    wet.setColorAt(1, QColor(40, 30, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wet);
    painter.drawPolygon(damp);

    QLinearGradient tint(0, 0, 0, level);
    tint.setColorAt(0, winter ? QColor(112, 110, 100, 225) : QColor(36, 92, 104, 150));
    tint.setColorAt(1, winter ? QColor(130, 126, 112, 190) : QColor(70, 130, 140, 80));
    painter.setBrush(tint);
    painter.drawPolygon(water);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, winter ? 150 : 110), winter ? 5 : 3));
    painter.drawPolyline(edge);
    if (!winter) { // sunlight caught by the ripples
        painter.setPen(QPen(QColor(255, 255, 240, 45), 2));
        for (int band = 0; band < 8; ++band) {
            QPolygonF caustic;
            for (int x = 0; x <= PhotoSize.width(); x += 10)
                caustic << QPointF(x, band * 19 + 8 + 5 * std::sin(x / 17.0 + band * 1.7));
            painter.drawPolyline(caustic);
        }
    }
}

// A 10 cm bar in the lower right corner for judging the stones' size.
void paintScaleBar(QPainter &painter)
{
    const double length = 100 * PixelsPerMm;
    const QRectF box(PhotoSize.width() - length - 60, PhotoSize.height() - 33, length + 52, 25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(box, 4, 4);
    for (int i = 0; i < 2; ++i)
        painter.fillRect(QRectF(box.left() + 6 + i * length / 2, box.top() + 10, length / 2, 5),
                         i == 0 ? QColor(20, 20, 20) : QColor(150, 150, 150));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(QRectF(box.left() + length + 8, box.top(), 40, box.height()), Qt::AlignVCenter, "10 cm");
}

// The dry bed of a km, the same under both seasons' water.
QImage bedAt(int km)
{
    const double typical = TypicalSize(static_cast<float>(km));
    RandomSource rng;
    rng.seed(2000 + km);
    QImage image(PhotoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintSand(painter, typical, rng);
    paintStones(painter, typical, rng);
    return image;
}

QImage bedPhoto(const QImage &bed, int km, bool winter)
{
    QImage image = bed;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintWater(painter, winter, km);
    paintScaleBar(painter);
    DrawPhotoCaption(painter, km, winter);
    return image;
}

// The same river in plan, its banks shingle where the bed is stony and sand
// where it has fined.
RiverMapStyle gravelonMap()
{
    RiverMapStyle style;
    for (int km = 0; km <= ReachKilometres; ++km) {
        style.widthMetres[km] = static_cast<float>(0.8 + 0.32 * km);
        style.bankColour[km] = MixColours(QColor(150, 148, 138), QColor(214, 196, 148),
                                          gravelShare(TypicalSize(static_cast<float>(km))));
    }
    return style;
}

} // namespace

SceneSet GravelonScenes()
{
    // Summer and winter of a km come one after the other: draw the bed once.
    int bedKm = -1;
    QImage bed;
    SceneSet set = RiverPictureSet(gravelonMap(), [&](int km, bool winter) {
        if (km != bedKm) {
            bed = bedAt(km);
            bedKm = km;
        }
        return bedPhoto(bed, km, winter);
    });
    set.push_back(SplashScene(QStringLiteral("Gravelon")));
    for (NamedPicture &figure : BedloadFigures())
        set.push_back(std::move(figure));
    return set;
}
