/*
 * Checks the fixed-size binary graph-options record as written by WriteGraphOptions into a
 * BinWriter and read back by ReadGraphOptions from a BinReader. It covers the bytes of the default
 * record, a byte-exact round trip that keeps bytes the struct does not interpret, clamping on read
 * of the two fields that size allocations, and refusal of every short record. It also covers the
 * conversion between Windows colour values and QColor.
 */
#include "rivermodel/GraphOptions.h"
#include "platform/BinStream.h"
#include "platform/WinColor.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const TGraphOptions &o)
{
    BinWriter writer;
    WriteGraphOptions(writer, o);
    return writer.data();
}

// Besides decoding, Read requires the reader to be exhausted, so a record must consume exactly the
// 20 bytes it is given.
TGraphOptions Read(const QByteArray &bytes)
{
    BinReader reader(bytes);
    const TGraphOptions o = ReadGraphOptions(reader);
    EXPECT_TRUE(reader.atEnd());
    return o;
}

TEST(GraphOptions, DefaultsWriteTheInitialRecord)
{
    EXPECT_EQ(Bytes(TGraphOptions()).toHex(' '), "00 03 01 00 03 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00");
}

TEST(GraphOptions, ARecordRoundTripsByteForByteWithPaddingAndReserved)
{
    // The layout, traced through this record: X quantity at byte 0 (04), Y quantity at 1 (07),
    // style at 2 (09), a padding byte aa at 3, and point size as little-endian int32 at 4–7 (7).
    // Then colour at 8–11, where 12 34 56 ff reads as 0xFF563412, ShowLines at 12 (01), reserved
    // bb cc dd at 13–15, and terms at 16–19 (4). Writing back must reproduce aa and bb cc dd.
    const QByteArray stored = QByteArray::fromHex("04 07 09 aa 07 00 00 00 12 34 56 ff 01 bb cc dd 04 00 00 00");
    const TGraphOptions o = Read(stored);
    EXPECT_EQ(o.XQuantity, 4);
    EXPECT_EQ(o.YQuantity, 7);
    EXPECT_EQ(o.PointStyle, 9); // kept: any style above 7 draws the diamond
    EXPECT_EQ(o.PointSize, 7);
    EXPECT_EQ(uint32_t(o.PointColor), 0xFF563412u); // a system colour from an old file is kept
    EXPECT_EQ(o.ShowLines, 1);
    EXPECT_EQ(o.Terms, 4);
    EXPECT_EQ(Bytes(o), stored);
}

TEST(GraphOptions, SizesThatDriveAllocationsAreClampedOnRead)
{
    struct Case {
        int32_t pointSize, terms, wantSize, wantTerms;
    };
    // Point size is clamped to 2..10 and terms to 2..5 on read, so 0→2, 1000→10 and -5→2, while
    // terms 0→2, 9→5 and -1→2. The in-range pair 10 and 5 passes unchanged.
    for (const Case &c : {Case{0, 0, 2, 2}, Case{1000, 9, 10, 5}, Case{-5, -1, 2, 2}, Case{10, 5, 10, 5}}) {
        TGraphOptions o;
        o.PointSize = c.pointSize;
        o.Terms = c.terms;
        const TGraphOptions read = Read(Bytes(o));
        EXPECT_EQ(read.PointSize, c.wantSize) << c.pointSize;
        EXPECT_EQ(read.Terms, c.wantTerms) << c.terms;
    }
}

TEST(GraphOptions, QuantitiesAboveEightAreKept)
{
    TGraphOptions o;
    o.XQuantity = 200;
    o.YQuantity = 9;
    const TGraphOptions read = Read(Bytes(o));
    EXPECT_EQ(read.XQuantity, 200);
    EXPECT_EQ(read.YQuantity, 9);
}

TEST(GraphOptions, RedIsStoredAsWindowsColour)
{
    TGraphOptions o;
    o.PointColor = int32_t(QColorToWinColor(Qt::red));
    // Windows colours keep red in the low byte, so pure red lands at bytes 8–11 as ff 00 00 00.
    EXPECT_EQ(Bytes(o).mid(8, 4).toHex(' '), "ff 00 00 00");
}

TEST(GraphOptions, AShortRecordIsAFormatError)
{
    const QByteArray full = Bytes(TGraphOptions());
    // Every length from 0 up to one short of StreamSize must throw rather than return a partly
    // filled record.
    for (int size = 0; size < TGraphOptions::StreamSize; ++size) {
        BinReader reader(full.left(size));
        EXPECT_THROW(ReadGraphOptions(reader), EFileFormat) << size;
    }
}

// A plain value maps byte by byte, 0x00563412 ↔ (0x12, 0x34, 0x56). A value whose high byte is FF
// is drawn from its low three bytes, so 0xFF00000F gives (0x0F, 0, 0).
TEST(WinColor, ConvertsBothWaysAndDrawsSystemColoursByTheirLowBits)
{
    EXPECT_EQ(QColorToWinColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
    EXPECT_EQ(WinColorToQColor(0x00563412u), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(WinColorToQColor(0xFF00000Fu), QColor(0x0F, 0, 0));
    EXPECT_EQ(QColorToWinColor(WinColorToQColor(0x00FFFFFFu)), 0x00FFFFFFu);
}

} // namespace
