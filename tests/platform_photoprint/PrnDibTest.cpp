/*
 * Checks the DIB code used to print photographs. Each row of a table builds a BMP with BmpBytes,
 * changing one field, and passes it to ReadDibFromStream. The reader must either accept the file
 * and keep the header block and pixel bits byte for byte, or refuse it and leave the Dib with zero
 * size and empty blocks. Further tests read from a stream's current position and from no stream,
 * convert images of five QImage formats with BitmapToDib and read them back through DibImage, and
 * fit photograph sizes into a box with FitPhoto.
 */
#include "platform/photoprint/PrnDib.h"
#include "tests/platform_photoprint/BmpBytes.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Gives the expected outcome for one built file. The header block counts every byte from the end
// of the 14-byte file header up to the bits, colour table included. A refusal expects every number
// to be zero.
struct ReadCase {
    const char *name;
    BmpSpec spec;
    bool accepted;
    int width;
    int height;
    int headerBytes;
    int bitsBytes;
};

// Starts from BmpSpec's defaults (a 3 x 3 24-bit file with a 40-byte header and 36 pixel bytes)
// and applies one row's edit, so each row names only the field it tests.
BmpSpec Spec(void (*edit)(BmpSpec &))
{
    BmpSpec spec;
    edit(spec);
    return spec;
}

// A 3 x 3 24-bit row is 9 bytes padded to 12, so three rows need 36 bytes. The colour-table row
// holds 40 + 1024 header bytes before offBits, then 8 rows of 3 bytes padded to 4, which is 32
// bytes. 0x40000000 pixels at 32 bits make a single row of 2^32 bytes, and INT32_MIN has no
// positive int32 counterpart.
const ReadCase ReadCases[] = {
    // clang-format off
    {"Bits24Of2x2Refused", Spec([](BmpSpec &s) { s.width = 2; s.height = 2; s.pixelBytes = 16; }), false, 0, 0, 0, 0},
    {"Bits24Of3x3Accepted", BmpSpec(), true, 3, 3, 40, 36},
    {"OffBitsAtStreamEndRefused", Spec([](BmpSpec &s) { s.pixelBytes = 0; }), false, 0, 0, 0, 0},
    {"ImageSizeLargerThanRowsKept", Spec([](BmpSpec &s) { s.imageSize = 100; s.pixelBytes = 100; }), true, 3, 3, 40, 100},
    // clang-format on
    {"ImageSizeBeyondStreamRefused", Spec([](BmpSpec &s) { s.imageSize = 100; }), false, 0, 0, 0, 0},
    {"TopDownAccepted", Spec([](BmpSpec &s) { s.height = -3; }), true, 3, 3, 40, 36},
    {"Header108Refused", Spec([](BmpSpec &s) { s.headerSize = 108; }), false, 0, 0, 0, 0},
    {"CoreHeaderAccepted", Spec([](BmpSpec &s) { s.headerSize = 12; }), true, 3, 3, 12, 36},
    // clang-format off
    {"ColourTableKeptInHeaderBlock", Spec([](BmpSpec &s) { s.bitsPerPixel = 8; s.height = 8; s.offBits = 54 + 1024; s.pixelBytes = 1024 + 32; }),
     true, 3, 8, 40 + 1024, 32},
    {"HeaderBlockShorterThanItsHeaderRefused", Spec([](BmpSpec &s) { s.offBits = 15; }), false, 0, 0, 0, 0},
    {"ZeroWidthRefused", Spec([](BmpSpec &s) { s.width = 0; s.imageSize = 36; }), false, 0, 0, 0, 0},
    // Sizes that signed 32-bit arithmetic would wrap or that would allocate
    // far more than the stream brings.
    {"StrideBeyondInt32Refused", Spec([](BmpSpec &s) { s.width = 0x40000000; s.height = 1; s.bitsPerPixel = 32; s.pixelBytes = 64; }),
     false, 0, 0, 0, 0},
    {"RowsBeyondInt64Refused", Spec([](BmpSpec &s) { s.width = 0x7FFFFFFF; s.height = 0x7FFFFFFF; s.bitsPerPixel = 0xFFFF; }),
     false, 0, 0, 0, 0},
    {"HugeImageSizeRefused", Spec([](BmpSpec &s) { s.imageSize = 0x7FFFFFFF; }), false, 0, 0, 0, 0},
    {"MostNegativeHeightRefused", Spec([](BmpSpec &s) { s.height = INT32_MIN; s.imageSize = 36; }), false, 0, 0, 0, 0},
    // clang-format on
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadDibTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDibTable, ReadsOrRefusesWithEmptyBlocks)
{
    const ReadCase &c = GetParam();
    QByteArray bytes = BmpBytes(c.spec);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    Dib dib;
    // Refused reads are checked as well: the Dib must come back with zero size and empty blocks,
    // not with partly read values.
    EXPECT_EQ(ReadDibFromStream(&stream, dib), c.accepted);
    EXPECT_EQ(dib.Width, c.width);
    EXPECT_EQ(dib.Height, c.height);
    EXPECT_EQ(dib.Header.size(), c.headerBytes);
    EXPECT_EQ(dib.Bits.size(), c.bitsBytes);
    if (c.accepted) {
        // In every accepted row the header block ends at offBits, so the bits are expected to
        // start there.
        const int offBits = 14 + c.headerBytes;
        EXPECT_EQ(dib.Header, bytes.mid(14, c.headerBytes)) << "the header block is kept byte for byte";
        EXPECT_EQ(dib.Bits, bytes.mid(offBits, c.bitsBytes));
    }
}

INSTANTIATE_TEST_SUITE_P(PrnDib, ReadDibTable, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// Five filler bytes come before the file header, so a read at position 0 finds no signature. After
// seeking to 5, the header block starts at 5 + 14 = 19 and the bits start at 19 + 40 = 59.
TEST(PrnDib, ReadsFromTheStreamsCurrentPosition)
{
    BmpSpec spec;
    spec.prefix = 5;
    QByteArray bytes = BmpBytes(spec);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    Dib dib;
    ASSERT_FALSE(ReadDibFromStream(&stream, dib)) << "no signature at position 0";
    stream.seek(5);
    ASSERT_TRUE(ReadDibFromStream(&stream, dib));
    EXPECT_EQ(dib.Header, bytes.mid(19, 40));
    EXPECT_EQ(dib.Bits, bytes.mid(59, 36));
}

TEST(PrnDib, NoStreamIsRefused)
{
    Dib dib;
    // Setting a width beforehand shows that even a null stream clears the Dib.
    dib.Width = 7;
    EXPECT_FALSE(ReadDibFromStream(nullptr, dib));
    EXPECT_TRUE(dib.isEmpty());
    EXPECT_EQ(dib.Width, 0);
}

// Images of every format the programs hold come back with their colours,
// alpha dropped, through the DIB and the BMP reader that prints it.
struct FormatCase {
    const char *name;
    QImage::Format format;
    int tolerance; // premultiplying loses a little
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class BitmapToDibFormats : public testing::TestWithParam<FormatCase> {};

const QColor Probes[] = {QColor(200, 30, 40),   QColor(10, 180, 60),   QColor(20, 40, 220),
                         QColor(128, 128, 128), QColor(255, 255, 255), QColor(0, 0, 0)};

// Builds a 6 x 2 image of the probe colours: row 0 is opaque, and row 1 has alpha 90 in odd
// columns. An indexed image uses the probes as its colour table, with each column's index in both
// rows. A grey image takes each probe's red as all three channels so the colour can be held
// exactly.
QImage Probed(QImage::Format format)
{
    constexpr int count = int(std::size(Probes));
    if (format == QImage::Format_Indexed8) {
        QImage image(count, 2, format);
        QList<QRgb> table;
        for (const QColor &c : Probes)
            table.append(c.rgb());
        image.setColorTable(table);
        for (int x = 0; x < count; ++x)
            for (int y = 0; y < 2; ++y)
                image.setPixel(x, y, uint(x));
        return image;
    }
    QImage image(count, 2, format);
    for (int x = 0; x < count; ++x) {
        QColor c = Probes[x];
        if (format == QImage::Format_Grayscale8)
            c = QColor(c.red(), c.red(), c.red());
        image.setPixelColor(x, 0, c);
        c.setAlpha(x % 2 ? 90 : 255);
        image.setPixelColor(x, 1, c);
    }
    return image;
}

TEST_P(BitmapToDibFormats, DrawsBackTheSameColours)
{
    const FormatCase &c = GetParam();
    const QImage source = Probed(c.format);
    Dib dib;
    ASSERT_TRUE(BitmapToDib(source, dib));
    EXPECT_EQ(dib.Width, source.width());
    EXPECT_EQ(dib.Height, source.height());
    ASSERT_EQ(dib.Header.size(), 40) << "a 24-bit bitmap has no colour table";
    const QImage back = DibImage(dib);
    ASSERT_EQ(back.size(), source.size());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // The expected colour is the source pixel made opaque, so pixels stored with alpha 90
            // must come back with their own colour, unblended.
            QColor want = source.pixelColor(x, y);
            want.setAlpha(255);
            const QColor got = back.pixelColor(x, y);
            EXPECT_EQ(got.alpha(), 255);
            EXPECT_NEAR(got.red(), want.red(), c.tolerance) << c.name << " at " << x << "," << y;
            EXPECT_NEAR(got.green(), want.green(), c.tolerance) << c.name << " at " << x << "," << y;
            EXPECT_NEAR(got.blue(), want.blue(), c.tolerance) << c.name << " at " << x << "," << y;
        }
    }
}

// Reading a premultiplied pixel back as a colour divides by its alpha of 90, so its channels may
// be off by up to 2.
INSTANTIATE_TEST_SUITE_P(PrnDib, BitmapToDibFormats,
                         testing::Values(FormatCase{"RGB32", QImage::Format_RGB32, 0},
                                         FormatCase{"ARGB32", QImage::Format_ARGB32, 0},
                                         FormatCase{"ARGB32Premultiplied", QImage::Format_ARGB32_Premultiplied, 2},
                                         FormatCase{"Indexed8", QImage::Format_Indexed8, 0},
                                         FormatCase{"Grayscale8", QImage::Format_Grayscale8, 0}),
                         [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

TEST(PrnDib, NullBitmapIsRefused)
{
    Dib dib;
    EXPECT_FALSE(BitmapToDib(QImage(), dib));
    EXPECT_TRUE(dib.isEmpty());
}

struct FitCase {
    int wd;
    int ht;
    int w;
    int h;
};

// In the 1800 x 1200 box the smaller of the two scales wins. 3000 x 4000 takes 1200 / 4000 = 0.3,
// and 4000 x 3000 takes 0.4. 1600 x 900 takes 1800 / 1600 = 1.125, giving 1800 x 1012.5. 500 x 500
// is enlarged by 2.4.
TEST(PrnDib, FitPhotoKeepsTheAspectRatioInTheBox)
{
    const WinRect box(100, 50, 1900, 1250); // 1800 x 1200
    const FitCase cases[] = {
        {3000, 4000, 900, 1200},  // portrait: as high as the box
        {4000, 3000, 1600, 1200}, // wide, but the height is reached first
        {1600, 900, 1800, 1013},  // wider still: as wide as the box, half rounded up
        {500, 500, 1200, 1200},   // square
        {400, 3000, 160, 1200},   // very tall
    };
    for (const FitCase &c : cases) {
        const WinRect drawn = FitPhoto(box, c.wd, c.ht);
        EXPECT_EQ(drawn, WinRect(100, 50, 100 + c.w, 50 + c.h)) << c.wd << " x " << c.ht;
    }
}

} // namespace
