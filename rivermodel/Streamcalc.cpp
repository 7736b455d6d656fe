#include "Streamcalc.h"

#include "NumberFormat.h"
#include "Numeric.h"
#include "PictureSurface.h"
#include "RandomSource.h"

#include <QImage>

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
    return std::sin(x + static_cast<long double>(phase)) * 50.0L
        + std::sin(10.0L * x + phase) * 10.0L
        + std::sin(20.0L * x + phase) * 5.0L;
}

// Stores a new value; tells whether it was new.
template <typename T>
bool changeTo(T &field, T value)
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
    : ViewWidth(layoutFor(largeLayout).viewWidth)
    , ViewHeight(layoutFor(largeLayout).viewHeight)
    , Canvas(&canvas)
    , SitePosition(MulDiv(200, layoutFor(largeLayout).maxPosition, 400))
    , PanX(Div(ViewWidth, 2))
    , PanY(Div(ViewHeight, 2))
    , PixelsPerMetre(layoutFor(largeLayout).pixelsPerMetre)
    , SectionScale(layoutFor(largeLayout).sectionScale)
    , BaseLineY(layoutFor(largeLayout).baseLineY)
    , MaxPosition(layoutFor(largeLayout).maxPosition)
{
    Rng().randomize();
    Seed = static_cast<int32_t>(Rng().state());
    UpdateMarkerHandles();
    buildCentreLine();
    Width = RiverWidth();
    Velocity = SurfaceVelocity();
    GradientNoise = drawGradientNoise();
}

// Width, depth and gradient noise of a position all start from this state, so
// positions 4k to 4k + 3 share one draw and a stored seed gives the same river.
void TRiver::seedForPosition() const
{
    const uint32_t state = static_cast<uint32_t>(Div(SitePosition, 4)) + static_cast<uint32_t>(Seed);
    Rng().seed(static_cast<int32_t>(state));
}

float TRiver::drawGradientNoise() const
{
    seedForPosition();
    return Single(Rng().uniform() * 2.0L);
}

void TRiver::buildCentreLine()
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
    buildCentreLine();
    Width = RiverWidth();
    Velocity = SurfaceVelocity();
    GradientNoise = drawGradientNoise();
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
    GradientNoise = drawGradientNoise();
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
    seedForPosition();
    const float w = Single(Rng().normal(c, 0.05L * c) + 0.7L);
    return std::clamp(w, 0.4f, 4.0f);
}

float TRiver::MaxDepth() const
{
    const float c = Single((1.0L - std::exp(-0.01L * SitePosition)) * 0.6L + 0.4L);
    seedForPosition();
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
    return static_cast<int32_t>(Round(static_cast<long double>(PixelsPerMetre) * MarkerPos[static_cast<size_t>(marker)])) + 10;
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

void TRiver::Redraw()
{
    QImage picture(ViewWidth, ViewHeight, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    Canvas->present(picture);
}
