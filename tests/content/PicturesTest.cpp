// The river pictures in the assembled program folders, as the programs open
// them: map strips whose grid lines the window hit-tests by x, and 22
// photographs per program.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the generator program with the given arguments and waits for it for up to 120 seconds. A
// timeout or a crash gives -1; otherwise the result is the program's own exit code. The tests
// expect 0 for success and 2 for a refused request.
int runGenerator(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(RIVERART_PROGRAM), args);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The figures of the flow pages. Only the gaugeline set uses them below.
const QStringList FlowFigures{"FloatRun.png", "Scatter.png", "Section.png"};
// The figures of the bedload pages, shared by the gravelon and siftwell sets.
const QStringList BedloadFigures{"Axes.png", "Sieves.png", "Zingg.png"};

// Builds the sorted file list that a river set must produce: two maps, the splash, the given
// figures, and a summer and a winter photograph for each km from 0 to 10. That is 3 + figures + 22
// names. The list is sorted so that it compares equal to QDir's name-ordered entryList.
QStringList expectedNames(const QStringList &figures)
{
    QStringList names{"Map420.png", "Map520.png", "Splash.png"};
    names << figures;
    for (int km = 0; km <= 10; ++km)
        names << QStringLiteral("River_%1.jpg").arg(km) << QStringLiteral("WRiver_%1.jpg").arg(km);
    names.sort();
    return names;
}

// Counts the pixels in column x whose grey level is below 70. The grid-line test compares this
// count with the image height.
int darkPixelsInColumn(const QImage &image, int x)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        dark += qGray(image.pixel(x, y)) < 70;
    return dark;
}

// A pixel is water when blue exceeds green by more than 15 and red by more than 40. For example,
// (60, 100, 160) counts, because 160 > 115 and 160 > 100.
bool isWater(QRgb pixel)
{
    return qBlue(pixel) > qGreen(pixel) + 15 && qBlue(pixel) > qRed(pixel) + 40;
}

struct PictureSet {
    const char *program; // program folder
    const char *set;     // the generator's name for its pictures
    QStringList figures; // the information pages' figures beside the river pictures
};

// gtest calls this to name a parameter in failure messages, so a failing case shows its program
// folder instead of raw bytes.
void PrintTo(const PictureSet &set, std::ostream *out)
{
    *out << set.program;
}

class RiverPictures : public testing::TestWithParam<PictureSet> {
protected:
    // The images folder built into the program's HTML folder, for example .../Gravelon/HTML/images
    // for the gravelon parameter.
    QDir images() const
    {
        return QDir(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1/HTML/images").arg(GetParam().program));
    }
    QImage picture(const QString &name) const { return QImage(images().filePath(name)); }
};

// Regenerates the set into a nested folder that does not exist yet, so the generator must create
// the whole path. The test then requires exactly the expected files, each equal byte for byte to
// the built copy, which holds only if repeated runs give identical output.
TEST_P(RiverPictures, AnotherRunGivesIdenticalBytes)
{
    QTemporaryDir dir;
    const QString again = dir.path() + "/made/on/demand";
    ASSERT_EQ(runGenerator({GetParam().set, again}), 0);
    EXPECT_EQ(QDir(again).entryList(QDir::Files, QDir::Name), expectedNames(GetParam().figures));
    for (const QString &name : expectedNames(GetParam().figures)) {
        QFile built(images().filePath(name));
        QFile rerun(QDir(again).filePath(name));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly) && rerun.open(QIODevice::ReadOnly)) << qPrintable(name);
        EXPECT_TRUE(built.readAll() == rerun.readAll()) << qPrintable(name);
    }
}

TEST_P(RiverPictures, PhotographsDecodeAsJpegAt640By480)
{
    // With no figures, the expected list still holds all 22 photographs, and filter keeps only the
    // .jpg names. The reader's format check confirms that the content really decodes as JPEG,
    // whatever the extension says.
    for (const QString &name : expectedNames({}).filter(".jpg")) {
        QImageReader reader(images().filePath(name));
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << qPrintable(name);
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(640, 480)) << qPrintable(name + ": " + reader.errorString());
    }
}

TEST_P(RiverPictures, SummerAndWinterDiffer)
{
    for (int km = 0; km <= 10; ++km) {
        const QImage summer = picture(QStringLiteral("River_%1.jpg").arg(km));
        const QImage winter = picture(QStringLiteral("WRiver_%1.jpg").arg(km));
        ASSERT_EQ(summer.size(), winter.size()) << "km " << km;
        // Sums the absolute grey difference over every pixel. Integer division then gives the mean
        // per pixel, so the mean must reach at least 5 grey levels to pass.
        long long difference = 0;
        for (int y = 0; y < summer.height(); ++y)
            for (int x = 0; x < summer.width(); ++x)
                difference += std::abs(qGray(summer.pixel(x, y)) - qGray(winter.pixel(x, y)));
        // More than compression noise: several grey levels per pixel on average.
        EXPECT_GT(difference / (summer.width() * summer.height()), 4) << "km " << km;
    }
}

// One map strip: its file name, its pixel size and the distance between grid lines.
struct MapCase {
    const char *name;
    QSize size;
    int spacing;
};
// The large map is 520 wide with a line every 50 px, and the small map is 420 wide with a line
// every 40 px. Ten spacings end at x 500 and x 400.
const MapCase Maps[] = {{"Map520.png", {520, 100}, 50}, {"Map420.png", {420, 80}, 40}};

// The pages' figures show the page's own colour around their lines.
TEST_P(RiverPictures, FiguresHaveATransparentGround)
{
    // Only the set's own figures are checked, so for eddyworks the list is empty and nothing is
    // tested. The top-left and bottom-right corners must be fully transparent.
    for (const QString &name : GetParam().figures) {
        const QImage figure = picture(name);
        ASSERT_FALSE(figure.isNull()) << qPrintable(name);
        EXPECT_TRUE(figure.hasAlphaChannel()) << qPrintable(name);
        EXPECT_EQ(qAlpha(figure.pixel(0, 0)), 0) << qPrintable(name);
        EXPECT_EQ(qAlpha(figure.pixel(figure.width() - 1, figure.height() - 1)), 0) << qPrintable(name);
    }
}

TEST_P(RiverPictures, MapsHaveTheirSizes)
{
    for (const MapCase &map : Maps) {
        QImageReader reader(images().filePath(map.name));
        EXPECT_EQ(reader.format(), QByteArray("png")) << map.name;
        EXPECT_EQ(reader.read().size(), map.size) << map.name;
    }
}

// A press within 4 pixels of a grid line opens that km's photograph, so each
// line must stand exactly at its x, and nothing dark may stand beside it.
TEST_P(RiverPictures, GridLinesAreTheOnlyDarkColumns)
{
    for (const MapCase &map : Maps) {
        const QImage image = picture(map.name);
        ASSERT_EQ(image.size(), map.size) << map.name;
        // A column counts as a grid line when it is a multiple of the spacing up to ten spacings.
        // On the large map that means x = 0, 50, …, 500, which is eleven lines, and each must be
        // dark in every row. Every other column, including 501 to 519, must have fewer dark rows
        // than a quarter of the height, which is 25 on the 100-row map.
        for (int x = 0; x < image.width(); ++x) {
            const int dark = darkPixelsInColumn(image, x);
            if (x % map.spacing == 0 && x <= 10 * map.spacing)
                EXPECT_EQ(dark, image.height()) << map.name << " x " << x;
            else
                EXPECT_LT(dark, image.height() / 4) << map.name << " x " << x;
        }
    }
}

// The distance box covers the map from H div 2 + 12 down and the marker
// points up at the river from H div 2, so the river winds above that; it
// widens downstream.
TEST_P(RiverPictures, RiverWindsThroughTheUpperHalfAndWidensDownstream)
{
    for (const MapCase &map : Maps) {
        const QImage image = picture(map.name);
        ASSERT_EQ(image.size(), map.size) << map.name;
        // The lower half, from row 50 on the large map or row 40 on the small one, must hold no
        // water. ASSERT stops at the first hit so a failure doesn't flood the log.
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_FALSE(isWater(image.pixel(x, y))) << map.name << " at " << x << "," << y;
        // Counts the water pixels in the upper half over the columns [from, to).
        auto waterBetween = [&](int from, int to) {
            int count = 0;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height() / 2; ++y)
                    count += isWater(image.pixel(x, y));
            return count;
        };
        // Each sample stays 5 px clear of the grid lines at both ends of its km. On the large map
        // the source covers x 5 to 44 and the lowland x 455 to 494. The lowland must hold more
        // than twice as much water as the source.
        const int source = waterBetween(5, map.spacing - 5);
        const int lowland = waterBetween(9 * map.spacing + 5, 10 * map.spacing - 5);
        EXPECT_GT(source, 0) << map.name;
        EXPECT_GT(lowland, 2 * source) << map.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, RiverPictures,
                         testing::Values(PictureSet{"Eddyworks", "eddyworks", {}},
                                         PictureSet{"Gravelon", "gravelon", BedloadFigures}),
                         [](const auto &info) { return std::string(info.param.set); });

// Every program starts with its own 400 x 300 splash picture; the field-data
// programs have no simulated river: besides it they get only their pages' figures.
TEST(SplashPictures, EachProgramHasItsOwn)
{
    // Each splash is compared with every earlier one, which makes six pairs for four programs. Any
    // two identical splashes therefore fail.
    const char *const programs[] = {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"};
    QList<QImage> seen;
    for (const char *program : programs) {
        QImageReader reader(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1/HTML/images/Splash.png").arg(program));
        EXPECT_EQ(reader.format(), QByteArray("png")) << program;
        const QImage splash = reader.read();
        EXPECT_EQ(splash.size(), QSize(400, 300)) << program;
        for (const QImage &other : seen)
            EXPECT_NE(splash, other) << program;
        seen << splash;
    }
}

TEST(SplashPictures, FieldDataSetsHoldTheSplashAndTheFiguresWithTheSameBytes)
{
    const struct {
        const char *set;
        QStringList figures;
    } sets[] = {{"gaugeline", FlowFigures}, {"siftwell", BedloadFigures}};
    for (const auto &[set, figures] : sets) {
        QTemporaryDir dir;
        ASSERT_EQ(runGenerator({set, dir.path()}), 0) << set;
        QStringList expected = figures;
        expected << "Splash.png";
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected) << set;
        // The program folder name is the set name with its first letter upper-cased, for example
        // "siftwell" becomes "Siftwell".
        QString program = QString::fromLatin1(set);
        program[0] = program[0].toUpper();
        QFile built(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1/HTML/images/Splash.png").arg(program));
        QFile rerun(QDir(dir.path()).filePath("Splash.png"));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly) && rerun.open(QIODevice::ReadOnly)) << set;
        EXPECT_TRUE(built.readAll() == rerun.readAll()) << set;
    }
}

// An unknown set name and a missing output folder argument must both exit with 2. Nothing may be
// written into the temporary folder.
TEST(RiverArt, RefusesAnUnknownSetOrAMissingFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(runGenerator({"riverside", dir.path()}), 2);
    EXPECT_EQ(runGenerator({"eddyworks"}), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
