// Eddyworks' photographs: a view from a footbridge down the channel at each
// km, drawn from the simulated river's width, depth and gradient, so that
// what pupils see matches what they measure: a narrow, steep, stony stream at
// the source and a broad, gentle river at 10 km. In summer the water lies well
// below the bank top; in winter it fills the channel under a grey sky.
#include "platform/RandomSource.h"
#include "tools/riverart/PhotoKit.h"
#include "tools/riverart/ReachSample.h"
#include "tools/riverart/SceneSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double HorizonY = 190;
constexpr double Focal = 430;     // pixels
constexpr double EyeHeight = 2.2; // metres above the bank top
constexpr double NearZ = 2.8;     // metres ahead at the foot of the picture
constexpr double FarZ = 400;

// Where the water surface lies below the bank top, as a fraction of the
// greatest depth: brimful in winter, low in summer, as in the reach model.
double waterDrop(const ReachSample &river, bool winter)
{
    return winter ? 0.0 : 0.75 * river.maxDepth;
}

// Width of the water surface for the bed's exponential banks.
double waterWidth(const ReachSample &river, double drop)
{
    const double d = river.maxDepth;
    return river.width * (1 - std::log2(d / (d - drop)) / 8);
}

// Perspective of a camera looking down a channel that falls at the river's
// gradient and bends gently away.
struct View {
    double fall; // pixels the channel's vanishing point lies below the horizon
    double bend; // metres of sideways swing
    double phase;

    // x runs across the channel from its centre line, z along it.
    double centreX(double z) const { return bend * (std::sin(z / 16 + phase) - std::sin(phase)); }
    QPointF at(double x, double z, double height = 0) const
    {
        return {PhotoSize.width() / 2.0 + Focal * (x + centreX(z)) / z,
                HorizonY + fall + Focal * (EyeHeight - height) / z};
    }
    double valleyY() const { return HorizonY + fall; }
    double scaleAt(double z) const { return Focal / z; } // pixels per metre
};

// Each part of a picture draws from its own sequence, the same in both
// seasons, so summer and winter show the same stones, grass and trees.
RandomSource seeded(int km, int part)
{
    RandomSource rng;
    rng.seed(km * 16 + part);
    return rng;
}

std::vector<double> depthSteps()
{
    std::vector<double> z;
    for (int i = 0; i <= 160; ++i)
        z.push_back(NearZ * std::pow(FarZ / NearZ, i / 160.0));
    return z;
}

// A strip of ground between two lines that run down the channel.
QPolygonF strip(const View &view, double x1, double h1, double x2, double h2)
{
    QPolygonF polygon;
    const std::vector<double> steps = depthSteps();
    for (double z : steps)
        polygon << view.at(x1, z, h1);
    for (auto z = steps.rbegin(); z != steps.rend(); ++z)
        polygon << view.at(x2, *z, h2);
    return polygon;
}

// 1 on the steep moorland near the source, 0 in the gentle lowland.
double uplandShare(const ReachSample &river)
{
    return std::clamp((river.gradientDegrees - 3.0) / 5.0, 0.0, 1.0);
}

void paintSky(QPainter &painter, bool winter, RandomSource rng)
{
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0, winter ? QColor(132, 138, 146) : QColor(96, 150, 218));
    sky.setColorAt(1, winter ? QColor(196, 198, 200) : QColor(204, 224, 244));
    painter.fillRect(QRectF(0, 0, PhotoSize.width(), PhotoSize.height()), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(rng.uniform() * PhotoSize.width(), 20 + rng.uniform() * (HorizonY - 80));
        painter.setBrush(winter ? QColor(110, 112, 118, 70) : QColor(255, 255, 255, 120));
        painter.drawEllipse(centre, 40 + rng.uniform() * 60, 10 + rng.uniform() * 12);
    }
}

// Valley sides: a steep V close around the stream at the source, low and far
// away downstream.
void paintHills(QPainter &painter, const View &view, const ReachSample &river, bool winter, int km)
{
    const double upland = uplandShare(river);
    const QColor far = winter ? QColor(138, 142, 140) : QColor(120, 148, 150);
    const QColor near = MixColours(winter ? QColor(124, 112, 96) : QColor(122, 120, 74),
                                   winter ? QColor(116, 118, 104) : QColor(92, 128, 80), upland);
    for (int layer = 0; layer < 2; ++layer) {
        const double rise = layer == 0 ? 8 * river.gradientDegrees : 4 + 18 * river.gradientDegrees * upland;
        QPolygonF ridge;
        ridge << QPointF(0, view.valleyY() + 2);
        for (int x = 0; x <= PhotoSize.width(); x += 4) {
            const double t = x / 640.0 * 2 * Pi;
            const double side = std::abs(x - 320) / 320.0;
            const double shape = 0.45 + 0.2 * std::sin(t * (1.3 + layer) + km) + 0.12 * std::sin(t * 3.7 + 2 * km)
                + (layer == 0 ? 0.35 : 0.9) * side;
            ridge << QPointF(x, view.valleyY() - rise * shape - 4);
        }
        ridge << QPointF(PhotoSize.width(), view.valleyY() + 2);
        painter.setBrush(layer == 0 ? far : near);
        painter.drawPolygon(ridge);
    }
}

QColor grassColour(const ReachSample &river, bool winter, bool near)
{
    const QColor meadow = winter ? (near ? QColor(104, 112, 72) : QColor(140, 144, 118))
                                 : (near ? QColor(76, 132, 52) : QColor(138, 172, 104));
    const QColor moor = winter ? (near ? QColor(112, 100, 72) : QColor(146, 138, 116))
                               : (near ? QColor(112, 118, 58) : QColor(156, 160, 104));
    return MixColours(moor, meadow, uplandShare(river));
}

void paintFields(QPainter &painter, const View &view, const ReachSample &river, bool winter)
{
    QLinearGradient grass(0, view.valleyY(), 0, PhotoSize.height());
    grass.setColorAt(0, grassColour(river, winter, false));
    grass.setColorAt(1, grassColour(river, winter, true));
    painter.fillRect(QRectF(0, view.valleyY(), PhotoSize.width(), PhotoSize.height()), grass);
}

// Blades of grass on the near banks, never in the channel.
void paintGrass(QPainter &painter, const View &view, const QPolygonF &channel, bool winter, RandomSource rng)
{
    QPainterPath land;
    land.addRect(QRectF(0, view.valleyY(), PhotoSize.width(), PhotoSize.height()));
    QPainterPath cut;
    cut.addPolygon(channel);
    painter.save();
    painter.setClipPath(land.subtracted(cut));
    for (int i = 0; i < 2600; ++i) {
        const double y = view.valleyY() + 30
            + std::pow(rng.uniform(), 0.6) * (PhotoSize.height() - view.valleyY() - 30);
        const double x = rng.uniform() * PhotoSize.width();
        const double length = 2 + (y - view.valleyY()) / 28;
        const int tone = static_cast<int>(rng.below(40));
        painter.setPen(QPen(winter ? QColor(120 + tone, 118 + tone, 80) : QColor(60 + tone, 110 + tone, 40), 1.2));
        painter.drawLine(QPointF(x, y), QPointF(x + (rng.uniform() - 0.5) * length * 0.6, y - length));
    }
    painter.restore();
}

void paintBankFaces(QPainter &painter, const View &view, double bank, double water, double drop, int km)
{
    const QColor earth = km < 4 ? QColor(128, 116, 98) : QColor(118, 92, 64);
    QLinearGradient face(0, view.valleyY(), 0, PhotoSize.height());
    face.setColorAt(0, earth.lighter(110));
    face.setColorAt(1, earth.darker(125));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawPolygon(strip(view, -bank, 0, -water, -drop));
    painter.setBrush(earth.darker(118));
    painter.drawPolygon(strip(view, water, -drop, bank, 0));
}

void paintWaterSurface(QPainter &painter, const QPolygonF &surface, const View &view, bool winter)
{
    QLinearGradient tint(0, view.valleyY(), 0, PhotoSize.height());
    tint.setColorAt(0, winter ? QColor(176, 176, 170) : QColor(196, 216, 230));
    tint.setColorAt(0.25, winter ? QColor(140, 132, 112) : QColor(110, 150, 160));
    tint.setColorAt(1, winter ? QColor(112, 100, 78) : QColor(54, 88, 84));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPolygon(surface);
}

// Ripples across the flow; on the steep upper reach many of them break white.
void paintRipples(QPainter &painter, const View &view, const ReachSample &river, double water, double drop, bool winter,
                  RandomSource &rng)
{
    const double upland = uplandShare(river);
    const int count = static_cast<int>(90 + 260 * upland) * (winter ? 2 : 1);
    for (int i = 0; i < count; ++i) {
        const double z = NearZ + std::pow(rng.uniform(), 2.0) * 60;
        const double x = (rng.uniform() * 2 - 1) * water * 0.9;
        const QPointF p = view.at(x, z, -drop);
        const double length = (0.15 + rng.uniform() * 0.35) * view.scaleAt(z);
        const int alpha = static_cast<int>((winter ? 40 : 60) + rng.below(60) + 80 * upland);
        painter.setPen(QPen(QColor(255, 255, 255, std::min(alpha, 230)), std::max(1.0, view.scaleAt(z) * 0.025)));
        QPainterPath arc(p - QPointF(length / 2, 0));
        arc.quadTo(p - QPointF(0, length * 0.12), p + QPointF(length / 2, 0));
        painter.drawPath(arc);
    }
}

// Stones break the surface where the stream is steep and shallow, with foam
// where the water piles up on them; the winter flood drowns all but the
// biggest.
void paintStones(QPainter &painter, const View &view, const ReachSample &river, double water, double drop, bool winter,
                 int km, RandomSource &rng)
{
    const int stones = static_cast<int>(std::max(0.0, 60 - 7.5 * km)) / (winter ? 4 : 1);
    std::vector<std::pair<double, QPointF>> placed;
    for (int i = 0; i < stones; ++i) {
        const double z = NearZ + std::pow(rng.uniform(), 1.8) * 30;
        const double x = (rng.uniform() * 2 - 1) * water;
        placed.push_back({z, view.at(x, z, -drop)});
    }
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    const double foam = uplandShare(river);
    for (const auto &[z, point] : placed) {
        const double size = (0.12 + 0.18 * rng.uniform()) * (1 - km / 9.0) * view.scaleAt(z);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, static_cast<int>(60 + 120 * foam)));
        painter.drawEllipse(point - QPointF(0, size * 0.25), size * 0.85, size * 0.3);
        DrawPebble(painter, point, size, size * 0.55, rng.uniform() * 20 - 10, RandomStoneColour(rng));
    }
}

void paintChannel(QPainter &painter, const View &view, const ReachSample &river, bool winter, int km, RandomSource rng)
{
    const double drop = waterDrop(river, winter);
    const double bank = river.width / 2;
    const double water = waterWidth(river, drop) / 2;
    paintBankFaces(painter, view, bank, water, drop, km);
    const QPolygonF surface = strip(view, -water, -drop, water, -drop);
    paintWaterSurface(painter, surface, view, winter);
    painter.save();
    QPainterPath clip;
    clip.addPolygon(surface);
    painter.setClipPath(clip);
    paintRipples(painter, view, river, water, drop, winter, rng);
    painter.restore();
    paintStones(painter, view, river, water, drop, winter, km, rng);
    // A fringe of grass along each bank top.
    painter.setPen(QPen(grassColour(river, winter, true).darker(120), 2));
    painter.setBrush(Qt::NoBrush);
    for (double side : {-bank, bank}) {
        QPolygonF edge;
        for (double z : depthSteps())
            if (z < 60) // farther on, both fringes would run together in a blot
                edge << view.at(side, z);
        painter.drawPolyline(edge);
    }
}

void paintBranches(QPainter &painter, QPointF from, double angle, double length, double width, int depth)
{
    const QPointF to = from + QPointF(std::sin(angle), -std::cos(angle)) * length;
    painter.setPen(QPen(QColor(78, 64, 52), std::max(0.6, width), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    if (depth == 0)
        return;
    paintBranches(painter, to, angle - 0.42, length * 0.72, width * 0.65, depth - 1);
    paintBranches(painter, to, angle + 0.38, length * 0.68, width * 0.65, depth - 1);
}

// Bankside trees: few and small on the moor, more and larger downstream;
// bare in winter.
void paintTrees(QPainter &painter, const View &view, const ReachSample &river, bool winter, int km, RandomSource rng)
{
    std::vector<std::pair<double, double>> trees; // (z, x)
    for (int i = 0; i < 2 + km; ++i) {
        const double z = 14 + rng.uniform() * 76;
        const double side = rng.uniform() < 0.5 ? -1 : 1;
        trees.push_back({z, side * (river.width / 2 + 2 + rng.uniform() * 5)});
    }
    std::sort(trees.begin(), trees.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[z, x] : trees) {
        const double scale = view.scaleAt(z);
        const double height = (3.5 + km * 0.35 + rng.uniform() * 2) * scale;
        const QPointF base = view.at(x, z);
        const double lean = (rng.uniform() - 0.5) * 0.2;
        if (winter) {
            paintBranches(painter, base, lean, height * 0.42, 0.3 * scale, 5);
            continue;
        }
        painter.setPen(QPen(QColor(84, 66, 48), std::max(1.0, 0.3 * scale)));
        painter.drawLine(base, base - QPointF(-lean * height, height * 0.6));
        painter.setPen(Qt::NoPen);
        for (int lobe = 0; lobe < 3; ++lobe) {
            const QPointF centre = base
                - QPointF((lobe - 1) * height * 0.16 - lean * height, height * (0.68 + 0.08 * (lobe % 2)));
            QRadialGradient crown(centre - QPointF(height * 0.08, height * 0.1), height * 0.3);
            crown.setColorAt(0, QColor(100, 150, 72));
            crown.setColorAt(1, QColor(40, 80, 34));
            painter.setBrush(crown);
            painter.drawEllipse(centre, height * 0.22, height * 0.25);
        }
    }
}

QImage riverPhoto(int km, bool winter)
{
    const ReachSample river = SampleReach(km);
    const View view{Focal * std::tan(river.gradientDegrees * Pi / 180), 0.8 + 0.5 * river.width, km * 0.9};

    QImage image(PhotoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintSky(painter, winter, seeded(km, 1));
    painter.setPen(Qt::NoPen);
    paintHills(painter, view, river, winter, km);
    paintFields(painter, view, river, winter);
    const QPolygonF channel = strip(view, -river.width / 2, 0, river.width / 2, 0);
    paintGrass(painter, view, channel, winter, seeded(km, 2));
    paintChannel(painter, view, river, winter, km, seeded(km, 3));
    paintTrees(painter, view, river, winter, km, seeded(km, 4));
    DrawPhotoCaption(painter, km, winter);
    return image;
}

RiverMapStyle eddyworksMap()
{
    RiverMapStyle style;
    for (int km = 0; km <= ReachKilometres; ++km) {
        style.widthMetres[km] = SampleReach(km).width;
        style.bankColour[km] = QColor(78, 110, 64);
    }
    return style;
}

} // namespace

SceneSet EddyworksScenes()
{
    SceneSet set = RiverPictureSet(eddyworksMap(), riverPhoto);
    set.push_back(SplashScene(QStringLiteral("Eddyworks")));
    return set;
}
