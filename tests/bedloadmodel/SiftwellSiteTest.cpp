/*
 * Tests TQbSite through its stream form: Bytes writes a site with BinWriter and the tests read
 * streams back with BinReader. The global Defaults holds the default sieve set; the fixture resets
 * it to the start-up set before each test, and GoldenSite and some tests replace it. The tests
 * cover a pinned golden stream, photographs and texts read back, how InitSieves and MatchDefSieves
 * build sieve rows, HasSediment, SetPhoto and Assign, and refusal of damaged streams with no
 * change to the site.
 */
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Takes any site by its base type; for a TQbSite the result also holds the fields after the
// tables.
QByteArray Bytes(const TQbBaseSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

// The default set the sites are made from, as a study holds it; every test
// starts from the start-up set.
TDefSieveArray Defaults;

class SiftwellSite : public ::testing::Test {
protected:
    // Without this, a test that changes Defaults would pass its set on to the next test.
    void SetUp() override { Defaults = StartupSieves(); }
};

// Sieves phi 4 (10 g empty, 12 g full) and phi 5 (20 g, 20 g), one pebble,
// 2.5 km, grid reference "NY", no notes, no photograph.
TQbSite GoldenSite()
{
    // Replaces the shared default set, so a caller that needs the start-up set again must reset
    // it.
    Defaults = {{4, 10}, {5, 20}};
    TQbSite site;
    site.InitSieves(Defaults);
    site.SetFullWeight(0, 12);
    site.SetFullWeight(1, 20);
    site.AddZing({60, 40, 20});
    site.FDistance = 2.5f;
    site.FGridRef = QByteArrayLiteral("NY");
    return site;
}

// clang-format off
const QByteArray GoldenStream = QByteArray::fromHex(
    "02000000"
    "04000000" "00002041" "00004041" "0000c842" "0000c842"
    "05000000" "0000a041" "0000a041" "00000000" "0000c842"
    "01000000" "00007042" "00002042" "0000a041"
    "00"
    "00002040"
    "02000000" "4e59"
    "00000000");
// clang-format on

void ExpectSameSite(const TQbSite &a, const TQbSite &b)
{
    EXPECT_EQ(Bytes(a), Bytes(b));
    EXPECT_EQ(a.Photo(), b.Photo());
    EXPECT_EQ(a.LastPhi(), b.LastPhi());
}

TEST_F(SiftwellSite, GoldenStreamIsPinnedByteForByte)
{
    const TQbSite site = GoldenSite();
    // At 75 pinned bytes, a change in field order or width shows as a byte difference.
    ASSERT_EQ(GoldenStream.size(), 75);
    EXPECT_EQ(Bytes(site).toHex(' '), GoldenStream.toHex(' '));

    // The read site still matches one built from phi 4 and 5 with the start-up set in Defaults, so
    // the stream carries its own sieve rows.
    Defaults = StartupSieves();
    TQbSite read;
    BinReader reader(GoldenStream);
    read.LoadFromStream(reader);
    EXPECT_TRUE(reader.atEnd());
    ExpectSameSite(read, site);
    EXPECT_EQ(read.LastPhi(), 5);
    EXPECT_FLOAT_EQ(read.Distance(), 2.5f);
}

TEST_F(SiftwellSite, EmptyTextsAndNoPhotographAddThirteenBytes)
{
    TQbSite site;
    site.InitSieves(Defaults);
    BinWriter tables;
    site.TQbBaseSite::SaveToStream(tables);
    // With empty grid reference and notes and no photograph, the site's own fields add 13 bytes
    // after the tables, and StreamBytes gives the same total.
    EXPECT_EQ(Bytes(site).size(), tables.data().size() + 13);
    EXPECT_EQ(site.StreamBytes(), Bytes(site).size());
}

TEST_F(SiftwellSite, PhotographsAndTextsRoundTripByteForByte)
{
    const QByteArray cafe = QByteArrayLiteral("Caf\xE9 \xA3");
    const QByteArray notes = QByteArrayLiteral("{\\rtf1\\ansi Pebbles by the \\b bridge\\b0\\par}");
    const struct {
        const char *fixture;
        uint8_t kind;
    } cases[] = {{"site-2x2.bmp", 1}, {"site-16x12.jpg", 2}};
    // A BMP is stored as kind 1 and a JPEG as kind 2, and both read back with the same bytes.
    for (const auto &c : cases) {
        TQbSite site = GoldenSite();
        const SitePhoto photo = SitePhoto::fromBytes(Fixture(c.fixture));
        site.SetPhoto(&photo);
        site.FGridRef = cafe;
        site.FNotes = notes;
        TQbSite read;
        BinReader reader(Bytes(site));
        read.LoadFromStream(reader);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(read.PhotoKind(), c.kind) << c.fixture;
        EXPECT_EQ(read.Photo().bytes(), Fixture(c.fixture)) << c.fixture;
        EXPECT_EQ(read.FGridRef, cafe);
        EXPECT_EQ(read.FNotes, notes);
        ExpectSameSite(read, site);
        EXPECT_EQ(site.StreamBytes(), Bytes(site).size()) << c.fixture;
    }
}

TEST_F(SiftwellSite, InitSievesTakesTheDefaultSetUnweighed)
{
    TQbSite site;
    site.InitSieves(Defaults);
    ASSERT_EQ(site.SieveCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const TSieveRec sieve = site.GetSieve(i);
        EXPECT_EQ(sieve.Phi, Defaults[i].Phi);
        EXPECT_EQ(sieve.EmptyWeight, Defaults[i].EmptyWeight);
        // A fresh row is unweighed, with FullWeight -1 and no percentages.
        EXPECT_EQ(sieve.FullWeight, -1);
        EXPECT_EQ(sieve.Percent, 0);
        EXPECT_EQ(sieve.CumPercent, 0);
    }
    EXPECT_EQ(site.LastPhi(), 5);
    EXPECT_TRUE(site.HasSediment());
}

TEST_F(SiftwellSite, MatchDefSievesKeepsTheSedimentOfSizesStillInTheSet)
{
    // Old rows: phi 0 weighed with 9 g, phi 1 never weighed, phi 2 weighed
    // empty (0), phi 3 with sediment but missing from the new set.
    Defaults = {{0, 391}, {1, 100}, {2, 100}, {3, 50}};
    TQbSite site;
    site.InitSieves(Defaults);
    site.SetFullWeight(0, 400);
    site.SetFullWeight(2, 0);
    site.SetFullWeight(3, 80);
    Defaults = {{-1, 500}, {0, 390}, {1, 120}, {2, 130}};
    // Rows are matched by phi: phi 0's 9 g moves onto the new 390 g empty weight, giving 399; phi
    // 1 and 2, unweighed or weighed empty, and the new phi -1 get full equal to empty; phi 3 is
    // dropped.
    site.MatchDefSieves(Defaults);

    const struct {
        int32_t phi;
        float empty;
        float full;
    } expected[] = {{-1, 500, 500}, {0, 390, 399}, {1, 120, 120}, {2, 130, 130}};
    ASSERT_EQ(site.SieveCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const TSieveRec sieve = site.GetSieve(i);
        EXPECT_EQ(sieve.Phi, expected[i].phi) << i;
        EXPECT_EQ(sieve.EmptyWeight, expected[i].empty) << i;
        EXPECT_EQ(sieve.FullWeight, expected[i].full) << i;
    }
    // Phi 0's 9 g is the only sediment, so its Percent is 100; the last phi follows the new last
    // row, 2.
    EXPECT_FLOAT_EQ(site.GetSieve(1).Percent, 100);
    EXPECT_EQ(site.LastPhi(), 2);
}

TEST_F(SiftwellSite, HasSedimentOnlyForWeighedSediment)
{
    TQbSite none;
    EXPECT_FALSE(none.HasSediment());

    TQbSite posted;
    posted.InitSieves(Defaults);
    Defaults = {{0, 300}, {1, 250}};
    posted.InitSieves(Defaults);
    posted.SetFullWeight(0, 300);
    posted.SetFullWeight(1, 250);
    // Full weights equal to empty count as no sediment; one gram more on phi 1 counts.
    EXPECT_FALSE(posted.HasSediment());
    posted.SetFullWeight(1, 251);
    EXPECT_TRUE(posted.HasSediment());
}

TEST_F(SiftwellSite, SetPhotoAndAssign)
{
    const SitePhoto jpeg = SitePhoto::fromBytes(Fixture("site-16x12.jpg"));
    const SitePhoto png = SitePhoto::fromBytes(Fixture("site-4x4.png"));
    const SitePhoto empty;

    TQbSite site;
    // A JPEG gets kind 2, a PNG kind 0, and nullptr clears the photograph.
    site.SetPhoto(&jpeg);
    EXPECT_EQ(site.PhotoKind(), 2);
    site.SetPhoto(&empty);
    EXPECT_EQ(site.Photo(), jpeg) << "an empty picture keeps the photograph";
    site.SetPhoto(&png);
    EXPECT_EQ(site.PhotoKind(), 0);
    EXPECT_FALSE(site.Photo().isEmpty()) << "shown, though not stored";
    site.SetPhoto(nullptr);
    EXPECT_TRUE(site.Photo().isEmpty());

    // A copy is deep and survives its source; Assign(nullptr) changes nothing.
    auto source = std::make_unique<TQbSite>(GoldenSite());
    source->SetPhoto(&jpeg);
    source->FNotes = QByteArrayLiteral("{\\rtf1 x}");
    TQbSite copy;
    copy.Assign(source.get());
    // Freeing the source before checking shows that the copy's photograph and texts do not depend
    // on it.
    source.reset();
    EXPECT_EQ(copy.Photo(), jpeg);
    EXPECT_EQ(copy.FNotes, QByteArrayLiteral("{\\rtf1 x}"));
    EXPECT_EQ(copy.FGridRef, QByteArrayLiteral("NY"));
    const QByteArray before = Bytes(copy);
    copy.Assign(nullptr);
    EXPECT_EQ(Bytes(copy), before);

    // From another kind of site only the tables come over.
    TQbSimSite sim;
    // Phi -2 to 0 gives the three rows counted below.
    sim.InitSieves(-2, 0);
    sim.SetDistance(9);
    copy.Assign(&sim);
    EXPECT_EQ(copy.SieveCount(), 3);
    EXPECT_EQ(copy.LastPhi(), 0) << "the last phi is the copy's own last row";
    EXPECT_FLOAT_EQ(copy.FDistance, 2.5f);
    EXPECT_EQ(copy.Photo(), jpeg);
}

TEST_F(SiftwellSite, DamagedStreamsAreRefusedAndLeaveTheSiteAsItWas)
{
    TQbSite withPhoto = GoldenSite();
    const SitePhoto bmp = SitePhoto::fromBytes(Fixture("site-2x2.bmp"));
    withPhoto.SetPhoto(&bmp);
    const QByteArray photoStream = Bytes(withPhoto);

    TQbSite prefilled = GoldenSite();
    prefilled.FNotes = QByteArrayLiteral("kept");
    prefilled.AddZing({1, 2, 3});
    const QByteArray before = Bytes(prefilled);

    // Each refused load must throw EFileFormat and leave prefilled's stream, its extra pebble and
    // notes included, as it was.
    const auto expectRefused = [&](const QByteArray &stream, const QString &what) {
        BinReader reader(stream);
        EXPECT_THROW(prefilled.LoadFromStream(reader), EFileFormat) << what.toStdString();
        EXPECT_EQ(Bytes(prefilled), before) << what.toStdString();
    };
    // Every proper prefix of both streams, with and without a photograph, must be refused.
    for (const QByteArray &whole : {GoldenStream, photoStream}) {
        for (int length = 0; length < whole.size(); ++length)
            expectRefused(whole.left(length), QStringLiteral("truncated at %1").arg(length));
    }

    // Counts that would allocate far beyond the input.
    QByteArray hugePhoto = GoldenStream.left(60)
        + QByteArray::fromHex("01"
                              "f0ffff7f")
        + QByteArray(16, 'x');
    // Keeps the golden stream's first 60 bytes and follows them with a photograph header whose
    // size far exceeds the 16 bytes left.
    expectRefused(hugePhoto, QStringLiteral("photo size"));
    QByteArray negativeNotes = GoldenStream;
    // The last four bytes, from offset 71 of 75, become the notes length -1.
    negativeNotes.replace(71, 4, QByteArray::fromHex("ffffffff"));
    expectRefused(negativeNotes, QStringLiteral("notes length -1"));
    // Zero counts in place of both golden tables, then the golden tail: a site with no sieves must
    // be refused.
    QByteArray noSieves = QByteArray::fromHex("00000000"
                                              "00000000")
        + GoldenStream.mid(60);
    expectRefused(noSieves, QStringLiteral("no sieves"));
}

} // namespace
