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
// outlined by a black one-pixel pen. Leaves that pen and brush on the canvas.
void PointMarker(WinCanvas &canvas, int style, int cx, int cy, int r, const QColor &color);
