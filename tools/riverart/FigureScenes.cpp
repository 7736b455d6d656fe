// The teaching figures of the information pages: plain line drawings on a
// transparent ground, so that they sit on whichever page colour the reader
// chose, labelled, each at most 400 x 300. The flow studies get the measured
// cross-section, the float run and a scatter graph; the bedload studies the
// pebble axes, the Zingg diagram and the sieve stack.
#include "tools/riverart/SceneSet.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

const QColor Water(120, 170, 220);
const QColor Bed(150, 120, 80);
const QColor Ink(40, 40, 40);
const QColor Accent(200, 40, 40);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter &painter, int pixelSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QPen(Ink, 1.5));
}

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

NamedPicture sectionFigure()
{
    QImage image = blank(400, 260);
    QPainter painter(&image);
    begin(painter, 13);
    // The bed, from bank to bank, deepest a little off centre.
    QPolygonF bed;
    for (int x = 40; x <= 360; x += 4) {
        const double t = (x - 40) / 320.0;
        bed << QPointF(x, 80 + 120 * std::pow(std::sin(M_PI * t), 1.4) * (0.8 + 0.2 * t));
    }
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
        const QPointF foot = bed[i * 10];
        painter.drawLine(QPointF(foot.x(), 80), foot);
    }
    painter.setPen(QPen(Ink, 1.5));
    span(painter, 40, 40, 360);
    painter.drawText(QRectF(40, 18, 320, 18), Qt::AlignCenter, QStringLiteral("width"));
    painter.drawText(QRectF(10, 225, 380, 20), Qt::AlignCenter, QStringLiteral("depth measured at each vertical"));
    return {QStringLiteral("Section.png"), image};
}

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
    painter.drawLine(70, 110, 180, 110);
    painter.setPen(QPen(Ink, 1.5));
    arrow(painter, QPointF(205, 110), QPointF(270, 110));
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
    const double points[][2] = {{0.05, 0.15}, {0.18, 0.22}, {0.3, 0.38},  {0.42, 0.35}, {0.55, 0.55},
                                {0.63, 0.5},  {0.75, 0.7},  {0.88, 0.78}, {0.95, 0.9}};
    painter.setBrush(Ink);
    for (const auto &p : points)
        painter.drawEllipse(QPointF(plot.left() + p[0] * plot.width(), plot.bottom() - p[1] * plot.height()), 3.5, 3.5);
    painter.setPen(QPen(Accent, 2));
    painter.drawLine(QPointF(plot.left(), plot.bottom() - 0.1 * plot.height()),
                     QPointF(plot.right(), plot.bottom() - 0.92 * plot.height()));
    painter.setPen(QPen(Ink, 1.5));
    painter.drawText(QRectF(50, 220, 290, 20), Qt::AlignCenter, QStringLiteral("distance downstream"));
    painter.save();
    painter.translate(20, 210);
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, 190, 20), Qt::AlignCenter, QStringLiteral("discharge"));
    painter.restore();
    return {QStringLiteral("Scatter.png"), image};
}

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

NamedPicture zinggFigure()
{
    QImage image = blank(320, 300);
    QPainter painter(&image);
    begin(painter, 12);
    const QRectF plot(50, 20, 240, 240);
    const double split = 2.0 / 3.0;
    const QPointF centre(plot.left() + split * plot.width(), plot.bottom() - split * plot.height());
    painter.drawRect(plot);
    painter.drawLine(QPointF(centre.x(), plot.top()), QPointF(centre.x(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), centre.y()), QPointF(plot.right(), centre.y()));
    const struct {
        const char *name;
        QRectF box;
    } classes[] = {{"discs", {plot.left(), plot.top(), centre.x() - plot.left(), centre.y() - plot.top()}},
                   {"spheres", {centre.x(), plot.top(), plot.right() - centre.x(), centre.y() - plot.top()}},
                   {"blades", {plot.left(), centre.y(), centre.x() - plot.left(), plot.bottom() - centre.y()}},
                   {"rods", {centre.x(), centre.y(), plot.right() - centre.x(), plot.bottom() - centre.y()}}};
    for (const auto &c : classes)
        painter.drawText(c.box, Qt::AlignCenter, QString::fromLatin1(c.name));
    painter.drawText(QRectF(50, 265, 240, 18), Qt::AlignCenter, QStringLiteral("b / a"));
    painter.save();
    painter.translate(18, 260);
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, 240, 18), Qt::AlignCenter, QStringLiteral("c / b"));
    painter.restore();
    painter.drawText(QRectF(30, 262, 40, 16), Qt::AlignLeft, QStringLiteral("0"));
    painter.drawText(QRectF(plot.right() - 10, 262, 30, 16), Qt::AlignLeft, QStringLiteral("1"));
    return {QStringLiteral("Zingg.png"), image};
}

NamedPicture sievesFigure()
{
    QImage image = blank(300, 300);
    QPainter painter(&image);
    begin(painter, 13);
    const char *labels[] = {"-4 phi  16 mm", "-3 phi  8 mm", "-2 phi  4 mm", "-1 phi  2 mm", "0 phi  1 mm", "pan"};
    for (int i = 0; i < 6; ++i) {
        const QRectF sieve(40, 20 + i * 45, 120, 38);
        painter.setBrush(i == 5 ? QColor(200, 200, 200) : QColor(225, 215, 190));
        painter.drawRoundedRect(sieve, 4, 4);
        if (i < 5) {
            // The mesh: finer down the stack.
            painter.setPen(QPen(Ink, 0.6));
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

SceneSet FlowFigures()
{
    return {sectionFigure(), floatRunFigure(), scatterFigure()};
}

SceneSet BedloadFigures()
{
    return {axesFigure(), zinggFigure(), sievesFigure()};
}
