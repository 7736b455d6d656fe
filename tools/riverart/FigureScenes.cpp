// The teaching figures of the information pages: plain line drawings on a
// transparent ground, so that they sit on whichever page colour the reader
// chose, labelled, each at most 400 x 300. The flow studies get the measured
// cross-section, the float run and a scatter graph; the bedload studies the
// pebble axes, the Zingg diagram and the sieve stack.
#include "tools/riverart/SceneSet.h"
#include "tools/riverart/ZinggFigure.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Colours shared by the figures. Water fills the channel, Bed draws the bed line, Ink is the
// normal pen and text, and Accent picks out what the figure is about.
const QColor Water(120, 170, 220);
const QColor Bed(150, 120, 80);
const QColor Ink(40, 40, 40);
const QColor Accent(200, 40, 40);

// The image starts fully transparent, so only painted pixels cover the page behind it.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Sets the state every figure starts from: antialiasing, a font sized in pixels rather than
// points, and a 1.5 px Ink pen. Figures that change the pen set this one back afterwards.
void begin(QPainter &painter, int pixelSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QPen(Ink, 1.5));
}

// Draws two 9 px strokes back from the tip, swung 0.45 rad either side of the line's direction.
// For a line heading right (angle 0), they end near to minus (8.1, ±3.9).
void arrow(QPainter &painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (double side : {-0.45, 0.45})
        painter.drawLine(to, to - QPointF(9 * std::cos(angle + side), 9 * std::sin(angle + side)));
}

// A measured length: arrows out from its middle to both ends.
void span(QPainter &painter, double y, double left, double right)
{
    const double middle = (left + right) / 2;
    arrow(painter, QPointF(middle, y), QPointF(right, y));
    arrow(painter, QPointF(middle, y), QPointF(left, y));
}

// The cross-section shows the bed curve with water filled up to the surface line at y 80, dashed
// verticals where the depth is read, and a width span above.
NamedPicture sectionFigure()
{
    QImage image = blank(400, 260);
    QPainter painter(&image);
    begin(painter, 13);
    // The bed, from bank to bank, deepest a little off centre.
    QPolygonF bed;
    // x steps by 4 from 40 to 360, giving 81 points: bed[0] at the left bank and bed[80] at the
    // right.
    for (int x = 40; x <= 360; x += 4) {
        // t runs 0 to 1 from bank to bank, and sin(pi t) is zero at both banks. The factor 0.8 +
        // 0.2t deepens the right half, so the deepest point lies right of centre. At t 0.5 the
        // depth is 120 * 1 * 0.9 = 108 px, so y is 188.
        const double t = (x - 40) / 320.0;
        bed << QPointF(x, 80 + 120 * std::pow(std::sin(M_PI * t), 1.4) * (0.8 + 0.2 * t));
    }
    // The bed is closed back along the surface line, so the fill lies exactly between bed and
    // surface.
    QPolygonF water = bed;
    water << QPointF(360, 80) << QPointF(40, 80);
    painter.setBrush(Water);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(water);
    painter.setPen(QPen(Bed, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(bed);
    painter.setPen(QPen(Ink, 1.5));
    painter.drawLine(20, 80, 380, 80);
    // Verticals every 40 px, with the depth read at each.
    painter.setPen(QPen(Ink, 1, Qt::DashLine));
    for (int i = 1; i < 8; ++i) {
        // Points are 4 px apart, so index i*10 is x = 40 + 40i. With i from 1 to 7 the verticals
        // run from x 80 to 320, leaving out both banks, where the depth is zero.
        const QPointF foot = bed[i * 10];
        painter.drawLine(QPointF(foot.x(), 80), foot);
    }
    painter.setPen(QPen(Ink, 1.5));
    span(painter, 40, 40, 360);
    painter.drawText(QRectF(40, 18, 320, 18), Qt::AlignCenter, QStringLiteral("width"));
    painter.drawText(QRectF(10, 225, 380, 20), Qt::AlignCenter, QStringLiteral("depth measured at each vertical"));
    return {QStringLiteral("Section.png"), image};
}

// The float run is seen in plan: banks as strips above and below the water, two poles 260 px apart
// on the lower bank, the float with its travel arrow, and a span labelled 10 m.
NamedPicture floatRunFigure()
{
    QImage image = blank(400, 220);
    QPainter painter(&image);
    begin(painter, 13);
    painter.fillRect(QRectF(0, 60, 400, 100), Water);
    painter.fillRect(QRectF(0, 40, 400, 20), QColor(110, 160, 80));
    painter.fillRect(QRectF(0, 160, 400, 20), QColor(110, 160, 80));
    // Marker poles on the near bank, and the float between them.
    for (int x : {70, 330}) {
        painter.setPen(QPen(Accent, 4));
        painter.drawLine(x, 150, x, 190);
        painter.setPen(QPen(Ink, 1.5));
    }
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPointF(190, 110), 9, 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 1.5, Qt::DotLine));
    // The dotted track runs from the start pole to the float's left edge (centre 190, radius 9).
    painter.drawLine(70, 110, 180, 110);
    painter.setPen(QPen(Ink, 1.5));
    arrow(painter, QPointF(205, 110), QPointF(270, 110));
    // The span lies at y 205, below the lower bank strip (y 160 to 180) and just under its 10 m
    // label.
    span(painter, 205, 70, 330);
    painter.drawText(QRectF(20, 5, 100, 30), Qt::AlignCenter, QStringLiteral("start"));
    painter.drawText(QRectF(130, 5, 140, 30), Qt::AlignCenter, QStringLiteral("time the float"));
    painter.drawText(QRectF(280, 5, 100, 30), Qt::AlignCenter, QStringLiteral("finish"));
    painter.drawText(QRectF(150, 184, 100, 16), Qt::AlignCenter, QStringLiteral("10 m"));
    return {QStringLiteral("FloatRun.png"), image};
}

NamedPicture scatterFigure()
{
    QImage image = blank(360, 260);
    QPainter painter(&image);
    begin(painter, 12);
    const QRectF plot(50, 20, 290, 190);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Each pair is (across, up) as a share of the plot. Screen y grows downwards, so y is the
    // bottom minus share * height. For example, {0.55, 0.55} lands at (50 + 159.5, 210 - 104.5) =
    // (209.5, 105.5).
    const double points[][2] = {{0.05, 0.15}, {0.18, 0.22}, {0.3, 0.38},  {0.42, 0.35}, {0.55, 0.55},
                                {0.63, 0.5},  {0.75, 0.7},  {0.88, 0.78}, {0.95, 0.9}};
    painter.setBrush(Ink);
    for (const auto &p : points)
        painter.drawEllipse(QPointF(plot.left() + p[0] * plot.width(), plot.bottom() - p[1] * plot.height()), 3.5, 3.5);
    painter.setPen(QPen(Accent, 2));
    // The trend line crosses the full width, rising from 0.1 to 0.92 of the plot's height.
    painter.drawLine(QPointF(plot.left(), plot.bottom() - 0.1 * plot.height()),
                     QPointF(plot.right(), plot.bottom() - 0.92 * plot.height()));
    painter.setPen(QPen(Ink, 1.5));
    painter.drawText(QRectF(50, 220, 290, 20), Qt::AlignCenter, QStringLiteral("distance downstream"));
    // After translating to (20, 210) and rotating by -90 degrees, the rect's x axis runs up the
    // page from the plot's bottom. Its 190 px length therefore matches the plot's height. restore
    // keeps the rotation from reaching later drawing.
    painter.save();
    painter.translate(20, 210);
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, 190, 20), Qt::AlignCenter, QStringLiteral("discharge"));
    painter.restore();
    return {QStringLiteral("Scatter.png"), image};
}

// The pebble is a 260 x 140 ellipse. The a span crosses its full width, and the b arrows reach
// from the centre to its top and bottom edges.
NamedPicture axesFigure()
{
    QImage image = blank(360, 240);
    QPainter painter(&image);
    begin(painter, 14);
    QPainterPath pebble;
    pebble.addEllipse(QPointF(180, 120), 130, 70);
    painter.setBrush(QColor(190, 180, 165));
    painter.drawPath(pebble);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Accent, 2));
    span(painter, 120, 50, 310);
    arrow(painter, QPointF(180, 120), QPointF(180, 50));
    arrow(painter, QPointF(180, 120), QPointF(180, 190));
    painter.setPen(QPen(Ink, 1.5));
    painter.drawText(QPointF(250, 112), QStringLiteral("a"));
    painter.drawText(QPointF(188, 80), QStringLiteral("b"));
    // The c axis goes into the page: a dot in a circle.
    painter.drawEllipse(QPointF(130, 150), 7, 7);
    painter.drawEllipse(QPointF(130, 150), 1.5, 1.5);
    painter.drawText(QPointF(142, 155), QStringLiteral("c (into the page)"));
    painter.drawText(QRectF(0, 205, 360, 25), Qt::AlignCenter, QStringLiteral("a longest, b middle, c shortest"));
    return {QStringLiteral("Axes.png"), image};
}

// The programs' own diagram: c/b across, b/a up, class lines at two thirds,
// discs top left; one worked pebble shows how a point is placed.
NamedPicture zinggFigure()
{
    // The ZinggFigure plan supplies the size, plot square, class-line share, words, titles and
    // worked pebble; this function only paints them.
    const ZinggFigurePlan &plan = ZinggFigure();
    QImage image = blank(plan.size.width(), plan.size.height());
    QPainter painter(&image);
    begin(painter, 12);
    const QRectF &plot = plan.plot;
    // The same share is used on both axes, so the class lines cut the square at the same fraction
    // across and up.
    const QPointF lines(plot.left() + plan.classLine * plot.width(), plot.bottom() - plan.classLine * plot.height());
    painter.drawRect(plot);
    painter.drawLine(QPointF(lines.x(), plot.top()), QPointF(lines.x(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), lines.y()), QPointF(plot.right(), lines.y()));
    for (const ZinggFigureWord &word : plan.words)
        painter.drawText(word.box, word.alignment, word.text);

    // The scale: 0, 2/3 and 1 under the square and beside it.
    const struct {
        double share;
        const char *text;
    } ticks[] = {{0, "0"}, {plan.classLine, "2/3"}, {1, "1"}};
    for (const auto &tick : ticks) {
        const QString text = QString::fromLatin1(tick.text);
        const double x = plot.left() + tick.share * plot.width();
        painter.drawText(QRectF(x - 20, plot.bottom() + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop, text);
        const double y = plot.bottom() - tick.share * plot.height();
        painter.drawText(QRectF(plot.left() - 32, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 18, plot.width(), 18), Qt::AlignCenter, plan.acrossTitle);
    // This is the same rotated-text step as the scatter graph. The origin sits at the image's left
    // edge level with the plot's bottom, so the title runs upwards over the plot's height.
    painter.save();
    painter.translate(4, plot.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, plot.height(), 18), Qt::AlignCenter, plan.upTitle);
    painter.restore();

    // The pebble point has no outline. The Accent pen set next only colours its label.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    painter.drawEllipse(plan.pebbleAt, 4.5, 4.5);
    painter.setPen(QPen(Accent, 1.5));
    painter.drawText(plan.pebbleLabelBox, Qt::AlignHCenter | Qt::AlignTop, plan.pebbleLabel);
    return {QStringLiteral("Zingg.png"), image};
}

// Six trays sit 45 px apart, each 38 px high: five sieves, then the pan at the bottom, with labels
// to the right.
NamedPicture sievesFigure()
{
    QImage image = blank(300, 300);
    QPainter painter(&image);
    begin(painter, 13);
    const char *labels[] = {"-4 phi  16 mm", "-3 phi  8 mm", "-2 phi  4 mm", "-1 phi  2 mm", "0 phi  1 mm", "pan"};
    for (int i = 0; i < 6; ++i) {
        const QRectF sieve(40, 20 + i * 45, 120, 38);
        // Index 5 is the pan. It is grey and is skipped by the mesh step.
        painter.setBrush(i == 5 ? QColor(200, 200, 200) : QColor(225, 215, 190));
        painter.drawRoundedRect(sieve, 4, 4);
        if (i < 5) {
            // The mesh: finer down the stack.
            painter.setPen(QPen(Ink, 0.6));
            // The mesh spacing shrinks by 4 px per sieve, from 22 px at the top to 6 px for the
            // fifth, so finer sieves show denser ticks.
            const double step = 22.0 - 4 * i;
            for (double x = sieve.left() + step; x < sieve.right(); x += step)
                painter.drawLine(QPointF(x, sieve.bottom() - 8), QPointF(x, sieve.bottom()));
            painter.setPen(QPen(Ink, 1.5));
        }
        painter.drawText(QRectF(170, sieve.top(), 130, sieve.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromLatin1(labels[i]));
    }
    return {QStringLiteral("Sieves.png"), image};
}

} // namespace

// The flow studies' three figures, in this order.
SceneSet FlowFigures()
{
    return {sectionFigure(), floatRunFigure(), scatterFigure()};
}

// GravelonScenes appends these three after its maps, photos and splash.
SceneSet BedloadFigures()
{
    return {axesFigure(), zinggFigure(), sievesFigure()};
}
