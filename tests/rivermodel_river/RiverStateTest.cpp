/*
 * Checks when TRiver's setters redraw the surface and when they draw a new velocity from the
 * clock. It also covers the ranges the view setters clamp to, a new seed that keeps velocity and
 * centre line, the framed picture's size, marker and handle placement and hits, marker dragging,
 * the travel clock, and the float's centre-line index. Each setter case builds a fresh reach, sets
 * its view, resets the counts, then counts the redraws and clock reads that one action causes.
 */
#include "tests/rivermodel_river/RiverFixture.h"

#include <functional>

namespace {

// redraws counts surface notifications; velocityDraws counts clock reads.
struct SetterCase {
    const char *what;
    bool large;
    uint8_t view;
    std::function<void(TRiver &)> act;
    int redraws;
    int velocityDraws; // reads of the clock
};

// On the large reach, track 200 × 1.25 = 250, the fresh position, so nothing changes. Intervals
// 500 clamp to the current 10, and zoom 0 clamps to the current 1. Zoom and pan redraw only in
// view 1, while ResetView redraws in plan view too. Marker index 2 does not exist. A float at
// 10.75 keeps the fresh index, and 11.0 moves it.
const SetterCase setterCases[] = {
    {"track mapping to the current position (small)", false, 0, [](TRiver &r) { r.SetSitePosition(200); }, 0, 0},
    {"track mapping to the current position (large)", true, 0, [](TRiver &r) { r.SetSitePosition(200); }, 0, 0},
    {"new position", false, 0, [](TRiver &r) { r.SetSitePosition(201); }, 1, 1},
    {"same season", false, 0, [](TRiver &r) { r.SetSeason(3); }, 0, 0},
    {"new season", false, 0, [](TRiver &r) { r.SetSeason(0); }, 1, 1},
    {"season there and back", false, 0,
     [](TRiver &r) {
         // Each change of season redraws and reads the clock, so a round trip to the starting
         // season costs two of each.
         r.SetSeason(0);
         r.SetSeason(3);
     },
     2, 2},
    {"same seed", false, 0, [](TRiver &r) { r.SetSeed(r.Seed); }, 0, 0},
    {"new seed", false, 0, [](TRiver &r) { r.SetSeed(r.Seed + 1); }, 1, 0},
    {"same view", false, 0, [](TRiver &r) { r.SetView(0); }, 0, 0},
    {"new view", false, 0, [](TRiver &r) { r.SetView(2); }, 1, 0},
    {"same display mode", false, 0, [](TRiver &r) { r.SetDisplayMode(0); }, 0, 0},
    {"new display mode", false, 1, [](TRiver &r) { r.SetDisplayMode(2); }, 1, 0},
    {"same intervals", false, 0, [](TRiver &r) { r.SetIntervals(10); }, 0, 0},
    {"new intervals", false, 0, [](TRiver &r) { r.SetIntervals(4); }, 1, 0},
    {"intervals clamped to the current value", false, 0, [](TRiver &r) { r.SetIntervals(500); }, 0, 0},
    {"zoom in plan view", false, 0, [](TRiver &r) { r.SetZoom(2); }, 0, 0},
    {"zoom in cross-section", false, 1, [](TRiver &r) { r.SetZoom(2); }, 1, 0},
    {"zoom in longitudinal view", false, 2, [](TRiver &r) { r.SetZoom(2); }, 0, 0},
    {"same zoom in cross-section", false, 1, [](TRiver &r) { r.SetZoom(1); }, 0, 0},
    {"zoom clamped to the current value", false, 1, [](TRiver &r) { r.SetZoom(0); }, 0, 0},
    {"pan in plan view", false, 0, [](TRiver &r) { r.Pan(3, 4); }, 0, 0},
    {"pan in cross-section", false, 1, [](TRiver &r) { r.Pan(3, 4); }, 1, 0},
    {"reset view in plan view", false, 0, [](TRiver &r) { r.ResetView(); }, 1, 0},
    {"drag marker 1", false, 0, [](TRiver &r) { r.DragMarker(100, 0, 0); }, 1, 0},
    {"drag a marker that does not exist", false, 0, [](TRiver &r) { r.DragMarker(100, 0, 2); }, 0, 0},
    {"float within its pixel", false, 0, [](TRiver &r) { r.SetFloatPosition(10.75f); }, 0, 0},
    {"float onto the next pixel", false, 0, [](TRiver &r) { r.SetFloatPosition(11.0f); }, 1, 0},
};

} // namespace

TEST_F(RiverTest, SettersRedrawAndDrawVelocityOnlyWhenSomethingChanges)
{
    for (const SetterCase &c : setterCases) {
        SCOPED_TRACE(c.what);
        TRiver &r = make(c.large);
        r.SetView(c.view);
        resetCounts();
        // The counts were reset after SetView, so only this action is counted.
        c.act(r);
        EXPECT_EQ(redraws, c.redraws);
        EXPECT_EQ(clockReads, c.velocityDraws);
    }
}

TEST_F(RiverTest, ViewSettersKeepTheDialogsRanges)
{
    TRiver &r = make(false);
    const struct {
        int32_t asked, intervals;
    } intervalCases[] = {{0, 3}, {-7, 3}, {3, 3}, {7, 7}, {10, 10}, {11, 10}, {INT32_MAX, 10}};
    for (const auto &c : intervalCases) {
        r.SetIntervals(c.asked);
        EXPECT_EQ(r.Intervals, c.intervals) << c.asked;
    }
    const struct {
        int32_t asked, zoom;
    } zoomCases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {10, 10}, {11, 10}};
    for (const auto &c : zoomCases) {
        r.SetZoom(c.asked);
        EXPECT_EQ(r.Zoom, c.zoom) << c.asked;
    }
    r.SetView(1);
    r.Pan(-30, 12);
    // The cross-section pan starts at (210, 172), and Pan adds its offsets to that.
    EXPECT_EQ(r.PanX, 210 - 30);
    EXPECT_EQ(r.PanY, 172 + 12);
    r.ResetView();
    EXPECT_EQ(r.PanX, 210);
    EXPECT_EQ(r.PanY, 172);
    EXPECT_EQ(r.Zoom, 1);
}

TEST_F(RiverTest, NewSeedMovesTheRiverButNotTheVelocityOrCentreLine)
{
    TRiver &r = makeAt(false, 0, 200);
    const float velocity = r.Velocity;
    const std::vector<QPoint> centreLine = r.CentreLine;
    clockValue = 999; // a velocity drawn now would differ
    r.SetSeed(1000);
    ExpectNearPrinted(r.Width, 2.34605);
    ExpectNearPrinted(r.MaxDepth(), 0.9165995);
    ExpectNearPrinted(static_cast<float>(Degrees(r.GradientAngle())), 4.138863);
    EXPECT_EQ(r.Velocity, velocity);
    EXPECT_EQ(r.CentreLine, centreLine);
}

TEST_F(RiverTest, RedrawPresentsAFramedPictureOfTheViewSize)
{
    TRiver &r = make(true);
    r.Redraw();
    EXPECT_EQ(redraws, 1);
    // The large view is 520 × 420 with grey frame pixels at opposite corners. The marker drag band
    // is 10..510 wide and 100 high.
    ASSERT_EQ(surface.image().size(), QSize(520, 420));
    EXPECT_EQ(surface.image().pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(surface.image().pixel(519, 419), qRgb(128, 128, 128));
    EXPECT_EQ(r.GetViewRect(), WinRect(0, 0, 520, 420));
    EXPECT_EQ(r.GetMarkerDragRect(), WinRect(10, 0, 510, 100));
}

TEST_F(RiverTest, FreshMarkersStandAtTwoAndEighteenMetres)
{
    TRiver &large = make(true);
    // Large-reach markers sit at 10 + 25 px per metre, so 2 m is 60 and 18 m is 460. The small
    // reach uses 20 px per metre, giving 50 and 370. Each handle is a 12-pixel square centred on
    // its marker, at the top or the lower band.
    EXPECT_EQ(large.MarkerX(0), 60);
    EXPECT_EQ(large.MarkerX(1), 460);
    EXPECT_EQ(large.HandleRects[0], WinRect(54, 4, 66, 16));
    EXPECT_EQ(large.HandleRects[1], WinRect(454, 4, 466, 16));
    EXPECT_EQ(large.HandleRects[2], WinRect(54, 357, 66, 369));
    EXPECT_EQ(large.HandleRects[3], WinRect(454, 357, 466, 369));
    TRiver &small = make(false);
    EXPECT_EQ(small.MarkerX(0), 50);
    EXPECT_EQ(small.MarkerX(1), 370);
    EXPECT_EQ(small.HandleRects[3], WinRect(364, 282, 376, 294));
}

TEST_F(RiverTest, HandleHitsFollowTheEdgeRules)
{
    const struct {
        uint8_t view;
        int x, y, handle;
    } cases[] = {
        {0, 54, 4, 0},     {0, 65, 15, 0},  {0, 66, 10, -1}, {0, 60, 16, -1},   {0, 53, 10, -1},
        {0, 60, 3, -1},    {0, 460, 10, 1}, {0, 60, 357, 2}, {0, 60, 369, -1},  {0, 465, 368, 3},
        {0, 200, 200, -1}, {1, 60, 10, -1}, {2, 60, 10, -1}, {1, 460, 360, -1},
    };
    TRiver &r = make(true);
    for (const auto &c : cases) {
        r.SetView(c.view);
        // The left and top edges hit and the right and bottom edges miss: 65 hits and 66 misses.
        // Handles hit only in view 0.
        EXPECT_EQ(r.HitTestHandle(c.x, c.y), c.handle) << "view " << int(c.view) << " at " << c.x << "," << c.y;
    }
}

TEST_F(RiverTest, DraggedMarkerMovesItsHandlesOnlyWhenReleased)
{
    TRiver &r = make(true);
    // x 60 lies at (60 - 10) / 25 = 2 m, so index 1 moves onto the other marker.
    r.DragMarker(60, 200, 1); // marker 2 onto marker 1
    EXPECT_EQ(r.MarkerPos[1], 2.0f);
    EXPECT_EQ(r.HitTestHandle(460, 10), 1); // still where it was grabbed
    r.UpdateMarkerHandles();
    EXPECT_EQ(r.HitTestHandle(460, 10), -1);
    // Where handles overlap, the lower index is reported.
    EXPECT_EQ(r.HitTestHandle(60, 10), 0); // the lower index wins
    EXPECT_EQ(r.HitTestHandle(60, 360), 2);
    r.DragMarker(10 + 25 * 3 + 12, 0, 0);
    // x 97 lies at (97 - 10) / 25 = 3.48 m.
    EXPECT_EQ(r.MarkerPos[0], 3.48f);
}

TEST_F(RiverTest, ClockReadsTheFloatsTravelTime)
{
    const QLocale c = QLocale::c();
    TRiver &r = make(true);
    r.StartClock(true);
    // The clock reads distance over velocity: 25 pixels is 1 m, which takes 1.00 at velocity 1 and
    // 2.00 at 0.5, formatted in the given locale. A zero or negative velocity reads 0.00.
    EXPECT_EQ(r.ElapsedTimeText(c), "0.00");
    r.Velocity = 1;
    r.SetFloatPosition(r.FloatX + 25);
    EXPECT_EQ(r.ElapsedTimeText(c), "1.00");
    EXPECT_EQ(r.ElapsedTimeText(QLocale(QLocale::German)), "1,00");
    r.StartClock(false);
    EXPECT_EQ(r.ElapsedTimeText(c), "1.00");
    r.Velocity = 0.5f;
    EXPECT_EQ(r.ElapsedTimeText(c), "2.00");
    for (float still : {0.0f, -1.0f}) {
        r.Velocity = still;
        EXPECT_EQ(r.ElapsedTimeText(c), "0.00") << still;
    }
}

TEST_F(RiverTest, FloatIndexStaysOnTheCentreLine)
{
    const struct {
        float x;
        int32_t index;
    } cases[] = {{10.0f, 10}, {10.99f, 10}, {11.0f, 11}, {519.5f, 519}, {520.0f, 520}, {600.0f, 520}, {-3.0f, 0}};
    TRiver &r = make(true);
    for (const auto &c : cases) {
        r.SetFloatPosition(c.x);
        EXPECT_EQ(r.FloatX, c.x);
        EXPECT_EQ(r.FloatIndex, c.index) << c.x;
    }
}
