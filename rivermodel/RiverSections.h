#pragma once
// One measured site of a flow study: the cross-section profile, the float
// times between the two markers and the site's distances, and the hydraulics
// computed from them. Nothing is cached; every quantity is computed afresh.
// Sums are kept in single precision, each addition rounded before the next,
// because those are the values the files, grids and printouts show.
#include "platform/InlineList.h"
#include "platform/WinRect.h"
#include "rivermodel/CalcOptions.h"

#include <QColor>

#include <cstdint>

class BinReader;
class BinWriter;
class WinCanvas;

struct TSIPoint {
    float X = 0; // distance from the bank, m
    float Y = 0; // depth, m

    friend bool operator==(const TSIPoint &a, const TSIPoint &b) { return a.X == b.X && a.Y == b.Y; }
    friend bool operator!=(const TSIPoint &a, const TSIPoint &b) { return !(a == b); }
};

// A point is plain data to Qt's containers: copied as bytes, and not cleared
// when an InlineList is sized (reading a profile fills it at once).
Q_DECLARE_TYPEINFO(TSIPoint, Q_PRIMITIVE_TYPE);

// A site keeps a typical profile (up to 12 points) and the one to five float
// times most studies take inside itself: opening a study of thousands of sites
// then costs no heap block per list, and a site takes no more memory than a
// small one did with two heap lists. Longer lists move to the heap.
// Mind that resize() leaves new entries unset unless given a value.
using TSIArray = InlineList<TSIPoint, 12>;
using TTimeArray = InlineList<float, 5>;

class TRiverSite {
public:
    // Written out rather than defaulted: a value-initialised site (a list of
    // sites sized or grown) would otherwise first clear its inline storage.
    TRiverSite() {}
    virtual ~TRiverSite() = default;

    TSIArray Points;              // in the order entered
    float DistanceDownstream = 0; // km
    float Width = 0;              // m
    float MarkerDistance = 0;     // length of the float run, m
    TTimeArray Times;             // float times between the markers, s
    float Gradient = 0;           // degrees

    // Out-of-range reads give 0 (or the point (0, 0)); out-of-range writes are ignored.
    TSIPoint GetPoint(int32_t index) const;
    void SetPoint(int32_t index, const TSIPoint &point);
    void AddPoint(const TSIPoint &point) { Points.push_back(point); }
    int32_t PointCount() const { return static_cast<int32_t>(Points.size()); }
    void SetPointCount(int32_t count); // new points are (0, 0)
    float GetTime(int32_t index) const;
    void SetTime(int32_t index, float time);
    void AddTime(float time) { Times.push_back(time); }
    int32_t TimeCount() const { return static_cast<int32_t>(Times.size()); }
    void SetTimeCount(int32_t count);

    // Copies the profile, the times and the four values; a null source does
    // nothing. A site of a derived kind also copies its own fields from a
    // source of its kind, so an edit buffer restores them on Cancel edit.
    virtual void Assign(const TRiverSite *source);

    float MeanDepth() const;
    float GreatestDepth() const;    // largest depth, never below 0
    float GreatestDistance() const; // largest distance, never below 0
    float AverageVelocity() const;  // 0.85 x marker distance / mean time
    float VelocityAt(int32_t index) const;
    float CrossSectionArea(int32_t areaMethod) const;
    float WettedPerimeter(int32_t perimeterMethod) const;
    float HydraulicRadius(const TCalcOptions &options) const;
    float Discharge(const TCalcOptions &options) const; // cumecs

    // Sorts the profile by distance with a Shell sort whose gap sequence
    // decides where points of equal distance end up; stored files and the
    // drawn-section results depend on that order.
    void SortPoints();
    // n + 1 points from the bank to width, all at depth 0 (n below 3: nothing).
    void MakeEqualIntervals(int32_t n, float width);

    virtual void SaveToStream(BinWriter &writer) const;
    // The bytes SaveToStream writes.
    virtual qint64 StreamSize() const;
    // Reads all of the site's stream before changing the site: a damaged or
    // short stream raises EFileFormat and leaves the site as it was.
    virtual void LoadFromStream(BinReader &reader);
};

// The colours of water and of the bed in every section picture.
inline const QColor WaterColour{192, 225, 255};
inline const QColor SandColour{255, 224, 193};

// The site's cross-section drawn to scale in rect: the water under the
// profile, a frame whose top edge is the water surface, scales every tenth of
// a metre, and the captions. Sites drawn with the same maxWidth and maxDepth
// share one scale. fontHeight follows the canvas convention (-11 on screen).
// diagramRect receives the frame with one text height added for the caption.
// Draws with the canvas's pen and font colour; leaves the unrotated "arial"
// font on the canvas.
void DrawSectionDiagram(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect, float maxWidth, float maxDepth,
                        int32_t fontHeight, WinRect &diagramRect);
// The diagramRect that DrawSectionDiagram would give, without drawing; sets
// the canvas font.
WinRect SectionDiagramRect(WinCanvas &canvas, const WinRect &rect, float maxWidth, float maxDepth, int32_t fontHeight);
// The height a picture of the given width needs for the diagram with text of
// fontPoints points; sets the canvas font.
int32_t SectionDiagramHeight(WinCanvas &canvas, int32_t width, int32_t fontPoints, float maxWidth, float maxDepth);
