/*
 * Checks how a site photograph is printed into a box on a recording canvas. It covers the
 * rectangle PrintPhoto returns, the single embedded draw tagged "photo" that it records, and the
 * cases with no photograph or one that cannot be converted. It also checks PrintablePhoto's
 * converted bitmap for its colours and for scaling to a requested size, and checks that the
 * placeholder takes the photograph's place without drawing it.
 */
#include "platform/photoprint/PrintPhoto.h"
#include "platform/WinCanvas.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

SitePhoto Fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return SitePhoto::fromBytes(file.readAll());
}

std::vector<RecordingCanvas::Call> Photos(const RecordingCanvas &canvas)
{
    std::vector<RecordingCanvas::Call> draws;
    for (const RecordingCanvas::Call &call : canvas.calls())
        if (call.op == RecordingCanvas::Op::Embedded && call.text == QLatin1String("photo"))
            draws.push_back(call);
    return draws;
}

const WinRect Box(1000, 500, 2800, 1700); // 1800 x 1200

// 12 x 16 scales by 1200 / 16 = 75 to 900 x 1200, and 16 x 12 scales by the same 75 to 1600 x
// 1200, both placed at the box's top-left corner.
TEST(PrintPhoto, FitsEachStoredKindIntoTheBox)
{
    struct Case {
        const char *file;
        WinRect drawn;
    } const cases[] = {
        {"site-12x16.jpg", WinRect(1000, 500, 1900, 1700)}, // portrait: as high as the box
        {"site-16x12.jpg", WinRect(1000, 500, 2600, 1700)}, // 4 : 3
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas(600, 600);
        EXPECT_EQ(PrintPhoto(canvas, Fixture(c.file), Box), c.drawn) << c.file;
        const auto draws = Photos(canvas);
        ASSERT_EQ(draws.size(), 1u) << c.file;
        EXPECT_EQ(draws[0].rect, c.drawn) << c.file;
    }
}

TEST(PrintPhoto, NoPhotographGivesTheBoxTopAndDrawsNothing)
{
    RecordingCanvas canvas(600, 600);
    // With nothing to print, the result is a strip one unit high along the top of the box.
    EXPECT_EQ(PrintPhoto(canvas, SitePhoto(), Box), WinRect(1000, 500, 2800, 501));
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(PrintPhoto, PhotographThatCannotBeConvertedGivesTheBoxAndDrawsNothing)
{
    // A JPEG header with nothing decodable behind it.
    QByteArray bytes = Fixture("site-16x12.jpg").bytes().left(40);
    const SitePhoto broken = SitePhoto::fromBytes(bytes);
    // The kind is taken from the leading bytes alone, so the first 40 bytes still count as JPEG
    // even though nothing behind them decodes.
    ASSERT_EQ(broken.kind(), SitePhoto::KindJpeg);
    RecordingCanvas canvas(600, 600);
    EXPECT_EQ(PrintPhoto(canvas, broken, Box), Box);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(PrintPhoto, DrawsTheColoursOfTheDib)
{
    const PrintablePhoto photo(Fixture("site-2x2.bmp"));
    ASSERT_FALSE(photo.converted()) << "2 x 2 at 24 bits is under the DIB's 32 bytes";
    const PrintablePhoto jpeg(Fixture("site-12x16.jpg"));
    ASSERT_TRUE(jpeg.converted());
    EXPECT_EQ(jpeg.picture().size(), QSize(12, 16));
    const QImage decoded = Fixture("site-12x16.jpg").decode();
    for (QPoint p : {QPoint(0, 0), QPoint(11, 15), QPoint(6, 8)})
        EXPECT_EQ(jpeg.picture().pixel(p), decoded.pixel(p) | 0xFF000000u);
}

TEST(PrintPhoto, MadeForABoxTheBitmapIsScaledButTheProportionsStay)
{
    // Fitting 12 x 16 into 6 x 6 scales by 6 / 16 to 4.5 x 6, which is kept as 4 x 6. width() and
    // height() still report 12 x 16, so the printed rectangle matches the full-size one.
    const PrintablePhoto small(Fixture("site-12x16.jpg"), QSize(6, 6));
    ASSERT_TRUE(small.converted());
    EXPECT_EQ(small.picture().size(), QSize(4, 6)) << "scaled while decoding to fit 6 x 6";
    EXPECT_EQ(small.width(), 12);
    EXPECT_EQ(small.height(), 16);
    RecordingCanvas canvas(600, 600);
    EXPECT_EQ(PrintPhoto(canvas, small, Box), PrintPhoto(canvas, Fixture("site-12x16.jpg"), Box));
    // A box larger than the photograph leaves it at its own size.
    EXPECT_EQ(PrintablePhoto(Fixture("site-12x16.jpg"), QSize(100, 100)).picture().size(), QSize(12, 16));
}

TEST(PrintPhoto, ThePlaceholderTakesThePhotographsPlace)
{
    RecordingCanvas canvas(600, 600);
    const WinRect place = PrintPhotoPlaceholder(canvas, Fixture("site-12x16.jpg"), Box);
    EXPECT_EQ(place, FitPhoto(Box, 12, 16));
    EXPECT_TRUE(Photos(canvas).empty());
    EXPECT_EQ(PrintPhotoPlaceholder(canvas, SitePhoto(), Box), WinRect(1000, 500, 2800, 501));
}

} // namespace
