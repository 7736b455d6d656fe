#pragma once
// The simulated river reach of Eddyworks: where along the river the pupil
// stands, the season, the three views' state, the two markers, the float and
// its clock. Width, greatest depth and gradient follow from the position and
// the stored seed alone, so a study reopened later shows the same river; the
// surface velocity carries a fresh random part at every computation.
//
// The window reads the fields directly and drives the reach through the
// setters; every setter that changes what a view shows redraws at once.
#include "platform/WinRect.h"
#include "rivermodel/RiverSections.h"

#include <QLocale>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class PictureSurface;
class WinCanvas;

// "Spring", "Summer", "Autumn" for 1 to 3; "Winter" for 0 and any other value.
QString SeasonName(uint8_t season);

// The cross-section of the reach at its current position, season and zoom,
// in metres and in pixels of the cross-section view.
struct TSectionGeometry {
    float Width = 0;   // W, bank top to bank top
    float Depth = 0;   // D, bank top to the deepest point
    float Scale = 0;   // S, pixels per metre at the current zoom
    float Thalweg = 0; // metres from the left bank to the deepest point
    float KLeft = 0;   // bed steepness left and right of the thalweg
    float KRight = 0;
    float Drop = 0;          // h, bank top to water surface
    long double DropLog = 0; // ln(D / (D - h)): how far the water edge lies from the bank, times 1/k
    int LeftBankX = 0;       // bank tops and bank-top level, pixels
    int RightBankX = 0;
    int LeftWaterX = 0; // water edges, pixels
    int RightWaterX = 0;
    int WaterY = 0; // water surface, pixels
};

class TRiver {
public:
    // Seeds the process-wide generator from the clock and keeps its state as
    // the river's seed. Draws nothing; the window calls Redraw once the
    // picture is shown.
    TRiver(PictureSurface &canvas, bool largeLayout);
    TRiver(const TRiver &) = delete;
    TRiver &operator=(const TRiver &) = delete;

    void SetSitePosition(int32_t trackPosition);
    void SetSeason(uint8_t season);
    void SetSeed(int32_t seed);
    void SetView(uint8_t view);
    void SetDisplayMode(uint8_t mode);
    void SetIntervals(int32_t intervals);
    void SetZoom(int32_t zoom);
    void Pan(int32_t dx, int32_t dy);
    void ResetView();

    float SurfaceVelocity() const;
    float RiverWidth() const;
    float MaxDepth() const;
    float GradientAngle() const; // radians
    float GradientTangent() const;
    float WaterSurfaceWidth() const;
    TSectionGeometry SectionGeometry() const;
    // A cross-section pixel as metres from the left water edge (X) and below
    // the water surface (Y); 0 above the water and left of its edge.
    TSIPoint SectionPointAt(int32_t x, int32_t y) const;

    int32_t HitTestHandle(int32_t x, int32_t y) const;
    void DragMarker(int32_t x, int32_t y, int32_t marker);
    void UpdateMarkerHandles();
    int32_t MarkerX(int marker) const; // plan-view x of marker 0 or 1

    void SetFloatPosition(float x);
    void StartClock(bool on);
    QString ElapsedTimeText(const QLocale &locale = QLocale()) const;

    WinRect GetViewRect() const { return WinRect(0, 0, ViewWidth, ViewHeight); }
    WinRect GetMarkerDragRect() const { return WinRect(10, 0, ViewWidth - 10, 100); }

    // Draws the current view afresh into an off-screen picture and presents
    // it on Canvas in one piece, which also removes any overlay.
    void Redraw();
    // The round magnifier of the tape at marker 1 (handle 2) or marker 2
    // (handle 3), drawn straight onto the shown picture; other handles draw
    // nothing. The next Redraw removes it.
    void DrawScaleMagnifier(int32_t handle);
    // What Redraw and DrawScaleMagnifier draw, on any canvas at 96 ppi.
    void DrawPicture(WinCanvas &canvas);
    void DrawScaleMagnifier(WinCanvas &canvas, int32_t handle) const;

    const int32_t ViewWidth;
    const int32_t ViewHeight;
    PictureSurface *const Canvas;                  // lent by the creator, not owned
    std::array<float, 2> MarkerPos{{2.0f, 18.0f}}; // metres along the plan view's tape
    int32_t FloatIndex = 10;                       // centre-line point the float is drawn on
    float FloatX = 10;
    float ClockStartX = 0;
    // Grab rectangles: 0 top of marker 1, 1 top of marker 2, 2 bottom of
    // marker 1, 3 bottom of marker 2.
    std::array<WinRect, 4> HandleRects;
    float Velocity = 0; // m/s
    float Width = 0;    // m
    uint8_t View = 0;   // 0 plan, 1 cross-section, 2 longitudinal section
    int32_t SitePosition;
    std::vector<QPoint> CentreLine; // ViewWidth + 1 points, point i at x = i
    int32_t Zoom = 1;
    int32_t PanX;
    int32_t PanY;
    int32_t FloatRadius = 5;
    uint8_t Season = 3;      // 0 winter, 1 spring, 2 summer, 3 autumn
    float GradientNoise = 0; // degrees, in [0, 2)
    uint8_t DisplayMode = 0; // cross-section overlay: 0 none, 1 grid, 2 equally spaced verticals
    int32_t Intervals = 10;
    int32_t Seed = 0;
    const int32_t PixelsPerMetre;
    const int32_t SectionScale; // cross-section pixels per metre at zoom 1
    const int32_t BaseLineY;
    const int32_t MaxPosition;

private:
    void DrawPlanChannel(WinCanvas &canvas); // sets FloatRadius
    void DrawScaleBar(WinCanvas &canvas) const;
    void DrawPlanOverlay(WinCanvas &canvas) const;
    void DrawCrossSection(WinCanvas &canvas) const;
    void DrawSectionGrid(WinCanvas &canvas, int32_t x0) const;
    void DrawRangingPoles(WinCanvas &canvas, int32_t x1, int32_t x2, int32_t y) const;
    void DrawClinometer(WinCanvas &canvas, int32_t cx, int32_t cy, int32_t r) const;
    void DrawGroundSlope(WinCanvas &canvas, int32_t y) const;
    void DrawClinometerScale(WinCanvas &canvas, int32_t cx, int32_t cy) const;

    void SeedForPosition() const;
    float DrawGradientNoise() const;
    void BuildCentreLine();
};
