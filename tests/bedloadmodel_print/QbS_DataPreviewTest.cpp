/*
 * Tests the print preview of bedload site data. Each test builds a preview over a vector of
 * simulated sites, triggers its print button through a scripted dialog that writes a PDF into a
 * temporary folder, and reads the pages back with a PDF probe to check page count, order and text.
 * The preview's fourth constructor argument picks the site, with -1 for every site, and in these
 * tests a non-zero fifth argument gives summary pages. The preview borrows the sites by pointer,
 * so each site vector must outlive its preview. The chart tests instead fill the preview's hidden
 * graphs directly and inspect their series and axes.
 */
#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "platform/widgets/PrinterService.h"
#include "tests/bedloadmodel/SiteFixtures.h"
#include "tests/common_print/PageRange.h"
#include "tests/common_print/PdfProbe.h"

#include <QAction>
#include <QLineSeries>
#include <QPrinter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QValueAxis>

namespace {

// Returns addresses into the caller's vector, so the vector must stay alive and must not grow
// while the list is in use, because reallocation would leave every pointer dangling.
std::vector<const TQbBaseSite *> Pointers(const std::vector<TQbSimSite> &sites)
{
    std::vector<const TQbBaseSite *> list;
    for (const TQbSimSite &site : sites)
        list.push_back(&site);
    return list;
}

// A pebble site at 1 km and the weighed stack at 5 km.
std::vector<TQbSimSite> TwoSiteStudy()
{
    std::vector<TQbSimSite> sites{PebbleSite(1, {Pebble604020, Pebble30246}), Stack5km()};
    sites[1].SetDistance(5);
    return sites;
}

// pdftotext -layout spaces the table's cells; one blank stands for any run.
QString Squeezed(const QString &text)
{
    // QString(text) makes a copy, because replace changes the string in place. For example, "1
    // 60\t40" becomes "1 60 40".
    return QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// Whether the toolbar shows the page selector.
bool SelectorShown(const TQbS_DataPrevFrm &preview)
{
    // The spin box sits in the toolbar through an action, and it is that action's visibility that
    // counts. If the spin box is not in the toolbar at all, the result is false.
    for (QAction *item : preview.Toolbar->actions())
        if (preview.Toolbar->widgetForAction(item) == preview.PageUpDn)
            return item->isVisible();
    return false;
}

} // namespace

class QbS_DataPreviewTest : public QObject {
    Q_OBJECT

private:
    // Holds every PDF of the run. files_ numbers them, so each print gets a fresh file (out1.pdf,
    // out2.pdf, and so on) and never reads back an earlier printout.
    QTemporaryDir folder_;
    int files_ = 0;
    SeriesStyles styles_;

    QString nextPdf()
    {
        // The pre-increment makes the first file out1.pdf.
        const QString pdf = folder_.filePath(QStringLiteral("out%1.pdf").arg(++files_));
        PrinterService::instance().usePdfFile(pdf);
        // Reset before every print, so an orientation left by an earlier print never carries over.
        PrinterService::instance().printer().setPageOrientation(QPageLayout::Portrait);
        return pdf;
    }

    // Prints the preview's pages first..last through a scripted dialog.
    QString print(TQbS_DataPrevFrm &preview, const PrintChoice &choice, PrintRequest *asked = nullptr)
    {
        const QString pdf = nextPdf();
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        dialog.push(choice);
        // The file is read as soon as trigger returns, so printing must finish within the trigger.
        preview.PrintBtn->trigger();
        // asked is filled only when the caller passed one and the dialog was actually shown;
        // otherwise it keeps its default values.
        if (asked && !dialog.requests().empty())
            *asked = dialog.requests().front();
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // Points QStandardPaths at test locations, so settings the preview saves do not land in
        // the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void allSitesPrintOnePagePerSite()
    {
        const std::vector<TQbSimSite> sites = TwoSiteStudy();
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), -1, 0);
        preview.UserName = QStringLiteral("Ana Pupil");
        // With -1 there is one page per site, so the selector's maximum equals the two sites.
        QCOMPARE(preview.PageUpDn->maximum(), 2);
        QVERIFY(SelectorShown(preview));
        const QString pdf = print(preview, PageRange(1, 2));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        const QString first = Squeezed(PdfProbe::text(pdf, 1));
        // The row checks the 60-40-20 pebble: size (60+40+20)/3 = 40 and flatness
        // (60+40)/(2×20)×100 = 250. The 30-24-6 pebble gives 20 and 450, so the means are 30 and
        // 350.
        for (const char *text : {"Data for site 1", "Distance downstream = 1.00 km", "Mean size = 30.00 mm",
                                 "Mean sphericity index = 0.57", "Mean flatness index = 350.00",
                                 "1 60 40 20 40.00 0.67 0.50 0.61 250.00", "Zingg diagram", "Ana Pupil"})
            QVERIFY2(first.contains(QLatin1String(text)), text);
        const QString second = Squeezed(PdfProbe::text(pdf, 2));
        for (const char *text : {"Data for site 2", "Residue", ">4", "0.063", "32.000", "893.00", "43.51", "100.00",
                                 "Distribution graph", "Cumulative frequency graph", "Ana Pupil"})
            QVERIFY2(second.contains(QLatin1String(text)), text);
    }

    // As the screen does under the pebble grid, the printed pebble page says
    // how many pebbles the means leave out, within the paper's margin.
    void thePebblePageSaysHowManyPebblesTheMeansLeaveOut_data()
    {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("line");
        // For the "none" row, the check that the page does not contain "left out of the means" is
        // what proves no note is printed.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1 pebble has an axis too small to measure and is left out of the means.";
        QTest::newRow("two") << 2 << "2 pebbles have an axis too small to measure and are left out of the means.";
    }

    void thePebblePageSaysHowManyPebblesTheMeansLeaveOut()
    {
        QFETCH(int, leftOut);
        QFETCH(QString, line);
        // The 20 − leftOut pebbles are the regular kind, and each added pebble has a zero third
        // axis, so there are always 20 pebbles. The mean size stays at 40.00 only if the zero-axis
        // pebbles are excluded.
        std::vector<TQbSimSite> sites{SamePebbles(20 - leftOut)};
        for (int i = 0; i < leftOut; ++i)
            sites[0].AddZing({50, 30, 0});
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), 0, 0);
        const QString pdf = print(preview, PageRange(1, 1));
        const QString text = PdfProbe::drawnText(pdf, 1).simplified();
        QVERIFY(text.contains(QStringLiteral("Mean size = 40.00 mm")));
        QCOMPARE(text.contains(QStringLiteral("left out of the means")), leftOut > 0);
        QVERIFY2(text.contains(line), qPrintable(text));
        constexpr double A4Points = 595.0;
        // An A4 page is 595 points wide; every word must end at least 36 points inside its right
        // edge.
        QVERIFY(PdfProbe::rightmostWordEdge(pdf, 1) < A4Points - 36);
    }

    void copiesFollowCollate_data()
    {
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QStringList>("order");
        // Three one-page sites printed twice: collated repeats the whole set, while uncollated
        // repeats each page before the next.
        QTest::newRow("collated") << true << QStringList{"1", "2", "3", "1", "2", "3"};
        QTest::newRow("uncollated") << false << QStringList{"1", "1", "2", "2", "3", "3"};
    }

    void copiesFollowCollate()
    {
        QFETCH(bool, collate);
        QFETCH(QStringList, order);
        const std::vector<TQbSimSite> sites{SamePebbles(2), SamePebbles(3), SamePebbles(4)};
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), -1, 0);
        // Pages 1 to 3, two copies, with collation taken from the data row.
        const QString pdf = print(preview, PageRange(1, 3, 2, collate));
        QStringList printed;
        for (int page = 1; page <= PdfProbe::pageCount(pdf); ++page) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("Data for site (\\d+)")).match(PdfProbe::text(pdf, page));
            // A page without the heading adds an empty entry, which makes the comparison fail
            // rather than shortening the list silently.
            printed << match.captured(1);
        }
        QCOMPARE(printed, order);
    }

    void longPebbleTableContinues()
    {
        // Sixty pebbles overflow one page, so the single site needs two pages and the selector
        // appears.
        const std::vector<TQbSimSite> sites{SamePebbles(60)};
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), 0, 0);
        QCOMPARE(preview.PageUpDn->maximum(), 2);
        QVERIFY(SelectorShown(preview));
        const QString pdf = print(preview, PageRange(1, 2));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        QStringList samples;
        for (int page = 1; page <= 2; ++page) {
            for (const QString &line : PdfProbe::text(pdf, page).split('\n')) {
                const QRegularExpressionMatch match =
                    QRegularExpression(QStringLiteral("^\\s*(\\d+)\\s+60\\s+40\\s+20\\b")).match(line);
                if (match.hasMatch())
                    samples << match.captured(1);
            }
        }
        QCOMPARE(samples.size(), 60);
        QCOMPARE(samples.front(), QStringLiteral("1"));
        QCOMPARE(samples.back(), QStringLiteral("60"));
    }

    void singleSiteThatFitsHasNoSelectorAndOnePage()
    {
        const std::vector<TQbSimSite> sites = TwoSiteStudy();
        // Index 1 selects the stack site alone. Its one page gives the dialog a maximum page of 1
        // and no range choice.
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), 1, 0);
        QVERIFY(preview.SingleSite);
        QVERIFY(!SelectorShown(preview));
        PrintRequest asked;
        const QString pdf = print(preview, PageRange(1, 1), &asked);
        QCOMPARE(asked.maxPage, 1);
        QVERIFY(!asked.allowRange);
        QVERIFY(PdfProbe::text(pdf, 1).contains(QStringLiteral("Data for site 2")));
    }

    void chartsFollowTheSiteAndTheStyles()
    {
        SeriesStyles styles;
        TGraphStyleRec cumulative = styles.TakeRecord(4);
        cumulative.SeriesColor = 0x0000FF; // red, as Windows colours store it
        // Applied before the preview is built, and the colour is checked before any FillChart
        // call, so the hidden graphs pick up the styles when they are created.
        styles.ApplyGraphStyle(cumulative);
        const std::vector<TQbSimSite> sites = TwoSiteStudy();
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles, Pointers(sites), -1, 0);
        BedloadGraphs &graphs = *preview.HiddenGraphs();
        QCOMPARE(graphs.Series1->pen().color(), QColor(Qt::red));

        // Chart kind 1 for the stack site gives 11 bars on an x axis spanning at least −5 to 5;
        // the axis label "5" is shown as ">4".
        preview.FillChart(&sites[1], 1);
        QCOMPARE(graphs.Chart->bars().points.size(), 11);
        QVERIFY(graphs.Chart->bars().visible);
        QVERIFY(graphs.Chart->axisX()->min() <= -5);
        QVERIFY(graphs.Chart->axisX()->max() >= 5);
        QCOMPARE(graphs.ChartGetAxisLabel(QStringLiteral("5")), QStringLiteral(">4"));
        // Chart kind 4 draws the same 11 classes as a line starting at −5, with the y axis topped
        // at 100.
        preview.FillChart(&sites[1], 4);
        QCOMPARE(graphs.Series1->count(), 11);
        QCOMPARE(graphs.Series1->at(0).x(), -5.0);
        QCOMPARE(graphs.Chart->axisY()->max(), 100.0);
        // Chart kind 8 for the pebble site gives the Zingg diagram, with one point in Series5 for
        // each of its two pebbles.
        preview.FillChart(&sites[0], 8);
        QCOMPARE(graphs.Series5->count(), 2);
        QVERIFY(graphs.Series3->isVisible());
        QCOMPARE(graphs.Series3->pen().width(), 2);
        QCOMPARE(graphs.Chart->chart()->title(), QStringLiteral("Zingg diagram"));
    }

    void summaryOfTheGravelonStudy()
    {
        // Site 2 has no pebbles and the stack site has no pebble data; only site 1 should give a
        // summary row.
        std::vector<TQbSimSite> sites{PebbleSite(1, {Pebble604020, Pebble30246, Pebble404040}), PebbleSite(2, {}),
                                      Stack5km()};
        sites[2].SetDistance(5);
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), 0, 1);
        preview.UserName = QStringLiteral("Ana Pupil");
        QVERIFY(!SelectorShown(preview));
        // One page printed twice, uncollated; the two pages must read alike.
        const QString pdf = print(preview, PageRange(1, 1, 2, false));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        const QString page = Squeezed(PdfProbe::text(pdf, 1));
        QCOMPARE(Squeezed(PdfProbe::text(pdf, 2)), page);
        // For site 1 at 1 km, mean size is (40+20+40)/3 = 33.33 and mean flatness is
        // (250+450+100)/3 = 266.67.
        for (const char *text : {"Summary of data", "1 1.00 33.33 0.72 266.67", "Mean pebble size (mm)",
                                 "Distance downstream (km)", "Ana Pupil"})
            QVERIFY2(page.contains(QLatin1String(text)), text);
        // Neither the empty site nor the 5 km stack may leave a row in the table.
        QVERIFY(!page.contains(QStringLiteral("-1.00")));
        QVERIFY(!page.contains(QStringLiteral("5.00 ")));

        // A null site with chart kind 11 fills the summary chart, and Series6 holds one point
        // because only one site has pebbles.
        preview.FillChart(nullptr, 11);
        QCOMPARE(preview.HiddenGraphs()->SumChart->axisY()->titleText(), QStringLiteral("Mean flatness index"));
        QCOMPARE(preview.HiddenGraphs()->Series6->count(), 1);
    }

    void manySitesContinueTheSummary()
    {
        std::vector<TQbSimSite> sites;
        // Forty-five one-pebble sites at 0.05 km to 2.25 km: too many rows for one summary page.
        for (int i = 0; i < 45; ++i)
            sites.push_back(SamePebbles(1, 0.05f * float(i + 1)));
        TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles_, Pointers(sites), 0, 2);
        QCOMPARE(preview.PageUpDn->maximum(), 2);
        QVERIFY(SelectorShown(preview));
        const QString pdf = print(preview, PageRange(1, 2));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        QStringList numbers;
        for (int page = 1; page <= 2; ++page) {
            for (const QString &line : PdfProbe::text(pdf, page).split('\n')) {
                const QRegularExpressionMatch match =
                    QRegularExpression(QStringLiteral("^\\s*(\\d+)\\s+\\d+\\.\\d\\d\\s+40\\.00")).match(line);
                if (match.hasMatch())
                    numbers << match.captured(1);
            }
        }
        QCOMPARE(numbers.size(), 45);
        QCOMPARE(numbers.front(), QStringLiteral("1"));
        QCOMPARE(numbers.back(), QStringLiteral("45"));
    }
};

QTEST_MAIN(QbS_DataPreviewTest)
#include "QbS_DataPreviewTest.moc"
