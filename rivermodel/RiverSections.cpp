/*
 * Computes a river site's quantities from its cross-section points (X along the section, Y depth)
 * and its float times, stores a site as counts and singles, and draws the cross-section diagram.
 * Sums run in Extended and are rounded to single after each step, so results follow
 * single-precision accumulation. The diagram's layout is worked out in diagramGeometry, which both
 * SectionDiagramRect and DrawSectionDiagram use, so the reported rectangle matches the drawing.
 */
#include "rivermodel/RiverSections.h"

#include "platform/BinStream.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "rivermodel/ShellSort.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// Below this a time or a perimeter counts as zero rather than being divided by.
constexpr Extended Tiny = 0.00001L;
// The velocity the floats show is a surface velocity; the mean over the
// section is taken as 0.85 of it.
constexpr Extended SurfaceToMeanVelocity = 0.85L;

bool inRange(int32_t index, qsizetype size)
{
    return index >= 0 && index < size;
}

// A negative count gives an empty list rather than a negative resize.
qsizetype sizeOf(int32_t count)
{
    return std::max<int32_t>(0, count);
}

} // namespace

TSIPoint TRiverSite::GetPoint(int32_t index) const
{
    // An out-of-range read answers a default point, and an out-of-range write in SetPoint is
    // ignored.
    return inRange(index, Points.size()) ? Points[index] : TSIPoint();
}

void TRiverSite::SetPoint(int32_t index, const TSIPoint &point)
{
    if (inRange(index, Points.size()))
        Points[index] = point;
}

void TRiverSite::SetPointCount(int32_t count)
{
    // Growing appends default points; shrinking drops the last ones.
    Points.resize(sizeOf(count), TSIPoint());
}

float TRiverSite::GetTime(int32_t index) const
{
    return inRange(index, Times.size()) ? Times[index] : 0.0f;
}

void TRiverSite::SetTime(int32_t index, float time)
{
    if (inRange(index, Times.size()))
        Times[index] = time;
}

void TRiverSite::SetTimeCount(int32_t count)
{
    Times.resize(sizeOf(count), 0.0f);
}

void TRiverSite::Assign(const TRiverSite *source)
{
    // A null or self source is a no-op; the two lists and the four singles are copied.
    if (!source || source == this)
        return;
    Points = source->Points;
    Times = source->Times;
    DistanceDownstream = source->DistanceDownstream;
    Width = source->Width;
    MarkerDistance = source->MarkerDistance;
    Gradient = source->Gradient;
}

float TRiverSite::MeanDepth() const
{
    // An empty list answers 0 rather than dividing by zero.
    if (Points.empty())
        return 0;
    float sum = 0;
    for (const TSIPoint &p : Points)
        sum = Single(Extended(sum) + p.Y);
    return Single(Extended(sum) / Points.size());
}

float TRiverSite::GreatestDepth() const
{
    // Starting at 0 means a site with no points, or with only negative depths, answers 0.
    float greatest = 0;
    for (const TSIPoint &p : Points)
        if (p.Y > greatest)
            greatest = p.Y;
    return greatest;
}

float TRiverSite::GreatestDistance() const
{
    float greatest = 0;
    for (const TSIPoint &p : Points)
        if (p.X > greatest)
            greatest = p.X;
    return greatest;
}

float TRiverSite::AverageVelocity() const
{
    if (Times.empty())
        return 0;
    float sum = 0;
    for (float t : Times)
        sum = Single(Extended(sum) + t);
    // Both grids accept a time of 0; dividing by it would carry Inf or NaN
    // into the discharge, the graph and the printouts.
    if (sum < Tiny)
        return 0;
    // The surface mean is n times the marker distance over the sum of times, then scaled by 0.85:
    // a 10 m distance with times 4 and 6 gives 0.85 * 10 * 2 / 10 = 1.7 m/s.
    return Single(SurfaceToMeanVelocity * MarkerDistance * Extended(Times.size()) / sum);
}

float TRiverSite::VelocityAt(int32_t index) const
{
    // Unlike the average, this answers 0 for a single time below Tiny, and it is not scaled by
    // 0.85.
    if (!inRange(index, Times.size()) || Times[index] < Tiny)
        return 0;
    return Single(Extended(MarkerDistance) / Times[index]);
}

float TRiverSite::CrossSectionArea(int32_t areaMethod) const
{
    // Method 0 treats the section as a rectangle, mean depth times width; any other value
    // integrates the points by trapezoids.
    if (areaMethod == 0)
        return Single(Extended(MeanDepth()) * Width);
    float sum = 0;
    for (qsizetype i = 1; i < Points.size(); ++i) {
        const TSIPoint &a = Points[i - 1];
        const TSIPoint &b = Points[i];
        // The run is the absolute X step, so points in either order add positive area: (0,0),
        // (2,1), (4,1) give 1 + 2 = 3.
        const float run = Single(std::fabs(Extended(b.X) - a.X));
        sum = Single(sum + (Extended(a.Y) + b.Y) * 0.5L * run);
    }
    return sum;
}

float TRiverSite::WettedPerimeter(int32_t perimeterMethod) const
{
    // Method 0 is the bed of a rectangle plus its two sides. Any other value sums the straight
    // segments between successive points, so (0,0) and (3,4) give 5.
    if (perimeterMethod == 0)
        return Single(2 * Extended(MeanDepth()) + Width);
    float sum = 0;
    for (qsizetype i = 1; i < Points.size(); ++i) {
        const Extended dx = Extended(Points[i].X) - Points[i - 1].X;
        const Extended dy = Extended(Points[i].Y) - Points[i - 1].Y;
        sum = Single(sum + std::sqrt(dx * dx + dy * dy));
    }
    return sum;
}

float TRiverSite::HydraulicRadius(const TCalcOptions &options) const
{
    const float perimeter = WettedPerimeter(options.PerimeterMethod);
    // A zero perimeter, as from fewer than two points under method 1, answers 0 instead of
    // dividing.
    if (perimeter <= Tiny)
        return 0;
    return Single(Extended(CrossSectionArea(options.AreaMethod)) / perimeter);
}

float TRiverSite::Discharge(const TCalcOptions &options) const
{
    const float velocity = AverageVelocity();
    // A site with no usable times has a velocity of 0 and so a discharge of 0.
    return Single(Extended(CrossSectionArea(options.AreaMethod)) * velocity);
}

void TRiverSite::SortPoints()
{
    ShellSort(Points, [](const TSIPoint &a, const TSIPoint &b) { return a.X > b.X; });
}

void TRiverSite::MakeEqualIntervals(int32_t n, float width)
{
    // Fewer than three intervals leave the points as they are.
    if (n < 3)
        return;
    const float step = Single(Extended(width) / n);
    Points.clear();
    // n intervals need n + 1 verticals: n = 4 over a 10 m width gives X = 0, 2.5, 5, 7.5 and 10.
    // Each point starts as a default point, so earlier depths are lost.
    Points.resize(qsizetype(n) + 1, TSIPoint());
    for (int32_t i = 0; i <= n; ++i)
        Points[i].X = Single(Extended(i) * step);
}

void TRiverSite::SaveToStream(BinWriter &writer) const
{
    // The layout is count, X/Y pairs, count, times, then distance downstream, marker distance,
    // width and gradient. LoadFromStream reads the same order, and StreamSize counts it.
    writer.writeInt32(PointCount());
    for (const TSIPoint &p : Points) {
        writer.writeSingle(p.X);
        writer.writeSingle(p.Y);
    }
    writer.writeInt32(TimeCount());
    for (float t : Times)
        writer.writeSingle(t);
    writer.writeSingle(DistanceDownstream);
    writer.writeSingle(MarkerDistance);
    writer.writeSingle(Width);
    writer.writeSingle(Gradient);
}

qint64 TRiverSite::StreamSize() const
{
    // Two points and three times give 4 + 16 + 4 + 12 + 16 = 52 bytes.
    return 4 + 8 * qint64(Points.size()) + 4 + 4 * qint64(Times.size()) + 16;
}

void TRiverSite::LoadFromStream(BinReader &reader)
{
    static_assert(sizeof(TSIPoint) == 2 * sizeof(float) && std::is_trivially_copyable_v<TSIPoint>,
                  "a point is stored as its two singles, X then Y");
    // A first pass checks the counts and that the whole record is there, so a
    // damaged or short stream is refused before the site changes; the second
    // copies the lists straight into the site, with no list in between.
    const qint64 start = reader.position();
    // readCount is given each element's size: 8 for a point's two singles and 4 for a time.
    reader.skip(8 * reader.readCount(8));
    reader.skip(4 * reader.readCount(4));
    for (int i = 0; i < 4; ++i)
        reader.readSingle();
    reader.rewind(start);

    Points.resize(reader.readCount(8));
    // The points are filled as 2 * count singles in one call, X and Y alternating.
    reader.readSingles(Points.data(), 2 * qint64(Points.size()));
    Times.resize(reader.readCount(4));
    reader.readSingles(Times.data(), qint64(Times.size()));
    DistanceDownstream = reader.readSingle();
    MarkerDistance = reader.readSingle();
    Width = reader.readSingle();
    Gradient = reader.readSingle();
}

// ---------------------------------------------------------------------------
// The cross-section diagram

namespace {

const QString DistanceCaption = QStringLiteral("Distance from bank (m)");
const QString DepthCaption = QStringLiteral("Depth (m)");

// A scale below 0.1 m would make the pixels per tenth of a metre unbounded.
float sane(float metres)
{
    // A NaN fails the comparison and also becomes 0.1.
    return metres >= 0.1f ? metres : 0.1f;
}

// Pixel positions of stored values, which may be anything a file held, are
// kept to a range every painter copes with.
int pixel(Extended value)
{
    constexpr Extended Limit = 1000000;
    // NaN is caught first because std::clamp would pass it through unchanged to Round.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(Round(std::clamp(value, -Limit, Limit)));
}

// Pixels per 0.1 m that the width allows: room for the depth labels and a
// margin on either side, and never below 3.
int widthScale(int width, int charWidth, float maxWidth)
{
    // A width of 600, "m" 10 pixels wide and a 5 m maximum give trunc((600 - 60) / 50) = 10 pixels
    // per 0.1 m.
    const Extended q = std::trunc((Extended(width) - 6 * charWidth) / (10 * Extended(maxWidth)));
    return std::max(3, pixel(q));
}

struct TextMetrics {
    int wm; // width of "m"
    int th; // text height
};

TextMetrics useDiagramFont(WinCanvas &canvas, int32_t fontHeight)
{
    canvas.Font.Name = QStringLiteral("arial");
    canvas.Font.Height = fontHeight;
    canvas.Font.Escapement = 0;
    // The font stays set on the canvas. The width of "m" and the height of "M" then size every
    // margin and label of the diagram.
    return {canvas.textWidth(QStringLiteral("m")), canvas.textHeight(QStringLiteral("M"))};
}

void drawWater(const TRiverSite &site, WinCanvas &canvas, const WinRect &frame, int s)
{
    std::vector<QPoint> outline;
    outline.reserve(site.Points.size() + 2);
    // The outline starts at the left bank and ends at Width on the water line, so the points hang
    // below the frame's top between them.
    outline.emplace_back(frame.Left, frame.Top);
    for (const TSIPoint &p : site.Points)
        outline.emplace_back(pixel(Extended(s) * p.X) + frame.Left, pixel(Extended(s) * p.Y) + frame.Top);
    outline.emplace_back(pixel(Extended(s) * site.Width) + frame.Left, frame.Top);
    canvas.Brush.Style = WinBrushStyle::Solid;
    canvas.Brush.Color = WaterColour;
    canvas.polygon(outline);
}

QString tenths(int count)
{
    // A count of 15 tenths prints as 1.5.
    return FormatNumber("%1.1f", count * 0.1);
}

void drawDistanceScale(WinCanvas &canvas, const WinRect &frame, int q, int th)
{
    const int ppi = canvas.ppiY();
    // There is one tick per 0.1 m across the frame. Every tenth tick is long and labelled in
    // metres above the frame, every fifth is medium and the rest are short. The lengths scale with
    // the canvas resolution.
    for (int w = 0; w <= frame.width() / q; ++w) {
        const int x = frame.Left + w * q;
        int tick = ppi / 20;
        if (w % 10 == 0) {
            tick = ppi / 10;
            const QString label = tenths(w);
            canvas.textOut(x - canvas.textWidth(label) / 2, frame.Top - th, label);
        } else if (w % 5 == 0) {
            tick = ppi / 15;
        }
        canvas.moveTo(x, frame.Top);
        canvas.lineTo(x, frame.Top + tick);
    }
}

// The room between a depth label and the frame: two pixels on screen, about
// a millimetre on paper, where the frame's line is wider.
int LabelGap(const WinCanvas &canvas)
{
    // At 96 ppi this gives 2; at 600 ppi it gives 16.
    return std::max(2, canvas.ppiX() / 36);
}

void drawDepthScale(WinCanvas &canvas, const WinRect &frame, int q, int th)
{
    const int ppi = canvas.ppiY();
    // Starting at 1 leaves the water line, the frame's top edge, without a tick. A label every 0.5
    // m is centred on its tick and right-aligned before the gap.
    for (int d = 1; d <= frame.height() / q; ++d) {
        const int y = frame.Top + d * q;
        int tick = ppi / 20;
        if (d % 5 == 0) {
            tick = ppi / 15;
            const QString label = tenths(d);
            canvas.textOut(frame.Left - LabelGap(canvas) - canvas.textWidth(label), y - th / 2, label);
        }
        canvas.moveTo(frame.Left, y);
        canvas.lineTo(frame.Left + tick, y);
    }
}

struct DiagramGeometry {
    TextMetrics m;
    int q; // pixels per 0.1 m
    WinRect frame;
};

// Where the frame goes in rect (maxWidth and maxDepth made sane); leaves the
// diagram's font on the canvas.
DiagramGeometry diagramGeometry(WinCanvas &canvas, const WinRect &rect, float maxWidth, float maxDepth,
                                int32_t fontHeight)
{
    const TextMetrics m = useDiagramFont(canvas, fontHeight);
    int q = widthScale(rect.width(), m.wm, maxWidth);
    // If the width's scale makes the diagram plus four text heights taller than rect, the scale is
    // refitted to the height, at least 1. For a height of 400, text 15 high and a depth of 5 m,
    // trunc((400 - 60) / 50) gives 6.
    if (pixel(10 * Extended(maxDepth) * q) + 4 * m.th > rect.height())
        q = std::max(1, pixel(std::trunc((Extended(rect.height()) - 4 * m.th) / (10 * Extended(maxDepth)))));
    const int s = 10 * q;
    // Five "m" widths on the left hold the depth labels and the rotated caption; two text heights
    // on top hold the distance labels.
    const int left = rect.Left + 5 * m.wm;
    const int top = rect.Top + 2 * m.th;
    // The frame measures s = 10q pixels per metre: q = 6 and a 5 m width give 300 pixels.
    return {m, q, WinRect(left, top, left + pixel(Extended(s) * maxWidth), top + pixel(Extended(s) * maxDepth))};
}

} // namespace

WinRect SectionDiagramRect(WinCanvas &canvas, const WinRect &rect, float maxWidth, float maxDepth, int32_t fontHeight)
{
    const DiagramGeometry g = diagramGeometry(canvas, rect, sane(maxWidth), sane(maxDepth), fontHeight);
    // One text height below the frame is added for the distance caption, as DrawSectionDiagram
    // reports in diagramRect.
    return WinRect(g.frame.Left, g.frame.Top, g.frame.Right, g.frame.Bottom + g.m.th);
}

void DrawSectionDiagram(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect, float maxWidth, float maxDepth,
                        int32_t fontHeight, WinRect &diagramRect)
{
    maxWidth = sane(maxWidth);
    maxDepth = sane(maxDepth);
    const DiagramGeometry g = diagramGeometry(canvas, rect, maxWidth, maxDepth, fontHeight);
    const TextMetrics m = g.m;
    const WinRect frame = g.frame;
    const int q = g.q;
    const int s = 10 * q;
    const int wd = canvas.textWidth(DepthCaption);

    // The water is painted first, so the frame, the ticks and the labels draw over it.
    if (site && !site->Points.empty())
        drawWater(*site, canvas, frame, s);
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.rectangle(frame.Left, frame.Top, frame.Right + 1, frame.Bottom + 1);
    drawDistanceScale(canvas, frame, q, m.th);
    drawDepthScale(canvas, frame, q, m.th);

    canvas.textOut((frame.Left + frame.Right - canvas.textWidth(DistanceCaption)) / 2, frame.Bottom, DistanceCaption);
    // The depth caption is drawn rotated, with its start wd / 2 below the frame's middle so that
    // it is centred along the side. Escapement is then reset so that later text is level.
    canvas.Font.Escapement = 900;
    canvas.textOut(rect.Left + 2, (frame.Top + frame.Bottom + wd) / 2, DepthCaption);
    canvas.Font.Escapement = 0;

    diagramRect = WinRect(frame.Left, frame.Top, frame.Right, frame.Bottom + m.th);
}

int32_t SectionDiagramHeight(WinCanvas &canvas, int32_t width, int32_t fontPoints, float maxWidth, float maxDepth)
{
    // A 10-point font at 96 ppi gives a font height of -13.
    const TextMetrics m = useDiagramFont(canvas, -MulDiv(fontPoints, canvas.ppiY(), 72));
    const int q = widthScale(width, m.wm, sane(maxWidth));
    // Only the width's scale applies here, with no height to refit against, so the answer is the
    // height the diagram needs at this width, four text heights included.
    return 4 * m.th + pixel(10 * Extended(sane(maxDepth)) * q);
}
