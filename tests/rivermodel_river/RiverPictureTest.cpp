// The river picture as presented: colours at probe points of real images.
#include "platform/Numeric.h"
#include "tests/rivermodel_river/RiverFixture.h"

#include <QImage>

namespace {

const QRgb WaterBlue = qRgb(192, 225, 255);
const QRgb LandGreen = qRgb(192, 255, 192);
const QRgb BedSand = qRgb(255, 224, 193);
const QRgb ScaleYellow = qRgb(255, 255, 128);
const QRgb FrameGrey = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);

// The first row of a column that shows water.
int waterTop(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) == WaterBlue)
            return y;
    return -1;
}

} // namespace

TEST_F(RiverTest, PlanViewShowsLandAndWater)
{
    TRiver &r = makeAt(true, 1000, 250);
    r.Redraw();
    const QImage &image = surface.image();
    EXPECT_EQ(image.pixel(0, 0), FrameGrey);
    EXPECT_EQ(image.pixel(5, 5), LandGreen);
    const QPoint middle = r.CentreLine[260];
    EXPECT_EQ(image.pixel(middle), WaterBlue);
    EXPECT_EQ(image.pixel(100, 385), ScaleYellow); // the tape, between ticks
}

TEST_F(RiverTest, CrossSectionWaterDropsWithTheSeason)
{
    TRiver &r = makeAt(false, 0, 200);
    r.SetView(1);
    const int x = r.PanX;
    r.SetSeason(0);
    const int winter = waterTop(surface.image(), x);
    r.SetSeason(2);
    const int summer = waterTop(surface.image(), x);
    EXPECT_EQ(winter, r.PanY);
    EXPECT_EQ(summer - winter, 78); // Round(S x 0.75 x D)
    const QImage &image = surface.image();
    EXPECT_EQ(image.pixel(0, 0), FrameGrey);
    EXPECT_EQ(image.pixel(2, image.height() - 3), BedSand);
    EXPECT_EQ(image.pixel(image.width() - 3, image.height() - 3), BedSand);
    EXPECT_EQ(image.pixel(x, r.PanY - 20), White); // air above the channel
}

TEST_F(RiverTest, LongitudinalViewIsTheSameAtEveryDrawing)
{
    TRiver &r = makeAt(true, 1000, 250);
    r.SetView(2);
    const QImage first = surface.image().copy();
    Rng().seed(77); // whatever the generator went through in between
    r.Redraw();
    EXPECT_EQ(surface.image(), first);

    // The clinometer on the first pole: only its lower right quarter is a pie.
    const long double t = r.GradientTangent();
    const int top = 250 - static_cast<int>(Round(260 * t)) - 100;
    const int cx = 50;
    const int cy = static_cast<int>(Round(50 * t)) + top + 20;
    EXPECT_EQ(first.pixel(cx + 20, cy + 20), ScaleYellow);
    EXPECT_EQ(first.pixel(cx + 20, cy - 20), White);
    EXPECT_EQ(first.pixel(cx - 10, cy + 20), White);
    // The needle is blue inside the lens of the magnified scale.
    const long double g = r.GradientAngle();
    const int nx = 270 + 20;
    const int ny = 50 + static_cast<int>(Round(320 * std::tan(g)));
    bool blue = false;
    for (int dy = -1; dy <= 1; ++dy)
        blue = blue || first.pixel(nx, ny + dy) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(RiverTest, MagnifierDrawsOnTheShownPictureUntilTheNextRedraw)
{
    TRiver &r = make(true);
    r.DrawScaleMagnifier(2); // nothing shown yet: nothing to draw on
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(surface.image().isNull());
    r.Redraw();
    const QImage plain = surface.image().copy();
    resetCounts();
    r.DrawScaleMagnifier(2);
    EXPECT_EQ(redraws, 1);
    const int cx = 260;
    const int cy = 375 - 90;
    EXPECT_EQ(surface.image().pixel(cx - 60, cy - 40), qRgb(255, 255, 224)); // the lens
    EXPECT_EQ(surface.image().pixel(cx - 62, cy + 22), ScaleYellow);         // the tape
    EXPECT_EQ(surface.image().pixel(cx - 1, cy - 70), qRgb(255, 0, 0));      // the pole's band
    r.DrawScaleMagnifier(1);                                                 // an upper handle
    EXPECT_EQ(redraws, 1);
    r.Redraw();
    EXPECT_EQ(surface.image(), plain);
}
