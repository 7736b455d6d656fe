/*
 * Draws a 32-pixel magnifying glass on a transparent pixmap and returns it as a cursor whose hot
 * spot is the lens centre. The handle runs from (19,19) to (28,28) and the lens is a circle of
 * radius 8 at (12,12). Each shape is stroked first in wide white and then in narrower black.
 */
#include "eddyworks/ZoomCursor.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 32;
constexpr QPoint LensCentre(12, 12);
constexpr int LensRadius = 8;

} // namespace

QCursor MakeZoomCursor()
{
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A white rim under the black outline keeps it visible on dark ground.
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(19, 19), QPoint(28, 28));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(19, 19), QPoint(28, 28));
    // The lens is filled with a translucent pale blue (alpha 160 of 255), so what lies under the
    // cursor still shows through it.
    painter.setBrush(QColor(220, 235, 255, 160));
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(LensCentre, LensRadius, LensRadius);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(LensCentre, LensRadius, LensRadius);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(LensCentre - QPoint(3, 0), LensCentre + QPoint(3, 0));
    painter.drawLine(LensCentre - QPoint(0, 3), LensCentre + QPoint(0, 3));
    // The painter must finish before the pixmap is handed to QCursor.
    painter.end();
    return QCursor(picture, LensCentre.x(), LensCentre.y());
}
