#include "rivermodel/Streamcalc.h"

#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/PictureSurface.h"
#include "platform/RandomSource.h"
#include "platform/WinCanvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

struct Layout {
    int32_t viewWidth, viewHeight, pixelsPerMetre, sectionScale, baseLineY, maxPosition;
};
constexpr Layout LargeLayout{520, 420, 25, 125, 375, 500};
constexpr Layout SmallLayout{420, 345, 20, 100, 300, 400};

const Layout &layoutFor(bool large)
{
    return large ? LargeLayout : SmallLayout;
}

// How much faster the surface flows in each season than in autumn.
long double seasonVelocityFactor(uint8_t season)
{
    switch (season) {
    case 0: return 3.0L;
    case 1: return 2.0L;
    case 2: return 0.5L;
    default: return 1.0L;
    }
}

// The water surface below the bank top, as a share of the greatest depth. A
// season outside 0..3 is named "Winter", and so it has no drop either.
long double seasonDropFactor(uint8_t season)
{
    switch (season) {
    case 1: return 0.25L;
    case 2: return 0.75L;
    case 3: return 0.5L;
    default: return 0.0L;
    }
}

// The meander of the plan view at one x along it, in pixels.
long double meander(float x, float phase)
{
    return std::sin(x + static_cast<long double>(phase)) * 50.0L + std::sin(10.0L * x + phase) * 10.0L
        + std::sin(20.0L * x + phase) * 5.0L;
}

// Stores a new value; tells whether it was new.
template <typename T> bool changeTo(T &field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

QString SeasonName(uint8_t season)
{
    switch (season) {
    case 1: return QStringLiteral("Spring");
    case 2: return QStringLiteral("Summer");
    case 3: return QStringLiteral("Autumn");
    default: return QStringLiteral("Winter");
    }
}

TRiver::TRiver(PictureSurface &canvas, bool largeLayout)
    : ViewWidth(layoutFor(largeLayout).viewWidth),
      ViewHeight(layoutFor(largeLayout).viewHeight),
      Canvas(&canvas),
      SitePosition(MulDiv(200, layoutFor(largeLayout).maxPosition, 400)),
      PanX(Div(ViewWidth, 2)),
      PanY(Div(ViewHeight, 2)),
      PixelsPerMetre(layoutFor(largeLayout).pixelsPerMetre),
      SectionScale(layoutFor(largeLayout).sectionScale),
      BaseLineY(layoutFor(largeLayout).baseLineY),
      MaxPosition(layoutFor(largeLayout).maxPosition)
{
    Rng().randomize();
    Seed = static_cast<int32_t>(Rng().state());
    UpdateMarkerHandles();
    BuildCentreLine();
    Width = RiverWidth();
    Velocity = SurfaceVelocity();
    GradientNoise = DrawGradientNoise();
}

// Width, depth and gradient noise of a position all start from this state, so
// positions 4k to 4k + 3 share one draw and a stored seed gives the same river.
void TRiver::SeedForPosition() const
{
    const uint32_t state = static_cast<uint32_t>(Div(SitePosition, 4)) + static_cast<uint32_t>(Seed);
    Rng().seed(static_cast<int32_t>(state));
}

float TRiver::DrawGradientNoise() const
{
    SeedForPosition();
    return Single(Rng().uniform() * 2.0L);
}

void TRiver::BuildCentreLine()
{
    const float k = Single(0.002L);
    const float phase = Single(SitePosition * 2.0L * Pi / ViewWidth);
    const float middle = Single(Div(ViewWidth, 2) * static_cast<long double>(k));
    // Shifted so that the line crosses the middle of the view at mid-height
    // wherever the site lies.
    const int32_t y0 = static_cast<int32_t>(Round(meander(middle, phase)));
    const int32_t top = Div(BaseLineY, 2) + y0;
    CentreLine.resize(static_cast<size_t>(ViewWidth) + 1);
    for (int32_t i = 0; i <= ViewWidth; ++i) {
        const float x = Single(i * static_cast<long double>(k));
        CentreLine[static_cast<size_t>(i)] = QPoint(i, top - static_cast<int32_t>(Round(meander(x, phase))));
    }
}

void TRiver::SetSitePosition(int32_t trackPosition)
{
    // 400 is the divisor in both layouts: the large track bar (0 to 500) then
    // reaches position 625, and stored studies depend on that mapping.
    const int32_t position = MulDiv(trackPosition, MaxPosition, 400);
    if (position == SitePosition)
        return;
    SitePosition = position;
    BuildCentreLine();
    Width = RiverWidth();
    Velocity = SurfaceVelocity();
    GradientNoise = DrawGradientNoise();
    Redraw();
}

void TRiver::SetSeason(uint8_t season)
{
    if (!changeTo(Season, season))
        return;
    Velocity = SurfaceVelocity();
    Redraw();
}

void TRiver::SetSeed(int32_t seed)
{
    if (!changeTo(Seed, seed))
        return;
    Width = RiverWidth();
    GradientNoise = DrawGradientNoise();
    Redraw();
}

void TRiver::SetView(uint8_t view)
{
    if (changeTo(View, view))
        Redraw();
}

void TRiver::SetDisplayMode(uint8_t mode)
{
    if (changeTo(DisplayMode, mode))
        Redraw();
}

void TRiver::SetIntervals(int32_t intervals)
{
    // A project file can carry any value, and the cross-section view loops
    // over it and divides by it: keep it to the options dialog's range.
    if (changeTo(Intervals, std::clamp(intervals, 3, 10)))
        Redraw();
}

void TRiver::SetZoom(int32_t zoom)
{
    if (changeTo(Zoom, std::clamp(zoom, 1, 10)) && View == 1)
        Redraw();
}

void TRiver::Pan(int32_t dx, int32_t dy)
{
    PanX += dx;
    PanY += dy;
    if (View == 1)
        Redraw();
}

void TRiver::ResetView()
{
    PanX = Div(ViewWidth, 2);
    PanY = Div(ViewHeight, 2);
    Zoom = 1;
    Redraw();
}

float TRiver::SurfaceVelocity() const
{
    float v = Single((1.0L - std::exp(-0.00865L * SitePosition)) * 0.9L + 0.1L);
    v = Single(v * seasonVelocityFactor(Season));
    Rng().randomize();
    return Single(Rng().normal(v, 0.05L * v));
}

float TRiver::RiverWidth() const
{
    const float c = Single(SitePosition * 3.3L / MaxPosition);
    SeedForPosition();
    const float w = Single(Rng().normal(c, 0.05L * c) + 0.7L);
    return std::clamp(w, 0.4f, 4.0f);
}

float TRiver::MaxDepth() const
{
    const float c = Single((1.0L - std::exp(-0.01L * SitePosition)) * 0.6L + 0.4L);
    SeedForPosition();
    return Single(Rng().normal(c, 0.05L * c));
}

namespace {

// The gradient in radians before it is stored: the tangent is taken of this.
long double gradientProduct(int32_t position, float noise)
{
    const float radiansPerDegree = Single(Pi / 180.0L);
    return (7.0L * std::exp(-0.00865L * position) + 1.0L + noise) * radiansPerDegree;
}

} // namespace

float TRiver::GradientAngle() const
{
    return Single(gradientProduct(SitePosition, GradientNoise));
}

float TRiver::GradientTangent() const
{
    return Single(std::tan(gradientProduct(SitePosition, GradientNoise)));
}

TSectionGeometry TRiver::SectionGeometry() const
{
    TSectionGeometry g;
    g.Width = Width;
    g.Depth = MaxDepth();
    g.Scale = Single(static_cast<long double>(Zoom) * SectionScale);
    const long double w = g.Width;
    g.Thalweg = Single(std::sin(SitePosition * Pi / 100.0L) * (0.4L * w) + 0.5L * w);
    const long double eightLn2 = 8.0L * std::log(2.0L);
    g.KLeft = Single(eightLn2 / g.Thalweg);
    g.KRight = Single(eightLn2 / (w - g.Thalweg));
    g.Drop = Single(seasonDropFactor(Season) * g.Depth);
    g.DropLog = std::log(g.Depth / (static_cast<long double>(g.Depth) - g.Drop));
    const int32_t halfWidth = static_cast<int32_t>(Round(0.5L * w * g.Scale));
    g.LeftBankX = PanX - halfWidth;
    g.RightBankX = PanX + halfWidth;
    g.LeftWaterX = g.LeftBankX + static_cast<int32_t>(Round(g.DropLog * g.Scale / g.KLeft));
    g.RightWaterX = g.RightBankX - static_cast<int32_t>(Round(g.DropLog * g.Scale / g.KRight));
    g.WaterY = static_cast<int32_t>(Round(static_cast<long double>(g.Scale) * g.Drop)) + PanY;
    return g;
}

float TRiver::WaterSurfaceWidth() const
{
    const TSectionGeometry g = SectionGeometry();
    return Single(g.Width - static_cast<long double>(Single(g.DropLog / g.KLeft)) - Single(g.DropLog / g.KRight));
}

TSIPoint TRiver::SectionPointAt(int32_t x, int32_t y) const
{
    const TSectionGeometry g = SectionGeometry();
    const long double pixelsPerMetre = static_cast<long double>(SectionScale) * Zoom;
    TSIPoint point;
    point.Y = y < g.WaterY ? 0.0f : Single((y - g.WaterY) / pixelsPerMetre);
    point.X = Single((x - g.LeftWaterX) / pixelsPerMetre);
    if (!(point.X >= 0))
        point.X = 0;
    return point;
}

int32_t TRiver::MarkerX(int marker) const
{
    return static_cast<int32_t>(
               Round(static_cast<long double>(PixelsPerMetre) * MarkerPos[static_cast<size_t>(marker)]))
        + 10;
}

void TRiver::UpdateMarkerHandles()
{
    constexpr int32_t top = 10;
    for (int marker = 0; marker < 2; ++marker) {
        const int32_t x = MarkerX(marker);
        HandleRects[static_cast<size_t>(marker)] = WinRect(x - 6, top - 6, x + 6, top + 6);
        HandleRects[static_cast<size_t>(marker) + 2] = WinRect(x - 6, BaseLineY - 18, x + 6, BaseLineY - 6);
    }
}

int32_t TRiver::HitTestHandle(int32_t x, int32_t y) const
{
    if (View != 0)
        return -1;
    for (int32_t i = 0; i < 4; ++i)
        if (HandleRects[static_cast<size_t>(i)].contains(x, y))
            return i;
    return -1;
}

void TRiver::DragMarker(int32_t x, int32_t, int32_t marker)
{
    if (marker != 0 && marker != 1)
        return;
    MarkerPos[static_cast<size_t>(marker)] = Single(static_cast<long double>(x - 10) / PixelsPerMetre);
    Redraw();
}

void TRiver::SetFloatPosition(float x)
{
    if (x == FloatX)
        return;
    FloatX = x;
    // Kept within the centre line, which the plan view indexes with it.
    const int32_t index = static_cast<int32_t>(std::clamp<int64_t>(Trunc(x), 0, ViewWidth));
    if (index == FloatIndex)
        return;
    FloatIndex = index;
    Redraw();
}

void TRiver::StartClock(bool on)
{
    if (on)
        ClockStartX = FloatX;
}

QString TRiver::ElapsedTimeText(const QLocale &locale) const
{
    if (Velocity <= 0)
        return FormatNumber("%2.2f", 0.0, locale);
    const long double seconds = (static_cast<long double>(FloatX) - ClockStartX)
        / (static_cast<long double>(PixelsPerMetre) * Velocity);
    return FormatNumber("%2.2f", static_cast<double>(seconds), locale);
}

// ---- Views ----------------------------------------------------------------

namespace {

const QColor WaterBlue(192, 225, 255);
const QColor LandGreen(192, 255, 192);
const QColor BedSand(255, 224, 193);
const QColor ScaleYellow(255, 255, 128);
const QColor PaleYellow(255, 255, 224);
const QColor BandRed(255, 0, 0);
const QColor FloatYellow(255, 255, 0);
const QColor NeedleBlue(0, 0, 255);
const QColor FrameGrey(128, 128, 128);
const QColor Silver(192, 192, 192);

// The river picture is a screen picture: 96 pixels to the inch.
constexpr int PicturePpi = 96;

int32_t roundToInt(Extended x)
{
    return static_cast<int32_t>(Round(x));
}

void usePen(WinCanvas &canvas, const QColor &colour, int width = 1)
{
    canvas.Pen = WinPen{colour, width, WinPenStyle::Solid};
}

void useBrush(WinCanvas &canvas, const QColor &colour)
{
    canvas.Brush = WinBrush{colour, WinBrushStyle::Solid};
}

void useClearBrush(WinCanvas &canvas)
{
    canvas.Brush.Style = WinBrushStyle::Clear;
}

// "arial" at a height in the Windows convention (negative: character height).
void useArial(WinCanvas &canvas, int height, bool bold = false)
{
    WinFont font;
    font.Name = QStringLiteral("arial");
    font.Height = height;
    font.Bold = bold;
    canvas.Font = font;
}

// "arial" 8 points: the tape's and the clinometer scale's labels. Fixed rather
// than the desktop's font, so that the picture is the same on every machine.
void useLabelFont(WinCanvas &canvas)
{
    useArial(canvas, -MulDiv(8, PicturePpi, 72));
}

void line(WinCanvas &canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

// Text centred on x with its top at y.
void textCentredOn(WinCanvas &canvas, int32_t x, int32_t y, const QString &text)
{
    canvas.textOut(x - Div(canvas.textWidth(text), 2), y, text);
}

// Text centred in a width from 0, with its top at y.
void textCentredIn(WinCanvas &canvas, int32_t width, int32_t y, const QString &text)
{
    canvas.textOut(Div(width - canvas.textWidth(text), 2), y, text);
}

// One half of the cross-section's bed, from its bank top (bankX, step away
// from the bank direction pixels at a time) to the thalweg: 21 points. Where
// the bed lies deeper than three quarters of the greatest depth it carries two
// ripple waves, counted from the last point above that level; rippleSign puts
// them in opposite senses on the two halves.
std::array<QPoint, 21> bedHalf(const TSectionGeometry &g, int32_t bankX, int32_t direction, float length, float k,
                               int32_t rippleSign, int32_t yBed, int32_t y75)
{
    const float dx = Single(length / 20.0L);
    const float amplitude = Single(0.1L * g.Scale / k);
    std::array<QPoint, 21> points;
    int32_t last = 0;
    for (int32_t i = 0; i <= 20; ++i) {
        const Extended along = i * static_cast<Extended>(dx);
        const int32_t x = bankX + direction * roundToInt(along * g.Scale);
        int32_t y = yBed - roundToInt(static_cast<Extended>(g.Scale) * g.Depth * std::exp(-k * along));
        if (y > y75) {
            const float w = Single(4.0L * Pi / (20 - last));
            y += rippleSign * roundToInt(std::sin((i - last) * static_cast<Extended>(w)) * amplitude);
            if (y <= y75)
                y = y75 + 2;
        } else {
            last = i;
        }
        points[static_cast<size_t>(i)] = QPoint(x, y);
    }
    return points;
}

} // namespace

void TRiver::Redraw()
{
    QImage picture(ViewWidth, ViewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PainterCanvas canvas(painter, PicturePpi, PicturePpi);
        DrawPicture(canvas);
    }
    Canvas->present(picture);
}

void TRiver::DrawPicture(WinCanvas &canvas)
{
    switch (View) {
    case 0:
        DrawPlanChannel(canvas);
        DrawScaleBar(canvas);
        DrawPlanOverlay(canvas);
        break;
    case 1: DrawCrossSection(canvas); break;
    default:
        DrawRangingPoles(canvas, 30, ViewWidth - 30, 250);
        DrawGroundSlope(canvas, 250);
        DrawClinometerScale(canvas, 270, 50);
        break;
    }
    usePen(canvas, FrameGrey);
    useClearBrush(canvas);
    canvas.rectangle(0, 0, ViewWidth, ViewHeight);
}

void TRiver::DrawPlanChannel(WinCanvas &canvas)
{
    const int32_t halfWidth = std::max<int32_t>(5, roundToInt(static_cast<Extended>(PixelsPerMetre) * Width));
    FloatRadius = halfWidth <= 10 ? 3 : 5;
    // Every second centre-line point, the banks widening by 15 pixels from
    // the left edge to the right: the upper bank left to right, then the
    // lower bank back.
    const int32_t steps = Div(ViewWidth, 2);
    std::vector<QPoint> banks(2 * (static_cast<size_t>(steps) + 1));
    for (int32_t i = 0; i <= steps; ++i) {
        const QPoint centre = CentreLine[2 * static_cast<size_t>(i)];
        const int32_t d = halfWidth + roundToInt(i * 30.0L / ViewWidth);
        banks[static_cast<size_t>(i)] = QPoint(centre.x(), centre.y() - d);
        banks[banks.size() - 1 - static_cast<size_t>(i)] = QPoint(centre.x(), centre.y() + d);
    }
    useBrush(canvas, LandGreen);
    canvas.fillRect(GetViewRect());
    usePen(canvas, Qt::black);
    useBrush(canvas, WaterBlue);
    canvas.polygon(banks);
}

void TRiver::DrawScaleBar(WinCanvas &canvas) const
{
    const int32_t step = Div(PixelsPerMetre, 5); // a fifth of a metre
    usePen(canvas, Qt::black);
    useBrush(canvas, ScaleYellow);
    canvas.rectangle(10, BaseLineY, 100 * step + 11, BaseLineY + 21);
    useClearBrush(canvas);
    useLabelFont(canvas);
    for (int32_t i = 0; i <= 100; ++i) {
        const int32_t x = 10 + i * step;
        const bool wholeMetre = i % 5 == 0;
        line(canvas, x, BaseLineY, x, BaseLineY + (wholeMetre ? 20 : 10));
        if (wholeMetre)
            textCentredOn(canvas, x, BaseLineY + 21, QString::number(i / 5));
    }
    textCentredIn(canvas, ViewWidth, BaseLineY + 30, QStringLiteral("metres"));
}

void TRiver::DrawPlanOverlay(WinCanvas &canvas) const
{
    usePen(canvas, Qt::black);
    useClearBrush(canvas);
    useLabelFont(canvas);
    textCentredIn(canvas, ViewWidth, 5, QStringLiteral("plan view"));
    for (int marker = 0; marker < 2; ++marker) {
        const int32_t x = MarkerX(marker);
        line(canvas, x, 10, x, BaseLineY);
        canvas.rectangle(x - 5, 5, x + 6, 15);
        canvas.rectangle(x - 5, BaseLineY - 15, x + 6, BaseLineY - 5);
    }
    const QPoint at = CentreLine[static_cast<size_t>(FloatIndex)];
    useBrush(canvas, FloatYellow);
    canvas.ellipse(at.x() - FloatRadius, at.y() - FloatRadius, at.x() + FloatRadius, at.y() + FloatRadius);
}

void TRiver::DrawCrossSection(WinCanvas &canvas) const
{
    const TSectionGeometry g = SectionGeometry();
    const Extended scale = g.Scale;
    const int32_t yBed = roundToInt(g.Depth * scale) + PanY;
    const int32_t y75 = roundToInt(scale * 0.75L * g.Depth) + PanY;

    // The ground: the left half of the bed, the right half from the thalweg
    // back to its bank, then round the view's edges below the bank tops.
    std::vector<QPoint> ground(46);
    const auto left = bedHalf(g, g.LeftBankX, 1, g.Thalweg, g.KLeft, -1, yBed, y75);
    const auto right = bedHalf(g, g.RightBankX, -1, Single(static_cast<Extended>(g.Width) - g.Thalweg), g.KRight, 1,
                               yBed, y75);
    for (size_t i = 0; i <= 20; ++i) {
        ground[i] = left[i];
        ground[41 - i] = right[i];
    }
    ground[42] = QPoint(ViewWidth, PanY);
    ground[43] = QPoint(ViewWidth, ViewHeight);
    ground[44] = QPoint(0, ViewHeight);
    ground[45] = QPoint(0, PanY);

    useBrush(canvas, WaterBlue);
    canvas.fillRect(WinRect(g.LeftBankX, g.WaterY, g.RightBankX, ViewHeight));
    if (DisplayMode == 2) {
        // The ground drawn next hides the verticals below the bed.
        usePen(canvas, BandRed);
        const float step = Single(static_cast<Extended>(g.RightWaterX - g.LeftWaterX) / Intervals);
        for (int32_t k = 1; k < Intervals; ++k) {
            const int32_t x = g.LeftWaterX + roundToInt(k * static_cast<Extended>(step));
            line(canvas, x, g.WaterY, x, ViewHeight);
        }
    }
    usePen(canvas, Qt::black);
    useBrush(canvas, BedSand);
    canvas.polygon(ground);
    if (DisplayMode == 1) {
        DrawSectionGrid(canvas, g.LeftWaterX);
        // The grid crosses the bank tops; draw them again over it.
        line(canvas, -1, PanY, g.LeftBankX, PanY);
        line(canvas, g.RightBankX, PanY, ViewWidth + 1, PanY);
    }
    canvas.polyline(ground);
    useClearBrush(canvas);
    useArial(canvas, -MulDiv(12, PicturePpi, 72), true);
    canvas.textOut(10, 10, SeasonName(Season));
}

void TRiver::DrawSectionGrid(WinCanvas &canvas, int32_t x0) const
{
    // Whole pixels per tenth of a metre, so that the lines stay evenly spaced
    // at every zoom.
    const int32_t cell = Div(SectionScale, 10) * Zoom;
    const int32_t surfaceY = PanY
        + roundToInt(MaxDepth() * (static_cast<Extended>(Zoom) * seasonDropFactor(Season) * SectionScale));
    // The grid passes through the left water edge and the water surface.
    const int32_t firstX = Mod(x0, cell);
    const int32_t firstY = Mod(surfaceY, cell);
    usePen(canvas, Silver);
    for (int32_t n = 0; n <= Div(std::abs(firstX) + ViewWidth, cell); ++n)
        line(canvas, firstX + n * cell, 0, firstX + n * cell, ViewHeight);
    // Counted from the first line, wherever it lies, so that the rows reach
    // the bottom also when the surface lies above the view.
    for (int32_t n = 0; n <= Div(std::abs(firstY) + ViewHeight, cell); ++n)
        line(canvas, 0, firstY + n * cell, ViewWidth, firstY + n * cell);
    usePen(canvas, Qt::black);
}

void TRiver::DrawRangingPoles(WinCanvas &canvas, int32_t x1, int32_t x2, int32_t y) const
{
    const Extended t = GradientTangent();
    const int32_t top = y - roundToInt(Div(ViewWidth, 2) * t) - 100;
    const auto poleTop = [&](int32_t x) { return roundToInt(x * t) + top; };
    for (const int32_t x : {x1, x2}) {
        const int32_t yTop = poleTop(x);
        usePen(canvas, Qt::black);
        useBrush(canvas, Qt::white);
        canvas.rectangle(x, yTop, x + 4, yTop + 110);
        useBrush(canvas, BandRed);
        for (int32_t band = 0; band < 6; ++band)
            canvas.fillRect(WinRect(x + 1, yTop + 1 + 20 * band, x + 3, yTop + 11 + 20 * band));
    }
    const int32_t clinometerX = x1 + 20;
    DrawClinometer(canvas, clinometerX, roundToInt(clinometerX * t) + top + 20, 50);
    usePen(canvas, Qt::black);
    line(canvas, x1, poleTop(x1) + 20, x2, poleTop(x2) + 20);
}

void TRiver::DrawClinometer(WinCanvas &canvas, int32_t cx, int32_t cy, int32_t r) const
{
    usePen(canvas, Qt::black);
    useBrush(canvas, ScaleYellow);
    // The lower right quarter: from straight down counter-clockwise to level.
    canvas.pie(WinRect(cx - r, cy - r, cx + r + 1, cy + r + 1), QPoint(cx, cy + r + 1), QPoint(cx + r + 1, cy + 1));
    const float tickStep = Single(Pi / 180.0L * 9.0L);
    for (int32_t i = 0; i <= 9; ++i) {
        const Extended angle = Single(i * static_cast<Extended>(tickStep));
        const Extended c = std::cos(angle);
        const Extended s = std::sin(angle);
        line(canvas, cx + roundToInt(r * c), cy + roundToInt(r * s), cx + roundToInt((r - 5) * c),
             cy + roundToInt((r - 5) * s));
    }
}

void TRiver::DrawGroundSlope(WinCanvas &canvas, int32_t y) const
{
    const Extended t = GradientTangent();
    const int32_t drop = roundToInt(Div(ViewWidth, 2) * t);
    const int32_t depth = roundToInt(static_cast<Extended>(PixelsPerMetre) * Width);
    const int32_t base = y - drop + depth;
    usePen(canvas, Qt::black);
    useBrush(canvas, WaterBlue);
    canvas.polygon({QPoint(0, base - depth), QPoint(ViewWidth, base + 2 * drop - depth), QPoint(ViewWidth, ViewHeight),
                    QPoint(0, ViewHeight)});
    // The same roughness at every drawing, from the shared generator.
    Rng().seed(1);
    const int32_t step = Div(ViewWidth, 20);
    std::vector<QPoint> ground;
    ground.reserve(23);
    for (int32_t i = 0; i < 20; ++i)
        ground.emplace_back(i * step, roundToInt(i * step * t) + base + static_cast<int32_t>(Rng().below(5)));
    ground.emplace_back(ViewWidth, base + 2 * drop);
    ground.emplace_back(ViewWidth, ViewHeight);
    ground.emplace_back(0, ViewHeight);
    useBrush(canvas, BedSand);
    canvas.polygon(ground);
}

void TRiver::DrawClinometerScale(WinCanvas &canvas, int32_t cx, int32_t cy) const
{
    // A 300-pixel arc about (ox, cy), seen through a lens, with a tick every
    // degree from 0 to 25 downward from level.
    constexpr int32_t radius = 300;
    const int32_t ox = cx - radius;
    const WinRect lens(cx - 90, cy - 40, cx + 60, cy + 110);
    canvas.clipToEllipse(lens);
    usePen(canvas, Qt::black);
    useBrush(canvas, PaleYellow);
    canvas.ellipse(lens);
    const Extended band = 25.0L * Pi / 180.0L;
    useBrush(canvas, ScaleYellow);
    canvas.pie(WinRect(ox - radius, cy - radius, ox + radius + 1, cy + radius + 1),
               QPoint(ox + roundToInt(radius * std::cos(band)), cy + roundToInt(radius * std::sin(band))),
               QPoint(ox + radius, cy));
    useClearBrush(canvas);
    useLabelFont(canvas);
    for (int32_t i = 0; i <= 25; ++i) {
        const Extended angle = Single(i * Pi / 180.0L);
        const Extended c = std::cos(angle);
        const Extended s = std::sin(angle);
        const int32_t inner = i % 10 == 0 ? 280 : i % 5 == 0 ? 290 : 295;
        line(canvas, ox + roundToInt(radius * c), cy + roundToInt(radius * s), ox + roundToInt(inner * c),
             cy + roundToInt(inner * s));
        if (i % 10 == 0) {
            const QString label = QString::number(i);
            canvas.textOut(ox + roundToInt(270 * c) - Div(canvas.textWidth(label), 2),
                           cy + roundToInt(270 * s) - Div(canvas.textHeight(label), 2), label);
        }
    }
    const Extended g = GradientAngle();
    usePen(canvas, NeedleBlue, 2);
    line(canvas, ox, cy, ox + roundToInt(400 * std::cos(g)), cy + roundToInt(400 * std::sin(g)));
    canvas.removeClip();
    usePen(canvas, FrameGrey);
    useClearBrush(canvas);
    canvas.ellipse(lens);
}

void TRiver::DrawScaleMagnifier(int32_t handle)
{
    QImage &shown = Canvas->image();
    if ((handle != 2 && handle != 3) || shown.isNull())
        return;
    {
        QPainter painter(&shown);
        PainterCanvas canvas(painter, PicturePpi, PicturePpi);
        DrawScaleMagnifier(canvas, handle);
    }
    Canvas->notifyChanged();
}

void TRiver::DrawScaleMagnifier(WinCanvas &canvas, int32_t handle) const
{
    if (handle != 2 && handle != 3)
        return;
    // 50 pixels to the decimetre, the marker's own position at the centre.
    const int32_t cx = Div(ViewWidth, 2);
    const int32_t cy = BaseLineY - 90;
    const float decimetres = Single(10.0L * MarkerPos[static_cast<size_t>(handle - 2)]);
    int32_t label = static_cast<int32_t>(Trunc(decimetres)) - 2;
    const int32_t shift = roundToInt((decimetres - static_cast<Extended>(Trunc(decimetres))) * 50.0L);
    const WinRect lens(cx - 80, cy - 80, cx + 80, cy + 80);

    usePen(canvas, Qt::black);
    useBrush(canvas, PaleYellow);
    canvas.ellipse(lens);
    canvas.clipToEllipse(lens);
    useBrush(canvas, Qt::white);
    canvas.rectangle(cx - 3, cy - 82, cx + 4, cy);
    useBrush(canvas, BandRed);
    canvas.fillRect(WinRect(cx - 2, cy - 82, cx + 3, cy - 62));
    canvas.fillRect(WinRect(cx - 2, cy - 42, cx + 3, cy - 22));

    // Near either end of the 20-metre tape its end shows inside the lens.
    WinRect tape(cx - 80, cy - 25, cx + 80, cy + 25);
    if (label < 0)
        tape.Left = cx - 100 - 50 * label - shift;
    if (label > 196)
        tape.Right = cx + 100 - 50 * (label - 196) - shift + 1;
    useBrush(canvas, ScaleYellow);
    canvas.rectangle(tape);
    useArial(canvas, -14);
    useClearBrush(canvas);
    for (int32_t j = 0; j <= 40; ++j) {
        const int32_t x = cx - 100 - shift + 5 * j;
        const bool decimetre = j % 10 == 0;
        if (x >= tape.Left && x < tape.Right) {
            line(canvas, x, tape.Top, x, tape.Top + (decimetre ? 30 : j % 5 == 0 ? 15 : 10));
            if (decimetre)
                textCentredOn(canvas, x, tape.Top + 30, FormatNumber("%1.1f", label * 0.1));
        }
        // Counted also for a decimetre off the tape, so the labels stay in step.
        if (decimetre)
            ++label;
    }
    canvas.removeClip();
    usePen(canvas, Silver);
    useClearBrush(canvas);
    canvas.ellipse(lens);
    usePen(canvas, Qt::black);
}
