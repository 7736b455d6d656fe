#pragma once
// What both programs' river photographs share: their size and file names, the
// caption in the corner, and the drawing of a single stone.
#include "tools/riverart/RiverMap.h"
#include "tools/riverart/SceneSet.h"

#include <QColor>
#include <QPointF>
#include <QSize>

#include <functional>

class QPainter;
class RandomSource;

constexpr QSize PhotoSize(640, 480);
constexpr int ReachKilometres = 10;

// "River_3.jpg" in summer, "WRiver_3.jpg" in winter.
QString PhotoFileName(int km, bool winter);

// Both map strips and the 22 photographs of km 0 to 10 in summer and winter.
using PhotoPainter = std::function<QImage(int km, bool winter)>;
SceneSet RiverPictureSet(const RiverMapStyle &map, const PhotoPainter &photo);

// "River at 3 km - summer" in the lower left corner.
void DrawPhotoCaption(QPainter &painter, int km, bool winter);

// A rounded stone lit from the upper left, axes a and b in pixels, with its
// shadow on the bed.
void DrawPebble(QPainter &painter, QPointF centre, double a, double b, double angleDegrees, const QColor &colour);
QColor RandomStoneColour(RandomSource &rng);

// share of a plus (1 - share) of b.
QColor MixColours(const QColor &a, const QColor &b, double share);
