/*
 * Exercises the graph options dialog TGPropFrm through its widgets. Each private slot of
 * GraphPropsTest builds a dialog from a TGraphOptions record, clicks or sets controls as a user
 * would, and reads the result back through Options(). The checks cover how the controls mirror the
 * record, the equal-axes guard on OK, Cancel versus OK, values the controls cannot show, and the
 * point preview. The preview is checked both as drawing calls on a RecordingCanvas and as pixels
 * grabbed from the live widget.
 */
#include "rivermodel/widgets/GraphProps.h"
#include "common/charts/PointMarker.h"
#include "common/controls/ColorPalette.h"
#include "platform/WinCanvas.h"
#include "platform/WinColor.h"
#include "rivermodel/GeogConst.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using rivermodel::TGPropFrm;

// A QtTest object: QTEST_MAIN runs each of its private slots as one test.
class GraphPropsTest : public QObject {
    Q_OBJECT

private:
    // Clicking the button with the quantity's group id fires the same signals a user's click
    // would, so the dialog's handlers run.
    static void clickQuantity(QButtonGroup *group, int n) { group->button(n)->click(); }

    // Renders the seven fields as text so that QCOMPARE prints a readable difference. This is not
    // the stream layout.
    static QByteArray bytesOf(const TGraphOptions &o)
    {
        return QByteArray::number(o.XQuantity) + ' ' + QByteArray::number(o.YQuantity) + ' '
            + QByteArray::number(o.PointStyle) + ' ' + QByteArray::number(o.PointSize) + ' '
            + QByteArray::number(o.PointColor) + ' ' + QByteArray::number(o.ShowLines) + ' '
            + QByteArray::number(o.Terms);
    }

private slots:
    void opensWithTheCaptionsAndTheRecord()
    {
        TGraphOptions o;
        o.XQuantity = 7;
        o.YQuantity = 5;
        o.PointStyle = 4;
        o.PointSize = 8;
        // In the Windows colour layout green sits in the middle byte, so this value must appear in
        // the palette as QColor(0, 255, 0).
        o.PointColor = 0x0000FF00;
        o.ShowLines = 1;
        o.Terms = 4;
        TGPropFrm form(o);
        QCOMPARE(form.windowTitle(), QStringLiteral("Graph options"));
        QCOMPARE(form.Tabs->count(), 2);
        QCOMPARE(form.Tabs->tabText(0), QStringLiteral("Variables"));
        QCOMPARE(form.Tabs->currentIndex(), 0);
        QCOMPARE(form.XRG->title(), QStringLiteral(" X axis "));
        for (int n = 0; n < QuantityCount; ++n) {
            QCOMPARE(form.XButtons->button(n)->text(), ParameterCaption(n));
            QCOMPARE(form.YButtons->button(n)->text(), ParameterCaption(n));
        }
        QCOMPARE(form.XButtons->checkedId(), 7);
        QCOMPARE(form.YButtons->checkedId(), 5);
        // The warning label stays hidden while the two axes differ (7 and 5 here), and OK stays
        // enabled.
        QVERIFY(form.SillyLabel->isHidden());
        QVERIFY(form.OKBtn->isEnabled());
        // Eight point styles are listed. The record's style 4 selects index 4, and index 3 is the
        // down triangle.
        QCOMPARE(form.StyleCombo->count(), 8);
        QCOMPARE(form.StyleCombo->currentIndex(), 4);
        QCOMPARE(form.StyleCombo->itemText(3), QStringLiteral("Down triangle"));
        QCOMPARE(form.ColorPal->color(), QColor(0, 255, 0));
        QCOMPARE(form.PtSizeUpDn->value(), 8);
        QCOMPARE(form.PolyUpDn->value(), 4);
        QVERIFY(form.LineChk->isChecked());
        QCOMPARE(form.PtPic->size(), QSize(30, 30));
        // Opening and closing without changes must give back every field as stored.
        QCOMPARE(bytesOf(form.Options()), bytesOf(o));
    }

    // The same quantity on both axes shows the bold warning and disables OK, and each later click
    // re-evaluates the pair. The form is shown first because isVisible is false for a widget that
    // was never shown.
    void equalAxesShowTheLabelAndDisableApply()
    {
        TGraphOptions o;
        o.XQuantity = 3;
        o.YQuantity = 3;
        TGPropFrm form(o);
        form.show();
        QVERIFY(form.SillyLabel->isVisible());
        QCOMPARE(form.SillyLabel->text(), QStringLiteral("inappropriate choice"));
        QVERIFY(form.SillyLabel->font().bold());
        QVERIFY(!form.OKBtn->isEnabled());

        clickQuantity(form.XButtons, 0);
        QVERIFY(!form.SillyLabel->isVisible());
        QVERIFY(form.OKBtn->isEnabled());

        clickQuantity(form.YButtons, 0);
        QVERIFY(form.SillyLabel->isVisible());
        QVERIFY(!form.OKBtn->isEnabled());
    }

    void cancelLeavesTheRecordUnchanged()
    {
        const TGraphOptions o;
        TGPropFrm form(o);
        form.show();
        clickQuantity(form.XButtons, 4);
        form.StyleCombo->setCurrentIndex(6);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the dialog's handler.
        emit form.StyleCombo->activated(6);
        form.PtSizeUpDn->setValue(9);
        form.ColorPal->choose(Qt::red);
        form.PolyUpDn->setValue(5);
        form.LineChk->setChecked(true);
        // After every control has been changed, Cancel must reject the dialog and leave the
        // caller's record equal to a fresh default one.
        QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(bytesOf(o), bytesOf(TGraphOptions()));
    }

    void applyReturnsEveryChoice()
    {
        TGPropFrm form((TGraphOptions()));
        form.show();
        clickQuantity(form.XButtons, 7);
        clickQuantity(form.YButtons, 2);
        form.Tabs->setCurrentIndex(1);
        form.StyleCombo->setCurrentIndex(7);
        emit form.StyleCombo->activated(7);
        form.PtSizeUpDn->setValue(10);
        form.PolyUpDn->setValue(3);
        form.LineChk->setChecked(true);

        // A click on the red cell of the dropped-down grid.
        const int red = TColorPalette::colors().indexOf(QColor(255, 0, 0));
        QVERIFY(red >= 0);
        auto *cell = form.ColorPal->menu()->findChild<QToolButton *>(QStringLiteral("ColorCell%1").arg(red));
        QVERIFY(cell);
        cell->click();
        // The swatch Shape1 shows the chosen colour as soon as the cell is clicked.
        QCOMPARE(form.Shape1->palette().color(QPalette::Window), QColor(255, 0, 0));

        QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        const TGraphOptions &o = form.Options();
        QCOMPARE(int(o.XQuantity), 7);
        QCOMPARE(int(o.YQuantity), 2);
        QCOMPARE(int(o.PointStyle), 7);
        QCOMPARE(o.PointSize, 10);
        // Red is returned in Windows layout, with its value in the low byte.
        QCOMPARE(uint32_t(o.PointColor), 0x000000FFu);
        QCOMPARE(int(o.ShowLines), 1);
        QCOMPARE(o.Terms, 3);
    }

    // Values the dialog cannot show are kept unless the user changes them.
    void outOfRangeValuesSurviveApply()
    {
        TGraphOptions o;
        o.PointStyle = 9;
        o.PointColor = int32_t(0xFF00000Fu);
        TGPropFrm form(o);
        // Style 9 has no entry of its own and is shown on the last entry, index 7. OK without
        // touching the combo still returns 9, and the system colour with high byte FF is returned
        // intact.
        QCOMPARE(form.StyleCombo->currentIndex(), 7);
        QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        QCOMPARE(int(form.Options().PointStyle), 9);
        QCOMPARE(uint32_t(form.Options().PointColor), 0xFF00000Fu);
    }

    // The preview first fills the whole 30×30 square with white and then draws the point. Style 0
    // of size 10 is a rectangle reaching 10 pixels either side of the centre 15, hence 5..25,
    // filled with the point's colour.
    void previewDrawsThePointInTheMiddleOfAWhiteSquare()
    {
        TGraphOptions o;
        o.PointStyle = 0;
        o.PointSize = 10;
        o.PointColor = 0x000000FF;
        RecordingCanvas canvas;
        PaintPointPreview(canvas, 30, o.PointStyle, o.PointSize, WinColorToQColor(uint32_t(o.PointColor)),
                          PreviewFrame::None);
        const auto &calls = canvas.calls();
        QCOMPARE(calls.size(), size_t(2));
        QCOMPARE(calls[0].op, RecordingCanvas::Op::FillRect);
        QCOMPARE(calls[0].rect, WinRect(0, 0, 30, 30));
        QCOMPARE(calls[0].brush.Color, QColor(Qt::white));
        QCOMPARE(calls[1].op, RecordingCanvas::Op::Rectangle);
        QCOMPARE(calls[1].rect, WinRect(5, 5, 25, 25));
        QCOMPARE(calls[1].brush.Color, QColor(255, 0, 0));
    }

    // Each change updates the dialog's working record and repaints the preview from it. With style
    // 2 at size 6 centred on x 15, the outline's apex is at y 9 (15 − 6), y 18 lies inside and is
    // red, and y 22 lies past the shape's reach.
    void sizeStyleAndColourRepaintThePreviewFromTheWorkingCopy()
    {
        TGPropFrm form((TGraphOptions()));
        form.show();
        form.PtSizeUpDn->setValue(6);
        form.StyleCombo->setCurrentIndex(2);
        emit form.StyleCombo->activated(2);
        form.ColorPal->choose(Qt::red);
        QCOMPARE(form.Options().PointSize, 6);
        QCOMPARE(int(form.Options().PointStyle), 2);
        const QImage image = form.PtPic->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 9), QColor(Qt::black));  // apex of the outline
        QCOMPARE(image.pixelColor(15, 18), QColor(Qt::red));   // inside
        QCOMPARE(image.pixelColor(15, 22), QColor(Qt::white)); // beyond the reach of 6
    }
};

// QTEST_MAIN supplies main() and the application object. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GraphPropsTest)
#include "GraphPropsTest.moc"
