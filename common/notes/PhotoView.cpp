/*
 * Paints the picture scaled to fit the widget. A scaled copy is cached and dropped whenever the
 * picture or the widget size changes.
 */
#include "common/notes/PhotoView.h"

#include <QPainter>

PhotoView::PhotoView(Qt::TransformationMode resampling, QWidget *parent) : QWidget(parent), resampling_(resampling)
{
    setMinimumSize(80, 60);
}

void PhotoView::setPicture(const QImage &picture)
{
    picture_ = picture;
    scaled_ = QImage();
    update();
}

QRect PhotoView::fittedRect(QSize picture, QSize view)
{
    if (picture.isEmpty() || view.isEmpty())
        return {};
    // For example, a 400x300 picture in a 200x200 view is drawn at 200x150 from (0,0).
    return QRect(QPoint(0, 0), picture.scaled(view, Qt::KeepAspectRatio));
}

void PhotoView::resizeEvent(QResizeEvent *event)
{
    scaled_ = QImage();
    QWidget::resizeEvent(event);
}

void PhotoView::paintEvent(QPaintEvent *)
{
    const QRect target = fittedRect(picture_.size(), size());
    if (target.isEmpty())
        return;
    if (scaled_.size() != target.size())
        scaled_ = picture_.scaled(target.size(), Qt::IgnoreAspectRatio, resampling_);
    QPainter(this).drawImage(target.topLeft(), scaled_);
}
