/*
 * Checks reading and writing of river project files. readEwProject turns bytes and a file name
 * into a header and a list of sites, or throws an EFileFormat carrying a message; writeEwProject
 * turns a project back into bytes. Fixtures from the source tree fix the layout: a golden file
 * reads to known values and writes back unchanged, and an empty study is the header alone.
 * Truncated files and negative or oversized counts are refused, out-of-range header values are
 * brought into range, and pad bytes survive a round trip.
 */
#include "rivermodel/EwProject.h"
#include "platform/BinStream.h"
#include "platform/EBadFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The message a refused file gives, or "" when it was read.
QString refusal(const QByteArray &bytes)
{
    // Only EFileFormat is caught, so any other exception escapes and fails the test.
    try {
        readEwProject(bytes, QStringLiteral("/data/trip.ew"));
    } catch (const EFileFormat &e) {
        return e.message();
    }
    return QString();
}

// A refusal message is the file name, a carriage return, then the reason.
const QString BadMagic = QStringLiteral("/data/trip.ew\rThis is not a valid river project file");
const QString Damaged = QStringLiteral("/data/trip.ew\rThe file is incomplete or damaged");

TEST(EwProject, GoldenFileReadsToItsValues)
{
    const EwProject p = readEwProject(fixture("golden.ew"), QStringLiteral("golden.ew"));
    const FlowProjectHeader &h = p.Header;
    EXPECT_EQ(h.Magic, 0xCA50Au);
    EXPECT_EQ(h.Season, 1);
    EXPECT_EQ(h.Options.PerimeterMethod, 1);
    EXPECT_EQ(h.Options.AreaMethod, 0);
    EXPECT_EQ(h.Options.AutoComplete, 3);
    EXPECT_EQ(h.Options.AutoIntervals, 1);
    EXPECT_EQ(h.Intervals, 7);
    EXPECT_EQ(h.GraphOptions.XQuantity, 0);
    EXPECT_EQ(h.GraphOptions.YQuantity, 3);
    EXPECT_EQ(h.GraphOptions.PointStyle, 1);
    EXPECT_EQ(h.GraphOptions.PointSize, 3);
    EXPECT_EQ(h.GraphOptions.PointColor, 0xFF);
    EXPECT_EQ(h.GraphOptions.ShowLines, 1);
    EXPECT_EQ(h.GraphOptions.Terms, 3);
    EXPECT_EQ(h.Seed, 0x12345678);
    ASSERT_EQ(p.Sites.size(), 1u);
    const TRiverSite &s = p.Sites[0];
    EXPECT_EQ(s.Points, (TSIArray{{0, 0}, {1, 0.5f}, {2, 0}}));
    EXPECT_EQ(s.Times, (TTimeArray{10, 20}));
    EXPECT_EQ(s.DistanceDownstream, 2.5f);
    EXPECT_EQ(s.MarkerDistance, 10.0f);
    EXPECT_EQ(s.Width, 2.0f);
    EXPECT_EQ(s.Gradient, 3.0f);
}

TEST(EwProject, WritingTheGoldenValuesGivesTheSameBytes)
{
    const QByteArray golden = fixture("golden.ew");
    // Read and then written, the golden file must come back byte for byte.
    EXPECT_EQ(writeEwProject(readEwProject(golden, QStringLiteral("golden.ew"))), golden);
    // The writer counts the sites itself, whatever the header held.
    EwProject p = readEwProject(golden, QStringLiteral("golden.ew"));
    p.Header.SiteCount = 99;
    EXPECT_EQ(writeEwProject(p), golden);
}

TEST(EwProject, EmptyStudyIsTheHeaderAlone)
{
    const QByteArray empty = fixture("empty.ew");
    // The header alone is 53 bytes. A default EwProject writes the same length, starting with the
    // magic 0xCA50A in little-endian byte order.
    ASSERT_EQ(empty.size(), 53);
    const EwProject p = readEwProject(empty, QStringLiteral("empty.ew"));
    EXPECT_TRUE(p.Sites.empty());
    EXPECT_EQ(writeEwProject(p), empty);
    EXPECT_EQ(writeEwProject(EwProject()).size(), 53);
    EXPECT_EQ(writeEwProject(EwProject()).left(4), QByteArray::fromHex("0AA50C00"));
}

TEST(EwProject, BytesAfterTheLastSiteAreIgnored)
{
    const QByteArray golden = fixture("golden.ew");
    EXPECT_EQ(writeEwProject(readEwProject(golden + "tail", QStringLiteral("x.ew"))), golden);
}

TEST(EwProject, EveryShortenedGoldenFileIsRefused)
{
    const QByteArray golden = fixture("golden.ew");
    // Under 4 bytes the magic itself cannot be read, which gives the bad-magic message; any longer
    // cut gives the damaged message.
    for (int length = 0; length < golden.size(); ++length)
        EXPECT_EQ(refusal(golden.left(length)), length < 4 ? BadMagic : Damaged) << "length " << length;
}

TEST(EwProject, DamagedFixturesAreRefusedWithTheirMessages)
{
    const struct {
        const char *file;
        QString message;
    } cases[] = {
        {"gauge-magic.ew", BadMagic},
        {"truncated.ew", Damaged},
        // Counts far beyond the file are refused before anything is allocated.
        {"site-count-bomb.ew", Damaged},
        {"point-count-bomb.ew", Damaged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(refusal(fixture(c.file)), c.message) << c.file;
}

TEST(EwProject, WrongMagicRaisesEBadFile)
{
    // The bad-magic refusal is caught as EFileFormat in refusal() and as EBadFile here.
    EXPECT_THROW(readEwProject(fixture("gauge-magic.ew"), QStringLiteral("g.ew")), EBadFile);
}

TEST(EwProject, NegativeCountsAreRefused)
{
    const QByteArray golden = fixture("golden.ew");
    // Each offset gets FFFFFFFF, which is -1 as a little-endian int32. Offset 49 is the last 4
    // bytes of the 53-byte header, and 53 and 53 + 4 + 24 both lie in the first site.
    for (int offset : {49, 53, 53 + 4 + 24}) {
        QByteArray bytes = golden;
        bytes.replace(offset, 4, QByteArray::fromHex("FFFFFFFF"));
        EXPECT_EQ(refusal(bytes), Damaged) << "count at " << offset;
    }
}

// Values that drive menus, loops and allocations come out in the ranges the
// program offers; the rest keep what the file holds.
TEST(EwProject, HeaderValuesAreBroughtIntoRange)
{
    // Season, at offset 4, is held to 0 to 3, even for 0xFF. Intervals, at 21, is held to 3 to 10,
    // so both 2 and 0x80000000 (the most negative int32) give 3. For PointSize, 0 gives 2 and 100
    // gives 10. For Terms, 9 gives 5 and -1 gives 2.
    const struct {
        int offset;
        QByteArray stored;
        int32_t (*field)(const EwProject &);
        int32_t expected;
    } cases[] = {
        {4, QByteArray::fromHex("00"), [](const EwProject &p) { return int32_t(p.Header.Season); }, 0},
        {4, QByteArray::fromHex("03"), [](const EwProject &p) { return int32_t(p.Header.Season); }, 3},
        {4, QByteArray::fromHex("04"), [](const EwProject &p) { return int32_t(p.Header.Season); }, 3},
        {4, QByteArray::fromHex("FF"), [](const EwProject &p) { return int32_t(p.Header.Season); }, 3},
        {21, QByteArray::fromHex("02000000"), [](const EwProject &p) { return p.Header.Intervals; }, 3},
        {21, QByteArray::fromHex("0B000000"), [](const EwProject &p) { return p.Header.Intervals; }, 10},
        {21, QByteArray::fromHex("00000080"), [](const EwProject &p) { return p.Header.Intervals; }, 3},
        {21, QByteArray::fromHex("FFFFFF7F"), [](const EwProject &p) { return p.Header.Intervals; }, 10},
        {29, QByteArray::fromHex("00000000"), [](const EwProject &p) { return p.Header.GraphOptions.PointSize; }, 2},
        {29, QByteArray::fromHex("64000000"), [](const EwProject &p) { return p.Header.GraphOptions.PointSize; }, 10},
        {41, QByteArray::fromHex("09000000"), [](const EwProject &p) { return p.Header.GraphOptions.Terms; }, 5},
        {41, QByteArray::fromHex("FFFFFFFF"), [](const EwProject &p) { return p.Header.GraphOptions.Terms; }, 2},
        // Kept as stored: the graph defines what other style and quantity numbers mean.
        {25, QByteArray::fromHex("0E"), [](const EwProject &p) { return int32_t(p.Header.GraphOptions.XQuantity); },
         14},
        {27, QByteArray::fromHex("63"), [](const EwProject &p) { return int32_t(p.Header.GraphOptions.PointStyle); },
         99},
        {5, QByteArray::fromHex("07000000"), [](const EwProject &p) { return p.Header.Options.PerimeterMethod; }, 7},
    };
    const QByteArray golden = fixture("golden.ew");
    for (const auto &c : cases) {
        QByteArray bytes = golden;
        // Each case patches its own copy of the golden bytes, so only one field differs at a time.
        bytes.replace(c.offset, c.stored.size(), c.stored);
        EXPECT_EQ(c.field(readEwProject(bytes, QStringLiteral("x.ew"))), c.expected)
            << "offset " << c.offset << " bytes " << c.stored.toHex().constData();
    }
}

TEST(EwProject, PadAndReservedBytesTravelAsRead)
{
    QByteArray bytes = fixture("golden.ew");
    // Each pad offset gets its own value, 0xA0 plus the offset, so a byte written from the wrong
    // place or written as zero would differ.
    for (int offset : {14, 15, 16, 28, 38, 39, 40})
        bytes[offset] = char(0xA0 + offset);
    EXPECT_EQ(writeEwProject(readEwProject(bytes, QStringLiteral("x.ew"))), bytes);
}

} // namespace
