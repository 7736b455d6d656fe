#include "ContentPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        {"images\\River_7.jpg", html + "/images/River_7.jpg"},   // missing: named for the message
        {"new/folder/page.htm", html + "/new/folder/page.htm"},
        {"Ew_Width.htm", QString()},                             // a link to a file outside
        {"dangling.htm", QString()},
        {"out\\River_2.jpg", QString()},                         // through a folder link out
        {"out\\River_3.jpg", QString()},                         // missing, but below that link
        {"..\\outside\\River_2.jpg", QString()},
        {"/etc/passwd", QString()},
        {"", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ContentPaths::locate(html + "/", c.name), c.expected) << c.name;
}
