// The caliper's scale as drawn.
#include "Gravelon/RulePic.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <limits>

class RulerPictureTest : public QObject {
    Q_OBJECT

private:
    static QImage draw(float reading, int width = 540)
    {
        QImage image(width, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawRuler(painter, width, 50, reading, QApplication::palette());
        return image;
    }
    static bool isBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

private slots:
    void readingLinePassesTwoPixelsRightOfTick17()
    {
        const QImage image = draw(1.76f);
        image.save(QDir::temp().filePath("pebble-ruler.png"));
        const int red = 270 + 30;
        for (int y = 1; y < 49; y += 6)
            QVERIFY(isRed(image.pixel(red, y)));
        // The moving jaw's block covers the ticks' upper ends.
        const int tick17 = red - 2;
        for (int y = 10; y < 13; ++y)
            QVERIFY(isBlack(image.pixel(tick17, y)));
        QVERIFY(!isBlack(image.pixel(tick17, 14)));     // a short tick: not a multiple of 5
        QVERIFY(isBlack(image.pixel(tick17 + 12, 16))); // tick 20 is long
    }

    void numbersStandUnderTheTensOnly()
    {
        const QImage image = draw(5.0f);
        // The reading 50 mm lies under the line: tick 50 carries a number below it.
        const auto inkBelow = [&](int x) {
            int ink = 0;
            for (int y = 26; y < 40; ++y)
                for (int dx = -6; dx <= 6; ++dx)
                    ink += isBlack(image.pixel(x + dx, y));
            return ink;
        };
        const int line = 270 + 30;
        QVERIFY(inkBelow(line) > 5);
        QVERIFY(inkBelow(line - 40) > 5); // 40
        QCOMPARE(inkBelow(line - 20), 0); // 45: no number
    }

    void brokenReadingsDrawLikeZero()
    {
        const QImage zero = draw(0);
        QCOMPARE(draw(std::numeric_limits<float>::quiet_NaN()), zero);
        QCOMPARE(draw(-5), zero);
        const QImage huge = draw(1e9f); // the strip has slid away; the jaw blocks and line stay
        QVERIFY(isRed(huge.pixel(300, 25)));
        QVERIFY(isBlack(huge.pixel(270, 5)));
        huge.save(QDir::temp().filePath("pebble-ruler-huge.png"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RulerPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RulerPictureTest.moc"
