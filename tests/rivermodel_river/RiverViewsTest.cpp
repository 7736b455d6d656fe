// The three views and the tape magnifier, drawn on a recording canvas: what
// is drawn where, with which pen, brush and font.
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "tests/rivermodel_river/RiverFixture.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// Pen colours the tests filter calls by: red picks out the cross-section verticals, silver the
// grid lines and the magnifier's outline, and grey the view frame and the clinometer lens outline.
const QColor Red(255, 0, 0);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

// Draws the river's current view onto a fresh recording canvas. The canvas comes back by pointer,
// so a test can redraw after changing the river and query the new recording.
std::unique_ptr<RecordingCanvas> record(TRiver &r)
{
    auto canvas = std::make_unique<RecordingCanvas>();
    r.DrawPicture(*canvas);
    return canvas;
}

// Keeps the calls of one kind that pass the predicate, in drawing order. Tests rely on that order
// when they index the result, for example tick i or marker 0 and 1.
std::vector<Call> callsWhere(const RecordingCanvas &canvas, Op op, const std::function<bool(const Call &)> &keep)
{
    std::vector<Call> result;
    for (const Call &call : canvas.callsOf(op))
        if (keep(call))
            result.push_back(call);
    return result;
}

// Returns the first TextOut whose text matches exactly, or null when there is none. Callers assert
// it is non-null before dereferencing it.
const Call *textCall(const RecordingCanvas &canvas, const QString &text)
{
    for (const Call &call : canvas.calls())
        if (call.op == Op::TextOut && call.text == text)
            return &call;
    return nullptr;
}

// Where a text of RecordingCanvas's fixed metrics starts when centred on x.
int centredOn(int x, const QString &text)
{
    // For a two-character label the start is x minus one CharWidth. The product is taken before
    // the division, so an odd length loses its half pixel to integer division.
    return x - RecordingCanvas::CharWidth * static_cast<int>(text.size()) / 2;
}

// Per-layout expectations: the scale bar's rectangle, the tick spacing and the view width that
// captions are centred in.
struct LayoutCase {
    bool large;
    WinRect scale;
    int step; // pixels per fifth of a metre
    int viewWidth;
};

// Large layout: 100 ticks at 5 px run from x = 10 to 510, with the bar's right edge one past the
// last tick. Small layout: 100 × 4 = 400 px, from 10 to 410.
const LayoutCase layouts[] = {
    {true, WinRect(10, 375, 511, 396), 5, 520},
    {false, WinRect(10, 300, 411, 321), 4, 420},
};

} // namespace

TEST_F(RiverTest, ScaleBarCarriesTwentyMetresOfTicksAndLabels)
{
    for (const LayoutCase &c : layouts) {
        SCOPED_TRACE(c.large ? "large" : "small");
        TRiver &r = make(c.large);
        const auto canvas = record(r);
        // Ticks hang from the bar's top edge, so a LineTo that starts at y = Top is taken to be a
        // tick.
        const int base = c.scale.Top;

        const auto rects = canvas->callsOf(Op::Rectangle);
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects[0].rect, c.scale);
        // The first rectangle drawn is the yellow scale bar.
        EXPECT_EQ(rects[0].brush.Color, QColor(255, 255, 128));

        const auto ticks = callsWhere(*canvas, Op::LineTo, [&](const Call &l) { return l.points[0].y() == base; });
        // 101 ticks, one per fifth of a metre over 20 metres, counting both ends.
        ASSERT_EQ(ticks.size(), 101u);
        for (int i = 0; i <= 100; ++i) {
            const int x = 10 + i * c.step;
            // Every fifth tick falls on a whole metre and is twice as long. In the large layout, i
            // = 5 gives x = 35 and a length of 20.
            const int length = i % 5 == 0 ? 20 : 10;
            EXPECT_EQ(ticks[static_cast<size_t>(i)].points, (std::vector<QPoint>{{x, base}, {x, base + length}})) << i;
        }
        for (int metre = 0; metre <= 20; ++metre) {
            const QString label = QString::number(metre);
            const Call *text = textCall(*canvas, label);
            ASSERT_NE(text, nullptr) << metre;
            // Metre m sits at tick 5m. Its label is centred on the tick and starts 21 px below the
            // bar's top, one pixel under the longest tick.
            EXPECT_EQ(text->points[0], QPoint(centredOn(10 + 5 * metre * c.step, label), base + 21)) << metre;
            EXPECT_EQ(text->font.Height, -11);
            EXPECT_EQ(text->font.Name, "arial");
            // A clear brush means the label is drawn without a background box over the bar.
            EXPECT_TRUE(text->brush.isClear());
        }
        const int metresWidth = 6 * RecordingCanvas::CharWidth;
        ASSERT_NE(textCall(*canvas, "metres"), nullptr);
        // "metres" is six characters wide. It is centred in the whole view, just under the labels.
        EXPECT_EQ(textCall(*canvas, "metres")->points[0], QPoint((c.viewWidth - metresWidth) / 2, base + 30));
        const int planWidth = 9 * RecordingCanvas::CharWidth;
        ASSERT_NE(textCall(*canvas, "plan view"), nullptr);
        // The "plan view" caption is centred across the top of the view, 5 px down.
        EXPECT_EQ(textCall(*canvas, "plan view")->points[0], QPoint((c.viewWidth - planWidth) / 2, 5));
    }
}

TEST_F(RiverTest, PlanOverlayDrawsMarkersWithHollowSquares)
{
    TRiver &r = make(true);
    const auto canvas = record(r);
    // Markers are vertical lines that start at y = 10. In the large layout they stand at x = 60
    // and 460 and reach down to the scale bar's top at 375.
    const auto markers = callsWhere(*canvas, Op::LineTo, [](const Call &l) { return l.points[0].y() == 10; });
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].points, (std::vector<QPoint>{{60, 10}, {60, 375}}));
    EXPECT_EQ(markers[1].points, (std::vector<QPoint>{{460, 10}, {460, 375}}));
    // Clear-brush rectangles are the hollow squares near each end of each marker, followed by the
    // view frame.
    const auto squares = callsWhere(*canvas, Op::Rectangle, [](const Call &c) { return c.brush.isClear(); });
    std::vector<WinRect> rects;
    for (const Call &c : squares)
        rects.push_back(c.rect);
    // Expected order: first marker top then bottom, second marker top then bottom, and the 520 ×
    // 420 frame last.
    const std::vector<WinRect> expected = {WinRect(55, 5, 66, 15), WinRect(55, 360, 66, 370), WinRect(455, 5, 466, 15),
                                           WinRect(455, 360, 466, 370), WinRect(0, 0, 520, 420)};
    EXPECT_EQ(rects, expected);
    EXPECT_EQ(squares.back().pen.Color, Grey); // the frame comes last
}

TEST_F(RiverTest, FloatAndChannelFollowTheRiverWidth)
{
    // Each case gives a half-width of Width × 25 rounded: 2.0 → 50, 0.43 → 10.75 → 11, 0.4 → 10.
    // At 0.1 m the 2.5 px is raised to 5. The float radius is 5 above ten pixels and 3 at or
    // below.
    struct Case {
        const char *what;
        float width; // metres; 25 pixels each in the large layout
        int radius;
        int halfWidth; // of the channel at the left edge
    } cases[] = {
        {"wide river", 2.0f, 5, 50},
        {"just over ten pixels", 0.43f, 5, 11},
        {"ten pixels", 0.4f, 3, 10},
        {"below five pixels", 0.1f, 3, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TRiver &r = make(true);
        r.Width = c.width;
        // The float is drawn on centre-line point 300, and the ellipse is checked around that
        // point.
        r.FloatIndex = 300;
        const auto canvas = record(r);
        EXPECT_EQ(r.FloatRadius, c.radius);
        const QPoint at = r.CentreLine[300];
        // The float is the only ellipse with a yellow brush.
        const auto floats = callsWhere(*canvas, Op::Ellipse,
                                       [](const Call &e) { return e.brush.Color == QColor(255, 255, 0); });
        ASSERT_EQ(floats.size(), 1u);
        EXPECT_EQ(floats[0].rect, WinRect(at.x() - c.radius, at.y() - c.radius, at.x() + c.radius, at.y() + c.radius));

        const auto channel = canvas->callsOf(Op::Polygon);
        ASSERT_EQ(channel.size(), 1u);
        const auto &banks = channel[0].points;
        // 522 points: each bank has 261 points for x = 0 to 520 in steps of 2. The upper bank runs
        // forward and the lower bank comes back, so index 260 and index 261 both lie at x = 520.
        ASSERT_EQ(banks.size(), 522u);
        // Upper bank left to right, lower bank back; 15 pixels wider at the right.
        EXPECT_EQ(banks.front(), QPoint(0, r.CentreLine[0].y() - c.halfWidth));
        EXPECT_EQ(banks.back(), QPoint(0, r.CentreLine[0].y() + c.halfWidth));
        // The widening grows linearly with x, from 0 at the left to 15 at x = 520.
        EXPECT_EQ(banks[260], QPoint(520, r.CentreLine[520].y() - c.halfWidth - 15));
        EXPECT_EQ(banks[261], QPoint(520, r.CentreLine[520].y() + c.halfWidth + 15));
        EXPECT_EQ(banks[130], QPoint(260, r.CentreLine[260].y() - c.halfWidth - 8)); // Round(7.5)
        EXPECT_EQ(channel[0].brush.Color, QColor(192, 225, 255));
    }
}

// Small layout, seed 0, position 200, zoom 1, autumn, 10 intervals.
class CrossSectionTest : public RiverTest {
protected:
    // Mode 2 is the mode that draws the red verticals. Season 3 gives the "Autumn" caption.
    TRiver &section(uint8_t season = 3, uint8_t mode = 2)
    {
        TRiver &r = makeAt(false, 0, 200);
        r.SetView(1);
        r.SetSeason(season);
        r.SetDisplayMode(mode);
        return r;
    }
    static std::vector<Call> verticals(const RecordingCanvas &canvas)
    {
        // Verticals are the only red LineTo calls.
        return callsWhere(canvas, Op::LineTo, [](const Call &l) { return l.pen.Color == Red; });
    }
};

TEST_F(CrossSectionTest, VerticalsDivideTheWaterSurface)
{
    TRiver &r = section();
    auto canvas = record(r);
    std::vector<int> xs;
    for (const Call &line : verticals(*canvas)) {
        xs.push_back(line.points[0].x());
        // Each vertical runs from the autumn water surface at y = 224 down to the section's floor
        // at 345.
        EXPECT_EQ(line.points[0].y(), 224);
        EXPECT_EQ(line.points[1], QPoint(line.points[0].x(), 345));
    }
    // Ten intervals between water edges 97 and 323 give nine inner verticals. The spacing of 22.6
    // px is rounded per line, for example 97 + 22.6 = 119.6 → 120.
    EXPECT_EQ(xs, (std::vector<int>{120, 142, 165, 187, 210, 233, 255, 278, 300}));

    r.SetIntervals(3);
    canvas = record(r);
    // Three intervals give two inner verticals.
    EXPECT_EQ(verticals(*canvas).size(), 2u);
    r.SetDisplayMode(0);
    canvas = record(r);
    // Display mode 0 draws no verticals at all.
    EXPECT_TRUE(verticals(*canvas).empty());
}

TEST_F(CrossSectionTest, WaterEdgesAndSurfaceFollowTheSeason)
{
    struct Case {
        uint8_t season;
        int left, right, surface;
    } cases[] = {{0, 81, 339, 172}, {1, 88, 332, 198}, {2, 113, 307, 250}, {3, 97, 323, 224}};
    for (const Case &c : cases) {
        TRiver &r = section(c.season);
        const TSectionGeometry g = r.SectionGeometry();
        EXPECT_EQ(g.LeftBankX, 81);
        EXPECT_EQ(g.RightBankX, 339);
        EXPECT_EQ(g.LeftWaterX, c.left) << int(c.season);
        EXPECT_EQ(g.RightWaterX, c.right) << int(c.season);
        EXPECT_EQ(g.WaterY, c.surface) << int(c.season);
        const auto canvas = record(r);
        const auto water = callsWhere(*canvas, Op::FillRect,
                                      [](const Call &f) { return f.brush.Color == QColor(192, 225, 255); });
        ASSERT_EQ(water.size(), 1u);
        // The fill rectangle spans bank to bank, not water edge to water edge, from the surface
        // down to the floor at 345.
        EXPECT_EQ(water[0].rect, WinRect(81, c.surface, 339, 345));
    }
}

// The bed of this section from an independent calculation: the left half
// rippled downward where it lies deeper than y75 = 250, the right half upward
// and stored from the right bank back, then the view's edges.
TEST_F(CrossSectionTest, GroundRunsBankToBankThenRoundTheView)
{
    // 42 bed points about 6.3 px apart from bank 81 to bank 339. x = 210 appears twice, where the
    // left half ends and the right half begins.
    const std::vector<QPoint> bed = {
        {81, 172},  {87, 197},  {94, 216},  {100, 231}, {107, 242}, {113, 250}, {120, 254}, {126, 259}, {133, 264},
        {139, 267}, {145, 271}, {152, 273}, {158, 273}, {165, 272}, {171, 272}, {178, 272}, {184, 275}, {190, 276},
        {197, 277}, {203, 277}, {210, 276}, {210, 276}, {217, 273}, {223, 273}, {230, 274}, {236, 275}, {242, 276},
        {249, 276}, {255, 274}, {262, 271}, {268, 269}, {275, 267}, {281, 267}, {287, 266}, {294, 263}, {300, 258},
        {307, 250}, {313, 242}, {320, 231}, {326, 216}, {333, 197}, {339, 172}};
    std::vector<QPoint> expected = bed;
    // After the right bank the outline goes round the view: the right edge at bank-top height 172,
    // down to the floor at 345, across to x = 0 and back up.
    expected.insert(expected.end(), {{420, 172}, {420, 345}, {0, 345}, {0, 172}});

    TRiver &r = section();
    const auto canvas = record(r);
    const auto polygons = canvas->callsOf(Op::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, expected);
    EXPECT_EQ(polygons[0].brush.Color, QColor(255, 224, 193));
    const auto outlines = canvas->callsOf(Op::Polyline);
    ASSERT_EQ(outlines.size(), 1u);
    // The black outline uses exactly the same points, so it traces the polygon's edge and the
    // view's border too.
    EXPECT_EQ(outlines[0].points, expected);
    EXPECT_EQ(outlines[0].pen.Color, QColor(Qt::black));

    const Call *season = textCall(*canvas, "Autumn");
    ASSERT_NE(season, nullptr);
    // The season caption sits at the top left in a bold 16 px font.
    EXPECT_EQ(season->points[0], QPoint(10, 10));
    EXPECT_EQ(season->font.Height, -16);
    EXPECT_TRUE(season->font.Bold);
}

TEST_F(CrossSectionTest, GridPassesThroughTheWaterEdgeAndSurfaceAndCoversTheView)
{
    // cell is the grid spacing: 10 px times the zoom in the small layout and 12 px times the zoom
    // in the large one.
    struct Case {
        const char *what;
        bool large;
        int zoom;
        QPoint pan;
        int cell;
    } cases[] = {
        {"small, zoom 1", false, 1, {0, 0}, 10},
        {"large, zoom 2", true, 2, {0, 0}, 24},
        {"large, zoom 10", true, 10, {0, 0}, 120},
        {"panned far up and left", false, 3, {-500, -407}, 30},
        {"large, panned far up and left", true, 10, {-707, -923}, 120},
        {"surface just above the view", false, 1, {-235, -215}, 10},
        {"panned down and right", true, 4, {333, 171}, 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TRiver &r = makeAt(c.large, 0, 200);
        r.SetView(1);
        r.SetSeason(1);
        r.SetDisplayMode(1);
        r.SetZoom(c.zoom);
        r.Pan(c.pan.x(), c.pan.y());
        const TSectionGeometry g = r.SectionGeometry();
        const auto canvas = record(r);
        const auto grid = callsWhere(*canvas, Op::LineTo, [](const Call &l) { return l.pen.Color == Silver; });
        std::vector<int> xs, ys;
        for (const Call &line : grid) {
            // Grid lines are told apart by their ends. Vertical ones span the full view height,
            // and horizontal ones span the full width.
            if (line.points[0].x() == line.points[1].x()) {
                EXPECT_EQ(line.points[0].y(), 0);
                EXPECT_EQ(line.points[1].y(), r.ViewHeight);
                xs.push_back(line.points[0].x());
            } else {
                EXPECT_EQ(line.points[0].x(), 0);
                EXPECT_EQ(line.points[1].x(), r.ViewWidth);
                ys.push_back(line.points[0].y());
            }
        }
        ASSERT_GE(xs.size(), 2u);
        ASSERT_GE(ys.size(), 2u);
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_EQ(xs[i] - xs[i - 1], c.cell);
        for (size_t i = 1; i < ys.size(); ++i)
            EXPECT_EQ(ys[i] - ys[i - 1], c.cell);
        // The grid is anchored so that one vertical line passes through the left water edge, even
        // when that edge is off screen. The double modulo keeps a negative difference's remainder
        // non-negative: (−15 % 10 + 10) % 10 = 5.
        EXPECT_EQ(((g.LeftWaterX - xs[0]) % c.cell + c.cell) % c.cell, 0);
        // The same anchoring holds for the horizontal lines and the water surface.
        EXPECT_EQ(((g.WaterY - ys[0]) % c.cell + c.cell) % c.cell, 0);
        // No gap at any edge of the view.
        EXPECT_LE(xs.front(), c.cell - 1);
        EXPECT_GE(xs.back(), r.ViewWidth - c.cell);
        EXPECT_LE(ys.front(), c.cell - 1);
        EXPECT_GE(ys.back(), r.ViewHeight - c.cell);
        // The bank tops go back over the grid in black.
        const auto banks = callsWhere(*canvas, Op::LineTo, [&](const Call &l) {
            // Bank tops are the black horizontal lines at the panned ground level PanY.
            return l.pen.Color == QColor(Qt::black) && l.points[0].y() == r.PanY && l.points[1].y() == r.PanY;
        });
        ASSERT_EQ(banks.size(), 2u);
        // The left bank line starts one pixel outside the view, and the right one ends one pixel
        // past it.
        EXPECT_EQ(banks[0].points, (std::vector<QPoint>{{-1, r.PanY}, {g.LeftBankX, r.PanY}}));
        EXPECT_EQ(banks[1].points, (std::vector<QPoint>{{g.RightBankX, r.PanY}, {r.ViewWidth + 1, r.PanY}}));
    }
}

class LongitudinalTest : public RiverTest {
protected:
    TRiver &longitudinal()
    {
        // Large layout, seed 1000, position 250. View 2 is the longitudinal profile.
        TRiver &r = makeAt(true, 1000, 250);
        r.SetView(2);
        return r;
    }
};

TEST_F(LongitudinalTest, GroundRoughnessComesFromTheSharedGeneratorSeededWithOne)
{
    TRiver &r = longitudinal();
    const auto canvas = record(r);
    const auto polygons = canvas->callsOf(Op::Polygon); // pie outlines are not polygons
    ASSERT_EQ(polygons.size(), 2u);
    // Polygon 0 runs from the sloping surface down to the view's bottom at 420. Polygon 1 is the
    // rough ground, checked point by point.
    const auto &ground = polygons[1].points;
    ASSERT_EQ(ground.size(), 23u);
    const long double t = r.GradientTangent();
    const int drop = static_cast<int>(Round(260 * t));
    const int depth = static_cast<int>(Round(25.0L * r.Width));
    // The bed's left end lies at 250, minus the rounded drop over 260 px, plus the depth at 25 px
    // per metre.
    const int base = 250 - drop + depth;
    // Expected draws below 5 from the shared generator after it is seeded with 1, one per ground
    // point.
    const int roughness[20] = {0, 4, 1, 1, 3, 1, 0, 1, 2, 0, 2, 0, 4, 0, 1, 4, 1, 3, 1, 3};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ground[static_cast<size_t>(i)],
                  QPoint(i * 26, static_cast<int>(Round(i * 26 * t)) + base + roughness[i]))
            << i;
    // At x = 520 the slope is taken as twice the rounded 260-px drop, with no roughness. The two
    // points after it are not checked.
    EXPECT_EQ(ground[20], QPoint(520, base + 2 * drop));
    EXPECT_EQ(polygons[0].points,
              (std::vector<QPoint>{{0, base - depth}, {520, base + 2 * drop - depth}, {520, 420}, {0, 420}}));

    // Left seeded with 1 and twenty draws further on.
    RandomSource reference;
    reference.seed(1);
    for (int i = 0; i < 20; ++i)
        reference.below(5);
    EXPECT_EQ(Rng().state(), reference.state());
}

TEST_F(LongitudinalTest, ClinometerAndMagnifiedScale)
{
    TRiver &r = longitudinal();
    const auto canvas = record(r);
    const long double t = r.GradientTangent();
    // The clinometer's top lies 100 px above the surface's start height, which is 250 minus the
    // rounded drop.
    const int top = 250 - static_cast<int>(Round(260 * t)) - 100;
    const int cx = 50;
    // The centre is 50 px in from the left, lowered by the slope over those 50 px, and 20 px below
    // the top.
    const int cy = static_cast<int>(Round(50 * t)) + top + 20;

    const auto pies = canvas->callsOf(Op::Pie);
    ASSERT_EQ(pies.size(), 2u);
    // A 50 px quarter pie whose rect is one pixel larger to the right and bottom. It runs from
    // straight down to horizontal right.
    EXPECT_EQ(pies[0].rect, WinRect(cx - 50, cy - 50, cx + 51, cy + 51));
    EXPECT_EQ(pies[0].points, (std::vector<QPoint>{{cx, cy + 51}, {cx + 51, cy + 1}}));
    // The magnified scale: the band from 0 to 25 degrees about (-30, 50).
    EXPECT_EQ(pies[1].rect, WinRect(-330, -250, 271, 351));
    // The radius is 300. The start point is at 25°: 300 · cos 25° ≈ 272 and 300 · sin 25° ≈ 127.
    // The end is at 0°, at (270, 50).
    EXPECT_EQ(pies[1].points, (std::vector<QPoint>{{-30 + 272, 50 + 127}, {270, 50}}));

    // The clip holds from the lens to the needle; the lens outline is drawn after it.
    const auto &calls = canvas->calls();
    const auto clip = std::find_if(calls.begin(), calls.end(), [](const Call &c) { return c.op == Op::ClipToEllipse; });
    const auto unclip = std::find_if(calls.begin(), calls.end(), [](const Call &c) { return c.op == Op::RemoveClip; });
    ASSERT_NE(clip, calls.end());
    ASSERT_NE(unclip, calls.end());
    // The lens clip is a 150 px circle with its top-left corner at (180, 10).
    EXPECT_EQ(clip->rect, WinRect(180, 10, 330, 160));
    ASSERT_LT(clip, unclip);
    std::vector<int> tickLengths;
    std::vector<QString> labels;
    const Call *needle = nullptr;
    for (auto call = clip; call != unclip; ++call) {
        // The needle is the only LineTo inside the clip drawn with a 2 px pen; every other LineTo
        // there is a scale tick.
        if (call->op == Op::LineTo && call->pen.Width == 2)
            needle = &*call;
        else if (call->op == Op::LineTo)
            tickLengths.push_back(static_cast<int>(Round(
                std::hypot(call->points[1].x() - call->points[0].x(), call->points[1].y() - call->points[0].y()))));
        else if (call->op == Op::TextOut)
            labels.push_back(call->text);
    }
    ASSERT_EQ(tickLengths.size(), 26u);
    for (int i = 0; i <= 25; ++i)
        EXPECT_NEAR(tickLengths[static_cast<size_t>(i)], i % 10 == 0 ? 20 : i % 5 == 0 ? 10 : 5, 1) << i;
    EXPECT_EQ(labels, (std::vector<QString>{"0", "10", "20"}));
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->pen.Color, QColor(0, 0, 255));
    const long double g = r.GradientAngle();
    // The needle runs 400 px from the scale's centre (−30, 50) at the gradient angle, past the
    // scale's 300 px radius.
    const QPoint tip(-30 + static_cast<int>(Round(400 * std::cos(g))), 50 + static_cast<int>(Round(400 * std::sin(g))));
    EXPECT_EQ(needle->points, (std::vector<QPoint>{{-30, 50}, tip}));
    const auto after = std::next(unclip);
    ASSERT_NE(after, calls.end());
    // The call right after the clip ends redraws the lens outline in grey with a clear brush, on
    // top of the clipped contents.
    EXPECT_EQ(after->op, Op::Ellipse);
    EXPECT_EQ(after->rect, WinRect(180, 10, 330, 160));
    EXPECT_EQ(after->pen.Color, Grey);
    EXPECT_TRUE(after->brush.isClear());
}

TEST_F(RiverTest, MagnifierShowsTheTapeAroundTheMarker)
{
    struct Case {
        const char *what;
        float marker;
        // The tape is the lens width 180..340, cropped at the tape's ends. Near zero its left edge
        // moves in to 210, and near 20 m its right edge moves in to 311.
        WinRect tape;
    } cases[] = {
        {"middle of the tape", 2.34f, WinRect(180, 260, 340, 310)},
        {"near the zero", 0.1f, WinRect(210, 260, 340, 310)},
        {"near the end", 19.9f, WinRect(180, 260, 311, 310)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TRiver &r = make(true);
        r.MarkerPos[1] = c.marker;
        RecordingCanvas canvas;
        // Handle 3 shows MarkerPos[1] and handle 2 shows MarkerPos[0]. Every other handle draws
        // nothing, as the last test checks.
        r.DrawScaleMagnifier(canvas, 3);
        const auto tapes = callsWhere(canvas, Op::Rectangle,
                                      [](const Call &t) { return t.brush.Color == QColor(255, 255, 128); });
        ASSERT_EQ(tapes.size(), 1u);
        EXPECT_EQ(tapes[0].rect, c.tape);
        // Every tick on the tape, none off it.
        for (const Call &line : canvas.callsOf(Op::LineTo)) {
            EXPECT_GE(line.points[0].x(), c.tape.Left);
            EXPECT_LT(line.points[0].x(), c.tape.Right);
        }
        const auto &calls = canvas.calls();
        ASSERT_GE(calls.size(), 3u);
        // Exactly one call comes before the clip. The lens is a 160 px circle centred on (260,
        // 285).
        EXPECT_EQ(calls[1].op, Op::ClipToEllipse);
        EXPECT_EQ(calls[1].rect, WinRect(180, 205, 340, 365));
        EXPECT_EQ(calls[calls.size() - 2].op, Op::RemoveClip);
        EXPECT_EQ(calls.back().op, Op::Ellipse);
        // Once the clip is removed, the silver lens outline is the very last call.
        EXPECT_EQ(calls.back().pen.Color, Silver);
    }
}

TEST_F(RiverTest, MagnifierLabelsReadTheMarkersPosition)
{
    TRiver &r = make(true);
    r.MarkerPos[0] = 2.34f;
    RecordingCanvas canvas;
    r.DrawScaleMagnifier(canvas, 2);
    std::vector<std::pair<QString, QPoint>> labels;
    for (const Call &text : canvas.callsOf(Op::TextOut)) {
        labels.emplace_back(text.text, text.points[0]);
        EXPECT_EQ(text.font.Height, -14);
    }
    // The expected labels are built with the same one-decimal formatting, so they match whatever
    // number form that formatting produces.
    const QString a = FormatNumber("%1.1f", 2.2), b = FormatNumber("%1.1f", 2.3), d = FormatNumber("%1.1f", 2.4);
    const std::vector<std::pair<QString, QPoint>> expected = {
        {a, {centredOn(190, a), 290}}, {b, {centredOn(240, b), 290}}, {d, {centredOn(290, d), 290}}};
    EXPECT_EQ(labels, expected);
    // Long ticks at whole decimetres, 15 at half, 10 at every other centimetre pair.
    const auto ticks = canvas.callsOf(Op::LineTo);
    // Gives the length of the first tick that starts at x, or −1 when there is none. Ticks hang
    // downward, so to.y − from.y is positive.
    const auto lengthAt = [&](int x) {
        for (const Call &line : ticks)
            if (line.points[0].x() == x)
                return line.points[1].y() - line.points[0].y();
        return -1;
    };
    EXPECT_EQ(lengthAt(240), 30);
    EXPECT_EQ(lengthAt(265), 15);
    EXPECT_EQ(lengthAt(260), 10); // the marker's own place, 2.34 m
}

TEST_F(RiverTest, MagnifierOnlyForTheLowerHandles)
{
    TRiver &r = make(true);
    // Handles below 2 and above 3 draw nothing, not even the lens or its outline.
    for (int handle : {-1, 0, 1, 4}) {
        RecordingCanvas canvas;
        r.DrawScaleMagnifier(canvas, handle);
        EXPECT_TRUE(canvas.calls().empty()) << handle;
    }
}
