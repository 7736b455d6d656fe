/*
 * Pins the binary form of TRiverSite and TCalcOptions. SaveToStream writes through a BinWriter,
 * and LoadFromStream reads from a BinReader at its current position. The tests require exact bytes
 * for one fixture, and an EFileFormat throw for each truncated or impossible input with the target
 * site left as it was. Reading must stop right after the site, and long lists must load and copy
 * with nothing left over. The options test checks both default blocks and that reading then
 * writing gives a stored block back.
 */
#include "platform/BinStream.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/RiverSections.h"

#include <gtest/gtest.h>

namespace {

TRiverSite streamFixture()
{
    TRiverSite site;
    site.Points = {{0, 0}, {1, 0.5f}, {2, 0}};
    site.Times = {10, 20};
    site.DistanceDownstream = 2.5f;
    site.MarkerDistance = 10;
    site.Width = 2;
    site.Gradient = 1.5f;
    return site;
}

// The expected serialisation of streamFixture(), 56 bytes in all, compared as hex so a mismatch
// prints readably.
const QByteArray FixtureBytes = QByteArray::fromHex("03000000"
                                                    "0000000000000000"
                                                    "0000803f0000003f"
                                                    "0000004000000000"
                                                    "02000000"
                                                    "00002041"
                                                    "0000a041"
                                                    "00002040"
                                                    "00002041"
                                                    "00000040"
                                                    "0000c03f");

QByteArray streamOf(const TRiverSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

void expectSameSite(const TRiverSite &a, const TRiverSite &b)
{
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.Times, b.Times);
    EXPECT_EQ(a.DistanceDownstream, b.DistanceDownstream);
    EXPECT_EQ(a.MarkerDistance, b.MarkerDistance);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Gradient, b.Gradient);
}

// Every field differs from streamFixture(), so a failed load that wrote any field partway would
// show in expectSameSite.
TRiverSite otherSite()
{
    TRiverSite site;
    site.Points = {{7, 7}};
    site.Times = {3, 4, 5};
    site.DistanceDownstream = 11;
    site.MarkerDistance = 12;
    site.Width = 13;
    site.Gradient = 14;
    return site;
}

} // namespace

TEST(SiteStream, ExactBytesAndRoundTrip)
{
    const QByteArray bytes = streamOf(streamFixture());
    ASSERT_EQ(bytes.size(), 56);
    EXPECT_EQ(bytes.toHex(), FixtureBytes.toHex());

    TRiverSite read;
    BinReader reader(bytes);
    read.LoadFromStream(reader);
    // The reader must be exhausted, so the load consumes exactly the 56 bytes.
    EXPECT_TRUE(reader.atEnd());
    expectSameSite(read, streamFixture());
}

TEST(SiteStream, EveryTruncationIsRefusedAndLeavesTheSite)
{
    // Each prefix from 0 to 55 bytes must throw and leave otherSite intact, so nothing is assigned
    // until the whole site has been read.
    for (int length = 0; length < FixtureBytes.size(); ++length) {
        TRiverSite site = otherSite();
        BinReader reader(FixtureBytes.left(length));
        EXPECT_THROW(site.LoadFromStream(reader), EFileFormat) << length;
        expectSameSite(site, otherSite());
    }
}

TEST(SiteStream, ImpossibleCountsAreRefusedBeforeAllocating)
{
    // Each header is followed by only 64 zero bytes, far fewer than its count claims, and a
    // negative count is impossible. The load must throw and the site keep its values.
    const QByteArray cases[] = {
        QByteArray::fromHex("ffffff7f") + QByteArray(64, '\0'),         // 0x7FFFFFFF points
        QByteArray::fromHex("ffffffff") + QByteArray(64, '\0'),         // -1 points
        QByteArray::fromHex("00000000ffffff7f") + QByteArray(64, '\0'), // 0x7FFFFFFF times
        QByteArray::fromHex("0000000000000080") + QByteArray(64, '\0'), // negative times
    };
    for (const QByteArray &bytes : cases) {
        TRiverSite site = otherSite();
        BinReader reader(bytes);
        EXPECT_THROW(site.LoadFromStream(reader), EFileFormat) << bytes.left(8).toHex().constData();
        expectSameSite(site, otherSite());
    }
}

TEST(SiteStream, ReadsAtTheReadersPositionAndStopsAfterTheSite)
{
    const QByteArray bytes = QByteArray("xyz") + FixtureBytes + QByteArray("tail");
    BinReader reader(bytes);
    // Skipping three bytes makes the site start mid-stream. Afterwards exactly the 4 bytes of
    // "tail" remain.
    reader.readBlock(3);
    TRiverSite site;
    site.LoadFromStream(reader);
    expectSameSite(site, streamFixture());
    EXPECT_EQ(reader.remaining(), 4);
}

// Profiles and times longer than a site holds in itself, read over a site
// and then replaced by short ones: each read and copy gives exactly its source.
TEST(SiteStream, LongListsReadAndCopyLikeShortOnes)
{
    TRiverSite longSite = streamFixture();
    longSite.Points.clear();
    for (int i = 0; i < 45; ++i)
        longSite.AddPoint({0.25f * float(i), 0.01f * float(i % 7)});
    longSite.Times.clear();
    for (int i = 0; i < 12; ++i)
        longSite.AddTime(10.0f + float(i));

    TRiverSite site = otherSite();
    // Alternating a 45-point, 12-time site with short ones checks that each load replaces the
    // lists fully in both directions. It also checks that saving the loaded site gives the same
    // bytes and that Assign copies the current lists.
    for (const TRiverSite &source : {longSite, streamFixture(), longSite, otherSite()}) {
        const QByteArray bytes = streamOf(source);
        BinReader reader(bytes);
        site.LoadFromStream(reader);
        EXPECT_TRUE(reader.atEnd());
        expectSameSite(site, source);
        EXPECT_EQ(streamOf(site), bytes);

        TRiverSite copy = otherSite();
        copy.Assign(&site);
        expectSameSite(copy, source);
    }
}

TEST(CalcOptionsStream, DefaultsAndPadding)
{
    // The two default sets write different 16-byte blocks, and the gaugeline block is all zeros.
    BinWriter eddyworks;
    WriteCalcOptions(eddyworks, TCalcOptions::eddyworksDefaults());
    EXPECT_EQ(eddyworks.data().toHex(), "00000000000000000300000001000000");
    BinWriter gaugeline;
    WriteCalcOptions(gaugeline, TCalcOptions::gaugelineDefaults());
    EXPECT_EQ(gaugeline.data(), QByteArray(16, '\0'));

    const QByteArray stored = QByteArray::fromHex("0100000002000000"
                                                  "02aabbcc"
                                                  "05000000");
    BinReader reader(stored);
    const TCalcOptions options = ReadCalcOptions(reader);
    EXPECT_EQ(options.PerimeterMethod, 1);
    EXPECT_EQ(options.AreaMethod, 2);
    EXPECT_EQ(options.AutoComplete, 2);
    EXPECT_EQ(options.AutoIntervals, 5);
    BinWriter again;
    // Writing what was read must reproduce the stored block byte for byte.
    WriteCalcOptions(again, options);
    EXPECT_EQ(again.data(), stored);

    // A block one byte short of 16 must throw EFileFormat.
    BinReader shortReader(stored.left(15));
    EXPECT_THROW(ReadCalcOptions(shortReader), EFileFormat);
}
