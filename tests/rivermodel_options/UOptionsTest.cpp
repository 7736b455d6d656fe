/*
 * Tests the program options dialog TOptionFrm, which is built from a TCalcOptions record and an
 * interval count. Each test drives its radio buttons, check boxes, tabs and spin box, then either
 * runs exec() with a queued click on Apply or Cancel, or reads Options() and UpDownValue()
 * directly. The checks cover which method pictures are shown, how clicks set the area and
 * perimeter methods, and that only two AutoComplete bits are written. They also cover the
 * intervals box and its spin edit, the verticals illustration painted onto a RecordingCanvas, the
 * Gaugeline tab layout, and the dialog's fixed size.
 */
#include "rivermodel/widgets/UOptions.h"
#include "platform/WinCanvas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Builds a calculation record with only the fields these tests read. AutoComplete defaults to no
// bits set and AutoIntervals to 1, which means ticked.
TCalcOptions record(int area, int perimeter, uint8_t autoComplete = 0, int autoIntervals = 1)
{
    TCalcOptions options;
    options.AreaMethod = area;
    options.PerimeterMethod = perimeter;
    options.AutoComplete = autoComplete;
    options.AutoIntervals = autoIntervals;
    return options;
}

// Paints the illustration onto a recording canvas and keeps one entry per LineTo call. A line from
// y 0 to y 50 at a single x counts as a vertical and contributes its x.
std::vector<int> verticalXs(const TOptionFrm &form)
{
    RecordingCanvas canvas;
    form.PaintVerticals(canvas);
    std::vector<int> xs;
    for (const auto &call : canvas.callsOf(RecordingCanvas::Op::LineTo)) {
        const bool fullHeight = call.points[0].y() == 0 && call.points[1].y() == 50
            && call.points[1].x() == call.points[0].x();
        // Recording -1 rather than skipping a non-vertical line makes any stray line break the
        // comparison with the expected x list.
        xs.push_back(fullHeight ? call.points[0].x() : -1); // -1 marks a line that is not a vertical
    }
    return xs;
}

// Runs the dialog the way the programs do and clicks one of its buttons.
int runAndClick(TOptionFrm &form, QToolButton *button)
{
    // A zero-delay timer queues the click so that it runs once exec() has started its event loop.
    // exec() would otherwise block before the click could happen. Using the button as the timer's
    // context drops the call if the button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return form.exec();
}

QImage pictureOf(const QLabel *label)
{
    // Both sides are converted to ARGB32 so the comparison with a resource does not depend on the
    // format each image was loaded in.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resource(const char *name)
{
    return QImage(QStringLiteral(":/") + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class UOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void opensShowingTheStoredMethods_data();
    void opensShowingTheStoredMethods();
    void clickingAGroupSetsBothMethods();
    void intervalCheckBoxControlsTheSpinEditAndVerticals();
    void verticalsIllustration();
    void applyWritesOnlyTheTwoAutoCompleteBits();
    void cancelLeavesTheCallersRecordAndIntervals();
    void gaugelineShowsTwoTabs();
    void picturesAreCompiledIn();
    void designedClientSize();
};

// A method value of 0 means simple and any other value means drawn, including 7 and -2. The simple
// and drawn pictures are AREA1 and AREA2 for area, but WP2 and WP1 for perimeter.
void UOptionsTest::opensShowingTheStoredMethods_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("perimeter");
    QTest::addColumn<bool>("areaDrawn");
    QTest::addColumn<bool>("perimeterDrawn");
    QTest::addColumn<QString>("areaPicture");
    QTest::addColumn<QString>("perimeterPicture");
    // clang-format off
    QTest::newRow("simple") << 0 << 0 << false << false << "AREA1" << "WP2";
    QTest::newRow("drawn") << 1 << 1 << true << true << "AREA2" << "WP1";
    QTest::newRow("mixed") << 1 << 0 << true << false << "AREA2" << "WP2";
    QTest::newRow("other values mean drawn") << 7 << -2 << true << true << "AREA2" << "WP1";
    // clang-format on
}

void UOptionsTest::opensShowingTheStoredMethods()
{
    QFETCH(int, area);
    QFETCH(int, perimeter);
    QFETCH(bool, areaDrawn);
    QFETCH(bool, perimeterDrawn);
    QFETCH(QString, areaPicture);
    QFETCH(QString, perimeterPicture);

    // AutoWidth and an up-down value of 5 are stored too, so the test can confirm that an
    // untouched Apply keeps them.
    const TCalcOptions stored = record(area, perimeter, TCalcOptions::AutoWidth, 1);
    TOptionFrm form(stored, 5);
    QCOMPARE(form.AreaDrawnBtn->isChecked(), areaDrawn);
    QCOMPARE(form.AreaSimpleBtn->isChecked(), !areaDrawn);
    QCOMPARE(form.PerimeterDrawnBtn->isChecked(), perimeterDrawn);
    QCOMPARE(form.PerimeterSimpleBtn->isChecked(), !perimeterDrawn);

    // The pictures are checked after exec() has shown the dialog and Apply has closed it.
    QCOMPARE(runAndClick(form, form.ApplyBtn), int(QDialog::Accepted));
    QCOMPARE(pictureOf(form.Image1), resource(areaPicture.toLatin1()));
    QCOMPARE(pictureOf(form.Image2), resource(perimeterPicture.toLatin1()));
    // Apply without a change keeps the stored values, whatever they are.
    QCOMPARE(form.Options().AreaMethod, area);
    QCOMPARE(form.Options().PerimeterMethod, perimeter);
    QCOMPARE(form.Options().AutoComplete, TCalcOptions::AutoWidth);
    QCOMPARE(form.UpDownValue(), 5);
}

void UOptionsTest::clickingAGroupSetsBothMethods()
{
    TOptionFrm form(record(7, 0), 5);
    form.show();
    // The group's tab is made current and the form shown so the button is visible to a mouse
    // click. The click is aimed 5 pixels in at mid-height.
    form.Tabs->setCurrentIndex(2);
    QTest::mouseClick(form.PerimeterDrawnBtn, Qt::LeftButton, {}, QPoint(5, form.PerimeterDrawnBtn->height() / 2));
    QCOMPARE(form.Options().PerimeterMethod, 1);
    // After a click in the perimeter group both methods read 1: the area's stored 7 is replaced by
    // 1.
    QCOMPARE(form.Options().AreaMethod, 1); // the stored 7 gives way to the group's item
    QCOMPARE(pictureOf(form.Image2), resource("WP1"));

    form.Tabs->setCurrentIndex(1);
    QTest::mouseClick(form.AreaSimpleBtn, Qt::LeftButton, {}, QPoint(5, form.AreaSimpleBtn->height() / 2));
    // The following click on simple area sets the area to 0 and leaves the perimeter at 1.
    QCOMPARE(form.Options().AreaMethod, 0);
    QCOMPARE(form.Options().PerimeterMethod, 1);
    QCOMPARE(pictureOf(form.Image1), resource("AREA1"));
}

void UOptionsTest::intervalCheckBoxControlsTheSpinEditAndVerticals()
{
    // AutoIntervals 3 ticks the box and enables the spin edit. Unticking stores 0, disables the
    // spin edit and removes every vertical. Ticking again stores 1, not the former 3.
    TOptionFrm form(record(0, 0, 0, 3), 4); // any positive value means ticked
    QVERIFY(form.IntervalChk->isChecked());
    QVERIFY(form.UpDown->isEnabled());
    QCOMPARE(form.Options().AutoIntervals, 3);

    form.show();
    QTest::mouseClick(form.IntervalChk, Qt::LeftButton, {}, QPoint(5, form.IntervalChk->height() / 2));
    QVERIFY(!form.IntervalChk->isChecked());
    QVERIFY(!form.UpDown->isEnabled());
    QCOMPARE(form.Options().AutoIntervals, 0);
    QVERIFY(verticalXs(form).empty());

    QTest::mouseClick(form.IntervalChk, Qt::LeftButton, {}, QPoint(5, form.IntervalChk->height() / 2));
    QCOMPARE(form.Options().AutoIntervals, 1);
    QVERIFY(form.UpDown->isEnabled());

    // A stored 0 opens unticked, with the spin edit disabled.
    TOptionFrm unticked(record(0, 0, 0, 0), 4);
    QVERIFY(!unticked.IntervalChk->isChecked());
    QVERIFY(!unticked.UpDown->isEnabled());
}

void UOptionsTest::verticalsIllustration()
{
    TOptionFrm form(record(0, 0), 10);
    std::vector<int> eleven;
    for (int k = 0; k <= 10; ++k)
        eleven.push_back(20 + 11 * k);
    // The verticals start at x 20, with a step of 11 for ten intervals and 36 for three, so ten
    // intervals give eleven lines from 20 to 130.
    QCOMPARE(verticalXs(form), eleven);
    form.UpDown->setValue(3);
    QCOMPARE(verticalXs(form), (std::vector<int>{20, 56, 92, 128}));
    form.UpDown->setValue(1); // the spin edit keeps to 3..10
    // Setting 1 is raised to 3, the spin edit's minimum.
    QCOMPARE(form.UpDownValue(), 3);

    RecordingCanvas canvas;
    form.PaintVerticals(canvas);
    const auto fills = canvas.callsOf(RecordingCanvas::Op::FillRect);
    QCOMPARE(fills.size(), size_t(1));
    // The rest of the picture: one light-blue water fill from y 20 to 50 across the 150-wide
    // frame, one 16-point bed polygon with a black outline, and a grey frame rectangle with no
    // fill.
    QCOMPARE(fills[0].rect, WinRect(0, 20, 150, 50));
    QCOMPARE(fills[0].brush.Color, QColor(192, 225, 255));
    const auto bed = canvas.callsOf(RecordingCanvas::Op::Polygon);
    QCOMPARE(bed.size(), size_t(1));
    QCOMPARE(bed[0].points.size(), size_t(16));
    QCOMPARE(bed[0].brush.Color, QColor(255, 224, 193));
    QCOMPARE(bed[0].pen.Color, QColor(Qt::black));
    const auto frame = canvas.callsOf(RecordingCanvas::Op::Rectangle);
    QCOMPARE(frame.size(), size_t(1));
    QCOMPARE(frame[0].rect, WinRect(0, 0, 150, 50));
    QCOMPARE(frame[0].pen.Color, QColor(128, 128, 128));
    QVERIFY(frame[0].brush.isClear());
}

void UOptionsTest::applyWritesOnlyTheTwoAutoCompleteBits()
{
    // Apply rewrites only bit 0 (distance, 1) and bit 1 (width, 2) of AutoComplete and keeps every
    // other bit. For example, 0xF0 with both boxes ticked becomes 0xF3, and 0x02 with only
    // distance ticked becomes 0x01.
    const struct {
        uint8_t stored;
        bool width, distance;
        uint8_t expected;
    } cases[] = {
        {0xF0, true, true, 0xF3},
        {0xF3, false, false, 0xF0},
        {0x00, true, false, 0x02},
        {0x02, false, true, 0x01},
    };
    for (const auto &c : cases) {
        TOptionFrm form(record(0, 0, c.stored), 5);
        form.AFWidthChk->setChecked(c.width);
        form.AFDistanceChk->setChecked(c.distance);
        QCOMPARE(runAndClick(form, form.ApplyBtn), int(QDialog::Accepted));
        QCOMPARE(int(form.Options().AutoComplete), int(c.expected));
    }
    // The boxes show the stored bits: 1 is the distance, 2 the width.
    TOptionFrm form(record(0, 0, TCalcOptions::AutoDistance), 5);
    QVERIFY(form.AFDistanceChk->isChecked());
    QVERIFY(!form.AFWidthChk->isChecked());
}

void UOptionsTest::cancelLeavesTheCallersRecordAndIntervals()
{
    // The caller copies Options() and UpDownValue() back only on Accepted, as the programs do.
    // Cancel therefore leaves the record and the count of 6 as they were, despite every control
    // having been changed.
    TCalcOptions options = record(0, 0, 3, 1);
    int intervals = 6;
    TOptionFrm form(options, intervals);
    form.show();
    form.AFWidthChk->setChecked(false);
    form.AFDistanceChk->setChecked(false);
    form.IntervalChk->click();
    form.UpDown->setValue(9);
    form.AreaDrawnBtn->click();
    form.PerimeterDrawnBtn->click();
    if (runAndClick(form, form.CancelBtn) == QDialog::Accepted) {
        options = form.Options();
        intervals = form.UpDownValue();
    }
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(options.AreaMethod, 0);
    QCOMPARE(options.PerimeterMethod, 0);
    QCOMPARE(int(options.AutoComplete), 3);
    QCOMPARE(options.AutoIntervals, 1);
    QCOMPARE(intervals, 6);
}

void UOptionsTest::gaugelineShowsTwoTabs()
{
    // Gaugeline mode hides the first tab and the intervals box, and opens on the area tab, index
    // 1.
    auto form = TOptionFrm::Create(TCalcOptions::gaugelineDefaults(), 10);
    form->UseGaugelineMode();
    form->show();
    QVERIFY(!form->Tabs->isTabVisible(0));
    QVERIFY(form->Tabs->isTabVisible(1));
    QVERIFY(form->Tabs->isTabVisible(2));
    QCOMPARE(form->Tabs->currentIndex(), 1);
    QCOMPARE(form->Tabs->tabText(1), QStringLiteral("Cross-section area"));
    QVERIFY(!form->IntervalChk->isVisible());
}

void UOptionsTest::picturesAreCompiledIn()
{
    // Each of the four method pictures must load from the compiled-in resources at 142×66.
    for (const char *name : {"AREA1", "AREA2", "WP1", "WP2"}) {
        const QImage image = resource(name);
        QVERIFY2(!image.isNull(), name);
        QCOMPARE(image.size(), QSize(142, 66));
    }
}

void UOptionsTest::designedClientSize()
{
    // The dialog has a fixed size, since its minimum equals its maximum, of at least 411×267, with
    // three tabs under the Eddyworks defaults.
    TOptionFrm form(TCalcOptions::eddyworksDefaults(), 10);
    QCOMPARE(form.windowTitle(), QStringLiteral("Set the program options"));
    QVERIFY(form.width() >= 411);
    QVERIFY(form.height() >= 267);
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.Tabs->count(), 3);
    QCOMPARE(form.ApplyBtn->text(), QStringLiteral("Apply"));
    QCOMPARE(form.CancelBtn->text(), QStringLiteral("Cancel"));
}

// QTEST_MAIN supplies main(). The moc include is required for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(UOptionsTest)
#include "UOptionsTest.moc"
