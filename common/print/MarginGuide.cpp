#include "common/print/MarginGuide.h"

#include <QPainter>

void DrawMarginGuide(QPainter &painter, const PageFrame &frame)
{
    painter.save();
    // Light enough to tell from anything printed, in every skin.
    QPen pen(QColor(150, 180, 230), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.Content.toQRect());
    painter.restore();
}
