/*
 * Builds the river's picture sets and the drawing helpers the photo painters share.
 * RiverPictureSet puts the two map images first, then asks the caller's painter for every km from
 * 0 to ReachKilometres, summer then winter, and files each photo under PhotoFileName. The painter
 * meets the kms in that order, and GravelonScenes relies on it to draw each bed only once.
 * DrawPhotoCaption and DrawPebble save and restore the painter, so the caller's pen, brush and
 * transform are unchanged afterwards.
 */
#include "tools/riverart/PhotoKit.h"

#include "platform/RandomSource.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

QString PhotoFileName(int km, bool winter)
{
    // Winter files get a W in front of the same name. For km 3, summer is River_3.jpg and winter
    // is WRiver_3.jpg.
    return QStringLiteral("%1River_%2.jpg").arg(winter ? QStringLiteral("W") : QString()).arg(km);
}

SceneSet RiverPictureSet(const RiverMapStyle &map, const PhotoPainter &photo)
{
    SceneSet set;
    set.push_back({QStringLiteral("Map520.png"), DrawRiverMap(LargeMapSize, map)});
    set.push_back({QStringLiteral("Map420.png"), DrawRiverMap(SmallMapSize, map)});
    // Summer always comes just before winter for the same km, and callers may cache work on that
    // order.
    for (int km = 0; km <= ReachKilometres; ++km)
        for (bool winter : {false, true})
            set.push_back({PhotoFileName(km, winter), photo(km, winter)});
    return set;
}

void DrawPhotoCaption(QPainter &painter, int km, bool winter)
{
    const QString text = QStringLiteral("River at %1 km - %2").arg(km).arg(winter ? "winter" : "summer");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    // The box sits 8 px in from the left. Its bottom lies 8 px above the photo's bottom edge
    // (height - h - 14 + h + 6), and it is 12 px wider than the text.
    const QRect box(8, PhotoSize.height() - metrics.height() - 14, metrics.horizontalAdvance(text) + 12,
                    metrics.height() + 6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// a and b are full axis lengths, so every ellipse below uses a/2 and b/2 as radii.
void DrawPebble(QPainter &painter, QPointF centre, double a, double b, double angleDegrees, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // Small grains are drawn flat and unrotated. angleDegrees is ignored here because the shading
    // would not show.
    if (a < 5) { // a grain: too small to show light and shade
        painter.setBrush(colour);
        painter.drawEllipse(centre, a / 2, b / 2);
        painter.restore();
        return;
    }
    painter.translate(centre);
    painter.rotate(angleDegrees);
    // A translucent shadow is set down-right of the centre in the rotated frame. The body is then
    // drawn over it with a radial gradient whose bright spot lies up-left, so the light falls the
    // same way on every stone relative to its axes.
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(QPointF(a * 0.08, b * 0.12), a / 2, b / 2);
    QRadialGradient shade(QPointF(-a * 0.15, -b * 0.2), std::max(a, b) * 0.6);
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(0.7, colour);
    shade.setColorAt(1.0, colour.darker(150));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), a / 2, b / 2);
    painter.restore();
}

QColor RandomStoneColour(RandomSource &rng)
{
    // Greys, buff sandstone and a few rusty or dark stones.
    static const QColor palette[] = {
        QColor(150, 146, 138), QColor(122, 118, 112), QColor(176, 164, 140), QColor(160, 140, 112),
        QColor(98, 96, 94),    QColor(140, 110, 90),  QColor(190, 184, 172), QColor(112, 104, 92),
    };
    // A base colour is picked from the eight palette entries. All three channels are then moved by
    // one common offset, rng.below(21) minus 10, and clamped to 0..255, so stones vary slightly
    // without changing hue.
    const QColor base = palette[rng.below(8)];
    const int shift = static_cast<int>(rng.below(21)) - 10;
    return QColor(std::clamp(base.red() + shift, 0, 255), std::clamp(base.green() + shift, 0, 255),
                  std::clamp(base.blue() + shift, 0, 255));
}

QColor MixColours(const QColor &a, const QColor &b, double share)
{
    // share weights a and 1 - share weights b. Share 1 gives a, 0 gives b, and 0.5 averages each
    // channel. Alpha is not mixed, so the result is opaque.
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share), a.greenF() * share + b.greenF() * (1 - share),
                            a.blueF() * share + b.blueF() * (1 - share));
}
