/*
 * Turns a caliper reading into pixel rectangles and tick marks, placed so that the tick for the
 * reading sits under the red line. UsableReading guards the input, LayOutRuler does all the
 * arithmetic, and Edges turns outside right and bottom edges into QRect's inside corners.
 */
#include "bedloadmodel/RulerGeometry.h"

#include "platform/Numeric.h"

#include <cmath>

namespace {

// Rectangles are given as their left, top, right and bottom edges, the right
// and bottom ones outside the rectangle, as the strip's arithmetic expects.
QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

float UsableReading(float r)
{
    // A NaN also fails this comparison, so it reads as 0.
    if (!(r >= 0))
        return 0;
    return r > 1000 ? 1000 : r;
}

} // namespace

RulerLayout LayOutRuler(int width, float reading)
{
    const float r = UsableReading(reading);
    const int n = static_cast<int>(Trunc(r));
    const int p = static_cast<int>(Round((Extended(r) - n) * 40));
    RulerLayout ruler;
    // Tick i lies under the red line when 4i = 40n + p. For example, r = 2.35 gives n = 2 and p =
    // 14, so i = 23.5, that is 23.5 mm.
    ruler.left = Div(width, 2) - 40 * n - p;

    const int stripLeft = ruler.left < 0 ? 0 : ruler.left;
    const int stripRight = ruler.left + 1201 > width ? width : ruler.left + 1201;
    ruler.strip = Edges(stripLeft, 5, stripRight, 45);
    ruler.fixedJaw = Edges(stripLeft - 60, -1, stripLeft + 1, 45 + 5);
    ruler.movingJawTop = Edges(Div(width, 2), -1, Div(width, 2) + 60, 5 + 5);
    ruler.movingJawBottom = Edges(Div(width, 2), 45 - 5, Div(width, 2) + 60, 45 + 5);
    ruler.redLineX = Div(width, 2) + 30;

    for (int i = 0; i <= 250; ++i) {
        const int x = ruler.left + 30 + 4 * i;
        if (x < 0 || x > width)
            continue;
        RulerTick tick;
        tick.x = x;
        tick.length = i % 10 == 0 ? 20 : i % 5 == 0 ? 12 : 8;
        tick.number = i % 10 == 0 ? i : -1;
        ruler.ticks.push_back(tick);
    }
    return ruler;
}
