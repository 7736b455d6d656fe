#include "platform/ContentPaths.h"

#include "platform/BinStream.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(ContentPaths, FindsNamesWithBackslashesInAnyCase)
{
    QTemporaryDir root;
    const QString html = root.path() + "/HTML";
    touch(html + "/images/map520.png");
    const QString expected = html + "/images/map520.png";
    EXPECT_EQ(ContentPaths::find(html, "Images\\Map520.png"), expected);
    EXPECT_EQ(ContentPaths::find(root.path(), "HTML\\Images\\Map520.png"), expected);
    EXPECT_EQ(ContentPaths::find(root.path(), "html/IMAGES/MAP520.PNG"), expected);
    EXPECT_EQ(ContentPaths::find(root.path(), "HTML\\Images\\Map400.png"), QString());
}

TEST(ContentPaths, RefusesNamesThatLeaveTheFolder)
{
    QTemporaryDir root;
    const QString html = root.path() + "/HTML";
    touch(html + "/a.htm");
    touch(root.path() + "/secret.txt");
    for (const char *name : {"..\\..\\etc\\passwd", "../secret.txt", "/etc/passwd", "images/../../secret.txt", "C:\\x"})
        EXPECT_EQ(ContentPaths::find(html, name), QString()) << name;
    ASSERT_TRUE(QFile::link(root.path() + "/secret.txt", html + "/link.txt"));
    EXPECT_EQ(ContentPaths::find(html, "link.txt"), QString()) << "a link out of the folder";
}

// locate gives a path to read or to name as missing, and never one that leads
// out of the folder: what a page or picture fallback would otherwise read.
TEST(ContentPaths, LocateNamesMissingFilesAndRefusesLinksOut)
{
    QTemporaryDir root;
    const QString html = root.path() + "/HTML";
    touch(html + "/images/River_1.jpg");
    touch(root.path() + "/outside/River_2.jpg");
    ASSERT_TRUE(QFile::link("/etc/passwd", html + "/Ew_Width.htm"));
    ASSERT_TRUE(QFile::link(root.path() + "/nowhere", html + "/dangling.htm"));
    ASSERT_TRUE(QFile::link(root.path() + "/outside", html + "/out"));
    const struct {
        const char *name;
        QString expected;
    } cases[] = {
        {"images\\RIVER_1.JPG", html + "/images/River_1.jpg"},
        {"images\\River_7.jpg", html + "/images/River_7.jpg"}, // missing: named for the message
        {"new/folder/page.htm", html + "/new/folder/page.htm"},
        {"Ew_Width.htm", QString()}, // a link to a file outside
        {"dangling.htm", QString()},
        {"out\\River_2.jpg", QString()}, // through a folder link out
        {"out\\River_3.jpg", QString()}, // missing, but below that link
        {"..\\outside\\River_2.jpg", QString()},
        {"/etc/passwd", QString()},
        {"", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ContentPaths::locate(html + "/", c.name), c.expected) << c.name;
}

// openable is the one check before a content file is opened: a name or a
// path already under the folder, a regular file after links, of a bounded
// size. Everything else is refused with the path and the reason, and a pipe
// is only looked at, never opened (opening it would wait for a writer).
TEST(ContentPaths, OpenableAdmitsOnlyRegularFilesOfBoundedSizeInsideTheFolder)
{
    QTemporaryDir root;
    const QString html = root.path() + "/HTML";
    touch(html + "/images/Small.png");
    {
        QFile small(html + "/images/Small.png");
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write("0123456789");
    }
    touch(html + "/images/Big.png");
    QFile(html + "/images/Big.png").resize(11);
    touch(root.path() + "/outside.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(html + "/images/Pipe.png").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(html + "/images/Folder.png"));
    ASSERT_TRUE(QFile::link(root.path() + "/outside.png", html + "/images/Out.png"));
    ASSERT_TRUE(QFile::link(html + "/images/Small.png", html + "/images/In.png"));
    const QString small = html + "/images/Small.png";
    const struct {
        QString name;
        QString path;   // admitted, or named in the message
        QString reason; // empty when admitted
    } cases[] = {
        {"IMAGES\\small.png", small, {}},
        {small, small, {}},
        {"images/In.png", html + "/images/In.png", {}},
        {"images/Missing.png", html + "/images/Missing.png", "No such file or directory"},
        {"images/Big.png", html + "/images/Big.png", FileTooLargeLine()},
        {"images/Pipe.png", html + "/images/Pipe.png", NotRegularFileLine()},
        {"images/Folder.png", html + "/images/Folder.png", NotRegularFileLine()},
        {"images/Out.png", html + "/images/Out.png", OutsideFolderLine()},
        {"../outside.png", root.path() + "/outside.png", OutsideFolderLine()},
        {root.path() + "/outside.png", root.path() + "/outside.png", OutsideFolderLine()},
        {"/etc/passwd", "/etc/passwd", OutsideFolderLine()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        try {
            EXPECT_EQ(ContentPaths::openable(html, c.name, 10), c.path);
            EXPECT_TRUE(c.reason.isEmpty());
        } catch (const EFileFormat &error) {
            EXPECT_EQ(error.message(), c.path + '\r' + c.reason);
        }
    }
    EXPECT_EQ(ContentPaths::read(html, "images\\small.png", 10), QByteArray("0123456789"));
    EXPECT_THROW(ContentPaths::read(html, "images\\Pipe.png", 10), EFileFormat);
    EXPECT_THROW(ContentPaths::openable(QString(), small, 10), EFileFormat);
}
