// The information pages in the assembled program folders, and every content
// name the programs open, spelt as the programs spell them.
#include "ContentPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

QString programFolder(const char *program)
{
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1").arg(program);
}

QStringList riverPictureNames()
{
    QStringList names{"HTML\\Images\\Map520.png", "HTML\\Images\\Map420.png"};
    for (int km = 0; km <= 10; ++km)
        names << QStringLiteral("HTML\\images\\River_%1.jpg").arg(km) << QStringLiteral("HTML\\images\\WRiver_%1.jpg").arg(km);
    return names;
}

const QStringList EddyworksPages{"Ew_Index.htm", "Ew_Plan.htm", "Ew_Velocity.htm",
                                 "Ew_Width.htm", "Ew_XSection.htm", "Ew_LongXS.htm"};

TEST(ContentNames, EveryNameTheProgramsOpenResolves)
{
    QStringList eddyworks = riverPictureNames();
    for (const QString &page : EddyworksPages)
        eddyworks << "HTML\\" + page;
    for (const QString &name : eddyworks)
        EXPECT_FALSE(ContentPaths::find(programFolder("Eddyworks"), name).isEmpty()) << qPrintable(name);
    QStringList gravelon = riverPictureNames();
    gravelon << "HTML\\QbS_Index.htm";
    for (const QString &name : gravelon)
        EXPECT_FALSE(ContentPaths::find(programFolder("Gravelon"), name).isEmpty()) << qPrintable(name);
    // Siftwell spells its home page both ways.
    for (const QString &name : {QStringLiteral("HTML\\QbA_INDEX.HTM"), QStringLiteral("HTML\\QbA_Index.htm")})
        EXPECT_FALSE(ContentPaths::find(programFolder("Siftwell"), name).isEmpty()) << qPrintable(name);
}

struct Page {
    QString name;
    QByteArray bytes;
    QString text;

    QStringList matches(const QString &pattern) const
    {
        QStringList found;
        auto it = QRegularExpression(pattern).globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(1);
        return found;
    }
    QStringList linkTargets() const { return matches(R"re(<a\s[^>]*href="([^"]*)")re"); }
    QStringList pictures() const { return matches(R"re(<img\s[^>]*src="([^"]*)")re"); }
    int words() const
    {
        QString body = text.mid(text.indexOf("<body"));
        body.replace(QRegularExpression("<[^>]*>|&[a-z]+;"), " ");
        return body.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
    }
};

Page readPage(const char *program, const QString &name)
{
    QFile file(programFolder(program) + "/HTML/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    Page page{name, file.readAll(), {}};
    QStringDecoder utf8(QStringDecoder::Utf8);
    page.text = utf8(page.bytes);
    EXPECT_FALSE(utf8.hasError()) << qPrintable(name) << " is not UTF-8";
    return page;
}

// The viewer compares a page link's raw target with the page names, so a
// target works only as a plain file name; "$" opens a picture of images/, a
// pound sign a clip of the program's Video/, and "*" the photograph of the
// current position.
TEST(EddyworksPages, LinksAreBareNamesOfFilesThatExist)
{
    const QDir html(programFolder("Eddyworks") + "/HTML");
    const QDir video(programFolder("Eddyworks") + "/Video");
    const QChar pound(0xA3);
    int clips = 0;
    for (const QString &name : EddyworksPages) {
        const Page page = readPage("Eddyworks", name);
        for (const QString &target : page.linkTargets()) {
            SCOPED_TRACE(qPrintable(name + " -> " + target));
            EXPECT_FALSE(target.contains('#') || target.contains("..") || target.contains('/')
                         || target.contains('\\') || target.lastIndexOf(pound) > 0);
            if (target == "*")
                continue;
            if (target.startsWith('$'))
                EXPECT_TRUE(QFileInfo::exists(html.filePath("images/" + target.mid(1))));
            else if (target.startsWith(pound)) {
                ++clips;
                EXPECT_TRUE(video.entryList(QDir::Files).contains(target.mid(1)));
            } else {
                EXPECT_TRUE(html.entryList(QDir::Files).contains(target));
            }
        }
    }
    EXPECT_EQ(clips, 2);
}

TEST(EddyworksPages, EachIsAShortUtf8PageWithOnePicture)
{
    const QDir html(programFolder("Eddyworks") + "/HTML");
    for (const QString &name : EddyworksPages) {
        const Page page = readPage("Eddyworks", name);
        SCOPED_TRACE(qPrintable(name));
        EXPECT_TRUE(page.text.contains(R"(<meta charset="utf-8">)"));
        EXPECT_GE(page.words(), 150);
        EXPECT_LE(page.words(), 400);
        const QStringList pictures = page.pictures();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_TRUE(pictures[0].startsWith("images/"));
        EXPECT_TRUE(QFileInfo::exists(html.filePath(pictures[0])));
    }
}

TEST(EddyworksPages, HomeLinksToTheOthersAndPlanShowsThePhotograph)
{
    const QStringList home = readPage("Eddyworks", "Ew_Index.htm").linkTargets();
    for (const QString &name : EddyworksPages.mid(1))
        EXPECT_TRUE(home.contains(name)) << qPrintable(name);
    EXPECT_EQ(readPage("Eddyworks", "Ew_Plan.htm").linkTargets().count("*"), 1);
}

TEST(BedloadPages, HomePagesAreTitledUtf8PagesWithoutLinks)
{
    const struct {
        const char *program;
        const char *page;
    } homes[] = {{"Gravelon", "QbS_Index.htm"}, {"Siftwell", "QbA_Index.htm"}};
    for (const auto &home : homes) {
        SCOPED_TRACE(home.program);
        const Page page = readPage(home.program, home.page);
        EXPECT_TRUE(page.text.contains(R"(<meta charset="utf-8">)"));
        EXPECT_TRUE(page.text.contains(QStringLiteral("<title>%1</title>").arg(home.program)));
        EXPECT_TRUE(page.linkTargets().isEmpty());
    }
    const int siftwellWords = readPage("Siftwell", "QbA_Index.htm").words();
    EXPECT_GE(siftwellWords, 150);
    EXPECT_LE(siftwellWords, 400);
}

} // namespace
