/*
 * Checks how a TQbSimSite is written to a byte stream and read back from it. A golden site pins
 * the exact bytes, other tests pin the length rule and the round trip, and the rest feed cut,
 * impossible or odd streams to LoadFromStream. A load either takes the stream as it stands, stored
 * shares and unmatched rock rows included, or throws EFileFormat and leaves the target exactly as
 * it was. PrefilledSite holds rows in every table, so any partial change would show.
 */
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"

#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

namespace {

// The site whose stream is pinned byte for byte below.
TQbSimSite GoldenSite()
{
    TQbSimSite site;
    // InitSieves takes an inclusive range, so 4 to 5 gives the two sieve rows the stream holds.
    site.InitSieves(4, 5);
    site.SetFullWeight(0, 299.5f);
    site.SetFullWeight(1, 272.5f);
    site.AddZing({60, 40, 20});
    TRockInfo rock;
    rock.Model = 3;
    rock.Texture = 1;
    rock.ScaleX = 1;
    rock.ScaleY = 1.5f;
    rock.ScaleZ = 0.5f;
    rock.AxisA = 2;
    rock.AxisB = 0;
    rock.AxisC = 1;
    site.AddRockInfo(rock);
    site.SetDistance(5);
    return site;
}

// clang-format off
const QByteArray GoldenStream = QByteArray::fromHex(
    "02000000" "04000000" "00c08f43" "00c09543" "00009642" "00009642"
    "05000000" "00408643" "00408843" "0000c841" "0000c842"
    "01000000" "00007042" "00002042" "0000a041"
    "0000a040" "01000000"
    "03000000" "01000000" "0000803f" "0000c03f" "0000003f" "02000000" "00000000" "01000000");
// clang-format on

// A site that already holds rows, to see that a refused stream changes nothing.
TQbSimSite PrefilledSite()
{
    TQbSimSite site;
    site.InitSieves(-1, 1);
    site.AddZing({3, 2, 1});
    site.AddRockInfo({});
    site.SetDistance(2.5f);
    return site;
}

// Encodes one count with the same writer the site uses, so the hand-built streams get the byte
// order LoadFromStream expects.
QByteArray Int32(int32_t value)
{
    BinWriter writer;
    writer.writeInt32(value);
    return writer.data();
}

} // namespace

TEST(SiteStream, LengthIsSixteenPlusTheRows)
{
    const struct {
        int sieves, pebbles, rocks, bytes;
    } cases[] = {{0, 0, 0, 16}, {11, 0, 0, 236}, {0, 3, 3, 148}};
    for (const auto &c : cases) {
        TQbSimSite site;
        if (c.sieves)
            site.InitSieves(-5, -5 + c.sieves - 1);
        for (int i = 0; i < c.pebbles; ++i)
            site.AddZing({3, 2, 1});
        for (int i = 0; i < c.rocks; ++i)
            site.AddRockInfo({});
        EXPECT_EQ(SiteBytes(site).size(), c.bytes);
        EXPECT_EQ(SiteBytes(site).size(), 16 + 20 * c.sieves + 12 * c.pebbles + 32 * c.rocks);
    }
}

TEST(SiteStream, GoldenBytes)
{
    EXPECT_EQ(SiteBytes(GoldenSite()).toHex(), GoldenStream.toHex());
}

TEST(SiteStream, RoundTripGivesAnEqualSite)
{
    const TQbSimSite sim = GoldenSite();
    BinReader simReader(SiteBytes(sim));
    // Loading over existing rows must replace them: if they were appended, the copy's bytes would
    // not equal the original's.
    TQbSimSite simCopy = PrefilledSite();
    simCopy.LoadFromStream(simReader);
    EXPECT_TRUE(simReader.atEnd());
    EXPECT_EQ(SiteBytes(simCopy), SiteBytes(sim));
    EXPECT_EQ(simCopy.Distance(), 5.0f);
    EXPECT_EQ(simCopy.GetSieve(1).CumPercent, 100.0f);
    EXPECT_EQ(simCopy.GetRockInfo(0).ScaleY, 1.5f);

    TQbBaseSite base;
    base.Assign(&sim);
    const QByteArray baseBytes = SiteBytes(base);
    // A base site writes 8 fixed bytes, then the golden site's two 20-byte sieve rows and its one
    // 12-byte pebble row, and no rock rows.
    EXPECT_EQ(baseBytes.size(), 8 + 40 + 12);
    BinReader baseReader(baseBytes);
    TQbBaseSite baseCopy;
    baseCopy.LoadFromStream(baseReader);
    EXPECT_TRUE(baseReader.atEnd());
    EXPECT_EQ(SiteBytes(baseCopy), baseBytes);
}

// Stored shares are kept as read: they are recomputed only when a weight changes.
TEST(SiteStream, ReadingDoesNotRecompute)
{
    QByteArray stream = GoldenStream;
    stream.replace(16, 4, QByteArray::fromHex("0000a040")); // row 0 Percent := 5
    BinReader reader(stream);
    TQbSimSite site;
    site.LoadFromStream(reader);
    EXPECT_EQ(site.GetSieve(0).Percent, 5.0f);
    EXPECT_EQ(SiteBytes(site), stream);
}

TEST(SiteStream, EveryTruncationIsRefusedAndChangesNothing)
{
    const QByteArray before = SiteBytes(PrefilledSite());
    // Every prefix is tried, from the empty stream up to one byte short, so a cut inside any
    // count, row or trailing field is covered.
    for (int length = 0; length < GoldenStream.size(); ++length) {
        TQbSimSite site = PrefilledSite();
        BinReader reader(GoldenStream.left(length));
        EXPECT_THROW(site.LoadFromStream(reader), EFileFormat) << "length " << length;
        // Comparing against an untouched PrefilledSite proves that a failed load left every table
        // as it was.
        EXPECT_EQ(SiteBytes(site), before) << "length " << length;
    }
}

TEST(SiteStream, ImpossibleCountsAreRefused)
{
    const QByteArray twoRows = QByteArray(40, '\0');
    // The fields come in stream order: sieve count and rows, pebble count and rows, one more
    // 32-bit word, then rock count and rows. Each count is either negative or promises more rows
    // than the bytes behind it hold.
    const struct {
        const char *name;
        QByteArray stream;
    } cases[] = {
        {"negative sieve count", Int32(-1) + Int32(0) + QByteArray(8, '\0')},
        {"huge sieve count", Int32(0x7FFFFFFF) + Int32(0) + QByteArray(8, '\0')},
        {"3 sieves, 2 rows", Int32(3) + twoRows + Int32(0) + QByteArray(8, '\0')},
        {"huge pebble count", Int32(0) + Int32(0x7FFFFFFF) + QByteArray(8, '\0')},
        {"huge rock count", Int32(0) + Int32(0) + Int32(0) + Int32(0x7FFFFFFF) + QByteArray(64, '\0')},
        {"3 rocks, 2 rows", Int32(0) + Int32(0) + Int32(0) + Int32(3) + QByteArray(64, '\0')},
    };
    const QByteArray before = SiteBytes(PrefilledSite());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TQbSimSite site = PrefilledSite();
        BinReader reader(c.stream);
        EXPECT_THROW(site.LoadFromStream(reader), EFileFormat);
        EXPECT_EQ(SiteBytes(site), before);
    }
}

// Rock rows that do not match the pebble rows are kept as stored.
TEST(SiteStream, MismatchedRockRowsAreKept)
{
    // One pebble with three rock rows, the last holding values no default gives, shows that
    // loading neither trims rock rows to the pebble count nor checks their fields.
    TQbSimSite site;
    site.AddZing({3, 2, 1});
    site.AddRockInfo({});
    site.AddRockInfo({});
    TRockInfo odd;
    odd.Model = -7;
    odd.AxisA = 99;
    site.AddRockInfo(odd);
    const QByteArray stream = SiteBytes(site);
    BinReader reader(stream);
    TQbSimSite copy;
    copy.LoadFromStream(reader);
    EXPECT_EQ(copy.RockCount(), 3);
    EXPECT_EQ(copy.GetRockInfo(2).AxisA, 99);
    EXPECT_EQ(SiteBytes(copy), stream);
}
