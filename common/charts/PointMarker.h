#pragma once
// The one drawing of the graph point shapes: the chart markers, the flow
// graph-options preview and the bedload style preview all use it, so a shape
// looks the same on screen, in a copy and on paper.
#include <QColor>

class WinCanvas;

// Point styles as the graph options store them; any other value draws the
// diamond.
enum TPointStyle {
    psSquare,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
};

// Draws style at (cx, cy), reaching r pixels on each side, filled with color and
// outlined by a black one-pixel pen; the star, lines only, is drawn with a
// pen of color. Leaves that pen and brush on the canvas.
void PointMarker(WinCanvas &canvas, int style, int cx, int cy, int r, const QColor &color);

// Whether a point preview's white square has a black border.
enum class PreviewFrame { None, Outlined };

// The graph dialogs' preview: a white square (0, 0)-(width, width) with the
// point at its centre pixel width div 2, reaching size pixels each side.
void PaintPointPreview(WinCanvas &canvas, int width, int style, int size, const QColor &color, PreviewFrame frame);
