/*
 * Checks PictureHost, a widget that displays whatever image is presented on its surface. A
 * presented image sets the widget's size hint and is shown pixel for pixel. A repaint shows the
 * surface's current image, so drawing done straight into it stays visible until the next present.
 * Mouse, wheel and key input comes back out as signals, with positions in the widget's own pixels.
 */
#include "common/media/PictureHost.h"
#include "platform/PictureSurface.h"
#include "rivermodel/Streamcalc.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

QImage solid(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Grabs the widget as painted and converts it to the format of images from solid, so the two
// compare pixel by pixel.
QImage shown(PictureHost &host)
{
    return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureHostTest : public QObject {
    Q_OBJECT

private slots:
    void showsThePictureAtItsSizeOnceNotified();
    void repaintingNeverDrawsThePictureAgain();
    void clickTakesFocusAndEventsCarryImagePixels();
    void wheelAndKeysArePassedOn();
};

void PictureHostTest::showsThePictureAtItsSizeOnceNotified()
{
    PictureHost host;
    QCOMPARE(host.sizeHint(), QSize(105, 105));
    QImage picture = solid(60, 40, Qt::cyan);
    {
        QPainter painter(&picture);
        // A small red patch makes any shift or scaling of the display show up in the comparison.
        painter.fillRect(10, 5, 7, 3, Qt::red);
    }
    // Presenting changes the size hint from 105 by 105 to the picture's 60 by 40.
    host.surface().present(picture);
    QCOMPARE(host.sizeHint(), QSize(60, 40));
    host.resize(host.sizeHint());
    QCOMPARE(shown(host), picture);
    QCOMPARE(host.image().convertToFormat(QImage::Format_RGB32), picture);
}

// The exclusive-or crosshair and the magnifier are drawn straight into the
// shown picture: a repaint must show them, not a fresh drawing of the model.
void PictureHostTest::repaintingNeverDrawsThePictureAgain()
{
    PictureHost host;
    TRiver river(host.surface(), false);
    river.Redraw();
    host.resize(host.sizeHint());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    {
        QPainter painter(&host.surface().image());
        // Exclusive-or with mid grey changes every pixel it touches, whatever the river's colours,
        // and nothing is presented afterwards.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(0, 100, 419, 100);
    }
    const QImage overlaid = host.image().convertToFormat(QImage::Format_RGB32);
    host.repaint();
    // The repaint shows the line, so the host paints the surface's current image rather than
    // having the model drawn again.
    QCOMPARE(shown(host), overlaid);
    river.Redraw(); // the next presented picture replaces the overlay
    QVERIFY(shown(host) != overlaid);
}

void PictureHostTest::clickTakesFocusAndEventsCarryImagePixels()
{
    QWidget window;
    auto *host = new PictureHost(&window);
    host->surface().present(solid(100, 80, Qt::white));
    // Placed at (20, 30) in the window, so the positions checked below are in the host's own
    // coordinates.
    host->setGeometry(20, 30, 100, 80);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!host->hasFocus());
    QCOMPARE(host->focusPolicy(), Qt::ClickFocus);
    QVERIFY(host->hasMouseTracking());

    QSignalSpy pressed(host, &PictureHost::mousePressed);
    QSignalSpy moved(host, &PictureHost::mouseMoved);
    QSignalSpy released(host, &PictureHost::mouseReleased);
    QTest::mousePress(host, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
    QVERIFY(host->hasFocus());
    QTest::mouseMove(host, QPoint(30, 40));
    QTest::mouseRelease(host, Qt::RightButton, Qt::NoModifier, QPoint(31, 41));

    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(pressed[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(pressed[0][2].toPoint(), QPoint(7, 9));
    QVERIFY(!moved.isEmpty());
    // Only the last move signal is checked against the target point.
    QCOMPARE(moved.last()[2].toPoint(), QPoint(30, 40));
    QCOMPARE(released.size(), 1);
    QCOMPARE(released[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(released[0][2].toPoint(), QPoint(31, 41));
}

void PictureHostTest::wheelAndKeysArePassedOn()
{
    PictureHost host;
    host.surface().present(solid(100, 80, Qt::white));
    QSignalSpy wheel(&host, &PictureHost::wheelTurned);
    QSignalSpy keys(&host, &PictureHost::keyPressed);
    const QPointF at(12.5, 34.75);
    // An angle delta of (0, -120) with no pixel delta: one standard wheel step, reported as -120.
    QWheelEvent event(at, host.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&host, &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(wheel.size(), 1);
    QCOMPARE(wheel[0][0].toInt(), -120);
    QCOMPARE(wheel[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ControlModifier));
    // (12.5, 34.75) is reported as (12, 34): the fractions are dropped, whereas rounding would
    // give (13, 35).
    QCOMPARE(wheel[0][2].toPoint(), QPoint(12, 34));

    QTest::keyClick(&host, Qt::Key_A);
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys[0][0].toInt(), int(Qt::Key_A));
}

QTEST_MAIN(PictureHostTest)
#include "PictureHostTest.moc"
