/*
 * Scales the painter from printer pixels to layout pixels, lays the chart out at the target's size
 * divided by that scale, then restores the painter.
 */
#include "common/charts/PaperChart.h"

#include "common/charts/ChartPanel.h"
#include "platform/PageGeometry.h"

#include <QPainter>

void RenderChartOnPaper(QPainter &painter, const ChartPanel &chart, const QRectF &target, int ppiX, int ppiY)
{
    if (target.isEmpty() || ppiX <= 0 || ppiY <= 0)
        return;
    const qreal scaleX = qreal(ppiX) / ScreenPpi;
    const qreal scaleY = qreal(ppiY) / ScreenPpi;
    // A printer at twice ScreenPpi gives scale 2, so a target 1000 pixels wide lays the chart out
    // 500 wide.
    const QSizeF layout(target.width() / scaleX, target.height() / scaleY);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scaleX, scaleY);
    chart.renderTwin(painter, QRectF(QPointF(0, 0), layout), Qt::white);
    painter.restore();
}
