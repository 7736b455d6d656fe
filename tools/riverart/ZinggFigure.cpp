#include "tools/riverart/ZinggFigure.h"

#include "bedloadmodel/BedloadChartData.h"

namespace {

// A ratio pair (across, up) on the square, each from 0 to 1.
QPointF onPlot(const QRectF &plot, double across, double up)
{
    return {plot.left() + across * plot.width(), plot.bottom() - up * plot.height()};
}

// Each word sits in its class's outer corner, out of the middle of the square
// where the worked pebble and most real pebbles lie.
std::vector<ZinggFigureWord> classWords(const QRectF &plot)
{
    const double inset = 6;
    const QSizeF word(60, 16);
    const QRectF topLeft(plot.topLeft() + QPointF(inset, inset), word);
    const QRectF topRight(plot.topRight() + QPointF(-inset - word.width(), inset), word);
    const QRectF bottomLeft(plot.bottomLeft() + QPointF(inset, -inset - word.height()), word);
    const QRectF bottomRight(plot.bottomRight() - QPointF(inset + word.width(), inset + word.height()), word);
    return {{QStringLiteral("discs"), topLeft, Qt::AlignLeft | Qt::AlignTop},
            {QStringLiteral("spheres"), topRight, Qt::AlignRight | Qt::AlignTop},
            {QStringLiteral("blades"), bottomLeft, Qt::AlignLeft | Qt::AlignBottom},
            {QStringLiteral("rods"), bottomRight, Qt::AlignRight | Qt::AlignBottom}};
}

ZinggFigurePlan makePlan()
{
    ZinggFigurePlan plan;
    plan.size = QSize(320, 300);
    plan.plot = QRectF(56, 14, 240, 240);
    plan.acrossTitle = QStringLiteral("c / b");
    plan.upTitle = QStringLiteral("b / a");
    plan.classLine = 2.0 / 3.0;
    plan.words = classWords(plan.plot);
    // A disc: c/b = 0.25, b/a = 0.8, placed by the ratios the Graphs page plots.
    plan.pebble = {30, 24, 6};
    plan.pebbleAt = onPlot(plan.plot, ZinggRatio(plan.pebble.C, plan.pebble.B),
                           ZinggRatio(plan.pebble.B, plan.pebble.A));
    plan.pebbleLabel = QStringLiteral("a 30, b 24, c 6");
    plan.pebbleLabelBox = QRectF(plan.pebbleAt.x() - 50, plan.pebbleAt.y() + 7, 100, 16);
    return plan;
}

} // namespace

const ZinggFigurePlan &ZinggFigure()
{
    static const ZinggFigurePlan plan = makePlan();
    return plan;
}
