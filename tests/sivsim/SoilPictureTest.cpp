// The sand-sample picture compiled in as ":/SOIL".
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

// Averages qGray over full-width rows firstRow to firstRow + rows - 1. Rows must be positive and
// lie inside the image.
double MeanGrey(const QImage &image, int firstRow, int rows)
{
    double sum = 0;
    for (int y = firstRow; y < firstRow + rows; ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (rows * image.width());
}

} // namespace

TEST(SoilPicture, SmallOpaqueSandColumn)
{
    const QImage soil(QStringLiteral(":/SOIL"));
    ASSERT_FALSE(soil.isNull());
    EXPECT_EQ(soil.size(), QSize(40, 200));
    EXPECT_LE(soil.colorCount(), 16);
    EXPECT_GT(soil.colorCount(), 0) << "an indexed picture";
    std::set<QRgb> colours;
    for (int y = 0; y < soil.height(); ++y) {
        for (int x = 0; x < soil.width(); ++x) {
            const QRgb c = soil.pixel(x, y);
            ASSERT_EQ(qAlpha(c), 255) << x << ", " << y;
            // No pixel may be pure white. WithoutTheSamplePicture takes white at the sample's
            // place to mean that the picture is missing.
            ASSERT_NE(c & 0xFFFFFF, 0xFFFFFFu) << x << ", " << y;
            colours.insert(c);
        }
    }
    EXPECT_LE(colours.size(), 16u);
    for (QRgb tone : {0xFFD8BE8Au, 0xFFC8A870u, 0xFFB8955Au, 0xFF9C7A45u})
        EXPECT_TRUE(colours.count(tone)) << std::hex << tone;
    // The mean of the bottom 50 of the 200 rows is compared with the mean of the top 50.
    EXPECT_LT(MeanGrey(soil, 150, 50), MeanGrey(soil, 0, 50)) << "darker towards the bottom";
}
