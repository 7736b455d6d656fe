/*
 * Tests readQbsProject and writeQbsProject against Gravelon .qbs fixtures. A read gives the magic,
 * the raw style records and the sites; SeriesStyles applies the records to series roles and hands
 * records back, which the writer takes as a separate argument. The tests cover a current-layout
 * file, an older layout without styles that is written out in the current layout, the empty study,
 * and refusal of short, foreign and damaged files by message.
 */
#include "bedloadmodel/QbsProject.h"
#include "platform/EBadFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gravelon/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Returns the refusal message, or "read" when the bytes are accepted, so one comparison covers
// both outcomes.
QString Refusal(const QByteArray &bytes)
{
    try {
        readQbsProject(bytes, QStringLiteral("/data/trip.qbs"));
    } catch (const EBadFile &e) {
        return e.message();
    }
    return QStringLiteral("read");
}

const QString BadMagic = QStringLiteral("/data/trip.qbs\rThis is not a valid river project file");
const QString Damaged = QStringLiteral("/data/trip.qbs\rThe file is incomplete or damaged");

} // namespace

TEST(QbsProject, PebblesReadsItsValuesAndWritesBackTheSameBytes)
{
    const QByteArray bytes = Fixture("pebbles.qbs");
    const QbsProject project = readQbsProject(bytes, QStringLiteral("pebbles.qbs"));
    EXPECT_EQ(project.magic, QbsMagic);
    ASSERT_EQ(project.styles.size(), 4u);
    SeriesStyles styles;
    // Maps the four stored records onto Gravelon's series roles, so each role's colour, size and
    // pointer style can be checked.
    styles.ApplyGraphStyles(project.styles, BedloadProgram::Gravelon);
    EXPECT_EQ(styles.Style(SeriesRole::Bars).SeriesColor, 0x0000FFu);
    EXPECT_EQ(styles.Style(SeriesRole::Bars).Size, 50);
    EXPECT_EQ(styles.Style(SeriesRole::Cumulative).SeriesColor, 0xFF0000u);
    EXPECT_EQ(styles.Style(SeriesRole::Zingg).PointerStyle, 7);
    EXPECT_EQ(styles.Style(SeriesRole::Zingg).Size, 6);
    EXPECT_EQ(styles.Style(SeriesRole::Zingg).PointColor, 0x00FF00u);
    EXPECT_EQ(styles.Style(SeriesRole::Summary).PointerStyle, 2);
    EXPECT_EQ(styles.Style(SeriesRole::Summary).PointColor, 0x0000FFu);

    ASSERT_EQ(project.sites.size(), 1u);
    const TQbSimSite &site = project.sites[0];
    EXPECT_EQ(site.SieveCount(), 0);
    EXPECT_EQ(site.Distance(), 1.5f);
    ASSERT_EQ(site.ZingCount(), 2);
    EXPECT_EQ(site.GetZing(1).A, 30);
    EXPECT_EQ(site.GetZing(1).C, 6);
    ASSERT_EQ(site.RockCount(), 2);
    EXPECT_EQ(site.GetRockInfo(1).Model, 16);
    EXPECT_EQ(site.GetRockInfo(1).AxisA, 2);
    EXPECT_EQ(site.GetRockInfo(0).ScaleY, 0.4f);
    // Magic 4 bytes, styles 80 and N 4 make 88, so the site's stream is the rest of the file.
    EXPECT_EQ(site.StreamBytes(), bytes.size() - 88); // after the magic, the styles and N

    // Comparing as hex makes a mismatch show the bytes that differ.
    EXPECT_EQ(writeQbsProject(project, styles.TakeRecords(BedloadProgram::Gravelon)).toHex(), bytes.toHex());
}

TEST(QbsProject, TheOlderLayoutKeepsTheCurrentStylesAndIsWrittenInTheCurrentOne)
{
    const QByteArray bytes = Fixture("older-sieves.qbs");
    const QbsProject project = readQbsProject(bytes, QStringLiteral("older-sieves.qbs"));
    EXPECT_EQ(project.magic, QbsOlderMagic);
    EXPECT_TRUE(project.styles.empty());
    ASSERT_EQ(project.sites.size(), 1u);
    EXPECT_EQ(project.sites[0].GetSieve(3).Percent, 40.0f); // as stored, never recomputed
    EXPECT_EQ(project.sites[0].GetSieve(10).CumPercent, 100.0f);

    const QByteArray written = writeQbsProject(project, SeriesStyles().TakeRecords(BedloadProgram::Gravelon));
    // Magic 4, default styles 80, then the older file's 240 bytes after its magic (N 4 and a
    // 236-byte site): 4 + 80 + 240 = 324.
    ASSERT_EQ(written.size(), 324);
    EXPECT_EQ(written.left(4).toHex(), QByteArray("24300a00"));
    EXPECT_EQ(written.mid(4, 80), Fixture("empty.qbs").mid(4, 80));
    EXPECT_EQ(written.mid(84).toHex(), bytes.mid(4).toHex()); // N and the identical site stream
    EXPECT_EQ(project.sites[0].StreamBytes(), 236);           // what the writer sizes its buffer by

    // A stored value that the weights would not give is kept.
    QByteArray edited = bytes;
    const float edit = 39.0f;
    // The magic and N take 8 bytes, then 4 more and three 20-byte sieve records, and Percent lies
    // 12 bytes into the fourth: 8 + 4 + 60 + 12 = 84.
    edited.replace(8 + 4 + 3 * 20 + 12, 4, reinterpret_cast<const char *>(&edit), 4);
    EXPECT_EQ(readQbsProject(edited, QString()).sites[0].GetSieve(3).Percent, 39.0f);
}

TEST(QbsProject, AFreshStudyWritesEmptyQbs)
{
    EXPECT_EQ(writeQbsProject(QbsProject(), SeriesStyles().TakeRecords(BedloadProgram::Gravelon)).toHex(),
              Fixture("empty.qbs").toHex());
    // An older-layout file with no sites reads as an empty site list.
    EXPECT_TRUE(readQbsProject(Fixture("older-empty.qbs"), QString()).sites.empty());
}

TEST(QbsProject, EveryShortenedFileIsRefused)
{
    const QByteArray bytes = Fixture("pebbles.qbs");
    for (int length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(Refusal(bytes.left(length)), length < 4 ? BadMagic : Damaged) << length;
}

TEST(QbsProject, ForeignAndDamagedFilesAreRefused)
{
    QByteArray negative = Fixture("empty.qbs");
    // Bytes 84 to 87 hold the site count after the magic and styles; all ones make it -1.
    negative.replace(84, 4, QByteArray::fromHex("ffffffff"));
    const std::pair<QByteArray, QString> cases[] = {
        {Fixture("bad-magic.qbs"), BadMagic},
        {Fixture("site-count-bomb.qbs"), Damaged},
        {Fixture("sieve-count-bomb.qbs"), Damaged},
        {negative, Damaged},
    };
    for (const auto &[bytes, message] : cases)
        EXPECT_EQ(Refusal(bytes), message) << bytes.toHex().toStdString();
}
