// The toolbar and menu image lists as the programs look them up.
#include "common/controls/ToolbarIcons.h"
#include "common/controls/uDataMod.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QToolButton>

class ImageListsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsDrawnAtItsSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("24-pixel list") << 24 << int(TDataMod::Buttons24Count);
        QTest::newRow("16-pixel list") << 16 << int(TDataMod::Buttons16Count);
    }
    void everyPictureIsDrawnAtItsSize()
    {
        QFETCH(int, size);
        QFETCH(int, count);
        // The list lengths are pinned at 62 pictures of 24 pixels and 8 of 16; the loop then
        // checks every index from 0 to count - 1.
        QCOMPARE(count, size == 24 ? 62 : 8);
        for (int index = 0; index < count; ++index) {
            const QIcon icon = size == 24 ? ToolbarIcon24(index) : ToolbarIcon16(index);
            const QString where = QString("%1-pixel picture %2").arg(size).arg(index);
            QVERIFY2(!icon.isNull(), qPrintable(where));
            // The icon must offer its own size, not only a size scaled from another.
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(where));
            // Drawn on a transparent ground, in more than one colour.
            const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
            // Only fully opaque pixels count as colours, so antialiased edges cannot make a
            // one-colour picture pass the two-colour check.
            QSet<QRgb> colours;
            bool transparent = false;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    transparent |= qAlpha(pixel) == 0;
                    if (qAlpha(pixel) == 255)
                        colours.insert(pixel);
                }
            QVERIFY2(transparent, qPrintable(where));
            QVERIFY2(colours.size() >= 2, qPrintable(where));
        }
    }

    void picturesDifferFromEachOther()
    {
        QSet<QByteArray> seen;
        for (int index = 0; index < TDataMod::Buttons24Count; ++index) {
            // The raw pixel bytes of each 24-pixel picture are compared with those of all the
            // earlier ones; two pictures drawn alike give equal byte arrays.
            const QImage image = ToolbarIcon24(index).pixmap(24, 24).toImage();
            const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(QString("picture %1 repeats another").arg(index)));
            seen.insert(bytes);
        }
    }

    void indicesOutsideAListGiveNoPicture()
    {
        // Each list is checked at -1, at the first index past its end (62 or 8), and far beyond
        // that.
        for (int index : {-1, 62, 1000})
            QVERIFY2(ToolbarIcon24(index).isNull(), qPrintable(QString::number(index)));
        for (int index : {-1, 8, 42})
            QVERIFY2(ToolbarIcon16(index).isNull(), qPrintable(QString::number(index)));
    }

    void buttonShowsItsCaptionBesideThePicture()
    {
        QWidget parent;
        // Index 60 lies inside the 24-pixel list, so the button has a picture beside its text; 62
        // is past the end, so that button shows text only.
        QToolButton *apply = ToolbarButton("Apply", 60, &parent);
        QCOMPARE(apply->text(), QString("Apply"));
        QVERIFY(!apply->icon().isNull());
        QCOMPARE(apply->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QToolButton *none = ToolbarButton("Other", 62, &parent);
        QCOMPARE(none->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    // Last: from here on the icons come from the pictures decoded ahead.
    void picturesDecodedAheadAreTheSame()
    {
        // A missing icon becomes a null QImage, so out-of-range indices can be compared as well.
        const auto pictures = [](int size, int index) {
            const QIcon icon = size == 24 ? ToolbarIcon24(index) : ToolbarIcon16(index);
            return icon.isNull() ? QImage() : icon.pixmap(size, size).toImage();
        };
        QList<QImage> read;
        for (int size : {24, 16})
            for (int index = -1; index <= (size == 24 ? TDataMod::Buttons24Count : TDataMod::Buttons16Count); ++index)
                read << pictures(size, index);
        // All later lookups in this process use the decoded pictures, which is why this slot comes
        // last.
        TDataMod::decodeAhead();
        int at = 0;
        for (int size : {24, 16})
            for (int index = -1; index <= (size == 24 ? TDataMod::Buttons24Count : TDataMod::Buttons16Count); ++index)
                QVERIFY2(pictures(size, index) == read[at++],
                         qPrintable(QString("%1-pixel picture %2").arg(size).arg(index)));
    }
};

QTEST_MAIN(ImageListsTest)
#include "ImageListsTest.moc"
