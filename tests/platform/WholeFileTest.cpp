/*
 * Checks whole-file reads and writes against a real temporary folder. A failed write leaves the
 * old file and no stray entry. Non-regular files are refused. Every error is thrown as EFileFormat
 * whose message is the path, a carriage return, then the reason.
 */
#include "platform/WholeFile.h"

#include "platform/BinStream.h"
#include "tests/platform/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// An unreadable path gives empty bytes instead of failing the test here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns the message of an EFileFormat thrown by action, or an empty string when nothing is
// thrown; other exceptions pass through.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EFileFormat &error) {
        return error.message();
    }
    return QString();
}

QStringList entries(const QTemporaryDir &dir)
{
    // Hidden and system entries are listed too, so a leftover temporary file or pipe would show.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(WholeFile, SavedBytesReadBackAndReplacedFilesKeepTheirPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("study.ew");
    put(path, "old");
    // The file starts with mode 0640, and the replacement must keep it.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);

    const QByteArray bytes(100000, '\x5a');
    WriteWholeFile(path, bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // 07777 keeps only the permission, set-id and sticky bits of the mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir), QStringList{"study.ew"}); // no temporary file left

    WriteWholeFile(dir.filePath("empty.ew"), QByteArray());
    EXPECT_EQ(ReadWholeFile(dir.filePath("empty.ew")), QByteArray());
}

// A write that fails part way, in the buffer (small files) or directly
// (large ones), must leave the old file whole and say why.
TEST(WholeFile, AFailedWriteKeepsTheOldFileAndGivesTheReason)
{
    // Both sizes exceed the 4096 limit set below, one small and one large.
    for (const int size : {8 * 1024, 64 * 1024}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("study.qbs");
        put(path, "the old study");
        QString message;
        {
            FileSizeLimit limit(4096);
            // The limit lasts only until the inner scope ends, so the checks after it run without
            // the limit.
            message = messageOf([&] { WriteWholeFile(path, QByteArray(size, '\x01')); });
        }
        EXPECT_EQ(message.toStdString(), QString(path + "\rFile too large").toStdString()) << size;
        EXPECT_EQ(contents(path), QByteArray("the old study")) << size;
        EXPECT_EQ(entries(dir), QStringList{"study.qbs"}) << size;
    }
}

TEST(WholeFile, SavingThroughALinkReplacesTheFileItNames)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.gn");
    const QString link = dir.filePath("link.gn");
    put(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    // Writing through the link changes the target, and the link stays a link.
    WriteWholeFile(link, "new");
    EXPECT_EQ(contents(target), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // A link to a pipe is refused, and the pipe stays a pipe.
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toFifo = dir.filePath("to-pipe.gn");
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    EXPECT_EQ(messageOf([&] { WriteWholeFile(toFifo, "x"); }).toStdString(),
              QString(toFifo + "\r" + NotRegularFileLine()).toStdString());
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(WholeFile, TheLongestNamesSave)
{
    QTemporaryDir dir;
    // 250 letters plus ".ew" make a 254-character name, which saves; the 260-character name below
    // is refused with the system's reason.
    const QString path = dir.filePath(QString(250, 'n') + ".ew");
    WriteWholeFile(path, "study");
    EXPECT_EQ(contents(path), QByteArray("study"));
    const QString tooLong = dir.filePath(QString(260, 'n'));
    EXPECT_EQ(messageOf([&] { WriteWholeFile(tooLong, "study"); }).toStdString(),
              QString(tooLong + "\rFile name too long").toStdString());
}

// Devices, pipes and folders are refused at once, without reading or waiting.
TEST(WholeFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.ew");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("zero.ew");
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    // A device, a link to a device, a pipe and a folder are each refused by read, and both
    // predicates reject them.
    for (const QString &path : {QString("/dev/zero"), QString("/dev/urandom"), fifo, link, dir.path()}) {
        EXPECT_EQ(messageOf([&] { ReadWholeFile(path); }).toStdString(),
                  QString(path + "\r" + NotRegularFileLine()).toStdString())
            << path.toStdString();
        EXPECT_FALSE(IsRegularFile(path));
        EXPECT_FALSE(MayHoldRegularFile(path));
    }
    const QString missing = dir.filePath("missing.ew");
    EXPECT_EQ(messageOf([&] { ReadWholeFile(missing); }).toStdString(),
              QString(missing + "\rNo such file or directory").toStdString());
    // A missing path cannot be read, yet it may still come to hold a regular file.
    EXPECT_TRUE(MayHoldRegularFile(missing));
}

TEST(WholeFile, FilesOverTheLimitAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.qba");
    put(path, QByteArray(11, 'b'));
    // The limit includes its own value: 11 bytes read under a limit of 11, and are refused under a
    // limit of 10.
    EXPECT_EQ(ReadWholeFile(path, 11).size(), 11);
    EXPECT_EQ(messageOf([&] { ReadWholeFile(path, 10); }).toStdString(),
              QString(path + "\r" + FileTooLargeLine()).toStdString());
}
