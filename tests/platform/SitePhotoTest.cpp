/*
 * Checks SitePhoto. A photo's kind is found by sniffing its bytes, and it is stored as a block: a
 * kind byte, an int32 size, then the bytes. The fixtures are real bitmap, JPEG and PNG files.
 */
#include "platform/SitePhoto.h"

#include "platform/BinStream.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char *name)
{
    // TIDEMARK_SOURCE_DIR is a build-time string literal joined to the folder path.
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Builds a block whose declared size need not match its bytes, so damaged blocks can be made.
QByteArray Block(uint8_t kind, int32_t size, const QByteArray &bytes)
{
    BinWriter writer;
    writer.writeByte(kind);
    writer.writeInt32(size);
    writer.writeBlock(bytes);
    return writer.data();
}

TEST(SitePhoto, KindComesFromTheContent)
{
    const struct {
        const char *fixture;
        uint8_t kind;
    } cases[] = {
        {"site-2x2.bmp", SitePhoto::KindBitmap},
        {"site-16x12.jpg", SitePhoto::KindJpeg},
        {"site-4x4.png", SitePhoto::KindNone},
    };
    for (const auto &c : cases) {
        const SitePhoto photo = SitePhoto::fromBytes(Fixture(c.fixture));
        EXPECT_EQ(photo.kind(), c.kind) << c.fixture;
        EXPECT_FALSE(photo.decode().isNull()) << c.fixture;
    }
    // The first two bytes of a JPEG alone are not enough to give a kind.
    EXPECT_EQ(SitePhoto::kindOf(QByteArrayLiteral("\xFF\xD8")), SitePhoto::KindNone);
    EXPECT_TRUE(SitePhoto().isEmpty());
    EXPECT_TRUE(SitePhoto().decode().isNull());
}

TEST(SitePhoto, StoredKindsRoundTripByteForByte)
{
    for (const char *name : {"site-2x2.bmp", "site-16x12.jpg"}) {
        const SitePhoto photo = SitePhoto::fromBytes(Fixture(name));
        BinWriter writer;
        photo.writeBlock(writer);
        // The five extra bytes are the kind byte and the four-byte size.
        EXPECT_EQ(writer.data().size(), 5 + photo.bytes().size()) << name;
        BinReader reader(writer.data());
        EXPECT_EQ(SitePhoto::readBlock(reader), photo) << name;
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(SitePhoto, PictureOfAnotherFormatWritesNoPhotograph)
{
    BinWriter writer;
    SitePhoto::fromBytes(Fixture("site-4x4.png")).writeBlock(writer);
    // A picture of a kind that is not stored writes only a zero kind byte, meaning no photograph.
    EXPECT_EQ(writer.data(), QByteArray(1, '\0'));
}

TEST(SitePhoto, UnknownKindOrEmptyBlockReadsAsNoPhotograph)
{
    // Kind 7 is unknown, and kinds 1 and 2 have a zero size. Each reads as no photograph and
    // consumes its whole block, so exactly the four bytes of "tail" remain.
    for (const QByteArray &block : {Block(7, 10, QByteArray(10, 'x')), Block(1, 0, {}), Block(2, 0, {})}) {
        BinReader reader(block + QByteArrayLiteral("tail"));
        EXPECT_EQ(SitePhoto::readBlock(reader), SitePhoto());
        EXPECT_EQ(reader.remaining(), 4);
    }
}

TEST(SitePhoto, DamagedBlocksAreRefused)
{
    const QByteArray jpeg = Fixture("site-16x12.jpg");
    // Kind 2 is JPEG and kind 1 is bitmap. The contents must match the kind, the size must fit
    // within the bytes left, and a negative size is refused.
    const QByteArray cases[] = {
        Block(2, 10, QByteArray(10, 'x')),         // not a JPEG
        Block(1, jpeg.size(), jpeg),               // a JPEG stored as a bitmap
        Block(2, 0x7FFFFFF0, QByteArray(16, 'x')), // beyond the bytes left
        Block(2, -1, {}),
    };
    for (const QByteArray &block : cases) {
        BinReader reader(block);
        EXPECT_THROW(SitePhoto::readBlock(reader), EFileFormat) << block.left(8).toHex().constData();
    }
    const QByteArray whole = Block(2, jpeg.size(), jpeg);
    // Every cut-off prefix throws, from length 0 (no kind byte) up to one byte short.
    for (int length = 0; length < whole.size(); ++length) {
        BinReader reader(whole.left(length));
        EXPECT_THROW(SitePhoto::readBlock(reader), EFileFormat) << length;
    }
}

} // namespace
