#pragma once
// The map strip of the 10 km reach in plan, shared by both simulation
// programs. The window draws its marker, distance box and frame on top, so the
// strip keeps to these rules:
// - the source is at x = 0 and km i at x = i * ((W - 20) div 10), with a 20
//   pixel margin on the right;
// - each km has a dark one-pixel grid line, full height, and its number near
//   the top; nothing else line-like stands near a grid line;
// - the river winds through the upper half, where the marker points up at it
//   from y = H div 2; the lower half is plain land under the distance box;
// - no outer frame.
#include <QColor>
#include <QImage>
#include <QSize>

#include <array>

struct RiverMapStyle {
    std::array<float, 11> widthMetres{}; // channel width at each km
    std::array<QColor, 11> bankColour;   // the strip along each edge of the water
};

int MapGridLineX(int mapWidth, int km);
QImage DrawRiverMap(QSize size, const RiverMapStyle &style);

// The two strips of a set: "Map520.png" (520 x 100) and "Map420.png" (420 x 80).
constexpr QSize LargeMapSize(520, 100);
constexpr QSize SmallMapSize(420, 80);
