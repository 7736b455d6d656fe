/*
 * Checks the binary writer and reader as a pair: values written by BinWriter come back in order
 * from BinReader, and any short input or impossible length count throws EFileFormat instead of
 * returning data.
 */
#include "platform/BinStream.h"

#include <gtest/gtest.h>

namespace {

// readSample must read the same kinds in the same order as sample writes them.
QByteArray sample()
{
    BinWriter w;
    w.writeInt32(-2);
    w.writeUInt32(0xDEADBEEF);
    w.writeByte(7);
    w.writeSingle(1.5f);
    w.writeString(QString::fromUtf8("m²"));
    return w.data();
}

void readSample(BinReader &r)
{
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_EQ(r.readUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(r.readByte(), 7);
    EXPECT_EQ(r.readSingle(), 1.5f);
    EXPECT_EQ(r.readString(), QString::fromUtf8("m²"));
}

} // namespace

TEST(BinStream, WritesLittleEndianPackedBytes)
{
    // clang-format off
    const QByteArray expected("\xFE\xFF\xFF\xFF" "\xEF\xBE\xAD\xDE" "\x07" "\x00\x00\xC0\x3F" "\x02\x00\x00\x00" "m\xB2", 19);
    // clang-format on
    EXPECT_EQ(sample(), expected);
    BinReader r(expected);
    readSample(r);
    // Nothing may be left over after the five values.
    EXPECT_TRUE(r.atEnd());
}

TEST(BinStream, RefusesEveryTruncation)
{
    const QByteArray whole = sample();
    // Every proper prefix, the empty one included, must throw rather than yield partial values.
    for (int size = 0; size < whole.size(); ++size) {
        BinReader r(whole.left(size));
        EXPECT_THROW(readSample(r), EFileFormat) << "truncated to " << size;
    }
}

TEST(BinStream, RefusesImpossibleCountsBeforeAllocating)
{
    // Each count is bigger than the 4 bytes that follow it: -1 is negative, 5 is one too many.
    for (int32_t count : {-1, 0x7fffffff, 5}) {
        BinWriter w;
        w.writeInt32(count);
        w.writeBlock("abcd");
        BinReader r(w.data());
        EXPECT_THROW(r.readRawString(), EFileFormat) << count;
    }
    BinWriter w;
    w.writeInt32(2);
    w.writeBlock(QByteArray(16, '\0'));
    BinReader r(w.data());
    // 2 items of 8 bytes fit the 16 bytes that follow; 2 of 9 would need 18.
    EXPECT_EQ(r.readCount(8), 2);
    BinReader again(w.data());
    EXPECT_THROW(again.readCount(9), EFileFormat);
}
