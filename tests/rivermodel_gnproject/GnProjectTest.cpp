// Gaugeline's project file against fixtures written byte by byte by
// tests/fixtures/gaugeline/make_fixtures.py.
#include "rivermodel/GnProject.h"

#include "platform/EBadFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Reads a fixture from the source tree. A failed open is recorded as a test failure, but the
// function still returns whatever readAll gives, so the calling test then fails on its own checks
// instead of crashing.
QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gaugeline/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Reduces a parse to one string: the EFileFormat message when the bytes are refused, or "accepted"
// otherwise. The path passed here is the one that every expected refusal message begins with,
// followed by a carriage return. Exceptions of any other type are not caught.
QString Refusal(const QByteArray &bytes)
{
    try {
        readGnProject(bytes, QStringLiteral("/data/study.gn"));
    } catch (const EFileFormat &error) {
        return error.message();
    }
    return QStringLiteral("accepted");
}

} // namespace

TEST(GnProject, GoldenFileReadsAndWritesBackByteForByte)
{
    const QByteArray golden = Fixture("golden.gn");
    // The file is read, every decoded field is checked, and writing the project back must give the
    // same 309 bytes.
    ASSERT_EQ(golden.size(), 309);
    const GnProject project = readGnProject(golden, QStringLiteral("golden.gn"));
    EXPECT_EQ(project.Options.PerimeterMethod, 1);
    EXPECT_EQ(project.Options.AreaMethod, 0);
    EXPECT_EQ(project.Options.AutoComplete, 3);
    EXPECT_EQ(project.Options.AutoIntervals, 1);
    EXPECT_EQ(project.GraphOptions.YQuantity, 7);
    EXPECT_EQ(project.GraphOptions.PointStyle, 7);
    EXPECT_EQ(project.GraphOptions.PointSize, 10);
    EXPECT_EQ(project.GraphOptions.PointColor, 0xFF);
    EXPECT_EQ(project.GraphOptions.ShowLines, 1);
    EXPECT_EQ(project.GraphOptions.Terms, 3);
    ASSERT_EQ(project.Sites.size(), 2u);
    const TExRiverSite &first = project.Sites[0];
    EXPECT_EQ(first.GridRef, QByteArray("SD123456"));
    EXPECT_EQ(first.Width, 4.0f);
    EXPECT_EQ(first.PictureKind(), 0);
    const TExRiverSite &second = project.Sites[1];
    EXPECT_EQ(second.PictureKind(), 1);
    EXPECT_EQ(second.Picture.bytes().size(), 70);
    // The grid reference is compared as raw single-byte text, with no conversion to Unicode.
    EXPECT_EQ(second.GridRef, QByteArray("Caf\xE9 \xA3"));
    EXPECT_TRUE(second.FlowDirection.isEmpty());
    EXPECT_EQ(second.CameraDirection, QByteArray("NE"));
    EXPECT_EQ(second.Notes, QByteArray("{\\rtf1\\ansi hello\\par}"));
    EXPECT_EQ(second.Times, TTimeArray{12.5f});
    EXPECT_EQ(second.Gradient, 1.5f);
    EXPECT_EQ(writeGnProject(project), golden);
}

TEST(GnProject, PhotographsRoundTripOrDropUnknownKinds)
{
    const QByteArray jpeg = Fixture("jpeg-photo.gn");
    const GnProject withJpeg = readGnProject(jpeg, QStringLiteral("jpeg-photo.gn"));
    EXPECT_EQ(withJpeg.Sites.at(0).PictureKind(), 2);
    // A JPEG photograph, kind 2, round-trips byte for byte. A kind 7 picture is read as no
    // picture, kind 0, so writing drops it and the output is 14 bytes shorter than the fixture.
    EXPECT_EQ(writeGnProject(withJpeg), jpeg);

    const QByteArray kind7 = Fixture("kind7.gn");
    const GnProject unknown = readGnProject(kind7, QStringLiteral("kind7.gn"));
    EXPECT_EQ(unknown.Sites.at(0).PictureKind(), 0);
    EXPECT_EQ(writeGnProject(unknown).size(), kind7.size() - 14);
}

TEST(GnProject, RefusedFilesSayWhy)
{
    const QString foreign = QStringLiteral("/data/study.gn\rThis is not a valid river data file");
    const QString damaged = QStringLiteral("/data/study.gn\rThe file is incomplete or damaged");
    const QByteArray golden = Fixture("golden.gn");
    // Every prefix of the golden file is refused. Prefixes under 4 bytes are called foreign, and
    // longer ones damaged, so the first four bytes alone decide whether a file is recognised.
    for (int length = 0; length < golden.size(); ++length)
        EXPECT_EQ(Refusal(golden.left(length)), length < 4 ? foreign : damaged) << length;
    EXPECT_EQ(Refusal(Fixture("ew-magic.gn")), foreign);
    // These fixtures pass the opening check but are each refused as damaged, including those whose
    // counts or sizes would drive large allocations.
    for (const char *name : {"truncated.gn", "site-count-bomb.gn", "photo-size-bomb.gn", "bad-photo.gn"})
        EXPECT_EQ(Refusal(Fixture(name)), damaged) << name;
}

TEST(GnProject, BytesAfterTheLastSiteAreIgnored)
{
    const QByteArray golden = Fixture("golden.gn");
    // Bytes after the last site are skipped on read, so writing back gives the golden file without
    // the tail.
    const GnProject project = readGnProject(golden + "tail", QStringLiteral("golden.gn"));
    EXPECT_EQ(writeGnProject(project), golden);
}
