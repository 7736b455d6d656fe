// The splash window, the About box and the version text they show.
#include "common/frame/Splash.h"
#include "common/frame/uAbout.h"
#include "platform/ContentPaths.h"
#include "platform/widgets/DialogFlags.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// White and Grey are the colours the decorated About picture is expected to carry: white in its
// frame bands and grey along its bottom row.
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(0x7F, 0x7F, 0x7F);

// A program folder, with or without a splash picture of the given size.
class ProgramFolder {
public:
    // A default QSize is invalid, so no picture is written and the folder stays empty; either way
    // the content paths point at the temporary folder while this object lives.
    explicit ProgramFolder(QSize splash = QSize())
    {
        // The picture goes under HTML/images/Splash.png in the program folder, filled with one
        // colour so a pixel inside the frame can be checked against qRgb(20, 90, 160).
        if (splash.isValid()) {
            QDir(dir_.path()).mkpath("HTML/images");
            QImage picture(splash, QImage::Format_RGB32);
            picture.fill(qRgb(20, 90, 160));
            picture.save(dir_.filePath("HTML/images/Splash.png"));
        }
        ContentPaths::setProgramFolder(dir_.path());
    }
    // Clears the program folder so later tests do not read from this one; the destructor body runs
    // before dir_ and its files are removed.
    ~ProgramFolder() { ContentPaths::setProgramFolder(QString()); }

private:
    QTemporaryDir dir_;
};

// True for a pixel in the 10-pixel frame along any edge; on 400 x 300, x = 395 (at least 390) or y
// = 5 is in the band, while 200,150 is not.
bool isBand(int x, int y, QSize size)
{
    return x < 10 || y < 10 || x >= size.width() - 10 || y >= size.height() - 10;
}

} // namespace

class AboutSplashTest : public QObject {
    Q_OBJECT

private slots:
    // The program version is process-wide, so clearing it after every test keeps one row's version
    // out of the next test.
    void cleanup() { SetProgramVersion(QString()); }

    void formatFileVersion_data()
    {
        QTest::addColumn<uint>("ms");
        QTest::addColumn<uint>("ls");
        QTest::addColumn<QString>("text");
        // Each 32-bit value is expected to split into its high and low 16-bit words, ms first:
        // 0x00020000 gives 2 and 0, and 0x0000005A gives 0 and 90.
        QTest::newRow("2.0.0.90") << 0x00020000u << 0x0000005Au << "2.0.0.90";
        QTest::newRow("all words full") << 0xFFFFFFFFu << 0xFFFFFFFFu << "65535.65535.65535.65535";
        QTest::newRow("zero") << 0u << 0u << "0.0.0.0";
        // The words are read unsigned: 0x8001 prints as 32769 and 0x9C40 as 40000, not as negative
        // numbers.
        QTest::newRow("high words above 32767") << 0x80010002u << 0x9C400007u << "32769.2.40000.7";
    }
    void formatFileVersion()
    {
        QFETCH(uint, ms);
        QFETCH(uint, ls);
        QFETCH(QString, text);
        QCOMPARE(FormatFileVersion(ms, ls), text);
    }

    void fileVersionOfTheRunningProgram_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("three parts, as CMake gives them") << "1.0.0" << "1.0.0.0";
        QTest::newRow("four parts") << "2.0.0.90" << "2.0.0.90";
        // Each part keeps only its low 16 bits, so 65537 (0x10001) shows as 1, and missing parts
        // are padded with zeros.
        QTest::newRow("parts wider than a word keep their low word") << "65537.1" << "1.1.0.0";
        // An empty version gives empty text, not 0.0.0.0.
        QTest::newRow("none set") << "" << "";
        // clang-format on
    }
    void fileVersionOfTheRunningProgram()
    {
        QFETCH(QString, version);
        QFETCH(QString, text);
        SetProgramVersion(version);
        // The version is read for the test binary's own path, which is expected to report whatever
        // SetProgramVersion last set.
        QCOMPARE(GetFileVersionText(QCoreApplication::applicationFilePath()), text);
    }

    void noVersionForAMissingFile()
    {
        SetProgramVersion("1.0.0");
        // A path with no file behind it gives empty text, even while a version is set.
        QCOMPARE(GetFileVersionText("/no/such/program"), QString());
    }

    void versionLabelFollowsTheProgramVersion()
    {
        const ProgramFolder folder;
        SetProgramVersion("2.0.0.90");
        // The label takes the version when the box is built, so each check uses a fresh TAboutFrm;
        // an empty version still leaves the "version " prefix with its trailing space.
        QCOMPARE(TAboutFrm().VersionLabel->text(), QString("version 2.0.0.90"));
        SetProgramVersion(QString());
        QCOMPARE(TAboutFrm().VersionLabel->text(), QString("version "));
    }

    void decoratedPictureHasWhiteBandsAndAGreyBottomRow()
    {
        // Each pixel's colour comes from its coordinates, so a pixel copied from the wrong place,
        // or not copied at all, differs from the one expected.
        QImage picture(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        const QImage decorated = decorateAboutPicture(picture);
        QCOMPARE(decorated.size(), picture.size());
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                // The bottom row takes precedence over the band: at y = 299 a pixel is grey even
                // where it also lies in the white band.
                const QRgb expected = y == 299 ? Grey : isBand(x, y, picture.size()) ? White : picture.pixel(x, y);
                // The test stops at the first wrong pixel and names its coordinates, instead of
                // running 120000 separate comparisons.
                if (decorated.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void decoratedSmallPictureIsWhiteAboveAGreyRow()
    {
        // At 15 x 12 the 10-pixel bands from opposite sides overlap, so no source pixel stays
        // visible; the transparent source also shows that the result is opaque white.
        QImage picture(15, 12, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const QImage decorated = decorateAboutPicture(picture);
        QCOMPARE(decorated.size(), QSize(15, 12));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 15; ++x)
                QCOMPARE(decorated.pixel(x, y), y == 11 ? Grey : White);
        // A null image gives back a null image, not a picture of some default size.
        QVERIFY(decorateAboutPicture(QImage()).isNull());
    }

    void splashTakesThePictureSizeAndCentresOnTheScreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("window");
        QTest::newRow("400 x 300 picture") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("another size") << QSize(320, 200) << QSize(320, 200);
        // With no picture, the splash keeps a 400 x 300 size and shows no pixmap.
        QTest::newRow("no picture: designed size, empty") << QSize() << QSize(400, 300);
    }
    void splashTakesThePictureSizeAndCentresOnTheScreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, window);
        const ProgramFolder folder(picture);
        TSplashFrm splash;
        splash.show();
        QCOMPARE(splash.size(), window);
        QCOMPARE(splash.Pic->pixmap().isNull(), !picture.isValid());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window is centred on the primary screen, with integer division rounding down: a 1920
        // x 1080 screen at 0,0 with a 400 x 300 window gives 760,390.
        QCOMPARE(splash.pos(),
                 QPoint(screen.x() + (screen.width() - window.width()) / 2,
                        screen.y() + (screen.height() - window.height()) / 2));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void splashStaysWhenClicked()
    {
        const ProgramFolder folder(QSize(400, 300));
        TSplashFrm splash;
        splash.show();
        // A click in the middle of the window must leave the splash visible.
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(splash.isVisible());
    }

    void aboutShowsTheFramedSplashPicture()
    {
        const ProgramFolder folder(QSize(400, 300));
        TAboutFrm about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.windowFlags(), DialogWindowFlags()); // a title and a close button
        // The box is 499 x 399 while the picture inside it stays 400 x 300.
        QCOMPARE(about.size(), QSize(499, 399));
        // The shown picture is the decorated splash: 5,5, 395,150 and 200,295 lie in the white
        // bands, the bottom corners lie on the grey row, and the centre keeps the fill colour set
        // in ProgramFolder.
        const QImage shown = about.Pic->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(400, 300));
        for (const QPoint white : {QPoint(5, 5), QPoint(395, 150), QPoint(200, 295)})
            QCOMPARE(shown.pixel(white), White);
        for (const QPoint grey : {QPoint(0, 299), QPoint(399, 299)})
            QCOMPARE(shown.pixel(grey), Grey);
        QCOMPARE(shown.pixel(200, 150), qRgb(20, 90, 160));
    }

    void aboutWithoutTheSplashFileShowsNoPicture()
    {
        const ProgramFolder folder;
        QVERIFY(TAboutFrm().Pic->pixmap().isNull());
    }

    void linkOpensTheConfiguredAddressThroughTheShell()
    {
        const ProgramFolder folder;
        TAboutFrm about;
        QList<QUrl> opened;
        // openUrl is replaced with a recorder, so the click only hands the address to the lambda
        // and nothing is launched.
        about.openUrl = [&opened](const QUrl &url) { opened << url; };
        QCOMPARE(about.Label1->text(), QString("Visit the Tidemark web site"));
        QVERIFY(about.Label1->font().underline());
        QCOMPARE(about.Label1->cursor().shape(), Qt::PointingHandCursor);
        about.show();
        QTest::mouseClick(about.Label1, Qt::LeftButton);
        // The address comes from a macro defined outside this file; the host check that follows
        // ties it to the value the build is expected to set.
        QCOMPARE(opened, QList<QUrl>{QUrl(TIDEMARK_WEB_ADDRESS)});
        QCOMPARE(opened.first().host(), QString("tidemark.example.org"));
    }

    void okClosesTheBoxAccepted()
    {
        const ProgramFolder folder;
        TAboutFrm about;
        QCOMPARE(about.SpeedButton1->text(), QString("OK"));
        about.show();
        // OK both hides the box and leaves its result as Accepted.
        QTest::mouseClick(about.SpeedButton1, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, calling
// cleanup after each one; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(AboutSplashTest)
#include "AboutSplashTest.moc"
