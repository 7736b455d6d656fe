// The splash picture of each program: its name over a river winding through
// fields towards the viewer. The programs differ in the river's bends and in
// the colour of the name; everything else is shared so the four belong together.
#include "tools/riverart/SceneSet.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int Width = 400;
constexpr int Height = 300;
constexpr double HorizonY = 128;
// The river's outline is sampled at Steps + 1 depths from the horizon to the foot.
constexpr int Steps = 60;

struct SplashStyle {
    QString name;
    double bendPhase; // where along its bends the river enters the picture
    QColor nameColour;
};

// The river's centre line and half width at depth t (0 at the horizon, 1 at
// the foot of the picture); it swings more and widens as it nears the viewer.
QPointF riverCentre(double t, double phase)
{
    // y runs linearly from the horizon to the foot, and the swing grows from 18 to 108 pixels. For
    // Eddyworks at t = 1 (phase 0.4): sin 5.6 ≈ -0.63, so x ≈ 200 - 68 = 132 at y = 300.
    return {Width / 2.0 + (18 + 90 * t * t) * std::sin(phase + 5.2 * t), HorizonY + (Height - HorizonY) * t};
}

double riverHalfWidth(double t)
{
    // 1.5 pixels at the horizon and 47.5 at the foot, growing with t squared.
    return 1.5 + 46 * t * t;
}

void drawSky(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0.0, QColor(120, 176, 226));
    sky.setColorAt(1.0, QColor(222, 238, 248));
    painter.fillRect(QRectF(0, 0, Width, HorizonY), sky);
}

// Strips of field running away to the horizon, parted by hedges.
void drawFields(QPainter &painter)
{
    const QColor fieldColours[] = {QColor(118, 168, 82), QColor(150, 188, 92), QColor(104, 150, 74),
                                   QColor(196, 190, 110), QColor(132, 178, 88)};
    const QPointF vanishing(Width / 2.0, HorizonY - 40);
    // Each strip is 400 * 7 / 21 ≈ 133 pixels wide at the foot, and together they span x = -1200
    // to 1600. A strip's top corners are its foot corners moved toward a point 40 pixels above the
    // horizon and stopped at the horizon. share = 40 / 212 ≈ 0.19, so foot x 1600 meets the
    // horizon at about 464.
    const int strips = 21;
    const double stripWidth = 7.0 * Width / strips;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < strips; ++i) {
        const double left = -3 * Width + i * stripWidth;
        const double right = left + stripWidth;
        const auto atHorizon = [&](double x) {
            const double share = (HorizonY - vanishing.y()) / (Height - vanishing.y());
            return QPointF(vanishing.x() + (x - vanishing.x()) * share, HorizonY);
        };
        QPolygonF strip{atHorizon(left), atHorizon(right), QPointF(right, Height), QPointF(left, Height)};
        painter.setBrush(fieldColours[i % 5]);
        painter.drawPolygon(strip);
    }
    painter.setPen(QPen(QColor(58, 96, 46), 2.2));
    for (const double y : {HorizonY + 14.0, HorizonY + 42.0, HorizonY + 96.0})
        painter.drawLine(QPointF(0, y), QPointF(Width, y));
    painter.setPen(Qt::NoPen);
    // Drawn after the strips, from 6 above to 2 below the horizon, this band hides the seam
    // between the sky and the field tops.
    painter.setBrush(QColor(70, 112, 58));
    painter.drawRect(QRectF(0, HorizonY - 6, Width, 8)); // the far tree line
}

void drawRiver(QPainter &painter, double phase)
{
    // The left edge runs down the picture and the right edge is prepended, so left + right traces
    // one closed outline.
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= Steps; ++i) {
        const double t = double(i) / Steps;
        const QPointF centre = riverCentre(t, phase);
        left << centre - QPointF(riverHalfWidth(t), 0);
        right.prepend(centre + QPointF(riverHalfWidth(t), 0));
    }
    const QPolygonF river = left + right;
    // The 5-pixel pen is centred on the outline. The water fill drawn next covers its inner half,
    // leaving about 2.5 pixels of bank outside the water.
    painter.setPen(QPen(QColor(214, 196, 140), 5)); // the sandy banks
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(river);
    QLinearGradient water(0, HorizonY, 0, Height);
    water.setColorAt(0.0, QColor(150, 200, 236));
    water.setColorAt(1.0, QColor(44, 110, 180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(water);
    painter.drawPolygon(river);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1.2)); // ripples
    for (const double t : {0.55, 0.7, 0.82, 0.93}) {
        const QPointF centre = riverCentre(t, phase);
        // Each ripple runs from 0.45 of the half width left of centre to 0.27 right of it, so it
        // sits off centre.
        const double reach = riverHalfWidth(t) * 0.45;
        painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach * 0.6, 0));
    }
}

void drawTitle(QPainter &painter, const SplashStyle &style)
{
    QFont nameFont(QStringLiteral("Liberation Sans"));
    nameFont.setPixelSize(48);
    nameFont.setBold(true);
    QFont brandFont(QStringLiteral("Liberation Sans"));
    brandFont.setPixelSize(18);
    brandFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);

    const QRectF nameBox(0, 14, Width, 60);
    const QRectF brandBox(0, 74, Width, 26);
    painter.setFont(nameFont);
    painter.setPen(QColor(255, 255, 255, 200));
    // A translucent white copy, 2 pixels down and right, goes first, so the coloured name drawn
    // over it shows a light edge.
    painter.drawText(nameBox.translated(2, 2), Qt::AlignCenter, style.name);
    painter.setPen(style.nameColour);
    painter.drawText(nameBox, Qt::AlignCenter, style.name);
    painter.setFont(brandFont);
    painter.setPen(QColor(38, 56, 72));
    painter.drawText(brandBox, Qt::AlignCenter, QStringLiteral("Tidemark"));
}

QImage drawSplash(const SplashStyle &style)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(118, 168, 82));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The title is drawn last so the name lies over the fields and the river.
    drawSky(painter);
    drawFields(painter);
    drawRiver(painter, style.bendPhase);
    drawTitle(painter, style);
    return image;
}

} // namespace

NamedPicture SplashScene(const QString &programName)
{
    // Built once, on the first call; bendPhase shifts where the river's bends fall.
    static const SplashStyle styles[] = {
        {QStringLiteral("Eddyworks"), 0.4, QColor(22, 74, 140)},
        {QStringLiteral("Gaugeline"), 2.1, QColor(30, 100, 60)},
        {QStringLiteral("Gravelon"), 3.6, QColor(120, 70, 30)},
        {QStringLiteral("Siftwell"), 5.0, QColor(110, 40, 90)},
    };
    // The match ignores case, so "gaugeline" picks the Gaugeline style.
    for (const SplashStyle &style : styles)
        if (style.name.compare(programName, Qt::CaseInsensitive) == 0)
            return {QStringLiteral("Splash.png"), drawSplash(style)};
    // An unknown name still gets a picture: its own text, with phase 0 and the Eddyworks blue.
    return {QStringLiteral("Splash.png"), drawSplash({programName, 0, QColor(22, 74, 140)})};
}

SceneSet GaugelineScenes()
{
    // Figures come first and the splash last; the set's order is the order in which the pictures
    // are written.
    SceneSet set = FlowFigures();
    set.push_back(SplashScene(QStringLiteral("Gaugeline")));
    return set;
}

SceneSet SiftwellScenes()
{
    SceneSet set = BedloadFigures();
    set.push_back(SplashScene(QStringLiteral("Siftwell")));
    return set;
}
