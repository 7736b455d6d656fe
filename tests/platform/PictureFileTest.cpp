/*
 * Tests the two picture readers. ReadPictureFile throws EFileFormat with a message made of the
 * file name, a carriage return and the reason. PictureOrNull gives a null image in those same
 * cases. Pictures are read by their content, whatever the extension says, and each read reflects
 * the file as it now stands. Pipes, devices, folders, oversized files, missing files and
 * undecodable data are refused at once.
 */
#include "platform/PictureFile.h"

#include "platform/BinStream.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Returns the message of the EFileFormat thrown for the file, or an empty string when the read
// succeeds. Any other exception reaches the test.
QString messageOf(const QString &fileName)
{
    try {
        ReadPictureFile(fileName);
    } catch (const EFileFormat &error) {
        return error.message();
    }
    return QString();
}

} // namespace

TEST(PictureFile, ReadsARegularPictureFile)
{
    QTemporaryDir dir;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = dir.filePath("River_3.png");
    ASSERT_TRUE(image.save(path));
    EXPECT_EQ(ReadPictureFile(path).size(), QSize(7, 5));
    EXPECT_EQ(PictureOrNull(path).pixel(3, 2), QColor(Qt::green).rgb());
}

// A picture read again comes from the same file as it now stands.
TEST(PictureFile, APictureReadAgainIsTheFileAsItNowStands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Map520.png");
    const auto save = [&](QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path);
    };
    ASSERT_TRUE(save({8, 4}, Qt::red));
    EXPECT_EQ(PictureOrNull(path).pixel(1, 1), QColor(Qt::red).rgb());
    // The same file reached through a path containing "/./" reads as the same picture.
    EXPECT_EQ(PictureOrNull(dir.path() + "/./Map520.png").pixel(1, 1), QColor(Qt::red).rgb());
    ASSERT_TRUE(save({9, 4}, Qt::blue));
    // After the file is rewritten with a new size and colour, a fresh read shows blue, so no
    // earlier result for this path is reused.
    EXPECT_EQ(PictureOrNull(path).pixel(1, 1), QColor(Qt::blue).rgb());
    ASSERT_TRUE(QFile::remove(path));
    // Once the file is removed, the path gives a null image.
    EXPECT_TRUE(PictureOrNull(path).isNull());
}

// A picture named for another format, or for none, is read by its content.
TEST(PictureFile, APictureIsReadWhateverItsNameSays)
{
    QTemporaryDir dir;
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const struct {
        const char *savedAs;
        const char *name;
    } cases[] = {{"PNG", "photo.jpg"}, {"JPG", "photo.png"}, {"BMP", "photo"}, {"PNG", "photo.PNG"}};
    // Each case saves in one format under a name suggesting another format, no format, or an
    // upper-case extension.
    for (const auto &c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(image.save(path, c.savedAs));
        EXPECT_EQ(ReadPictureFile(path).size(), QSize(6, 4)) << c.name;
        QFile::remove(path);
    }
}

// Each of these in place of a picture would block the window or read without
// end; all are refused at once with the reason.
TEST(PictureFile, DevicesPipesFoldersAndDamageAreRefusedWithTheReason)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toZero = dir.filePath("zero.jpg");
    // A symbolic link to /dev/zero under a picture name is refused as not a regular file, just as
    // the device itself is.
    ASSERT_TRUE(QFile::link("/dev/zero", toZero));
    const QString folder = dir.filePath("folder.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString text = dir.filePath("text.jpg");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QString huge = dir.filePath("huge.jpg");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(PictureFileLimit + 1)); // sparse: nothing is written
    }
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {fifo, NotRegularFileLine()},        {toZero, NotRegularFileLine()},
        {"/dev/zero", NotRegularFileLine()}, {folder, NotRegularFileLine()},
        {huge, FileTooLargeLine()},          {dir.filePath("missing.jpg"), "No such file or directory"},
    };
    for (const auto &c : cases) {
        // The missing file reports the standard text for ENOENT after the path and the carriage
        // return.
        EXPECT_EQ(messageOf(c.path).toStdString(), (c.path + "\r" + c.reason).toStdString());
        EXPECT_TRUE(PictureOrNull(c.path).isNull());
    }
    // A file that is no picture says why, in the decoder's words.
    EXPECT_TRUE(messageOf(text).startsWith(text + "\r"));
    // The decoder's reason adds at least one character after the path and the carriage return.
    EXPECT_GT(messageOf(text).size(), text.size() + 1);
    EXPECT_TRUE(PictureOrNull(text).isNull());
    // An empty name gives a null image instead of throwing.
    EXPECT_TRUE(PictureOrNull(QString()).isNull());
}
