/*
 * Tests DrawSectionDiagram, which draws a site's cross-section as a water polygon inside a frame
 * with distance and depth scales and two captions, and returns the diagram's rect through an
 * out-parameter. Most tests draw onto a RecordingCanvas and check the recorded calls' order,
 * positions, counts and styles. SectionDiagramHeight is checked at screen and printer resolutions.
 * The last two tests render through PainterCanvas into SVG and an image, to confirm the rotated
 * caption and the blue water appear in real output.
 */
#include "platform/WinCanvas.h"
#include "rivermodel/RiverSections.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace {

using Op = RecordingCanvas::Op;

// Four profile points across a 3 m width, 0.5 m at the deepest. The maximum width 4 and depth 1
// passed to the drawing leave room on both scales.
TRiverSite fixtureSite()
{
    TRiverSite site;
    site.Points = {{0, 0}, {1, 0.5f}, {2, 0.4f}, {3, 0}};
    site.Times = {10, 20};
    site.Width = 3;
    site.MarkerDistance = 10;
    return site;
}

struct Tick {
    QPoint from, to;
};

// All LineTo calls in drawing order: the 41 distance ticks first, then the 10 depth ticks.
std::vector<Tick> ticks(const RecordingCanvas &canvas)
{
    std::vector<Tick> result;
    for (const auto &call : canvas.callsOf(Op::LineTo))
        result.push_back({call.points[0], call.points[1]});
    return result;
}

// The nth text call (from 0) that wrote text.
const RecordingCanvas::Call *textCall(const RecordingCanvas &canvas, const QString &text, int nth = 0)
{
    for (const auto &call : canvas.calls())
        if (call.op == Op::TextOut && call.text == text && nth-- == 0)
            return &call;
    return nullptr;
}

} // namespace

TEST(SectionDiagram, ScaleFrameAndCaptionsOnTheRecordingCanvas)
{
    const TRiverSite site = fixtureSite();
    RecordingCanvas canvas;
    WinRect diagram;
    DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);

    // Left and top margins of 45 and 26 leave room for labels. 4 m at 80 px per metre gives 320
    // px, so the right edge is 365. The bottom is 13 px below the frame's bottom at 106.
    EXPECT_EQ(diagram, WinRect(45, 26, 365, 119));
    const auto frames = canvas.callsOf(Op::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, WinRect(45, 26, 366, 107)); // the frame (45, 26, 365, 106) drawn inclusive
    EXPECT_TRUE(frames[0].brush.isClear());

    // Water: surface at the bank, the profile at 80 px per metre, back at the width.
    const auto water = canvas.callsOf(Op::Polygon);
    ASSERT_EQ(water.size(), 1u);
    // The outline starts and ends with repeated surface points: the bank at x = 0, then the
    // profile (1 m → x 125, 0.5 m → y 26 + 40 = 66), then the surface at the 3 m width.
    const std::vector<QPoint> outline{{45, 26}, {45, 26}, {125, 66}, {205, 58}, {285, 26}, {285, 26}};
    EXPECT_EQ(water[0].points, outline);
    EXPECT_EQ(water[0].brush.Color, QColor(192, 225, 255));
    EXPECT_FALSE(water[0].brush.isClear());

    // Distance scale: 41 ticks 8 px apart, 9 px at each metre, 6 at each half, 4 between.
    const auto all = ticks(canvas);
    // Ticks are 8 px apart, one per tenth of a metre, over 4 m plus the zero tick.
    ASSERT_EQ(all.size(), 41u + 10u);
    for (int w = 0; w <= 40; ++w) {
        const int length = w % 10 == 0 ? 9 : w % 5 == 0 ? 6 : 4;
        EXPECT_EQ(all[w].from, QPoint(45 + 8 * w, 26)) << w;
        EXPECT_EQ(all[w].to, QPoint(45 + 8 * w, 26 + length)) << w;
    }
    for (int m = 0; m <= 4; ++m) {
        const QString label = QString::number(m) + ".0";
        const auto *text = textCall(canvas, label);
        ASSERT_TRUE(text) << m;
        // Each label is drawn 13 px left of its tick and 13 px above the frame.
        EXPECT_EQ(text->points[0], QPoint(45 + 80 * m - 13, 26 - 13)); // centred, standing on the frame
    }

    // Depth scale: ten ticks to the right, none at depth 0, labels at 0.5 and 1.0.
    for (int d = 1; d <= 10; ++d) {
        const Tick &t = all[40 + d];
        EXPECT_EQ(t.from, QPoint(45, 26 + 8 * d)) << d;
        EXPECT_EQ(t.to, QPoint(45 + (d % 5 == 0 ? 6 : 4), 26 + 8 * d)) << d;
    }
    const auto *half = textCall(canvas, "0.5");
    ASSERT_TRUE(half);
    // The label is right-aligned 2 px left of the frame and raised 6 px to centre on its tick at y
    // = 66.
    EXPECT_EQ(half->points[0], QPoint(45 - 2 - 27, 66 - 6));
    const auto *metre = textCall(canvas, "1.0", 1); // the first "1.0" is on the distance scale
    ASSERT_TRUE(metre);
    // The same rule at the 1 m tick, y = 106: 45 − 2 − 27 = 16 and 106 − 6 = 100.
    EXPECT_EQ(metre->points[0], QPoint(16, 100));

    const auto *distance = textCall(canvas, "Distance from bank (m)");
    ASSERT_TRUE(distance);
    // The caption is centred under the frame, taking its 22 characters as 9 px each.
    EXPECT_EQ(distance->points[0], QPoint((45 + 365 - 22 * 9) / 2, 106));
    EXPECT_EQ(distance->font.Escapement, 0);
    const auto *depth = textCall(canvas, "Depth (m)");
    ASSERT_TRUE(depth);
    EXPECT_EQ(depth->points[0], QPoint(2, 106));
    // Escapement is in tenths of a degree, so 900 stands the depth caption upright.
    EXPECT_EQ(depth->font.Escapement, 900);
    EXPECT_EQ(depth->font.Height, -11);
    EXPECT_EQ(depth->font.Name, "arial");

    // The unrotated font stays on the canvas.
    EXPECT_EQ(canvas.Font.Escapement, 0);
    EXPECT_EQ(canvas.Font.Name, "arial");
    EXPECT_EQ(canvas.Font.Height, -11);
}

TEST(SectionDiagram, WithoutASiteOnlyTheFrameScalesAndCaptions)
{
    const TRiverSite empty;
    // A null site and a site with no points are both checked.
    for (const TRiverSite *site : {static_cast<const TRiverSite *>(nullptr), &empty}) {
        RecordingCanvas canvas;
        WinRect diagram;
        DrawSectionDiagram(site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
        EXPECT_EQ(diagram, WinRect(45, 26, 365, 119));
        EXPECT_TRUE(canvas.callsOf(Op::Polygon).empty());
        EXPECT_EQ(canvas.callsOf(Op::Rectangle).size(), 1u);
        // All 51 ticks are drawn whether or not there is a site.
        EXPECT_EQ(canvas.callsOf(Op::LineTo).size(), 51u);
    }
}

TEST(SectionDiagram, ScaleFromWidthOrHeight)
{
    const struct {
        const char *name;
        WinRect rect;
        float maxWidth, maxDepth;
        // q is the spacing in pixels between the first two distance ticks. A maximum width or
        // depth that is zero, negative or NaN is taken as 0.1 m, which grows q to 147 in this
        // rect.
        int q;
    } cases[] = {
        {"as designed", WinRect(0, 0, 400, 200), 4, 1, 8},
        {"narrow and tall: width, at least 3", WinRect(0, 0, 60, 1000), 4, 1, 3},
        {"wide and low: height", WinRect(0, 0, 2000, 100), 4, 1, 4},
        {"wide and very low: at least 1", WinRect(0, 0, 2000, 60), 4, 1, 1},
        {"lower than four text heights", WinRect(0, 0, 2000, 30), 4, 1, 1},
        {"offset rect", WinRect(100, 50, 500, 250), 4, 1, 8},
        {"zero width and depth taken as 0.1", WinRect(0, 0, 400, 200), 0, 0, 147},
        {"NaN scale taken as 0.1", WinRect(0, 0, 400, 200), std::nanf(""), -3, 147},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        WinRect diagram;
        DrawSectionDiagram(nullptr, canvas, c.rect, c.maxWidth, c.maxDepth, -11, diagram);
        const auto t = ticks(canvas);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[1].from.x() - t[0].from.x(), c.q);
        EXPECT_EQ(diagram.Left, c.rect.Left + 45);
        EXPECT_EQ(diagram.Top, c.rect.Top + 26);
    }
}

TEST(SectionDiagram, NothingIsClippedAndPointsKeepTheirOrder)
{
    TRiverSite site;
    site.Points = {{2, 0.5f}, {1, 1.5f}}; // unsorted, deeper than the frame
    site.Width = 1;                       // narrower than the greatest distance
    RecordingCanvas canvas;
    WinRect diagram;
    DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
    // Points are drawn in stored order and nothing is clipped. Depth 1.5 m gives y = 26 + 120 =
    // 146, below the frame, and the 1 m width closes the outline at x = 125.
    const std::vector<QPoint> outline{{45, 26}, {205, 66}, {125, 146}, {125, 26}};
    EXPECT_EQ(canvas.callsOf(Op::Polygon).at(0).points, outline);
}

TEST(SectionDiagram, NonFiniteValuesStayDrawable)
{
    TRiverSite site;
    site.Points = {{std::numeric_limits<float>::infinity(), std::nanf("")}, {-1e30f, 1e30f}};
    site.Width = std::numeric_limits<float>::quiet_NaN();
    RecordingCanvas canvas;
    WinRect diagram;
    DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
    // Infinite, NaN and huge inputs still produce exactly one polygon.
    EXPECT_EQ(canvas.callsOf(Op::Polygon).size(), 1u);
}

TEST(SectionDiagram, HeightAndTicksFollowTheCanvasResolution)
{
    RecordingCanvas screen;
    EXPECT_EQ(SectionDiagramHeight(screen, 400, 8, 4, 1), 132);
    // Computing the height also leaves the diagram's font set on the canvas.
    EXPECT_EQ(screen.Font.Height, -11);
    EXPECT_EQ(screen.Font.Name, "arial");

    RecordingCanvas printer(600, 600);
    EXPECT_EQ(SectionDiagramHeight(printer, 4000, 8, 4, 1), 4 * 13 + 10 * 98);
    EXPECT_EQ(printer.Font.Height, -67);
    WinRect diagram;
    DrawSectionDiagram(nullptr, printer, WinRect(0, 0, 4000, 2000), 4, 1, -67, diagram);
    const auto t = ticks(printer);
    // At 600 dpi the tick lengths are 60, 40 and 30 px, against 9, 6 and 4 on screen.
    EXPECT_EQ(t[0].to.y() - t[0].from.y(), 60);
    EXPECT_EQ(t[5].to.y() - t[5].from.y(), 40);
    EXPECT_EQ(t[1].to.y() - t[1].from.y(), 30);
}

TEST(SectionDiagram, LabelsUseTheLocaleDecimalSeparator)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordingCanvas canvas;
    WinRect diagram;
    DrawSectionDiagram(nullptr, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
    // The locale is restored before the checks, so a failed check cannot leave German formatting
    // in place for later tests.
    QLocale::setDefault(saved);
    EXPECT_TRUE(textCall(canvas, "0,5"));
    EXPECT_TRUE(textCall(canvas, "4,0"));
}

TEST(SectionDiagram, SvgCopyHoldsTheCaptionsAndARotation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(400, 200));
    svg.setResolution(96);
    {
        // The painter lives only inside this block. It finishes and the SVG is flushed into the
        // buffer before the buffer is read.
        QPainter painter(&svg);
        PainterCanvas canvas(painter, 96, 96);
        const TRiverSite site = fixtureSite();
        WinRect diagram;
        DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
    }
    const QByteArray text = buffer.data();
    EXPECT_TRUE(text.contains("Distance from bank (m)"));
    EXPECT_TRUE(text.contains("Depth (m)"));
    // A rotated caption may appear as either a matrix or a rotate transform, so either one is
    // accepted.
    EXPECT_TRUE(text.contains("matrix(0,-1,1,0") || text.contains("rotate(")) << text.left(2000).constData();
}

TEST(SectionDiagram, WaterIsBlueUnderTheProfileOnAnImage)
{
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter is scoped so painting ends before any pixels are read.
        QPainter painter(&image);
        PainterCanvas canvas(painter, 96, 96);
        canvas.Font.Color = Qt::black;
        const TRiverSite site = fixtureSite();
        WinRect diagram;
        DrawSectionDiagram(&site, canvas, WinRect(0, 0, 400, 200), 4, 1, -11, diagram);
    }
    EXPECT_EQ(image.pixel(125, 50), qRgb(192, 225, 255)); // below the surface, above the bed
    EXPECT_EQ(image.pixel(125, 90), qRgb(255, 255, 255)); // below the bed
    EXPECT_EQ(image.pixel(300, 30), qRgb(255, 255, 255)); // beyond the water's width
    EXPECT_EQ(image.pixel(365, 80), qRgb(0, 0, 0));       // right edge of the frame
}
