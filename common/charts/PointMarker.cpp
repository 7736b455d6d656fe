/*
 * Draws point markers on a WinCanvas. PointMarker sets a black outline pen and a solid brush of
 * the colour, builds a box reaching r each side of the centre, and picks the shape by style; the
 * line-only shapes share the Cross and DiagonalCross helpers. PaintPointPreview clears a white
 * square, framed or not, and draws the marker at its centre.
 */
#include "common/charts/PointMarker.h"

#include "platform/WinCanvas.h"

namespace {

// Upright cross through (cx, cy) from edge to edge of the box, drawn with whatever pen the caller
// left on the canvas.
void Cross(WinCanvas &canvas, const WinRect &box, int cx, int cy)
{
    canvas.moveTo(cx, box.Top);
    canvas.lineTo(cx, box.Bottom);
    canvas.moveTo(box.Left, cy);
    canvas.lineTo(box.Right, cy);
}

// A line leaves out its end pixel, so each diagonal runs one pixel beyond the
// opposite corner to reach it.
void DiagonalCross(WinCanvas &canvas, const WinRect &box)
{
    canvas.moveTo(box.Left, box.Top);
    canvas.lineTo(box.Right + 1, box.Bottom + 1);
    canvas.moveTo(box.Left, box.Bottom);
    canvas.lineTo(box.Right + 1, box.Top - 1);
}

} // namespace

void PointMarker(WinCanvas &canvas, int style, int cx, int cy, int r, const QColor &color)
{
    canvas.Pen = WinPen{Qt::black, 1, WinPenStyle::Solid};
    canvas.Brush = WinBrush{color, WinBrushStyle::Solid};
    // For r = 3 at (10, 10) the box is (7, 7)-(13, 13).
    const WinRect box(cx - r, cy - r, cx + r, cy + r);
    switch (style) {
    case psSquare: canvas.rectangle(box); break;
    case psCircle: canvas.ellipse(box); break;
    case psTriangle: canvas.polygon({{cx, box.Top}, {box.Left, box.Bottom}, {box.Right, box.Bottom}}); break;
    case psDownTriangle: canvas.polygon({{box.Left, box.Top}, {box.Right, box.Top}, {cx, box.Bottom}}); break;
    case psCross: Cross(canvas, box, cx, cy); break;
    case psDiagCross: DiagonalCross(canvas, box); break;
    case psStar:
        // The star is lines only, no fill to carry the colour: its pen does.
        canvas.Pen.Color = color;
        Cross(canvas, box, cx, cy);
        DiagonalCross(canvas, box);
        break;
    // psDiamond and any unknown style land here; the diamond's corners are the midpoints of the
    // box sides.
    default: canvas.polygon({{box.Left, cy}, {cx, box.Top}, {box.Right, cy}, {cx, box.Bottom}}); break;
    }
}

void PaintPointPreview(WinCanvas &canvas, int width, int style, int size, const QColor &color, PreviewFrame frame)
{
    const WinRect square(0, 0, width, width);
    canvas.Brush = WinBrush{Qt::white, WinBrushStyle::Solid};
    if (frame == PreviewFrame::Outlined) {
        canvas.Pen = WinPen{Qt::black, 1, WinPenStyle::Solid};
        canvas.rectangle(square);
    } else {
        canvas.fillRect(square);
    }
    // Integer halving: widths 20 and 21 both put the point at 10.
    const int centre = width / 2;
    PointMarker(canvas, style, centre, centre, size, color);
}
