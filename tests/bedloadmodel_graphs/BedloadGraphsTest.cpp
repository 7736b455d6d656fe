/*
 * Tests BedloadGraphs, the Gravelon chart component, against real renders. Fixture gives it a
 * SeriesStyles, a list of sites and a Host whose callbacks read that list each time they are
 * called, so sites pushed after construction are still seen. show() selects a site and fills the
 * site chart in one mode. Most checks grab a chart, map a data value to widget pixels with
 * onScreen and probe colours there. They cover the Zingg diagram, the distribution and cumulative
 * views, styles, clipboard copies, and the summary grid and chart.
 */
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/Qb_Objects.h"
#include "common/skins/SkinColors.h"
#include "platform/ClipboardService.h"
#include "platform/widgets/DataGrid.h"
#include "tests/bedloadmodel/SiteFixtures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLocale>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <memory>

namespace {

// Gravelon's 5 km stack, weighed.
TQbSimSite SieveSite()
{
    TQbSimSite site = Stack5km();
    site.SetDistance(5);
    return site;
}

// A Gravelon graph component in a window of its own, over a list of sites.
struct Fixture {
    QWidget window;
    SeriesStyles styles;
    std::vector<TQbSimSite> sites;
    // -1 means no site is selected, and the host then answers nullptr.
    int selected = -1;
    // Declared last, so it is destroyed before the styles and sites its host reads.
    std::unique_ptr<BedloadGraphs> graphs;

    Fixture()
    {
        BedloadGraphs::Host host;
        host.sites = [this] {
            // The pointer list is rebuilt on every call, so it never holds addresses from before
            // the vector last grew.
            std::vector<const TQbBaseSite *> list;
            for (const TQbSimSite &site : sites)
                list.push_back(&site);
            return list;
        };
        host.selectedSite = [this]() -> const TQbBaseSite * { return selected < 0 ? nullptr : &sites[selected]; };
        graphs = std::make_unique<BedloadGraphs>(BedloadPolicy::Gravelon(), styles, host, &window);
        graphs->DrawZinggClassLines();
        // Fixed chart sizes keep the pixel probes repeatable from run to run.
        graphs->Chart->setGeometry(0, 0, 600, 500);
        graphs->SumChart->setGeometry(0, 0, 600, 300);
        window.resize(600, 500);
        window.show();
    }

    void show(int index, int mode)
    {
        // selected is set first, so the host's selectedSite already names this site.
        selected = index;
        graphs->FillSiteChart(&sites[index], mode);
    }

    // Turns a chart value into a scene point, then into the panel's own pixel coordinates, which
    // are the coordinates grab() images use.
    QPoint onScreen(ChartPanel *chart, QPointF value) const { return chart->mapFromScene(chart->scenePosition(value)); }
};

QImage Grab(ChartPanel *chart)
{
    // Lets pending layout and paint events run first; the RGB32 copy drops alpha, so pixelColor
    // compares against opaque colours.
    QApplication::processEvents();
    return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The run of pixels of one colour through (x, y) along the row, as [first, last].
std::pair<int, int> RunOf(const QImage &image, int x, int y, QColor color)
{
    // The start pixel counts as part of the run whatever its colour. The bounds are inclusive, so
    // a run's width is last - first + 1.
    int first = x;
    int last = x;
    while (first > 0 && image.pixelColor(first - 1, y) == color)
        --first;
    while (last + 1 < image.width() && image.pixelColor(last + 1, y) == color)
        ++last;
    return {first, last};
}

// The class of a pebble by its own ratios, boundaries at 2/3.
QString ZinggClass(const TZingRec &z)
{
    // For example {30, 24, 6} gives c/b = 0.25 and b/a = 0.8, tall but not wide, so a DISC; {40,
    // 40, 40} gives 1 for both ratios, so a SPHERE.
    const bool wide = z.C / z.B > 2.0 / 3.0; // c/b
    const bool tall = z.B / z.A > 2.0 / 3.0; // b/a
    if (tall)
        return wide ? QStringLiteral("SPHERE") : QStringLiteral("DISC");
    return wide ? QStringLiteral("ROD") : QStringLiteral("BLADE");
}

} // namespace

class BedloadGraphsTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale makes numbers use a dot, as in the copied text "1.00".
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void aPebbleSiteShowsTheZinggDiagram()
    {
        Fixture f;
        const std::vector<TZingRec> pebbles = {{30, 24, 6}, {60, 30, 25}, {100, 50, 10}, {40, 40, 40}};
        f.sites.push_back(PebbleSite(1, {pebbles[0], pebbles[1], pebbles[2], pebbles[3]}));
        f.show(0, ChartZingg);
        BedloadGraphs &g = *f.graphs;
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Zingg diagram"));
        // The Zingg diagram has no distribution modes, so every mode toggle is hidden.
        for (QAction *toggle : g.ModeToggles)
            QVERIFY(!toggle->isVisible());
        QVERIFY(g.Series3->isVisible() && g.Series4->isVisible() && g.Series5->isVisible());
        QVERIFY(!g.Series1->isVisible() && !g.Chart->bars().visible);
        QCOMPARE(g.Series5->count(), 4);
        QCOMPARE(g.Toggles().hidden, true);

        const QImage image = Grab(g.Chart);
        // The vertical class line, 2 pixels wide, low down where no word lies.
        const QPoint lineFoot = f.onScreen(g.Chart, {2.0 / 3.0, 0.05});
        // Starts 3 pixels left of where the line should be and walks right to its first black
        // pixel, then measures that black run.
        int x = lineFoot.x() - 3;
        while (image.pixelColor(x, lineFoot.y()) != QColor(Qt::black))
            ++x;
        const auto [first, last] = RunOf(image, x, lineFoot.y(), Qt::black);
        QCOMPARE(last - first + 1, 2);

        // Each point in the field of its own class, the field's word there too.
        const QStringList expected = {"DISC", "ROD", "BLADE", "SPHERE"};
        // Where the class lines cross. Screen y grows downward, so a smaller y means higher up.
        const QPoint classCross = f.onScreen(g.Chart, {2.0 / 3.0, 2.0 / 3.0});
        for (int i = 0; i < 4; ++i) {
            // The expected list matches each pebble's own class first, so the field check below
            // tests the plot and not the list.
            QCOMPARE(ZinggClass(pebbles[size_t(i)]), expected[i]);
            const QPointF value = g.Series5->at(i);
            const QPoint at = f.onScreen(g.Chart, value);
            // The red squares of a fresh window; the sphere's sits in the plot's corner.
            QCOMPARE(image.pixelColor(at + QPoint(-1, 1)), QColor(255, 0, 0));
            const bool right = at.x() > classCross.x();
            const bool up = at.y() < classCross.y();
            const QString field = up ? (right ? "SPHERE" : "DISC") : (right ? "ROD" : "BLADE");
            QCOMPARE(field, expected[i]);
        }
    }

    void theWordsLieUnderThePoints()
    {
        Fixture f;
        // A pebble at the middle of the word DISC: c/b = 1/3, b/a = 5/6.
        f.sites.push_back(PebbleSite(1, {{12, 10, 10.0f / 3}}));
        f.show(0, ChartZingg);
        BedloadGraphs &g = *f.graphs;
        // The first grab lays the chart out, so plotArea is real before it is read.
        Grab(g.Chart); // lays the chart out
        const QRectF plot = g.Chart->chart()->plotArea();
        // Painting only the words on black shows where they lie, with no points or lines in the
        // way.
        QImage wordsOnly(g.Chart->size(), QImage::Format_RGB32);
        wordsOnly.fill(Qt::black);
        QPainter painter(&wordsOnly);
        g.Series5BeforeDrawValues(painter, ChartPanel::Geometry{plot, g.Chart->chart()->rect(), 0, 1, 0, 1});
        painter.end();
        const QPoint at = f.onScreen(g.Chart, g.Series5->at(0));
        QCOMPARE(wordsOnly.pixelColor(at.x() - 6, at.y()), QColor(Qt::white)); // inside the word's box
        // The final grab shows the point's red over the word, so the words are painted before the
        // points.
        QCOMPARE(Grab(g.Chart).pixelColor(at), QColor(255, 0, 0));             // the point on top
    }

    void aSieveSiteShowsBarsOrTheCumulativeCurve()
    {
        Fixture f;
        f.sites.push_back(SieveSite());
        f.show(0, ChartDistribution);
        BedloadGraphs &g = *f.graphs;
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Distribution graph"));
        QVERIFY(g.ModeToggles[0]->isVisible() && g.ModeToggles[0]->isChecked());
        QVERIFY(g.Chart->bars().visible);
        // One bar per sieve row, the last standing at phi 5 with row 10's share.
        QCOMPARE(g.Chart->bars().points.size(), 11);
        QCOMPARE(g.Chart->bars().points.last(), QPointF(5, f.sites[0].GetSieve(10).Percent));
        // No whole number, so no label, right of the residue.
        QCOMPARE(g.Chart->axisEnds(Qt::Horizontal), std::make_pair(-5.5, 5.5));
        // The residue row's label 5 is shown as ">4".
        QCOMPARE(g.ChartGetAxisLabel("5"), QStringLiteral(">4"));
        QCOMPARE(g.Chart->axisX()->titleText(), QStringLiteral("Sieve size (phi)"));
        QCOMPARE(g.Chart->axisY()->titleText(), QStringLiteral("Weight(%)"));

        g.ModeToggles[1]->trigger();
        QVERIFY(g.CumulativeGraphShown());
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Cumulative frequency graph"));
        QVERIFY(g.Series1->isVisible() && !g.Chart->bars().visible);
        QCOMPARE(g.Series1->count(), 11);
        // The cumulative curve plots each row's CumPercent, not its share.
        QCOMPARE(g.Series1->at(10).y(), double(f.sites[0].GetSieve(10).CumPercent));

        // The toggle that is already down does nothing.
        g.Series1->clear();
        g.ModeToggles[1]->trigger();
        QCOMPARE(g.Series1->count(), 0);

        g.ModeToggles[0]->trigger();
        QVERIFY(g.Chart->bars().visible && !g.Series1->isVisible());
        QCOMPARE(g.Chart->bars().points.size(), 11);
    }

    void barsAndPointsFollowTheirStyles()
    {
        Fixture f;
        f.sites.push_back(SieveSite());
        f.sites.push_back(PebbleSite(1, {{30, 24, 6}}));
        f.show(0, ChartDistribution);
        BedloadGraphs &g = *f.graphs;
        // Kind 1, size 50, red series.
        f.styles.ApplyGraphStyle(TGraphStyleRec{0, 50, 0, 0x0000FF, 1});
        QImage image = Grab(g.Chart);
        // The phi -2 bar (40 %), probed at 10 %.
        const QPoint centre = f.onScreen(g.Chart, {-2, 10});
        QCOMPARE(image.pixelColor(centre), QColor(255, 0, 0));
        const auto [first, last] = RunOf(image, centre.x(), centre.y(), QColor(255, 0, 0));
        const double slot = f.onScreen(g.Chart, {-1, 10}).x() - centre.x();
        // The red run is the bar's fill; adding 2 for the outlines and 1 for the inclusive bounds
        // gives the bar width. At size 50 that should be half the slot between phi -2 and -1,
        // within 2 pixels.
        QVERIFY2(std::abs((last - first + 3) - slot / 2) <= 2,
                 qPrintable(QString("%1 of %2").arg(last - first + 3).arg(slot)));

        f.show(1, ChartZingg);
        // Kind 8, style 7, size 6, green point.
        f.styles.ApplyGraphStyle(TGraphStyleRec{7, 6, 0x00FF00, 0, 8});
        image = Grab(g.Chart);
        const QPoint at = f.onScreen(g.Chart, g.Series5->at(0));
        QCOMPARE(image.pixelColor(at), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(at + QPoint(4, 0)), QColor(0, 255, 0));  // a diamond reaching 6 each side
        QVERIFY(image.pixelColor(at + QPoint(5, 5)) != QColor(0, 255, 0)); // but not into its corners
        QVERIFY(image.pixelColor(at + QPoint(8, 0)) != QColor(0, 255, 0));
    }

    void copyGraphPutsVectorAndPictureOnTheClipboard()
    {
        Fixture f;
        f.sites.push_back(SieveSite());
        f.show(0, ChartDistribution);
        BedloadGraphs &g = *f.graphs;
        TSkinColors skin = GetSkinColors(2);
        // A skinned background is set before copying, to show that the copy does not use it.
        g.SetSkinColors(skin);
        g.Copygraph1Click();
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat("image/svg+xml"));
        QVERIFY(mime->hasImage());
        const QImage png = qvariant_cast<QImage>(mime->imageData());
        QCOMPARE(png.size(), g.Chart->size());
        // The copied picture has a white background even though the screen shows the skin's
        // colour.
        QCOMPARE(png.pixelColor(0, 0), QColor(Qt::white));
        const QByteArray svg = mime->data("image/svg+xml");
        QVERIFY(svg.contains("Distribution graph"));
        QVERIFY(svg.contains("Sieve size (phi)"));
        QVERIFY(svg.contains("Weight(%)"));
        // The ">4" label appears escaped inside the SVG text.
        QVERIFY(svg.contains("&gt;4"));
        // There is no embedded raster, so the SVG holds vector drawing only.
        QVERIFY(!svg.contains("<image"));
        QCOMPARE(g.Chart->backgroundColor(), SkinColorToQColor(skin.BackgroundColor));
        // After the copy, the screen still shows the skin's background.
        QCOMPARE(Grab(g.Chart).pixelColor(20, 20), SkinColorToQColor(skin.BackgroundColor));
    }

    void theSummaryListsEverySiteAndPlotsTheChosenMean()
    {
        Fixture f;
        f.sites.push_back(PebbleSite(1, {{60, 40, 20}, {30, 24, 6}, {40, 40, 40}}));
        f.sites.push_back(PebbleSite(2, {}));
        f.sites.push_back(SieveSite());
        BedloadGraphs &g = *f.graphs;
        g.FillSummary();
        // A header row plus one row for each of the three sites.
        QCOMPARE(g.SumGrid->gridRowCount(), 4);
        QCOMPARE(g.Series6->count(), 1);
        QCOMPARE(g.SumChart->axisY()->titleText(), QStringLiteral("Mean pebble size (mm)"));
        QCOMPARE(g.SumChart->axisX()->titleText(), QStringLiteral("Distance downstream (km)"));

        g.Copysummarydata1Click();
        // Columns are tab-separated and each row ends in \r. The mean size 33.33 matches the
        // average of each pebble's (a + b + c) / 3, which is 40, 20 and 40. The flatness 266.67
        // matches the average of (a + b) / 2c × 100, which is 250, 450 and 100. Site 2 has no
        // pebbles and shows only its number and distance; the sieve site's row is blank.
        QCOMPARE(QApplication::clipboard()->mimeData()->text(),
                 QStringLiteral("Site number\tDistance Downstream (km)\tMean Pebble size (mm)\tMean Sphericity Index\t"
                                "Mean Flatness Index\r1\t1.00\t33.33\t0.72\t266.67\r2\t2.00\t\t\t\r\t\t\t\t\r"));

        // A radio button redraws the graph only.
        g.SumGrid->setCell(1, 1, QStringLiteral("kept"));
        // A hand-edited cell survives the click, so the button redraws the chart without refilling
        // the grid.
        g.KSIBtn->click();
        QCOMPARE(g.SumChart->axisY()->titleText(), QStringLiteral("Mean sphericity index"));
        // The one plotted point sits at site 1's distance, with its mean sphericity as the height.
        QCOMPARE(g.Series6->at(0), QPointF(1, double(f.sites[0].MeanSphericity())));
        QCOMPARE(g.SumGrid->cells(1, 1), QStringLiteral("kept"));
        g.FIBtn->click();
        QCOMPARE(g.SumChart->axisY()->titleText(), QStringLiteral("Mean flatness index"));

        g.ClearSummaryGrid();
        // Clearing keeps the row count and the header row and empties only the data cells.
        QCOMPARE(g.SumGrid->gridRowCount(), 4);
        QCOMPARE(g.SumGrid->cells(0, 1), QString());
        QCOMPARE(g.SumGrid->cells(0, 0), QStringLiteral("Site number"));
    }

    void theGreyLineLiesAlongTheSummaryChartsBottom()
    {
        Fixture f;
        f.sites.push_back(PebbleSite(1, {{60, 40, 20}}));
        BedloadGraphs &g = *f.graphs;
        g.FillSummary();
        const QImage screen = Grab(g.SumChart);
        const int bottom = screen.height() - 1;
        // The grey line is exactly one pixel high, on the chart's last row.
        QCOMPARE(screen.pixelColor(screen.width() / 2, bottom), QColor(0x80, 0x80, 0x80));
        QVERIFY(screen.pixelColor(screen.width() / 2, bottom - 1) != QColor(0x80, 0x80, 0x80));

        g.Copysummarygraph1Click();
        const QImage copy = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
        QCOMPARE(copy.pixelColor(copy.width() / 2, copy.height() - 1), QColor(0x80, 0x80, 0x80));
        // The copied picture keeps the grey line on its last row, with white above it.
        QCOMPARE(copy.pixelColor(copy.width() / 2, copy.height() - 2), QColor(Qt::white));
    }

    // With TIDEMARK_SHOT_DIR set, the three site graphs and the summary page's
    // chart and grid, to look at.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TIDEMARK_SHOT_DIR not set");
        Fixture f;
        // Five pebbles, one empty site and a sieve site give every view and the summary something
        // to draw.
        f.sites.push_back(PebbleSite(1, {{60, 40, 20}, {30, 24, 6}, {40, 40, 40}, {100, 50, 10}, {60, 30, 25}}));
        f.sites.push_back(PebbleSite(2, {}));
        f.sites.push_back(SieveSite());
        BedloadGraphs &g = *f.graphs;
        f.show(0, ChartZingg);
        Grab(g.Chart).save(dir + "/graphs-zingg.png");
        f.show(2, ChartDistribution);
        Grab(g.Chart).save(dir + "/graphs-distribution.png");
        f.show(2, ChartCumulative);
        Grab(g.Chart).save(dir + "/graphs-cumulative.png");
        g.FillSummary();
        Grab(g.SumChart).save(dir + "/summary-chart.png");
        g.SumGrid->resize(600, 200);
        g.SumGrid->grab().save(dir + "/summary-grid.png");
    }
};

// QTEST_MAIN provides main with a QApplication; the .moc include is needed because the Q_OBJECT
// test class is defined in this file.
QTEST_MAIN(BedloadGraphsTest)
#include "BedloadGraphsTest.moc"
