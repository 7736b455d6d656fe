// The information pages in the assembled program folders, and every content
// name the programs open, spelt as the programs spell them.
#include "platform/ContentPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
        names << QStringLiteral("HTML\\images\\River_%1.jpg").arg(km)
              << QStringLiteral("HTML\\images\\WRiver_%1.jpg").arg(km);
    return names;
}

const QStringList EddyworksPages{"Ew_Index.htm", "Ew_Plan.htm",     "Ew_Velocity.htm",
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

struct ProgramPages {
    const char *program;
    QStringList pages;      // the home page first
    bool pagesLinkPictures; // every page has a "$" link
};

const ProgramPages AllPages[] = {
    {"Eddyworks", EddyworksPages, false},
    {"Gaugeline", {"Gn_Index.htm", "Gn_Fieldwork.htm", "Gn_Velocity.htm", "Gn_Results.htm", "Gn_Graphs.htm"}, true},
    {"Gravelon", {"QbS_Index.htm", "QbS_Pebbles.htm", "QbS_Shape.htm", "QbS_Sieving.htm", "QbS_Downstream.htm"}, true},
    {"Siftwell", {"QbA_Index.htm", "QbA_Fieldwork.htm", "QbA_Sieves.htm", "QbA_Pebbles.htm", "QbA_Graphs.htm"}, true},
};

// The viewer routes a link by its raw target, so a target works only as a
// plain file name; "$" opens a picture of images/, a pound sign a clip of the
// program's Video/, and "*" (Eddyworks alone) the photograph of the current
// position.
TEST(InformationPages, LinksAreBareNamesOfFilesThatExist)
{
    const QChar pound(0xA3);
    for (const ProgramPages &program : AllPages) {
        const QDir html(programFolder(program.program) + "/HTML");
        const QDir video(programFolder(program.program) + "/Video");
        for (const QString &name : program.pages) {
            const Page page = readPage(program.program, name);
            for (const QString &target : page.linkTargets()) {
                SCOPED_TRACE(qPrintable(name + " -> " + target));
                EXPECT_FALSE(target.contains('#') || target.contains("..") || target.contains('/')
                             || target.contains('\\') || target.lastIndexOf(pound) > 0);
                if (target == "*")
                    EXPECT_STREQ(program.program, "Eddyworks");
                else if (target.startsWith('$'))
                    EXPECT_TRUE(QFileInfo::exists(html.filePath("images/" + target.mid(1))));
                else if (target.startsWith(pound))
                    EXPECT_TRUE(video.entryList(QDir::Files).contains(target.mid(1)));
                else
                    EXPECT_TRUE(html.entryList(QDir::Files).contains(target));
            }
        }
    }
}

// The reader's font and background come from the viewer, so a page sets
// neither; each shows one picture of images/.
TEST(InformationPages, EachIsAShortUtf8PageWithOnePicture)
{
    for (const ProgramPages &program : AllPages) {
        const QDir html(programFolder(program.program) + "/HTML");
        for (const QString &name : program.pages) {
            const Page page = readPage(program.program, name);
            SCOPED_TRACE(qPrintable(name));
            EXPECT_TRUE(page.text.contains(R"(<meta charset="utf-8">)"));
            EXPECT_GE(page.words(), 150);
            EXPECT_LE(page.words(), 400);
            for (const char *styling : {"font-family", "font-size", "<font", "background", "bgcolor", "<style"})
                EXPECT_FALSE(page.text.contains(QLatin1String(styling), Qt::CaseInsensitive)) << styling;
            const QStringList pictures = page.pictures();
            ASSERT_EQ(pictures.size(), 1);
            EXPECT_TRUE(pictures[0].startsWith("images/"));
            EXPECT_TRUE(QFileInfo::exists(html.filePath(pictures[0])));
            if (program.pagesLinkPictures) {
                EXPECT_FALSE(page.linkTargets().filter(QRegularExpression("^\\$")).isEmpty());
            }
        }
    }
}

TEST(InformationPages, HomeLinksToTheOthers)
{
    for (const ProgramPages &program : AllPages) {
        const QStringList home = readPage(program.program, program.pages[0]).linkTargets();
        for (const QString &name : program.pages.mid(1))
            EXPECT_TRUE(home.contains(name)) << program.program << ": " << qPrintable(name);
    }
}

TEST(InformationPages, ClipsAndPhotographsWhereTheTopicNeedsThem)
{
    const QString pound(QChar(0xA3));
    const struct {
        const char *program;
        const char *page;
        QString target;
    } links[] = {
        {"Eddyworks", "Ew_Plan.htm", "*"},
        {"Gaugeline", "Gn_Velocity.htm", pound + "Float.ogv"},
        {"Gaugeline", "Gn_Results.htm", pound + "Flood.ogv"},
        {"Gravelon", "QbS_Pebbles.htm", pound + "Caliper.ogv"},
        {"Gravelon", "QbS_Sieving.htm", pound + "Sieving.ogv"},
        {"Gravelon", "QbS_Downstream.htm", "$River_0.jpg"},
        {"Gravelon", "QbS_Downstream.htm", "$River_10.jpg"},
        {"Siftwell", "QbA_Sieves.htm", pound + "Sieving.ogv"},
        {"Siftwell", "QbA_Pebbles.htm", pound + "Caliper.ogv"},
    };
    for (const auto &link : links)
        EXPECT_EQ(readPage(link.program, link.page).linkTargets().count(link.target), 1)
            << link.page << ": " << qPrintable(link.target);
}

// While the pupil stays at a site, the simulated float moves at one speed, so
// every run there takes the same time; the speed is drawn afresh at each move
// along the river or change of season. Where a page says that runs differ, the
// sentence must be about real rivers, and the float page says both.
TEST(InformationPages, EddyworksPagesDoNotSayRepeatedRunsDiffer)
{
    const QRegularExpression runsDiffer(R"((no two runs|runs? (are|is|be) (slower|faster)|runs? (differ|vary)))",
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression aboutRealRivers(R"((in the field|real river))", QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : EddyworksPages) {
        QString body = readPage("Eddyworks", name).text;
        body = body.mid(body.indexOf("<body"));
        body.replace(QRegularExpression("<[^>]*>|&[a-z]+;"), " ");
        for (const QString &sentence : body.split(QRegularExpression("[.?!:]\\s"), Qt::SkipEmptyParts)) {
            if (sentence.contains(runsDiffer)) {
                EXPECT_TRUE(sentence.contains(aboutRealRivers))
                    << qPrintable(name) << ": " << qPrintable(sentence.simplified());
            }
        }
    }
    const QString plan = readPage("Eddyworks", "Ew_Plan.htm").text.simplified();
    EXPECT_TRUE(plan.contains("While you stay at one site, a repeated run takes the same time"))
        << "the float page says what Eddyworks does";
    EXPECT_TRUE(plan.contains("Each time you move along the river or change the season, the water's speed changes"))
        << "and when the time changes";
}

// The content names are found letter case aside, so two names that differ
// only in case would make one of them unreachable.
TEST(InformationPages, NoFolderHoldsNamesThatDifferOnlyInCase)
{
    for (const ProgramPages &program : AllPages)
        for (const char *folder : {"HTML", "HTML/images", "Video"}) {
            QStringList seen;
            for (const QString &name : QDir(programFolder(program.program) + "/" + folder).entryList(QDir::Files)) {
                EXPECT_FALSE(seen.contains(name.toLower()))
                    << program.program << "/" << folder << "/" << qPrintable(name);
                seen << name.toLower();
            }
        }
}

// The inspect tool routes the links as the programs do: in the built
// folders every link leads somewhere.
TEST(InformationPages, InspectLinksFindsNoMissingOrRefusedTarget)
{
    for (const ProgramPages &program : AllPages) {
        QProcess inspect;
        inspect.start(QStringLiteral(INSPECT_PROGRAM), {"links", program.program, programFolder(program.program)});
        ASSERT_TRUE(inspect.waitForFinished(60000));
        ASSERT_EQ(inspect.exitCode(), 0) << program.program;
        const QStringList rows = QString::fromUtf8(inspect.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GT(rows.size(), 5) << program.program;
        EXPECT_EQ(rows[0], "page\ttarget\troute\tfile");
        for (const QString &row : rows.mid(1)) {
            const QStringList cells = row.split('\t');
            ASSERT_EQ(cells.size(), 4) << qPrintable(row);
            EXPECT_NE(cells[2], "refused") << qPrintable(row);
            EXPECT_NE(cells[3], "missing") << qPrintable(row);
        }
    }
}

} // namespace
