/*
 * Presents pictures: the first becomes the ARGB32 surface, later ones are copied over it, and each
 * presentation calls the change handler.
 */
#include "platform/PictureSurface.h"

#include <QPainter>

void PictureSurface::present(const QImage &picture)
{
    if (image_.isNull()) {
        image_ = picture.convertToFormat(QImage::Format_ARGB32);
    } else {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    notifyChanged();
}

void PictureSurface::notifyChanged()
{
    if (onChange_)
        onChange_();
}
