/*
 * Tests the map strip: which grid line a pointer x falls on, where the distance label and marker
 * are drawn, and how the widget renders, sets its cursor and reports presses. The data-driven
 * cases call MapGridLineAt directly. Drawing is checked by running DrawMapStrip into a
 * RecordingCanvas and filtering its recorded calls by operation, so each rectangle, text and
 * polygon is checked with its pen, brush and font. The last three tests drive a real
 * MapStripWidget through its image, a shown window and synthetic mouse events.
 */
#include "common/info/MapStrip.h"
#include "platform/WinCanvas.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Wraps the raw QRgb in a QColor so that QCOMPARE can compare it with the QColor values the tests
// expect.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class MapStripTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale before any case runs, so the expected label texts with a decimal
    // point do not depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void gridLinesAreHitWithinFourPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("line");
        // Large strip: lines every 50 pixels; small strip: every 40.
        QTest::newRow("large 0") << 520 << 0 << 0;
        QTest::newRow("large -4") << 520 << -4 << 0;
        QTest::newRow("large 4") << 520 << 4 << 0;
        QTest::newRow("large 5") << 520 << 5 << -1;
        QTest::newRow("large 146") << 520 << 146 << 3;
        QTest::newRow("large 154") << 520 << 154 << 3;
        QTest::newRow("large 145") << 520 << 145 << -1;
        QTest::newRow("large 155") << 520 << 155 << -1;
        // Lines run to index 10: 504 is four pixels from 500 on the large strip, as 396 is from
        // 400 on the small one.
        QTest::newRow("large 504") << 520 << 504 << 10;
        QTest::newRow("large 505") << 520 << 505 << -1;
        QTest::newRow("large 25") << 520 << 25 << -1;
        QTest::newRow("small 120") << 420 << 120 << 3;
        QTest::newRow("small 116") << 420 << 116 << 3;
        QTest::newRow("small 124") << 420 << 124 << 3;
        QTest::newRow("small 115") << 420 << 115 << -1;
        QTest::newRow("small 125") << 420 << 125 << -1;
        QTest::newRow("small 396") << 420 << 396 << 10;
        QTest::newRow("small 405") << 420 << 405 << -1;
    }
    void gridLinesAreHitWithinFourPixels()
    {
        QFETCH(int, width);
        QFETCH(int, x);
        QFETCH(int, line);
        QCOMPARE(MapGridLineAt(x, width), line);
    }

    void labelBoxFollowsTheMarkerAndStaysOnTheMap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("km");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The recording canvas gives every character 9 pixels: 29 characters, 10.00 km 30.
        const int half = RecordingCanvas::CharWidth * 29 / 2;
        const int wide = RecordingCanvas::CharWidth * 30 / 2;
        // At position 0 the centred box would start at -130, so it is expected to be pushed right
        // to 0..260.
        QTest::newRow("start") << 520 << 100 << 0 << 0.0 << " Distance downstream 0.00 km " << 0 << 2 * half;
        QTest::newRow("small 3.25 km") << 420 << 80 << 130 << 3.25 << " Distance downstream 3.25 km " << 130 - half
                                       << 130 + half;
        // At 124 the centred box would start at -6, so it is again clamped to 0..260; at 130 in
        // the row above it starts exactly at 0 and needs no clamping.
        QTest::newRow("small 3.10 km") << 420 << 80 << 124 << 3.1 << " Distance downstream 3.10 km " << 0 << 2 * half;
        QTest::newRow("middle") << 520 << 100 << 250 << 5.0 << " Distance downstream 5.00 km " << 250 - half
                                << 250 + half;
        // At 500 a 30-character box would end at 635, past the 520-pixel edge, so it is expected
        // to be pulled left to 250..520.
        QTest::newRow("end") << 520 << 100 << 500 << 10.0 << " Distance downstream 10.00 km " << 520 - 2 * wide << 520;
    }
    void labelBoxFollowsTheMarkerAndStaysOnTheMap()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, position);
        QFETCH(double, km);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, right);
        QCOMPARE(MapLabelText(km), text);

        RecordingCanvas canvas;
        // A null picture is passed, so the canvas records only the label box, frame, text and
        // marker, and the indexed checks below hold.
        DrawMapStrip(canvas, QImage(), width, height, position, MapLabelText(km));
        const auto boxes = canvas.callsOf(RecordingCanvas::Op::Rectangle);
        QCOMPARE(boxes.size(), size_t(2)); // the label box, then the frame
        const WinRect box = boxes[0].rect;
        QCOMPARE(box.Left, left);
        QCOMPARE(box.Right, right);
        // The box top lies 12 below the strip's middle, two pixels under the marker's base at h +
        // 10, and the box is one text cell plus two pixels tall.
        QCOMPARE(box.Top, height / 2 + 12);
        QCOMPARE(box.Bottom, height / 2 + 12 + RecordingCanvas::CellHeight + 2);
        QCOMPARE(boxes[0].brush.Color, QColor(Qt::white));
        QCOMPARE(boxes[1].rect, WinRect(0, 0, width, height));
        QVERIFY(boxes[1].brush.isClear());
        QCOMPARE(boxes[1].pen.Color, QColor(0x80, 0x80, 0x80));

        const auto texts = canvas.callsOf(RecordingCanvas::Op::TextOut);
        QCOMPARE(texts.size(), size_t(1));
        QCOMPARE(texts[0].text, text);
        // The text is centred in the box and starts one pixel below its top; for "middle", (120 +
        // 380) / 2 - 29 * 9 / 2 = 250 - 130 = 120.
        QCOMPARE(texts[0].points[0],
                 QPoint((left + right) / 2 - text.size() * RecordingCanvas::CharWidth / 2, box.Top + 1));
        QVERIFY(texts[0].brush.isClear());
        QCOMPARE(texts[0].font.Height, -13);

        const auto marker = canvas.callsOf(RecordingCanvas::Op::Polygon);
        QCOMPARE(marker.size(), size_t(1));
        const int h = height / 2;
        // The marker is a triangle with its apex on the strip's middle line and a 10-pixel base 10
        // pixels below it.
        QCOMPARE(marker[0].points,
                 (std::vector<QPoint>{{position, h}, {position - 5, h + 10}, {position + 5, h + 10}}));
        QCOMPARE(marker[0].brush.Color, QColor(Qt::red));
        QCOMPARE(marker[0].pen.Color, QColor(Qt::black));
    }

    // Loading from a path that does not exist must not stop the strip from drawing; the marker and
    // label are still painted over the grey frame.
    void aStripWithoutPictureStillShowsMarkerLabelAndFrame()
    {
        MapStripWidget strip;
        strip.setMapSize(520, 100);
        strip.loadPicture(QStringLiteral("/no/such/Map520.png"));
        strip.setMarker(250, 5.0L);
        const QImage &image = strip.image();
        QCOMPARE(image.size(), QSize(520, 100));
        QCOMPARE(pixel(image, 0, 0), QColor(0x80, 0x80, 0x80));
        QCOMPARE(pixel(image, 519, 99), QColor(0x80, 0x80, 0x80));
        // At position 250 and height 100 the apex is at (250, 50), the red fill at y = 57 lies
        // inside the triangle, and 50 + 12 = 62 is the label box's top edge.
        QCOMPARE(pixel(image, 250, 50), QColor(Qt::black)); // the marker's apex, outlined
        QCOMPARE(pixel(image, 250, 57), QColor(Qt::red));
        QCOMPARE(pixel(image, 250, 62), QColor(Qt::black)); // the label box's top edge
    }

    // The window is shown and waited on so that mouse moves reach it; at width 420, x = 124 is
    // four pixels from the line at 120, and x = 125 is five.
    void thePointerTurnsToAHandOverALine()
    {
        MapStripWidget strip;
        strip.setMapSize(420, 80);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QTest::mouseMove(&strip, QPoint(124, 10));
        QCOMPARE(strip.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&strip, QPoint(125, 10));
        QCOMPARE(strip.cursor().shape(), Qt::ArrowCursor);
    }

    void aPressOnALineReportsTheLineAndTheButtons()
    {
        MapStripWidget strip;
        strip.setMapSize(520, 100);
        QSignalSpy spy(&strip, &MapStripWidget::gridLinePressed);
        QTest::mousePress(&strip, Qt::RightButton, {}, QPoint(154, 30));
        QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(155, 30));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), 3);
        QCOMPARE(spy[0][1].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
    }
};

// QTEST_MAIN builds the application object that the widget tests need, then runs every private
// slot in declaration order.
QTEST_MAIN(MapStripTest)
#include "MapStripTest.moc"
