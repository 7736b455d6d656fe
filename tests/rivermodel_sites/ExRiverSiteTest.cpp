// Gaugeline's site record: the base record, the photo block and four texts.
#include "rivermodel/ExRiverSite.h"

#include "platform/BinStream.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Reads a fixture photograph from the source tree. If the file will not open, the test fails.
QByteArray Photo(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A site with every base and extension field filled in and no photograph. The first test's
// expected bytes are this site's record.
TExRiverSite FieldSite()
{
    TExRiverSite site;
    site.Points = {{0, 0}, {2, 0.5f}, {4, 0}};
    site.Times = {10, 20};
    site.DistanceDownstream = 1.5f;
    site.MarkerDistance = 10;
    site.Width = 4;
    site.Gradient = 2;
    site.GridRef = "SD123456";
    site.FlowDirection = "N";
    site.CameraDirection = "E";
    return site;
}

// Writes through TRiverSite's SaveToStream. An extended site passed here still writes its
// extension, as the 17-byte difference below shows.
QByteArray StreamOf(const TRiverSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

// The base record alone, as a plain flow site writes it.
QByteArray BaseRecordOf(const TExRiverSite &site)
{
    // Assign copies only the base fields into a plain site. Its record is the prefix that an
    // extended record starts with, which the damaged-record tests build on.
    TRiverSite plain;
    plain.Assign(&site);
    return StreamOf(plain);
}

TExRiverSite ReadBack(const QByteArray &bytes)
{
    BinReader reader(bytes);
    TExRiverSite site;
    site.LoadFromStream(reader);
    // Each read must use up the record exactly, with no bytes left over.
    EXPECT_TRUE(reader.atEnd());
    return site;
}

// Equal stream bytes cover every saved field. Picture and Notes are also compared directly.
void ExpectSame(const TExRiverSite &a, const TExRiverSite &b)
{
    EXPECT_EQ(StreamOf(a), StreamOf(b));
    EXPECT_EQ(a.Picture, b.Picture);
    EXPECT_EQ(a.Notes, b.Notes);
}

} // namespace

TEST(ExRiverSite, FieldSiteWritesItsRecordByteForByte)
{
    // clang-format off
    const QByteArray expected = QByteArray::fromHex(
        "03000000" "0000000000000000" "000000400000003F" "0000804000000000" "02000000" "00002041" "0000A041"
        "0000C03F" "00002041" "00008040" "00000040" "00" "08000000" "5344313233343536" "01000000" "4E"
        "01000000" "45" "00000000");
    // clang-format on
    const TExRiverSite site = FieldSite();
    const QByteArray bytes = StreamOf(site);
    EXPECT_EQ(bytes, expected);
    ExpectSame(ReadBack(bytes), site);

    TExRiverSite bare;
    // The base-class Assign copies only the base fields and leaves the extension empty. Even with
    // no photo and empty texts, the extension still adds 17 bytes.
    bare.TRiverSite::Assign(&site);
    EXPECT_EQ(StreamOf(bare).size(), BaseRecordOf(site).size() + 17);
}

TEST(ExRiverSite, PhotographsAndTextsComeBackByteForByte)
{
    const struct {
        const char *file;
        uint8_t kind;
    } cases[] = {{"site-2x2.bmp", 1}, {"site-16x12.jpg", 2}};
    for (const auto &c : cases) {
        TExRiverSite site = FieldSite();
        const SitePhoto photo = SitePhoto::fromBytes(Photo(c.file));
        site.SetPicture(&photo);
        // Non-ASCII bytes in a text must come back unchanged rather than re-encoded.
        site.GridRef = QByteArray("Caf\xE9 \xA3");
        site.Notes = QByteArray("{\\rtf1\\ansi hello\\par}");
        const TExRiverSite read = ReadBack(StreamOf(site));
        EXPECT_EQ(read.PictureKind(), c.kind) << c.file;
        EXPECT_EQ(read.Picture.bytes(), Photo(c.file)) << c.file;
        EXPECT_EQ(read.GridRef, site.GridRef);
        ExpectSame(read, site);
    }
}

TEST(ExRiverSite, SetPictureAndAssign)
{
    const SitePhoto bmp = SitePhoto::fromBytes(Photo("site-2x2.bmp"));
    const SitePhoto jpeg = SitePhoto::fromBytes(Photo("site-16x12.jpg"));
    const SitePhoto png = SitePhoto::fromBytes(Photo("site-4x4.png"));
    const SitePhoto empty;
    const struct {
        const char *name;
        const SitePhoto *before;
        const SitePhoto *set;
        uint8_t kind;
        bool kept; // the photograph before stays
    } cases[] = {
        {"null clears", &bmp, nullptr, 0, false},    {"empty keeps", &jpeg, &empty, 2, true},
        {"bitmap", &jpeg, &bmp, 1, false},           {"jpeg", nullptr, &jpeg, 2, false},
        {"png held unstored", &bmp, &png, 0, false},
    };
    for (const auto &c : cases) {
        TExRiverSite site;
        site.SetPicture(c.before);
        site.SetPicture(c.set);
        EXPECT_EQ(site.PictureKind(), c.kind) << c.name;
        if (c.kept)
            EXPECT_EQ(site.Picture, *c.before) << c.name;
        else
            EXPECT_EQ(site.Picture, c.set ? *c.set : SitePhoto()) << c.name;
    }

    // A PNG is shown but not written: its site writes kind 0.
    TExRiverSite pngSite = FieldSite();
    pngSite.SetPicture(&png);
    // The PNG site's record is identical to one with no photograph.
    EXPECT_EQ(StreamOf(pngSite), StreamOf(FieldSite()));

    TExRiverSite source = FieldSite();
    source.SetPicture(&jpeg);
    TExRiverSite copy;
    // Assign copies every field, including the photo. Later changes to the copy must leave the
    // source untouched, and Assign(nullptr) changes nothing.
    copy.Assign(&source);
    ExpectSame(copy, source);
    copy.SetPicture(nullptr);
    copy.GridRef = "changed";
    EXPECT_EQ(source.Picture, jpeg);
    EXPECT_EQ(source.GridRef, QByteArray("SD123456"));
    copy.Assign(nullptr);
    EXPECT_EQ(copy.GridRef, QByteArray("changed"));
}

TEST(ExRiverSite, DamagedRecordsLeaveTheSiteAsItWas)
{
    TExRiverSite withPhoto = FieldSite();
    const SitePhoto bmp = SitePhoto::fromBytes(Photo("site-2x2.bmp"));
    withPhoto.SetPicture(&bmp);
    const QByteArray base = BaseRecordOf(FieldSite());
    const QByteArray texts = QByteArray::fromHex("00000000"
                                                 "00000000"
                                                 "00000000");

    // Every proper prefix of both records, plus three full-length records with bad contents.
    std::vector<std::pair<std::string, QByteArray>> damaged;
    for (const QByteArray &record : {StreamOf(FieldSite()), StreamOf(withPhoto)})
        for (int length = 0; length < record.size(); ++length)
            damaged.emplace_back("cut at " + std::to_string(length), record.left(length));
    damaged.emplace_back("photo size bomb", base + QByteArray::fromHex("02F0FFFF7F") + QByteArray(16, '\0'));
    damaged.emplace_back("text length -1", base + QByteArray::fromHex("00FFFFFFFF") + texts);
    damaged.emplace_back("jpeg that is not one",
                         base + QByteArray::fromHex("020A000000") + QByteArray(10, 'x') + texts + "\0\0\0\0");

    for (const auto &[name, bytes] : damaged) {
        // Each load starts from a site that has a photo, so any partial overwrite of it would show
        // up in ExpectSame.
        TExRiverSite site = withPhoto;
        site.Assign(&withPhoto);
        BinReader reader(bytes);
        // A failed load throws EFileFormat and must leave every field as it was before.
        EXPECT_THROW(site.LoadFromStream(reader), EFileFormat) << name;
        ExpectSame(site, withPhoto);
    }
}

TEST(ExRiverSite, UnknownPhotoKindReadsAsNoPhotograph)
{
    const QByteArray base = BaseRecordOf(FieldSite());
    const QByteArray record = base + QByteArray::fromHex("070A000000") + QByteArray(10, 'x')
        + QByteArray::fromHex("08000000") + "SD123456" + QByteArray::fromHex("01000000") + "N"
        + QByteArray::fromHex("01000000") + "E" + QByteArray::fromHex("00000000");
    // The unknown kind's photo block is skipped, and reading goes on with the texts.
    const TExRiverSite read = ReadBack(record);
    EXPECT_EQ(read.PictureKind(), 0);
    EXPECT_TRUE(read.Picture.isEmpty());
    EXPECT_EQ(StreamOf(read), StreamOf(FieldSite())); // 14 bytes shorter: no photo block
}
