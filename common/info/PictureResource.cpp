/*
 * Gives the missing-picture mark: Qt's own file image, or a drawn grey-framed white square when
 * that resource is absent. The mark is built once and shared, and it is told apart from real
 * pictures by its cache key.
 */
#include "common/info/PictureResource.h"

#include <QPainter>

QImage MissingPictureMark()
{
    // The mark Qt's own widgets show for a picture they cannot load.
    static const QImage mark = [] {
        QImage image(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (image.isNull()) {
            image = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::gray);
            painter.drawRect(0, 0, 15, 15);
        }
        return image;
    }();
    return mark;
}

QImage PictureOrMark(const QImage &picture)
{
    return picture.isNull() ? MissingPictureMark() : picture;
}

bool IsMissingPictureMark(const QImage &image)
{
    // Copies of the one static mark share its cache key, so any unchanged copy matches.
    return image.cacheKey() == MissingPictureMark().cacheKey();
}
