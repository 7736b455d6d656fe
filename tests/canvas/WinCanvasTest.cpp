/*
 * Tests a drawing canvas in two forms. PainterCanvas draws through a QPainter, with pens, brushes,
 * fonts and pixel rules checked pixel by pixel on small white images. RecordingCanvas draws
 * nothing and keeps each call with a copy of the pen, brush and font in force at that moment.
 * paint() and inkBounds() run a drawing and measure where ink landed. The rules checked include
 * right and bottom edges left outside shapes, lines that stop short of their end point, no
 * antialiasing, text placed from its top-left corner, rotated text, counter-clockwise pies,
 * ellipse clips, an exclusive-or pen, clipped embedded pictures, font heights and name mapping,
 * and one-pixel lines under scaling.
 */
#include "platform/WinCanvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// inked() treats any pixel other than this pure opaque white as ink, so an antialiased grey edge
// also counts.
const QRgb White = qRgb(255, 255, 255);

// Paints on a white image through a 96-ppi canvas and hands the image back.
QImage paint(int width, int height, const std::function<void(WinCanvas &)> &draw)
{
    // Opaque white fill, so the pixel() results compare equal to qRgb values, which carry alpha
    // 255.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 96, 96);
    draw(canvas);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != White;
}

// The smallest rectangle holding every non-white pixel.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle and grows by union, so an image with no ink gives a null
    // rectangle, which the text tests check for.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(PainterCanvas, RectangleKeepsRightAndBottomOutside)
{
    const QImage image = paint(10, 10, [](WinCanvas &c) {
        c.Brush.Color = Qt::red;
        // Covers pixels 2 to 5: the default black pen outlines rows and columns 2 and 5, and the
        // red fill shows only at 3 and 4.
        c.rectangle(2, 2, 6, 6);
    });
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(image.pixel(i, 2), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(image.pixel(i, 5), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(image.pixel(2, i), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(image.pixel(5, i), qRgb(0, 0, 0)) << i;
    }
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(inkBounds(image), QRect(2, 2, 4, 4));
}

TEST(PainterCanvas, ClearBrushAndClearPen)
{
    const QImage hollow = paint(10, 10, [](WinCanvas &c) {
        // With a clear brush, only the outline is drawn. With a clear pen, the fill alone covers
        // all of pixels 2 to 7, six by six.
        c.Brush.Style = WinBrushStyle::Clear;
        c.Brush.Color = Qt::red;
        c.rectangle(2, 2, 8, 8);
    });
    EXPECT_FALSE(inked(hollow, 4, 4));
    EXPECT_TRUE(inked(hollow, 2, 4));

    const QImage filled = paint(10, 10, [](WinCanvas &c) {
        c.Pen.Style = WinPenStyle::Clear;
        c.Brush.Color = Qt::red;
        c.rectangle(2, 2, 8, 8);
    });
    EXPECT_EQ(filled.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(inkBounds(filled), QRect(2, 2, 6, 6));
}

TEST(PainterCanvas, FillAndFrameStayInsideTheRectangle)
{
    const QImage image = paint(12, 12, [](WinCanvas &c) {
        c.Brush.Color = Qt::blue;
        // fillRect covers 1 to 3, so (4, 1) stays white. frameRect draws a one-pixel border from 5
        // to 9 in the brush colour, leaving (7, 7) and (10, 9) white.
        c.fillRect(WinRect(1, 1, 4, 4));
        c.Brush.Color = Qt::green;
        c.frameRect(WinRect(5, 5, 10, 10));
    });
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_FALSE(inked(image, 4, 1));
    EXPECT_EQ(image.pixel(9, 9), QColor(Qt::green).rgb());
    EXPECT_FALSE(inked(image, 7, 7));
    EXPECT_FALSE(inked(image, 10, 9));
}

TEST(PainterCanvas, LinesLeaveOutTheirEndPixel)
{
    const QImage image = paint(12, 12, [](WinCanvas &c) {
        c.moveTo(1, 1);
        c.lineTo(8, 1); // horizontal
        c.moveTo(1, 3);
        c.lineTo(1, 9); // vertical
        c.moveTo(4, 4);
        c.lineTo(10, 10); // diagonal
        c.polyline({QPoint(3, 11), QPoint(9, 11)});
    });
    // Each line inks every pixel up to its end point but not the end point itself; the polyline
    // follows the same rule at its last point.
    EXPECT_TRUE(inked(image, 7, 1));
    EXPECT_FALSE(inked(image, 8, 1));
    EXPECT_TRUE(inked(image, 1, 8));
    EXPECT_FALSE(inked(image, 1, 9));
    EXPECT_TRUE(inked(image, 9, 9));
    EXPECT_FALSE(inked(image, 10, 10));
    EXPECT_TRUE(inked(image, 8, 11));
    EXPECT_FALSE(inked(image, 9, 11));
}

TEST(PainterCanvas, ShapesAreNotAntialiased)
{
    const QImage image = paint(30, 30, [](WinCanvas &c) {
        c.Brush.Color = Qt::black;
        c.ellipse(2, 2, 27, 20);
        c.polygon({QPoint(0, 22), QPoint(29, 29), QPoint(0, 29)});
    });
    // Every pixel must be pure white or pure black; any blended edge fails.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(image.pixel(x, y) == White || image.pixel(x, y) == qRgb(0, 0, 0)) << x << "," << y;
}

TEST(PainterCanvas, TextCellHangsBelowAndRightOfItsCorner)
{
    int width = 0;
    int height = 0;
    const QImage image = paint(60, 40, [&](WinCanvas &c) {
        c.Font.Height = -11;
        c.Brush.Style = WinBrushStyle::Clear;
        // Measured in the same state as the drawing, so the ink can be held to the measured cell.
        width = c.textWidth("M");
        height = c.textHeight("M");
        c.textOut(10, 10, "M");
    });
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.top(), 10);
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + width);
    EXPECT_LE(ink.bottom(), 10 + height);
}

TEST(PainterCanvas, SolidBrushPaintsTheTextCell)
{
    int width = 0;
    int height = 0;
    const QImage image = paint(60, 40, [&](WinCanvas &c) {
        c.Font.Height = -11;
        // The default brush is solid, so the text cell is filled with the brush colour: exactly
        // width × height pixels from (5, 5).
        c.Brush.Color = Qt::yellow;
        width = c.textWidth("Wm");
        height = c.textHeight("Wm");
        c.textOut(5, 5, "Wm");
    });
    const QRgb yellow = QColor(Qt::yellow).rgb();
    EXPECT_EQ(image.pixel(5, 5), yellow);
    EXPECT_EQ(image.pixel(5 + width - 1, 5 + height - 1), yellow);
    EXPECT_EQ(inkBounds(image), QRect(5, 5, width, height));
}

TEST(PainterCanvas, TextAtEscapement900ReadsUpwardFromItsCorner)
{
    int width = 0;
    int height = 0;
    const QImage image = paint(80, 120, [&](WinCanvas &c) {
        c.Font.Height = -11;
        // A quarter turn: the text reads upward, with the cell's width running up from y 100 and
        // its height running right from x 20.
        c.Font.Escapement = 900;
        c.Brush.Style = WinBrushStyle::Clear;
        width = c.textWidth("Depth (m)");
        height = c.textHeight("Depth (m)");
        c.textOut(20, 100, "Depth (m)");
    });
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 20 + height);
    EXPECT_GE(ink.top(), 100 - width);
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_GT(ink.height(), ink.width()); // upright text would be wider than high
}

TEST(WinFontHeight, NegativeIsPixelSizePositiveIsCellHeight)
{
    WinFont font;
    font.Height = -11;
    // A negative height is a pixel size: −11 gives 11 pixels.
    EXPECT_EQ(QFontForWinFont(font, 96).pixelSize(), 11);

    // A positive height is the full cell, so the measured text height must come within one pixel
    // of it.
    for (int cell : {13, 16, 24, 40}) {
        paint(1, 1, [&](WinCanvas &c) {
            c.Font.Height = cell;
            EXPECT_NEAR(c.textHeight("M"), cell, 1) << cell;
        });
    }

    font.Height = 0; // the default: 8 points at the canvas's resolution
    EXPECT_EQ(QFontForWinFont(font, 96).pixelSize(), 11);
    // Eight points is 8/72 of an inch: at 96 ppi that is 10.67, rounding to 11, and at 600 ppi it
    // is 66.67, rounding to 67.
    EXPECT_EQ(QFontForWinFont(font, 600).pixelSize(), 67);
}

TEST(WinFontHeight, ArialIsLiberationSans)
{
    // The match ignores case, and other family names pass through unchanged.
    EXPECT_EQ(WinFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(WinFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(WinFontFamily("Courier New"), "Courier New");
    WinFont font;
    font.Height = -11;
    // QFontInfo reports the font actually resolved, so this check also needs Liberation Sans
    // installed.
    EXPECT_EQ(QFontInfo(QFontForWinFont(font, 96)).family(), "Liberation Sans");
}

TEST(RecordingCanvas, RecordsCallsWithTheirStateAndFixedMetrics)
{
    RecordingCanvas canvas(96, 600);
    EXPECT_EQ(canvas.ppiY(), 600);
    // Metrics are fixed numbers, independent of any font rendering: 45 for "Depth" and 13 for the
    // height.
    EXPECT_EQ(canvas.textWidth("Depth"), 45);
    EXPECT_EQ(canvas.textHeight("x"), 13);

    canvas.Pen.Color = Qt::red;
    canvas.moveTo(1, 2);
    canvas.lineTo(5, 6);
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font.Escapement = 900;
    canvas.textOut(3, 4, "up");
    canvas.rectangle(1, 2, 3, 4);

    // moveTo is not recorded; it only sets the pen position that the next lineTo starts from. That
    // leaves three calls: the line, the text and the rectangle.
    ASSERT_EQ(canvas.calls().size(), 3u);
    const auto &line = canvas.calls()[0];
    EXPECT_EQ(line.op, RecordingCanvas::Op::LineTo);
    EXPECT_EQ(line.points, (std::vector<QPoint>{QPoint(1, 2), QPoint(5, 6)}));
    EXPECT_EQ(line.pen.Color, QColor(Qt::red));
    EXPECT_EQ(canvas.penPos(), QPoint(5, 6));
    const auto &text = canvas.calls()[1];
    EXPECT_EQ(text.text, "up");
    EXPECT_EQ(text.font.Escapement, 900);
    EXPECT_TRUE(text.brush.isClear());
    EXPECT_EQ(canvas.callsOf(RecordingCanvas::Op::Rectangle).at(0).rect, WinRect(1, 2, 3, 4));
}

namespace {

// A pale yellow that differs from the pure colours in the other tests.
const QRgb Yellow = qRgb(255, 255, 128);

struct PieCase {
    const char *name;
    QPoint start, end; // relative to the centre
    bool upperRight, upperLeft, lowerLeft, lowerRight;
};

} // namespace

// A disc of radius 20 about (30, 30), drawn the way the drawing code asks for
// it: the rectangle reaches one pixel past the radius on the right and bottom.
TEST(PainterCanvas, PieRunsCounterClockwiseFromStartToEndRadial)
{
    // The y axis points down, so counter-clockwise on screen runs from straight down to the right
    // through the lower-right quarter. Equal radials fill the whole disc, and radials far outside
    // the disc only give a direction.
    const PieCase cases[] = {
        {"down to right: lower right quarter", {0, 21}, {21, 1}, false, false, false, true},
        {"right to down: three quarters", {21, 0}, {0, 21}, true, true, true, false},
        {"right to up: upper right quarter", {21, 0}, {0, -21}, true, false, false, false},
        {"left to right through the bottom", {-21, 0}, {21, 0}, false, false, true, true},
        {"equal radials: the whole disc", {21, 0}, {21, 0}, true, true, true, true},
        {"radials far outside the disc", {0, 500}, {500, 0}, false, false, false, true},
    };
    for (const PieCase &c : cases) {
        const QImage image = paint(61, 61, [&](WinCanvas &canvas) {
            canvas.Brush.Color = Yellow;
            canvas.pie(WinRect(10, 10, 51, 51), QPoint(30, 30) + c.start, QPoint(30, 30) + c.end);
        });
        // The probes sit 10 pixels from the centre along each diagonal, one in each quarter.
        EXPECT_EQ(image.pixel(40, 20) == Yellow, c.upperRight) << c.name;
        EXPECT_EQ(image.pixel(20, 20) == Yellow, c.upperLeft) << c.name;
        EXPECT_EQ(image.pixel(20, 40) == Yellow, c.lowerLeft) << c.name;
        EXPECT_EQ(image.pixel(40, 40) == Yellow, c.lowerRight) << c.name;
        // Nothing outside the ellipse.
        EXPECT_EQ(image.pixel(12, 12), White) << c.name;
        EXPECT_EQ(image.pixel(58, 30), White) << c.name;
    }
}

TEST(PainterCanvas, PieOutlineRunsAlongBothRadialsAndTheArc)
{
    const QImage image = paint(61, 61, [](WinCanvas &canvas) {
        canvas.Brush.Color = Yellow;
        // The start radial points straight down and the end radial almost straight right, giving
        // the lower-right quarter.
        canvas.pie(WinRect(10, 10, 51, 51), QPoint(30, 51), QPoint(51, 31));
    });
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(image.pixel(30, 40), black); // the downward radial
    EXPECT_EQ(image.pixel(40, 30), black); // the radial to the right
    EXPECT_EQ(image.pixel(30, 49), black); // the arc near its ends
    EXPECT_EQ(image.pixel(49, 31), black);
    EXPECT_EQ(image.pixel(40, 40), Yellow);
    EXPECT_EQ(image.pixel(40, 28), White); // above the end radial
}

TEST(PainterCanvas, EllipseClipHoldsUntilRemoved)
{
    const QImage image = paint(40, 40, [](WinCanvas &canvas) {
        // The ellipse spans pixels 0 to 39. The red fill shows only inside it, and the line at y 1
        // inks only where it crosses the top of the ellipse near x 20.
        canvas.clipToEllipse(WinRect(0, 0, 40, 40));
        canvas.Brush.Color = Qt::red;
        canvas.fillRect(WinRect(0, 0, 40, 40));
        canvas.moveTo(0, 1);
        canvas.lineTo(40, 1); // crosses the clip only in its middle
        canvas.removeClip();
        canvas.Brush.Color = Qt::blue;
        // Drawn after removeClip, at a corner the ellipse excluded, so it shows only if the clip
        // is really gone.
        canvas.fillRect(WinRect(38, 38, 40, 40));
    });
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), White); // outside the ellipse
    EXPECT_EQ(image.pixel(20, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 39), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(39, 39), qRgb(0, 0, 255)); // drawn after the clip was removed
}

TEST(PainterCanvas, WidePenLinesAreThatManyPixelsAcross)
{
    // For widths 1, 2 and 3, a horizontal line at y 15 is sampled down column 10, and a vertical
    // line at x 15 is sampled along row 5. The blue count must equal the width in both directions.
    for (int width : {1, 2, 3}) {
        const QImage image = paint(30, 30, [&](WinCanvas &canvas) {
            canvas.Pen.Width = width;
            canvas.Pen.Color = Qt::blue;
            canvas.moveTo(5, 15);
            canvas.lineTo(25, 15);
            canvas.moveTo(15, 2);
            canvas.lineTo(15, 8);
        });
        int rows = 0;
        for (int y = 10; y < 20; ++y)
            rows += image.pixel(10, y) == qRgb(0, 0, 255);
        EXPECT_EQ(rows, width) << width;
        int columns = 0;
        for (int x = 10; x < 20; ++x)
            columns += image.pixel(x, 5) == qRgb(0, 0, 255);
        EXPECT_EQ(columns, width) << width;
    }
}

TEST(RecordingCanvas, RecordsPiesAndClips)
{
    RecordingCanvas canvas;
    canvas.Brush.Color = Yellow;
    // The clip, the pie and the removal are each recorded as separate calls; the pie keeps its
    // rectangle, both radial points and the brush colour.
    canvas.clipToEllipse(WinRect(1, 2, 3, 4));
    canvas.pie(WinRect(0, 0, 11, 11), QPoint(5, 11), QPoint(11, 6));
    canvas.removeClip();
    ASSERT_EQ(canvas.calls().size(), 3u);
    EXPECT_EQ(canvas.calls()[0].op, RecordingCanvas::Op::ClipToEllipse);
    EXPECT_EQ(canvas.calls()[0].rect, WinRect(1, 2, 3, 4));
    const auto &pie = canvas.calls()[1];
    EXPECT_EQ(pie.op, RecordingCanvas::Op::Pie);
    EXPECT_EQ(pie.rect, WinRect(0, 0, 11, 11));
    EXPECT_EQ(pie.points, (std::vector<QPoint>{QPoint(5, 11), QPoint(11, 6)}));
    EXPECT_EQ(pie.brush.Color, QColor(Yellow));
    EXPECT_EQ(canvas.calls()[2].op, RecordingCanvas::Op::RemoveClip);
}

// The crosshair's pen: grey exclusive-or on an opaque picture, of either
// format the pictures use, flips the colour bits of the line's pixels only,
// keeps alpha, and a second pass gives the picture back.
TEST(PainterCanvas, XorPenFlipsColourBitsAndUndoesItself)
{
    // Both image formats get the same checks. A black pixel at (3, 5) shows that exclusive-or with
    // 0 gives the pen's own grey.
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
        QImage picture(12, 12, format);
        picture.fill(qRgb(200, 100, 50));
        picture.setPixel(3, 5, qRgb(0, 0, 0));
        const QImage before = picture;
        const auto crosshair = [&picture] {
            QPainter painter(&picture);
            PainterCanvas canvas(painter, 96, 96);
            canvas.Pen.Color = QColor(128, 128, 128);
            canvas.Pen.Mode = WinPenMode::Xor;
            canvas.moveTo(3, 0);
            canvas.lineTo(3, 12);
            canvas.polyline({QPoint(0, 8), QPoint(12, 8)});
        };
        crosshair();
        // 200 ^ 128 = 72, 100 ^ 128 = 228 and 50 ^ 128 = 178, while alpha stays 255.
        EXPECT_EQ(picture.pixel(3, 2), qRgb(200 ^ 128, 100 ^ 128, 50 ^ 128)) << format;
        EXPECT_EQ(picture.pixel(3, 5), qRgb(128, 128, 128)) << format;
        EXPECT_EQ(picture.pixel(7, 8), qRgb(200 ^ 128, 100 ^ 128, 50 ^ 128)) << format;
        EXPECT_EQ(qAlpha(picture.pixel(3, 2)), 255) << format;
        // Every changed pixel must lie on column 3 or row 8. That gives 12 + 12 pixels, less the
        // shared one, which is flipped back.
        int changed = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (picture.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    EXPECT_TRUE(x == 3 || y == 8) << x << "," << y;
                }
        EXPECT_EQ(changed, 12 + 12 - 2) << format; // the crossing pixel is flipped twice
        crosshair();
        // Exclusive-or with the same grey twice is the identity, so the picture must match its
        // copy exactly.
        EXPECT_EQ(picture, before) << format;
    }
}

TEST(PainterCanvas, CopyPenAfterAnXorLineDrawsNormally)
{
    const QImage picture = paint(6, 6, [](WinCanvas &c) {
        c.Pen.Color = QColor(128, 128, 128);
        c.Pen.Mode = WinPenMode::Xor;
        c.moveTo(0, 1);
        c.lineTo(6, 1);
        c.Pen.Mode = WinPenMode::Copy;
        c.moveTo(0, 3);
        c.lineTo(6, 3);
        c.Brush.Color = Qt::red;
        c.fillRect(WinRect(0, 4, 6, 6));
    });
    // Exclusive-or of 128 with white gives 127 in each channel. The Copy pen then draws exactly
    // 128, and the brush fill is unaffected by the earlier pen mode.
    EXPECT_EQ(picture.pixel(2, 1), qRgb(127, 127, 127));
    EXPECT_EQ(picture.pixel(2, 3), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(2, 5), qRgb(255, 0, 0));
}

TEST(PainterCanvas, EmbeddedPictureIsClippedToItsRectangle)
{
    bool ran = false;
    const QImage image = paint(20, 20, [&](WinCanvas &c) {
        // The callback paints 20 × 20 pixels, yet only pixels 5 to 9 show blue, because the right
        // and bottom edges stay outside the clip.
        c.drawEmbedded(WinRect(5, 5, 10, 10), QStringLiteral("chart"), [&](QPainter &painter) {
            ran = true;
            painter.fillRect(QRect(0, 0, 20, 20), Qt::blue);
        });
        c.Brush.Color = Qt::red;
        c.fillRect(WinRect(0, 0, 2, 2)); // the clip is gone afterwards
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 10), White);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(RecordingCanvas, EmbeddedPictureIsRecordedNotRun)
{
    RecordingCanvas canvas;
    bool ran = false;
    // Only the rectangle and the name are kept; the callback is never called.
    canvas.drawEmbedded(WinRect(1, 2, 3, 4), QStringLiteral("photo"), [&](QPainter &) { ran = true; });
    ASSERT_EQ(canvas.callsOf(RecordingCanvas::Op::Embedded).size(), 1u);
    EXPECT_EQ(canvas.calls()[0].rect, WinRect(1, 2, 3, 4));
    EXPECT_EQ(canvas.calls()[0].text, QStringLiteral("photo"));
    EXPECT_FALSE(ran);
}

TEST(PainterCanvas, FontMeasureIgnoresTheDevice)
{
    // A page measured on a screen panel and on a 600-ppi printer gives the same
    // widths when both canvases measure from the font alone.
    QImage screen(10, 10, QImage::Format_ARGB32);
    QImage printer(10, 10, QImage::Format_ARGB32);
    // 23622 dots per metre × 0.0254 metres per inch is 600 ppi.
    printer.setDotsPerMeterX(23622);
    printer.setDotsPerMeterY(23622);
    QPainter onScreen(&screen);
    QPainter onPrinter(&printer);
    // Font measuring ignores the painter's device, so both canvases measure alike even though only
    // one image carries 600 ppi.
    PainterCanvas a(onScreen, 600, 600, TextMeasure::Font);
    PainterCanvas b(onPrinter, 600, 600, TextMeasure::Font);
    // At 600 ppi, 83 pixels is about 10 points (83 × 72 / 600 ≈ 9.96).
    a.Font.Height = b.Font.Height = -83;
    const QString text = QStringLiteral("Average velocity x 0.85 (m/s)");
    EXPECT_EQ(a.textWidth(text), b.textWidth(text));
    EXPECT_EQ(a.textHeight(text), b.textHeight(text));
    // More than 600 pixels, which is more than an inch at 600 ppi, so the text really is measured
    // at the large size.
    EXPECT_GT(a.textWidth(text), 600);
}

TEST(PainterCanvas, OnePixelLinesStayWholePixelsWhenShrunk)
{
    // A page in printer pixels shown at a sixth of its size: its one-pixel
    // lines are solid black device pixels, not a pale blend; a wide pen
    // shrinks with the page.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // At a sixth of the size, the line at y 60 lands on image row 10, and the 12-pixel line at y
    // 300 lands at row 50, two rows tall.
    painter.scale(1.0 / 6, 1.0 / 6);
    {
        PainterCanvas canvas(painter, 600, 600);
        canvas.moveTo(0, 60);
        canvas.lineTo(600, 60);
        canvas.Pen.Width = 12;
        canvas.moveTo(0, 300);
        canvas.lineTo(600, 300);
    }
    painter.end();
    for (int x : {5, 50, 90}) {
        EXPECT_EQ(image.pixel(x, 10), qRgb(0, 0, 0)) << x;
        EXPECT_EQ(image.pixel(x, 50), qRgb(0, 0, 0)) << x;
    }
    // Rows 40 to 59 hold only the wide line, which must shrink to 12/6 = 2 pixels.
    EXPECT_EQ(inkBounds(image.copy(0, 40, 100, 20)).height(), 2);
}
