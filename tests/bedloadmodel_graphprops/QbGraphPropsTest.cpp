/*
 * Tests TGPropFrm, the dialog that edits one TGraphStyleRec, and the FormatGraph and
 * FormatSummaryGraph calls that show it modally. The record's Kind picks the sheet: 1 shows the
 * bar sheet, 4 the point sheet with its line group, and 8 the point sheet alone. The controls
 * write into the dialog's own Record(), the swatches and previews redraw from it, and only Apply
 * hands it to the caller's SeriesStyles. Colours are stored with red in the low byte, so 0x0000FF
 * shows as pure red and 0xFF0000 as blue.
 */
#include "bedloadmodel/widgets/QbGraphProps.h"
#include "common/controls/ColorPalette.h"
#include "platform/WinCanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using bedloadmodel::TGPropFrm;

namespace {

// Style, Size, PointColor, SeriesColor, Kind.
using Rec = TGraphStyleRec;

QString Text(const TGraphStyleRec &r)
{
    // Puts all five fields on one line, with colours as eight zero-padded hex digits, so a failed
    // comparison shows which field differs.
    return QStringLiteral("kind %1 style %2 size %3 point %4 series %5")
        .arg(r.Kind)
        .arg(r.Style)
        .arg(r.Size)
        .arg(r.PointColor, 8, 16, QLatin1Char('0'))
        .arg(r.SeriesColor, 8, 16, QLatin1Char('0'));
}

// Answers the dialog once it is shown modally.
void AnswerDialog(std::function<void(TGPropFrm &)> answer)
{
    // A zero-delay timer fires only once the event loop runs, which first happens inside the
    // dialog's modal loop. The answer must therefore be queued before the call that opens the
    // dialog. QVERIFY fails the test if no modal dialog is active then.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<TGPropFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

} // namespace

class QbGraphPropsTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindOpensItsSheet()
    {
        TGPropFrm bars(Rec{0, 50, 0, 0x0000FF, 1});
        bars.show();
        QCOMPARE(bars.windowTitle(), QStringLiteral("Graph options"));
        // The dialog opens at a fixed size, which the pixel probes in the later tests rely on.
        QCOMPARE(bars.size(), QSize(333, 234));
        QCOMPARE(bars.Sheets->currentWidget(), bars.BarSheet);
        QCOMPARE(bars.BarHsb->value(), 50);
        QCOMPARE(bars.BarHsb->tickInterval(), 10);
        QCOMPARE(bars.BarPalette->color(), QColor(255, 0, 0));
        QCOMPARE(bars.OKBtn->text(), QStringLiteral("Apply"));
        QCOMPARE(bars.CancelBtn->text(), QStringLiteral("Cancel"));
        QCOMPARE(bars.OKBtn->width(), 160);

        // Kind 4 with style 3 and size 7, a green point colour and a blue series colour.
        TGPropFrm line(Rec{3, 7, 0x00FF00, 0xFF0000, 4});
        line.show();
        QCOMPARE(line.Sheets->currentWidget(), line.PointSheet);
        QVERIFY(line.LineGroup->isVisible());
        QCOMPARE(line.LineGroup->title(), QStringLiteral(" Line "));
        QCOMPARE(line.PointsGroup->title(), QStringLiteral(" Points "));
        QCOMPARE(line.StyleCombo->currentIndex(), 3);
        QCOMPARE(line.StyleCombo->itemText(5), QStringLiteral("Diagonal cross"));
        QCOMPARE(line.PtSizeUpDn->value(), 7);
        QCOMPARE(line.PtSizeUpDn->prefix(), QStringLiteral("Size "));
        QCOMPARE(line.PtPalette->color(), QColor(0, 255, 0));
        QCOMPARE(line.LinePalette->color(), QColor(0, 0, 255));
        // Opening the dialog changes nothing: its record reads back exactly as given.
        QCOMPARE(Text(line.Record()), Text(Rec{3, 7, 0x00FF00, 0xFF0000, 4}));

        TGPropFrm points(Rec{9, 4, 0, 0, 8});
        points.show();
        QCOMPARE(points.Sheets->currentWidget(), points.PointSheet);
        // Kind 8 uses the same point sheet but hides the line group.
        QVERIFY(!points.LineGroup->isVisible());
        QCOMPARE(points.StyleCombo->currentIndex(), -1); // style 9 is beyond the list
    }

    void everyControlChangesOnlyTheDialogsRecord()
    {
        TGPropFrm line(Rec{1, 4, 0, 0, 4});
        line.show();
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
        // test emits it to reach the dialog's handler.
        line.StyleCombo->setCurrentIndex(6);
        emit line.StyleCombo->activated(6);
        line.PtSizeUpDn->setValue(9);
        line.PtPalette->choose(QColor(0, 255, 0));
        line.LinePalette->choose(QColor(0, 0, 255));
        // The chosen green is stored for the point as 0x00FF00 and the chosen blue for the line as
        // 0xFF0000; the kind stays 4.
        QCOMPARE(Text(line.Record()), Text(Rec{6, 9, 0x00FF00, 0xFF0000, 4}));

        TGPropFrm bars(Rec{0, 100, 0, 0x80FFFF, 1});
        bars.show();
        bars.BarPalette->choose(QColor(255, 0, 0));
        bars.BarHsb->setValue(30);
        // The slider position becomes the size, red becomes 0x0000FF, and the point colour and
        // kind 1 are kept.
        QCOMPARE(Text(bars.Record()), Text(Rec{0, 30, 0, 0x0000FF, 1}));
    }

    void aChosenColourShowsAsAFramedSwatch()
    {
        TGPropFrm line(Rec{1, 4, 0, 0, 4});
        // Taken before any colour is chosen, the line button still shows its glyph.
        const QImage glyph = line.ButtonImage(1);
        line.LinePalette->choose(QColor(255, 128, 0));
        const QImage swatch = line.ButtonImage(1);
        QCOMPARE(swatch.size(), QSize(24, 24));
        QVERIFY(swatch != glyph);
        // A one-pixel black frame runs round every edge of the 24 by 24 image, and the chosen
        // colour fills the inside from 1 to 22.
        for (int i = 0; i < 24; ++i) {
            for (QPoint edge : {QPoint(i, 0), QPoint(i, 23), QPoint(0, i), QPoint(23, i)})
                QCOMPARE(swatch.pixelColor(edge), QColor(Qt::black));
        }
        QCOMPARE(swatch.pixelColor(1, 1), QColor(255, 128, 0));
        QCOMPARE(swatch.pixelColor(22, 22), QColor(255, 128, 0));
        QCOMPARE(line.ButtonImage(0), glyph); // the point button keeps its picture
    }

    void thePointPreviewShowsTheRecord()
    {
        TGPropFrm points(Rec{0, 10, 0x0000FF, 0, 8});
        points.show();
        const QImage image = points.PtPic->grab().toImage();
        // Kind 8, size 10 and a red point colour; the probes hit the outline, the white ground,
        // the square's corner and its red fill.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black)); // the outline
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black)); // the square's corner
        QCOMPARE(image.pixelColor(15, 15), QColor(255, 0, 0));
    }

    void theBarPreviewFollowsTheSlider_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("half");
        // The half-width grows with the slider as position * 12 / 100: 50 gives 6, 100 gives 12
        // and 0 gives none.
        QTest::newRow("50") << 50 << 6;
        QTest::newRow("100") << 100 << 12;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("25 rounds 3 to even") << 25 << 3;
    }

    void theBarPreviewFollowsTheSlider()
    {
        QFETCH(int, position);
        QFETCH(int, half);
        RecordingCanvas canvas;
        // RecordingCanvas keeps each drawing call instead of painting, so the bar rectangles can
        // be compared exactly.
        bedloadmodel::PaintBarPreview(canvas, position, 0x0000FF);
        const auto &calls = canvas.calls();
        QCOMPARE(calls.size(), size_t(5));
        const int tops[] = {50, 20, 70, 100};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(calls[i].op, RecordingCanvas::Op::Rectangle);
            // Bar i is centred on x = 24 * i + 20 and stands on y = 120; at position 50, bar 1
            // spans x 38 to 50 with its top at 20.
            QCOMPARE(calls[i].rect, WinRect(24 * i + 20 - half, tops[i], 24 * i + 20 + half, 120));
            QCOMPARE(calls[i].brush.Color, QColor(255, 0, 0));
            QCOMPARE(calls[i].pen.Color, QColor(Qt::black));
        }
        // The fifth call, a grey 120 by 120 frame with a clear brush, comes after the bars, so it
        // is drawn over them.
        QCOMPARE(calls[4].rect, WinRect(0, 0, 120, 120));
        QCOMPARE(calls[4].pen.Color, QColor(0x80, 0x80, 0x80));
        QVERIFY(calls[4].brush.isClear());
    }

    void theBarsOfTheDialogTouchAtFullWidth()
    {
        TGPropFrm bars(Rec{0, 100, 0, 0x0000FF, 1});
        bars.show();
        QImage image = bars.BarPic->grab().toImage();
        // Bar 0 ends at x = 32 (outside) where bar 1 begins: their outlines meet.
        QCOMPARE(image.pixelColor(30, 110), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(31, 110), QColor(Qt::black));
        QCOMPARE(image.pixelColor(32, 110), QColor(Qt::black));
        QCOMPARE(image.pixelColor(33, 110), QColor(255, 0, 0));
        // The grey frame also covers the preview's top-left corner.
        QCOMPARE(image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
        bars.BarHsb->setValue(50);
        image = bars.BarPic->grab().toImage();
        // At 50 the half-width is 6, so bar 0 spans 14 to 26: its black edge is at 14, red at 20,
        // and the white gap between bars at 30.
        QCOMPARE(image.pixelColor(14, 110), QColor(Qt::black));
        QCOMPARE(image.pixelColor(20, 110), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(30, 110), QColor(Qt::white));
    }

    void applyRestylesAndCancelChangesNothing()
    {
        SeriesStyles styles;
        AnswerDialog([](TGPropFrm &dialog) {
            dialog.BarPalette->choose(QColor(255, 0, 0));
            dialog.BarHsb->setValue(50);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        // Apply makes FormatGraph return true and stores the edited record for kind 1, which
        // TakeRecord(1) reads back.
        QVERIFY(bedloadmodel::FormatGraph(styles, 1, nullptr));
        QCOMPARE(Text(styles.TakeRecord(1)), Text(Rec{0, 50, 0, 0x0000FF, 1}));

        AnswerDialog([](TGPropFrm &dialog) {
            QVERIFY(dialog.LineGroup->isVisibleTo(&dialog));
            dialog.PtPalette->choose(QColor(0, 255, 0));
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        });
        // Cancel makes FormatSummaryGraph return false, and the summary record stays equal to that
        // of a fresh SeriesStyles.
        QVERIFY(!bedloadmodel::FormatSummaryGraph(styles, nullptr));
        QCOMPARE(Text(styles.TakeSummaryRecord()), Text(SeriesStyles().TakeSummaryRecord()));

        AnswerDialog([](TGPropFrm &dialog) {
            QVERIFY(!dialog.LineGroup->isVisibleTo(&dialog));
            dialog.PtSizeUpDn->setValue(6);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        // For kind 8 the applied size lands in the Zingg role's style.
        QVERIFY(bedloadmodel::FormatGraph(styles, 8, nullptr));
        QCOMPARE(styles.Style(SeriesRole::Zingg).Size, 6);

        AnswerDialog([](TGPropFrm &dialog) {
            dialog.StyleCombo->setCurrentIndex(2);
            emit dialog.StyleCombo->activated(2);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        QVERIFY(bedloadmodel::FormatSummaryGraph(styles, nullptr));
        // Only the style changed, so the rest is what the summary record already held: size 4, no
        // colours, kind 4.
        QCOMPARE(Text(styles.TakeSummaryRecord()), Text(Rec{2, 4, 0, 0, 4}));
    }

    // With TIDEMARK_SHOT_DIR set, both sheets and the previews to look at.
    void sheetScreenshots()
    {
        const QString dir = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TIDEMARK_SHOT_DIR not set");
        TGPropFrm line(Rec{2, 5, 0x0000FF, 0xFF0000, 4});
        line.show();
        line.grab().save(dir + QStringLiteral("/graphprops-points.png"));
        TGPropFrm bars(Rec{0, 50, 0, 0x80FFFF, 1});
        bars.show();
        bars.grab().save(dir + QStringLiteral("/graphprops-bars-50.png"));
        bars.BarHsb->setValue(100);
        bars.grab().save(dir + QStringLiteral("/graphprops-bars-100.png"));
        // Eight styles side by side with one row per size, size 3 on top and size 10 below, each
        // cell 34 pixels square.
        QImage strip(8 * 34, 2 * 34, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::lightGray);
        QPainter painter(&strip);
        for (int size : {3, 10}) {
            for (int style = 0; style < 8; ++style) {
                // The cast avoids a narrowing conversion inside the braces.
                TGPropFrm points(Rec{uint8_t(style), size, 0x00FF00, 0, 8});
                points.show();
                painter.drawImage(style * 34, (size == 3 ? 0 : 34), points.PtPic->grab().toImage());
            }
        }
        painter.end();
        strip.save(dir + QStringLiteral("/graphprops-point-previews.png"));
    }
};

// QTEST_MAIN provides main with a QApplication; the .moc include is needed because the Q_OBJECT
// test class is defined in this file.
QTEST_MAIN(QbGraphPropsTest)
#include "QbGraphPropsTest.moc"
