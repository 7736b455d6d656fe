// The Zingg figure of the bedload pages against the programs' own Zingg
// diagram: the same ratio along the bottom, and pebbles of each class, placed
// as the Graphs page places them, land in the figure's box of that class.
#include "tools/riverart/ZinggFigure.h"
#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/Qb_Objects.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The programs' chart point (c/b, b/a) of one pebble, as the Graphs page plots it.
ChartPoint programPoint(const TZingRec &pebble)
{
    TQbBaseSite site;
    site.AddZing(pebble);
    return SiteChartPoints(&site, ChartZingg).at(0);
}

// Which side of the two class lines a point lies on: 0 top left, 1 top right,
// 2 bottom left, 3 bottom right.
int quadrant(double x, double y, double lineX, double lineY)
{
    return (y > lineY ? 2 : 0) + (x > lineX ? 1 : 0);
}

// The class word the programs' chart shows in the box where the point lies:
// the word placed on the same side of both class lines, at two thirds of each
// axis. The chart is laid out in a plot of 300 x 300 pixels.
QString programClassAt(const ChartPoint &point)
{
    const int size = 300;
    const int textHeight = 12;
    const std::vector<int> widths = {30, 50, 40, 25};
    const std::vector<ZinggWord> words = ZinggWordOrigins(0, 0, size, size, textHeight, widths);
    const double lineX = size * 2.0 / 3.0;
    const double lineY = size - size * 2.0 / 3.0;
    const int wanted = quadrant(point.x * size, size - point.y * size, lineX, lineY);
    QString found;
    for (size_t i = 0; i < words.size(); ++i) {
        const double centreX = words[i].x + widths[i] / 2.0;
        const double centreY = words[i].y + textHeight / 2.0;
        if (quadrant(centreX, centreY, lineX, lineY) == wanted) {
            EXPECT_TRUE(found.isEmpty()) << "two class words share a box";
            found = words[i].text;
        }
    }
    return found;
}

// The figure's pixel for a chart point, read through the figure's own axes:
// the chart's bottom ratio must be the one the figure puts across.
QPointF figurePixel(const ZinggFigurePlan &plan, const ChartPoint &point)
{
    return {plan.plot.left() + point.x * plan.plot.width(), plan.plot.bottom() - point.y * plan.plot.height()};
}

// The class word the figure draws in the box where the pixel lies.
QString figureClassAt(const ZinggFigurePlan &plan, const QPointF &pixel)
{
    const double lineX = plan.plot.left() + plan.classLine * plan.plot.width();
    const double lineY = plan.plot.bottom() - plan.classLine * plan.plot.height();
    const int wanted = quadrant(pixel.x(), pixel.y(), lineX, lineY);
    QString found;
    for (const ZinggFigureWord &word : plan.words) {
        EXPECT_TRUE(plan.plot.contains(word.box)) << qPrintable(word.text);
        if (quadrant(word.box.center().x(), word.box.center().y(), lineX, lineY) == wanted) {
            EXPECT_TRUE(found.isEmpty()) << "two class words share a box";
            found = word.text;
        }
    }
    return found;
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

TEST(ZinggFigure, HasTheProgramsAxesAndClassLines)
{
    const ZinggFigurePlan &plan = ZinggFigure();
    const ChartSetup chart = SetupChartMode(ChartZingg);
    EXPECT_EQ(withoutBlanks(plan.acrossTitle), chart.bottom.title);
    EXPECT_EQ(withoutBlanks(plan.upTitle), chart.left.title);
    EXPECT_DOUBLE_EQ(plan.classLine, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(plan.plot.width(), plan.plot.height());
}

// A pebble of each class near the corners, and the page's worked pebble.
TEST(ZinggFigure, PutsEachClassWhereTheProgramsDiagramDoes)
{
    const ZinggFigurePlan &plan = ZinggFigure();
    // clang-format off
    const struct {
        TZingRec pebble;
        const char *programWord;
        const char *figureWord;
    } cases[] = {
        {{30, 28, 5},  "DISC",   "discs"},   // c/b 0.18, b/a 0.93
        {{30, 28, 25}, "SPHERE", "spheres"}, // c/b 0.89, b/a 0.93
        {{30, 10, 3},  "BLADE",  "blades"},  // c/b 0.30, b/a 0.33
        {{30, 10, 9},  "ROD",    "rods"},    // c/b 0.90, b/a 0.33
        {plan.pebble,  "DISC",   "discs"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pebble.A << " x " << c.pebble.B << " x " << c.pebble.C);
        const ChartPoint point = programPoint(c.pebble);
        EXPECT_EQ(programClassAt(point), QLatin1String(c.programWord));
        EXPECT_EQ(figureClassAt(plan, figurePixel(plan, point)), QLatin1String(c.figureWord));
    }
}

TEST(ZinggFigure, DrawsTheWorkedPebbleWhereTheProgramPlotsIt)
{
    const ZinggFigurePlan &plan = ZinggFigure();
    const QPointF expected = figurePixel(plan, programPoint(plan.pebble));
    EXPECT_NEAR(plan.pebbleAt.x(), expected.x(), 0.5);
    EXPECT_NEAR(plan.pebbleAt.y(), expected.y(), 0.5);
    EXPECT_EQ(plan.pebbleLabel,
              QStringLiteral("a %1, b %2, c %3").arg(plan.pebble.A).arg(plan.pebble.B).arg(plan.pebble.C));
}

// The pictures the pages show are drawn from the plan: the worked pebble's dot
// in red at its place, each class word in ink in its box.
TEST(ZinggFigure, BuiltPicturesFollowThePlan)
{
    const ZinggFigurePlan &plan = ZinggFigure();
    for (const char *program : {"Gravelon", "Siftwell"}) {
        SCOPED_TRACE(program);
        const QImage picture(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/%1/HTML/images/Zingg.png").arg(program));
        ASSERT_EQ(picture.size(), plan.size);
        const QRgb dot = picture.pixel(plan.pebbleAt.toPoint());
        EXPECT_EQ(qAlpha(dot), 255);
        EXPECT_GT(qRed(dot), qGreen(dot) + 100);
        for (const ZinggFigureWord &word : plan.words) {
            int ink = 0;
            const QRect box = word.box.toAlignedRect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += qAlpha(picture.pixel(x, y)) > 128 && qGray(picture.pixel(x, y)) < 90;
            EXPECT_GT(ink, 20) << qPrintable(word.text);
        }
    }
}

} // namespace
