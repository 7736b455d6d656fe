/*
 * Reads the Siftwell .qba fixtures with readQbaProject and checks that writeQbaProject gives the
 * same file back. Fixture loads a file from the source tree's fixture folder. The tests cover a
 * full golden file, style order, an empty study, every truncation of the golden file and a group
 * of damaged files, which must fail with a foreign-file or a damaged-file message.
 */
#include "bedloadmodel/QbaProject.h"
#include "platform/EBadFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/siftwell/") + QLatin1String(name));
    // A missing fixture fails the test here but still returns an empty array, so the later checks
    // fail instead of crashing.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Refusal messages are the file name, a carriage return, then the fixed damaged-file text.
const QString Damaged = QStringLiteral("f.qba\r") + EBadFile::damagedFileLine();

TEST(QbaProject, GoldenFileReadsWholeAndWritesBackByteForByte)
{
    const QByteArray golden = Fixture("golden.qba");
    ASSERT_EQ(golden.size(), 740);
    const QbaProject project = readQbaProject(golden, QStringLiteral("golden.qba"));
    ASSERT_EQ(project.DefSieves.size(), 10u);
    EXPECT_EQ(project.DefSieves.front().Phi, -4);
    EXPECT_EQ(project.DefSieves.back().Phi, 5);
    EXPECT_EQ(project.DefSieves.back().EmptyWeight, 100);
    ASSERT_EQ(project.Styles.size(), 3u);
    EXPECT_EQ(project.Styles[0].Kind, 1);
    EXPECT_EQ(project.Styles[0].Size, 50);
    EXPECT_EQ(project.Styles[0].SeriesColor, 0x0000FFu);
    EXPECT_EQ(project.Styles[1].PointColor, 0x00FF00u);
    EXPECT_EQ(project.Styles[2].Style, 7);
    ASSERT_EQ(project.Sites.size(), 2u);
    const TQbSite &first = project.Sites[0];
    EXPECT_EQ(first.GetSieve(4).FullWeight, 130);
    EXPECT_EQ(first.GetSieve(4).CumPercent, 40);
    EXPECT_EQ(first.ZingCount(), 2);
    EXPECT_EQ(first.FDistance, 2.5f);
    EXPECT_EQ(first.FGridRef, QByteArrayLiteral("NY100200"));
    const TQbSite &second = project.Sites[1];
    EXPECT_EQ(second.PhotoKind(), 1);
    EXPECT_EQ(second.Photo().bytes().size(), 70);
    EXPECT_EQ(second.FGridRef, QByteArrayLiteral("Caf\xE9 \xA3"));
    EXPECT_EQ(second.FNotes, QByteArrayLiteral("{\\rtf1\\ansi hello\\par}"));
    EXPECT_EQ(second.FDistance, 4.25f);
    // Writing the parsed project must give back all 740 bytes, so a field the reader or writer
    // drops or reorders shows up here.
    EXPECT_EQ(writeQbaProject(project), golden);
}

TEST(QbaProject, StylesKeepTheirFileOrderAndEmptyStudyIsPinned)
{
    const QbaProject reordered = readQbaProject(Fixture("styles-reordered.qba"), QStringLiteral("r.qba"));
    ASSERT_EQ(reordered.Styles.size(), 3u);
    // Styles keep the stored order, not an order by Kind: kind 8 comes before kind 1 here.
    EXPECT_EQ(reordered.Styles[0].Kind, 8);
    EXPECT_EQ(reordered.Styles[1].Kind, 1);

    const QbaProject empty = readQbaProject(Fixture("empty.qba"), QStringLiteral("e.qba"));
    EXPECT_TRUE(empty.Sites.empty());
    EXPECT_EQ(writeQbaProject(empty), Fixture("empty.qba"));
}

TEST(QbaProject, DamagedAndForeignFilesAreRefused)
{
    const QByteArray golden = Fixture("golden.qba");
    // Every prefix from 0 to 739 bytes must be refused: up to 3 bytes as not a project file, 4 or
    // more as damaged.
    for (int length = 0; length < golden.size(); ++length) {
        try {
            readQbaProject(golden.left(length), QStringLiteral("f.qba"));
            ADD_FAILURE() << "length " << length << " was read";
        } catch (const EBadFile &bad) {
            EXPECT_LT(length, 4);
            EXPECT_EQ(bad.message(), QStringLiteral("f.qba\r") + EBadFile::projectFileLine());
        } catch (const EFileFormat &damaged) {
            EXPECT_GE(length, 4);
            EXPECT_EQ(damaged.message(), Damaged) << length;
        }
    }
    EXPECT_THROW(readQbaProject(Fixture("gn-magic.qba"), QStringLiteral("f.qba")), EBadFile);
    // Each of these fixtures must be refused with the damaged-file message and never taken for a
    // foreign file.
    for (const char *name : {"truncated.qba", "def-count-zero.qba", "def-count-bomb.qba", "site-count-bomb.qba",
                             "sieve-count-zero.qba", "bad-photo.qba"}) {
        try {
            readQbaProject(Fixture(name), QStringLiteral("f.qba"));
            ADD_FAILURE() << name << " was read";
        } catch (const EBadFile &) {
            ADD_FAILURE() << name << " taken for a foreign file";
        } catch (const EFileFormat &damaged) {
            EXPECT_EQ(damaged.message(), Damaged) << name;
        }
    }
}

} // namespace
