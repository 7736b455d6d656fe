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
