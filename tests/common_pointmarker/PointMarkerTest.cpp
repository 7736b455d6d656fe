#include "common/charts/PointMarker.h"
#include "platform/WinCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

using Op = RecordingCanvas::Op;

struct Primitive {
    Op op;
    std::vector<QPoint> points; // LineTo: from, to; Polygon: corners; rectangles: top-left, bottom-right
};

// Each style at (15, 15) with reach 10: the box (5, 5, 25, 25) of the 30-pixel preview.
struct StyleCase {
    const char *name;
    int style;
    std::vector<Primitive> primitives;
    QColor pen = Qt::black; // the star, lines only, draws in the point's colour
};

const Primitive CrossV{Op::LineTo, {{15, 5}, {15, 25}}};
const Primitive CrossH{Op::LineTo, {{5, 15}, {25, 15}}};
// A line leaves out its end pixel: the diagonals end one pixel beyond the corners.
const Primitive DiagDown{Op::LineTo, {{5, 5}, {26, 26}}};
const Primitive DiagUp{Op::LineTo, {{5, 25}, {26, 4}}};
const Primitive Diamond{Op::Polygon, {{5, 15}, {15, 5}, {25, 15}, {15, 25}}};

std::vector<Primitive> Recorded(const RecordingCanvas &canvas)
{
    std::vector<Primitive> result;
    for (const RecordingCanvas::Call &call : canvas.calls()) {
        if (call.op == Op::Rectangle || call.op == Op::Ellipse)
            result.push_back({call.op, {{call.rect.Left, call.rect.Top}, {call.rect.Right, call.rect.Bottom}}});
        else
            result.push_back({call.op, call.points});
    }
    return result;
}

class PointMarkerStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(PointMarkerStyles, DrawTheirPrimitivesOutlinedAndFilledWithTheColour)
{
    const StyleCase &c = GetParam();
    RecordingCanvas canvas;
    PointMarker(canvas, c.style, 15, 15, 10, Qt::red);
    const std::vector<Primitive> got = Recorded(canvas);
    ASSERT_EQ(got.size(), c.primitives.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].op, c.primitives[i].op) << i;
        EXPECT_EQ(got[i].points, c.primitives[i].points) << i;
    }
    for (const RecordingCanvas::Call &call : canvas.calls()) {
        EXPECT_EQ(call.pen, (WinPen{c.pen, 1, WinPenStyle::Solid}));
        EXPECT_EQ(call.brush, (WinBrush{Qt::red, WinBrushStyle::Solid}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PointMarkerStyles,
    ::testing::Values(StyleCase{"Square", psSquare, {{Op::Rectangle, {{5, 5}, {25, 25}}}}},
                      StyleCase{"Circle", psCircle, {{Op::Ellipse, {{5, 5}, {25, 25}}}}},
                      StyleCase{"Triangle", psTriangle, {{Op::Polygon, {{15, 5}, {5, 25}, {25, 25}}}}},
                      StyleCase{"DownTriangle", psDownTriangle, {{Op::Polygon, {{5, 5}, {25, 5}, {15, 25}}}}},
                      StyleCase{"Cross", psCross, {CrossV, CrossH}},
                      StyleCase{"DiagonalCross", psDiagCross, {DiagDown, DiagUp}},
                      StyleCase{"Star", psStar, {CrossV, CrossH, DiagDown, DiagUp}, Qt::red},
                      StyleCase{"Diamond", psDiamond, {Diamond}}, StyleCase{"AnyOtherIsDiamond", 9, {Diamond}},
                      StyleCase{"NegativeIsDiamond", -1, {Diamond}}),
    [](const auto &info) { return std::string(info.param.name); });

// On a real image the diagonals must ink both far corners of the box, which a
// line ending exactly on the corner would leave out.
TEST(PointMarker, DiagonalsInkTheFarCornersOnAnImage)
{
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 96, 96);
        PointMarker(canvas, psDiagCross, 15, 15, 10, Qt::red);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(5, 25), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(26, 26), QColor(Qt::white));
}

} // namespace

// The dialogs' preview: the white square first (outlined in the bedload
// dialog, plain in the flow one), then exactly the marker's own drawing
// centred on pixel 15 of the 30-pixel box.
TEST(PointPreview, DrawsTheSquareThenTheMarkerAtTheCentre)
{
    for (PreviewFrame frame : {PreviewFrame::None, PreviewFrame::Outlined}) {
        for (int style : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
            for (int size : {3, 10}) {
                RecordingCanvas preview;
                PaintPointPreview(preview, 30, style, size, Qt::green, frame);
                RecordingCanvas marker;
                PointMarker(marker, style, 15, 15, size, Qt::green);

                const auto &calls = preview.calls();
                ASSERT_EQ(calls.size(), marker.calls().size() + 1);
                const RecordingCanvas::Call &square = calls.front();
                EXPECT_EQ(square.op, frame == PreviewFrame::Outlined ? Op::Rectangle : Op::FillRect);
                EXPECT_EQ(square.rect, WinRect(0, 0, 30, 30));
                EXPECT_EQ(square.brush.Color, QColor(Qt::white));
                if (frame == PreviewFrame::Outlined) {
                    EXPECT_EQ(square.pen.Color, QColor(Qt::black));
                }
                const std::vector<Primitive> expected = Recorded(marker);
                std::vector<Primitive> got = Recorded(preview);
                got.erase(got.begin());
                for (size_t i = 0; i < expected.size(); ++i) {
                    EXPECT_EQ(got[i].op, expected[i].op) << style << ' ' << size;
                    EXPECT_EQ(got[i].points, expected[i].points) << style << ' ' << size;
                }
            }
        }
    }
}
