/*
 * Tests RouteLink and InfoHistory. RouteLink turns a link target into a route kind and a file
 * path. A leading '$' names a picture under HTML/images, and a leading pound sign a clip in the
 * Video folder. In Eddyworks only, '*' asks for a river photograph chosen from the track position.
 * Anything else is a page under the HTML folder. Names match regardless of case and of
 * backslashes, and targets that would leave their folder are refused. The InfoHistory tests trace
 * its capacity, the dropping of pages ahead of the index on a new load, the back and forward
 * buttons, and home.
 */
#include "platform/LinkRouter.h"
#include "platform/InfoHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates an empty file, making its parent folders first. A failing ASSERT_TRUE here only returns
// from this helper, so the calling test goes on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A program folder: HTML with a page in a sub-folder and a picture, a clip in
// Video, and a secret beside the program folder.
struct Folders {
    QTemporaryDir dir;
    QString program = dir.path() + "/Prog";
    QString html = program + "/HTML/";
    QString video = program + "/Video/";

    Folders()
    {
        touch(html + "page two.htm");
        touch(html + "Sub/Ew_Plan.htm");
        touch(html + "images/river3.jpg");
        touch(video + "Flood.avi");
        // These files sit beside Prog, outside both HTML and Video, so a target that escaped its
        // folder would find a real file.
        touch(dir.path() + "/x.jpg");
        touch(dir.path() + "/x.htm");
    }
    // The arguments are, in order, the HTML folder, the Video folder, the Eddyworks flag, the
    // track position and its maximum. The defaults suit targets that ignore the track.
    LinkContext context(bool eddyworks, int track = 0, int maximum = 500) const
    {
        return {html, video, eddyworks, track, maximum};
    }
};

} // namespace

TEST(LinkRouter, EachKindOfTargetFindsItsFileInItsOwnFolder)
{
    Folders f;
    const QString pound(QChar(0xA3));
    const struct {
        QString target;
        LinkRoute::Kind kind;
        QString file;
        bool missing;
    } cases[] = {
        {"$river3.jpg", LinkRoute::Picture, f.html + "images/river3.jpg", false},
        {"$RIVER3.JPG", LinkRoute::Picture, f.html + "images/river3.jpg", false},
        {pound + "flood.avi", LinkRoute::Clip, f.video + "Flood.avi", false},
        {"page two.htm", LinkRoute::Page, f.html + "page two.htm", false},
        {"SUB\\EW_PLAN.HTM", LinkRoute::Page, f.html + "Sub/Ew_Plan.htm", false},
        {"Gone.htm", LinkRoute::Page, f.html + "Gone.htm", true},
        {"$gone.jpg", LinkRoute::Picture, f.html + "images/gone.jpg", true},
    };
    for (const auto &c : cases) {
        const LinkRoute route = RouteLink(c.target, f.context(true));
        EXPECT_EQ(route.kind, c.kind) << qPrintable(c.target);
        // The router reports a cleaned path. When the file exists, that path uses the on-disk
        // case. When it is missing, it is the given name under the folder for that kind.
        EXPECT_EQ(route.file, QDir::cleanPath(c.file)) << qPrintable(c.target);
        EXPECT_EQ(route.missing, c.missing) << qPrintable(c.target);
    }
}

TEST(LinkRouter, TargetsThatLeaveTheirFolderAreRefused)
{
    Folders f;
    const QString pound(QChar(0xA3));
    // Each of these climbs out with '..', is absolute, carries a drive letter, or is a bare prefix
    // with no name. One climbs from Video into a sibling path.
    for (const QString &target :
         {QString("$..\\..\\x.jpg"), pound + "../../bin/sh", QString("../x.htm"), QString("/etc/passwd"), QString("$"),
          pound, QString("C:\\x.htm"), pound + "../Prog/HTML/page two.htm", QString("$../../x.htm")}) {
        const LinkRoute route = RouteLink(target, f.context(true));
        EXPECT_EQ(route.kind, LinkRoute::Refused) << qPrintable(target);
    }
}

// The photographs are those of the map's grid lines, one a kilometre, on
// either length of track.
TEST(LinkRouter, StarShowsThePhotographOfTheNearestKilometreInEddyworksOnly)
{
    Folders f;
    const struct {
        int track, maximum, river;
    } cases[] = {{250, 500, 5}, {500, 500, 10}, {180, 500, 4}, {20, 500, 0},   {100, 500, 2}, {124, 500, 2},
                 {126, 500, 3}, {0, 500, 0},    {200, 400, 5}, {400, 400, 10}, {58, 400, 1},  {62, 400, 2}};
    // The photograph number is track/maximum scaled to 0..10 and rounded to the nearest. For
    // example, 180 of 500 is 3.6, giving 4; 124 is 2.48, giving 2; 126 is 2.52, giving 3; 58 of
    // 400 is 1.45, giving 1; 62 of 400 is 1.55, giving 2.
    for (const auto &c : cases) {
        const LinkRoute route = RouteLink("*", f.context(true, c.track, c.maximum));
        EXPECT_EQ(route.kind, LinkRoute::RiverPhoto);
        EXPECT_EQ(route.river, c.river) << c.track << " of " << c.maximum;
    }
    // Outside Eddyworks '*' is routed as an ordinary page name, and no such page exists.
    const LinkRoute page = RouteLink("*", f.context(false, 250));
    EXPECT_EQ(page.kind, LinkRoute::Page);
    EXPECT_TRUE(page.missing);
}

TEST(InfoHistory, KeepsTheLastTwentyPagesNewestFirst)
{
    InfoHistory history;
    int changes = 0;
    // Counts the changed signals. Each of the 25 loads emits one, including those that push the
    // oldest page out.
    QObject::connect(&history, &InfoHistory::changed, [&changes] { ++changes; });
    for (int i = 1; i <= 25; ++i)
        history.load(QString::number(i));
    EXPECT_EQ(changes, 25);
    // Pages 25 down to 6 make 20 entries, which equals Capacity. Index 0 holds the newest page.
    ASSERT_EQ(history.items().size(), InfoHistory::Capacity);
    EXPECT_EQ(history.items().first(), "25");
    EXPECT_EQ(history.items().last(), "6");

    // Back twice, then a link: the two pages ahead of the current one go.
    history.setIndex(2);
    EXPECT_EQ(history.current(), "23");
    EXPECT_EQ(history.items().size(), InfoHistory::Capacity);
    history.load("new");
    // Index 2 pointed at "23". The load drops "25" and "24", puts "new" in front and moves the
    // index back to 0.
    EXPECT_EQ(history.items().mid(0, 3), (QStringList{"new", "23", "22"}));
    EXPECT_EQ(history.index(), 0);
}

TEST(InfoHistory, ButtonsFollowTheIndexAndHomeLeavesTheHomePageAlone)
{
    InfoHistory history;
    const struct {
        const char *step;
        bool forward, back;
    } steps[] = {{"load a", false, false}, {"load b", false, true},  {"load c", false, true}, {"index 1", true, true},
                 {"index 2", true, false}, {"home h", false, false}, {"load d", false, true}, {"index 1", true, false}};
    for (const auto &s : steps) {
        const QString step = s.step;
        // Each step is a verb and one argument; section(' ', 1) takes the word after the first
        // space.
        const QString arg = step.section(' ', 1);
        if (step.startsWith("load"))
            history.load(arg);
        else if (step.startsWith("index"))
            history.setIndex(arg.toInt());
        else
            history.home(arg);
        EXPECT_EQ(history.canGoForward(), s.forward) << s.step;
        EXPECT_EQ(history.canGoBack(), s.back) << s.step;
    }
    // Home replaced the whole list with "h" alone, so after loading "d" two entries remain. Index
    // 1 then shows the home page with only forward possible.
    EXPECT_EQ(history.current(), "h");
    EXPECT_EQ(history.items(), (QStringList{"d", "h"}));
}
