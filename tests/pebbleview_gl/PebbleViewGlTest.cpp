// The pebble view drawn by OpenGL: a lit, textured rock between two grey jaws,
// frames that repeat exactly for the same rock and camera.
#include "Gravelon/PebbleView.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/scene3d/widgets/SceneViewer.h"
#include "tools/pebbleart/lib/PebbleArt.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <cstring>

// The slots share one view built in initTestCase and run in the order they are declared, so each
// starts from the rock, camera and axis left by the slot before it.
class PebbleViewGlTest : public QObject {
    Q_OBJECT

private:
    // Holds the pebble art written in initTestCase; the program folder points here until
    // cleanupTestCase.
    QTemporaryDir folder_;
    std::unique_ptr<TPebbleView> view_;
    // The view writes the record of the rock it shows here, so slots read it after each button
    // press.
    TRockInfo currentRock_;
    // Collects every prompt for the whole run; cleanupTestCase expects it to stay empty.
    ScriptedPrompter prompter_;

    // Converted to RGB32 so that frames compare pixel for pixel whatever format the viewer renders
    // in.
    QImage frame() { return view_->GLViewer->renderFrame().convertToFormat(QImage::Format_RGB32); }
    // Where a point of the scene lands in the frame.
    QPoint project(const QVector3D &world)
    {
        // Multiplies projection by view matrix to get normalized device coordinates in [-1, 1],
        // then scales them to pixels with y flipped because image rows grow downwards: NDC (0, 0)
        // lands at (270, 225) in the 540 by 450 frame.
        const SceneCamera &camera = *view_->Scene.GLCamera;
        const QSize size = view_->GLViewer->size();
        const QVector3D ndc = (camera.projectionMatrix(size.width(), size.height(), view_->GLViewer->fieldOfView)
                               * camera.viewMatrix())
                                  .map(world);
        return QPoint(int((ndc.x() + 1) / 2 * size.width()), int((1 - ndc.y()) / 2 * size.height()));
    }
    // Brighter than grey 110 with all three channels within 8 of each other, so any tinted pixel
    // fails.
    static bool lightGrey(QRgb c)
    {
        return qGray(c) > 110 && std::abs(qRed(c) - qGreen(c)) < 8 && std::abs(qGreen(c) - qBlue(c)) < 8;
    }

private slots:
    // The fixed clock makes the start-up rock the same on every run; the clock is cleared at the
    // end so later slots set their own.
    void initTestCase()
    {
        WritePebbleArt(folder_.path());
        ContentPaths::setProgramFolder(folder_.path());
        Rng().setClock([] { return 12345u; });
        view_ = std::make_unique<TPebbleView>(currentRock_, [] { return 0.0f; });
        // The window is made taller by the toolbar's hint plus 50 so that the viewer alone ends up
        // 540 by 450, as checked below.
        view_->resize(540, 450 + view_->RockToolBar->sizeHint().height() + 50);
        view_->StartUp();
        QVERIFY(!view_->GLViewer); // nothing of OpenGL before the view is shown
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        // Polls, because the viewer appears only once the view has been shown.
        QTRY_VERIFY(view_->GLViewer);
        QVERIFY(QTest::qWaitForWindowExposed(view_->GLViewer));
        QCOMPARE(view_->GLViewer->size(), QSize(540, 450));
        Rng().setClock(nullptr);
    }

    void rockIsTexturedBetweenGreyJaws()
    {
        view_->CameraResetBtnClick(); // face the rock: both jaws beside it
        const QImage image = frame();
        // Saved so a failing frame can be looked at.
        image.save(QDir::temp().filePath("pebble-view-reset.png"));
        // The middle of the frame is the rock: lit and textured, so not flat.
        double sum = 0, sumSquares = 0;
        int n = 0;
        // A 40 by 40 box around the frame's centre at (270, 225).
        for (int y = 205; y < 245; ++y)
            for (int x = 250; x < 290; ++x) {
                const int g = qGray(image.pixel(x, y));
                sum += g;
                sumSquares += double(g) * g;
                ++n;
            }
        // Variance is the mean of the squares minus the squared mean; a flat fill gives about 0,
        // so above 30 means the shading varies.
        const double mean = sum / n, variance = sumSquares / n - mean * mean;
        QVERIFY2(mean > 40, qPrintable(QString::number(mean)));
        QVERIFY2(variance > 30, qPrintable(QString::number(variance)));

        const SceneNode &ruler = *view_->Scene.RulerDC;
        // The ruler is placed relative to SceneBase, so its world position is the sum of the two.
        const QVector3D base = view_->Scene.SceneBase->position + ruler.position;
        const float opening = ruler.firstChild()->position.x();
        // Each sample lies one unit beyond a jaw edge: 11 left of the ruler's origin for the fixed
        // jaw, and the opening plus 1 for the moving jaw.
        const QPoint fixedJaw = project(base + QVector3D(-11, 3, 0.1f));
        const QPoint movingJaw = project(base + QVector3D(opening + 1, 3, 0.1f));
        QVERIFY2(lightGrey(image.pixel(fixedJaw)), qPrintable(QString::number(image.pixel(fixedJaw), 16)));
        QVERIFY2(lightGrey(image.pixel(movingJaw)), qPrintable(QString::number(image.pixel(movingJaw), 16)));
    }

    void storedRockGivesTheSameFrame()
    {
        // Clock values 7919 x {7, 11, 16} once drew rocks whose new view and
        // stored view differed in the last bit of the camera distance.
        for (uint32_t clock : {7919u * 7, 7919u * 11, 7919u * 16, 7919u * 25, 12345u}) {
            Rng().setClock([clock] { return clock; });
            view_->NewRockBtnClick();
            // Each clock draws a rock; a different rock drawn on clock 99 then replaces it, and
            // the stored record must restore both the record and a bit-identical frame.
            const TRockInfo noted = currentRock_;
            const QImage first = frame();
            Rng().setClock([] { return 99u; });
            view_->NewRockBtnClick();
            Rng().setClock(nullptr);
            QVERIFY(view_->ShowStoredRock(noted));
            QCOMPARE(std::memcmp(&currentRock_, &noted, sizeof noted), 0);
            QVERIFY2(frame() == first, qPrintable(QString::number(clock)));
        }
    }

    // Pressing the checked axis again must keep it checked and leave the frame unchanged;
    // switching to X must change the frame, which also shows the comparison can tell frames apart.
    void secondPressOfAnAxisChangesNothing()
    {
        view_->YBtn->trigger();
        const QImage once = frame();
        QVERIFY(view_->YBtn->isChecked());
        view_->YBtn->trigger();
        QVERIFY(view_->YBtn->isChecked());
        QCOMPARE(frame(), once);
        view_->XBtn->trigger();
        QVERIFY(frame() != once);
    }

    // The view is destroyed while the program folder still names the art, and no prompt may have
    // appeared in any slot.
    void cleanupTestCase()
    {
        view_.reset();
        ContentPaths::setProgramFolder(QString());
        QVERIFY(prompter_.asked().empty());
    }
};

int main(int argc, char **argv)
{
    // The widgets and the OpenGL viewer need a QApplication before qExec runs the slots.
    QApplication app(argc, argv);
    PebbleViewGlTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PebbleViewGlTest.moc"
