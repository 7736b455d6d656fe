// The chart with values a damaged file or a careless entry can bring: huge,
// tiny, equal or not finite. Drawing, copying and fitting must neither crash
// nor lay out more than a few dozen ticks.
#include "common/charts/ChartPanel.h"

#include "common/charts/PointMarker.h"
#include "tests/common_chart/AxisTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double MostTicks = 50;

double tickCount(const QValueAxis *axis)
{
    return (axis->max() - axis->min()) / axis->tickInterval();
}

QImage drawn(ChartPanel &chart)
{
    QApplication::processEvents();
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int redPixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixelColor(x, y) == QColor(Qt::red);
    return count;
}

} // namespace

class ChartPanelTest : public QObject {
    Q_OBJECT

private slots:
    void anyRangeLaysOutAFewTicks_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<bool>("wholeNumbers");
        for (const bool whole : {false, true}) {
            const char *labels = whole ? " whole-number labels" : "";
            QTest::newRow(qPrintable(QString("1e-6%1").arg(labels))) << 1e-6 << whole;
            QTest::newRow(qPrintable(QString("5%1").arg(labels))) << 5.0 << whole;
            QTest::newRow(qPrintable(QString("1e6%1").arg(labels))) << 1e6 << whole;
            QTest::newRow(qPrintable(QString("1e20%1").arg(labels))) << 1e20 << whole;
            QTest::newRow(qPrintable(QString("largest single%1").arg(labels)))
                << double(std::numeric_limits<float>::max()) << whole;
        }
    }
    void anyRangeLaysOutAFewTicks()
    {
        QFETCH(double, largest);
        QFETCH(bool, wholeNumbers);
        ChartPanel chart;
        chart.resize(500, 400);
        if (wholeNumbers)
            chart.setWholeNumberLabels([](const QString &label) { return label; });
        QScatterSeries *points = chart.addPointSeries({});
        points->append(1, 1); // the previous range: 0 to 1
        chart.fitAxes();
        drawn(chart);

        points->replace({QPointF(largest, largest), QPointF(largest / 2, 5)});
        chart.fitAxes();
        QVERIFY(chart.axisX()->max() > largest);
        QVERIFY(tickCount(chart.axisX()) <= MostTicks);
        QVERIFY(tickCount(chart.axisY()) <= MostTicks);
        drawn(chart);

        // And back down to a small range.
        points->replace({QPointF(0.5, 0.5)});
        chart.fitAxes();
        QVERIFY(tickCount(chart.axisX()) <= MostTicks);
        drawn(chart);
    }

    // Each axis ends at a tick beyond its largest value, with room enough
    // that the outermost point shape is drawn whole.
    void axesEndAtTheTickBeyondTheLargestValue_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("end");
        QTest::newRow("0.5") << 0.5 << 0.6;
        QTest::newRow("8") << 8.0 << 10.0;
        QTest::newRow("8.5") << 8.5 << 10.0;
        QTest::newRow("14: the step grows with the end") << 14.0 << 15.0;
        QTest::newRow("99.9: a tick too close to the point") << 99.9 << 120.0;
        QTest::newRow("1e6") << 1e6 << 1.2e6;
    }
    void axesEndAtTheTickBeyondTheLargestValue()
    {
        QFETCH(double, largest);
        QFETCH(double, end);
        ChartPanel chart;
        chart.resize(500, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const ChartPanel::MarkerStyle marker{psSquare, 4, Qt::red};
        QScatterSeries *points = chart.addPointSeries(marker);
        points->append({QPointF(largest / 3, largest), QPointF(largest, largest / 4)});
        chart.fitAxes();
        drawn(chart);
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const auto [min, max] = chart.axisEnds(orientation);
            QCOMPARE(min, 0.0);
            QVERIFY2(qFuzzyCompare(max, end), qPrintable(QString::number(max)));
            const double ticks = max / chart.axisY()->tickInterval();
            QVERIFY2(qFuzzyCompare(ticks, std::round(ticks)), "the end is a tick");
        }
        const QRectF plot = chart.chart()->plotArea();
        const QPointF right = chart.scenePosition({largest, largest / 4});
        const QPointF top = chart.scenePosition({largest / 3, largest});
        QVERIFY(right.x() + marker.size < plot.right());
        QVERIFY(top.y() - marker.size > plot.top());
    }

    // However short the chart, the vertical axis's labels keep their digits
    // (a coarser step rather than labels cut to an ellipsis), the fitted
    // range ends at a labelled tick beyond the largest value, and a chart
    // made taller again takes its finer step back.
    void verticalLabelsKeepTheirDigitsOnAShortChart_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<int>("height");
        for (const double largest : {121.0, 0.93, 480.0})
            for (const int height : {150, 200, 300, 400})
                QTest::addRow("%g at %d px", largest, height) << largest << height;
    }
    void verticalLabelsKeepTheirDigitsOnAShortChart()
    {
        QFETCH(double, largest);
        QFETCH(int, height);
        ChartPanel chart;
        chart.setAxisTitles(QStringLiteral("Distance downstream (km)"), QString());
        chart.resize(400, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QLineSeries *line = chart.addLinePointSeries(QPen(Qt::black), {psCircle, 3, Qt::black});
        line->append({QPointF(1, largest * 0.3), QPointF(2, largest * 0.7), QPointF(3, largest)});
        chart.fitAxes();
        drawn(chart);
        const double tallStep = chart.axisY()->tickInterval();
        chart.resize(400, height);
        drawn(chart);
        drawn(chart); // the axes follow the new plot area a turn later

        const double end = chart.axisEnds(Qt::Vertical).second;
        const double step = chart.axisY()->tickInterval();
        QVERIFY2(end >= largest, qPrintable(QString::number(end)));
        QVERIFY2(qFuzzyCompare(end / step, std::round(end / step)), "the end is a tick");
        QVERIFY(step >= tallStep);
        QList<double> labels;
        for (const QString &text : VerticalAxisTexts(chart)) {
            bool number = false;
            labels << QLocale().toDouble(text, &number);
            QVERIFY2(number, qPrintable(QStringLiteral("\"%1\" at %2 px").arg(text).arg(height)));
        }
        QVERIFY2(labels.contains(0) && labels.contains(end), qPrintable(QString::number(labels.size())));

        chart.resize(400, 400);
        drawn(chart);
        drawn(chart);
        QCOMPARE(chart.axisY()->tickInterval(), tallStep);
    }

    // A shape at each end of both axes is drawn whole, on screen and in the
    // twin that copies and printouts draw, at its size and at others; no
    // tick is labelled beyond the ends.
    void shapesAtTheAxisEndsAreDrawnWhole_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("wholeNumbers");
        QTest::newRow("0 to 1, a Zingg diagram") << 0.0 << 1.0 << false;
        QTest::newRow("0 to 100 %, a cumulative curve") << 0.0 << 100.0 << false;
        QTest::newRow("-5 to 5 phi, whole-number labels") << -5.0 << 5.0 << true;
    }
    void shapesAtTheAxisEndsAreDrawnWhole()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, wholeNumbers);
        ChartPanel chart;
        chart.resize(500, 400);
        chart.setBackgroundColor(Qt::white);
        if (wholeNumbers)
            chart.setWholeNumberLabels([](const QString &label) { return label; });
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const ChartPanel::MarkerStyle marker{psSquare, 4, Qt::red};
        QScatterSeries *points = chart.addPointSeries(marker);
        points->append({QPointF(low, low), QPointF(low, high), QPointF(high, low), QPointF(high, high)});
        chart.setAxisEnds(Qt::Horizontal, low, high);
        chart.setAxisEnds(Qt::Vertical, low, high);

        const int whole = 4 * redPixels(MarkerImage(marker));
        QCOMPARE(redPixels(drawn(chart)), whole);
        for (const QSize size : {QSize(500, 400), QSize(260, 200), QSize(1400, 1000)}) {
            QImage twin(size, QImage::Format_RGB32);
            twin.fill(Qt::white);
            QPainter painter(&twin);
            chart.renderTwin(painter, QRectF(QPointF(0, 0), size), Qt::white);
            painter.end();
            QVERIFY2(redPixels(twin) == whole, qPrintable(QStringLiteral("twin %1 wide").arg(size.width())));
        }
        // A printed page lays the twin out at a screen size and scales it to
        // the printer's dots, as vectors: the shapes at the ends are as whole
        // as the same shapes well inside the plot.
        const auto printed = [&chart] {
            QImage page(QSize(1250, 1000), QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter printer(&page);
            printer.scale(2.5, 2.5);
            chart.renderTwin(printer, QRectF(0, 0, 500, 400), Qt::white);
            printer.end();
            return double(redPixels(page));
        };
        const double atTheEnds = printed();
        const double span = high - low;
        chart.setAxisEnds(Qt::Horizontal, low - span, high + span);
        chart.setAxisEnds(Qt::Vertical, low - span, high + span);
        const double inside = printed();
        QVERIFY2(qAbs(atTheEnds / inside - 1) < 0.1, qPrintable(QStringLiteral("%1 of %2").arg(atTheEnds).arg(inside)));
        chart.setAxisEnds(Qt::Horizontal, low, high);
        chart.setAxisEnds(Qt::Vertical, low, high);
        for (const QValueAxis *axis : {chart.axisX(), chart.axisY()}) {
            QVERIFY(axis->min() < low && axis->max() > high);
            QVERIFY(axis->min() > low - axis->tickInterval() / 2 && axis->max() < high + axis->tickInterval() / 2);
        }
        QCOMPARE(chart.axisEnds(Qt::Horizontal), std::make_pair(low, high));
    }

    // Large values are labelled in plain digits with the locale's grouping.
    void largeValuesAreLabelledInPlainDigits()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ChartPanel chart;
        QLocale::setDefault(QLocale::c());
        chart.resize(500, 400);
        chart.setAxisEnds(Qt::Vertical, 0, 1e7);
        chart.setAxisEnds(Qt::Horizontal, 0, 1);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.copyToClipboard();
        const QString svg = QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"));
        for (const char *label : {"10,000,000", "2,000,000", "0.2", "0.8"})
            QVERIFY2(svg.contains(QLatin1String(label)), label);
        QVERIFY(!svg.contains(QLatin1String("e+")));
    }

    // Points that are not finite stay out of the drawing, the axes and the
    // copy; the finite ones are drawn.
    void pointsThatAreNotFiniteAreLeftOut()
    {
        ChartPanel chart;
        chart.resize(500, 400);
        chart.show();
        QScatterSeries *points = chart.addPointSeries({psSquare, 4, Qt::red});
        QLineSeries *line = chart.addLinePointSeries(QPen(Qt::blue), {psCircle, 3, Qt::green});
        // replace() keeps what append() would have refused.
        const QList<QPointF> values{{NaN, 1}, {2, NaN}, {Inf, 3}, {4, -Inf}, {2, 2}, {-Inf, Inf}, {4, 4}};
        points->replace(values);
        QCOMPARE(points->count(), values.size());
        line->replace({{NaN, 1}, {1, 3}, {3, Inf}, {3, 1}});
        chart.fitAxes();
        QCOMPARE(chart.axisEnds(Qt::Horizontal).second, 5.0); // the tick beyond the largest finite value
        QCOMPARE(chart.axisEnds(Qt::Vertical).second, 5.0);

        const QImage image = drawn(chart);
        const QPoint at = chart.mapFromScene(chart.scenePosition({2, 2}));
        QCOMPARE(image.pixelColor(at), QColor(Qt::red));

        QImage copy(500, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&copy);
        chart.renderTwin(painter, QRectF(0, 0, 500, 400), Qt::white);
        painter.end();
        QCOMPARE(copy.pixelColor(at).rgb(), QColor(Qt::red).rgb());
    }

    // The shapes are one item of the chart's, however many points there are.
    void manyPointsAddNoGraphicsItems()
    {
        ChartPanel chart;
        chart.resize(500, 400);
        QScatterSeries *points = chart.addPointSeries({psCircle, 3, Qt::black});
        drawn(chart);
        const qsizetype before = chart.scene()->items().size();
        QList<QPointF> many;
        for (int i = 0; i < 2000; ++i)
            many << QPointF(i, i % 37);
        points->replace(many);
        chart.fitAxes();
        drawn(chart);
        QVERIFY(chart.scene()->items().size() < before + 50); // new tick labels at most
    }
};

QTEST_MAIN(ChartPanelTest)
#include "ChartPanelTest.moc"
