#include "platform/PictureSurface.h"

#include <gtest/gtest.h>

TEST(PictureSurface, PresentCopiesAtTheOriginAndNotifies)
{
    PictureSurface surface;
    int notified = 0;
    surface.setChangeHandler([&] { ++notified; });

    QImage blue(40, 30, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    surface.present(blue);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(surface.image().size(), QSize(40, 30));

    // A later, smaller picture covers the top-left corner only, and changing
    // the presenter's image afterwards does not reach the surface.
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    surface.present(red);
    red.fill(Qt::green);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(surface.image().size(), QSize(40, 30));
    EXPECT_EQ(surface.image().pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(surface.image().pixel(10, 10), qRgb(0, 0, 255));
}
