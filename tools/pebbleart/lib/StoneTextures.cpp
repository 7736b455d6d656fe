/*
 * Paints one tiling stone texture from a StoneStyle. StoneTexture seeds a single PebbleRandom from
 * the style and passes it through four steps in a fixed order: a mottled base from multi-octave
 * noise, darkened bands, speckle ellipses, then conversion to 8-bit RGB with per-pixel grain.
 * Every step draws from that one sequence, so adding, removing or reordering draws in any step
 * changes all the pixels painted after it. The Canvas indices and the noise lattices both wrap,
 * which is what makes each texture tile without seams.
 */
#include "tools/pebbleart/lib/StoneTextures.h"

#include "tools/pebbleart/lib/PebbleRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = kStoneTextureSize;

// A float picture that wraps at its edges, so everything drawn into it tiles.
class Canvas {
public:
    // Every pixel starts black. PaintMottledBase then overwrites all of them.
    Canvas() : pixels_(kSize * kSize, StoneColour{0, 0, 0}) {}
    // Both coordinates wrap, so anything drawn past one edge reappears at the opposite edge.
    StoneColour &at(int x, int y) { return pixels_[wrap(y) * kSize + wrap(x)]; }
    // The double modulo handles negative indices: -1 gives ((-1 % 256) + 256) % 256 = 255.
    static int wrap(int i) { return ((i % kSize) + kSize) % kSize; }

private:
    std::vector<StoneColour> pixels_;
};

// There is no clamping here: t = 0 gives a and t = 1 gives b, so callers keep t within 0..1.
StoneColour Mix(const StoneColour &a, const StoneColour &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Value noise on a lattice of period cells across the tile, smoothly
// interpolated; the lattice wraps, so the noise tiles.
class TiledNoise {
public:
    // Draws period × period values in row order, one draw each.
    TiledNoise(int period, PebbleRandom &random) : period_(period), values_(period * period)
    {
        for (double &v : values_)
            v = random.uniform();
    }

    double at(double x, double y) const
    {
        // Maps a pixel to lattice units: with period 4, x = 96 gives fx = 1.5.
        const double fx = x * period_ / kSize;
        const double fy = y * period_ / kSize;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        // The smoothstep curve has zero slope at lattice points, so the cells show no creases.
        const double tx = smooth(fx - x0);
        const double ty = smooth(fy - y0);
        const double top = lerp(value(x0, y0), value(x0 + 1, y0), tx);
        const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), tx);
        return lerp(top, bottom, ty);
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const
    {
        // Wrapping the lattice index makes column period read column 0. Noise at x = 256 therefore
        // equals noise at x = 0.
        const int wx = ((x % period_) + period_) % period_;
        const int wy = ((y % period_) + period_) % period_;
        return values_[wy * period_ + wx];
    }

    int period_;
    std::vector<double> values_;
};

// Several octaves of noise, from broad patches down to fine mottling; about 0..1.
class CloudyNoise {
public:
    explicit CloudyNoise(PebbleRandom &random)
    {
        // Builds five octaves, with periods 4 to 64. Together they use 16 + 64 + 256 + 1024 + 4096
        // = 5456 draws.
        for (int period = 4; period <= 64; period *= 2)
            octaves_.emplace_back(period, random);
    }

    double at(double x, double y) const
    {
        // The amplitudes run 1, 0.55, 0.3025, and so on. Dividing by their sum keeps the result a
        // weighted average of values in [0, 1).
        double sum = 0, weight = 0, amplitude = 1;
        for (const TiledNoise &octave : octaves_) {
            sum += amplitude * octave.at(x, y);
            weight += amplitude;
            amplitude *= 0.55;
        }
        return sum / weight;
    }

private:
    std::vector<TiledNoise> octaves_;
};

void PaintMottledBase(Canvas &canvas, const StoneStyle &style, PebbleRandom &random)
{
    const CloudyNoise cloud(random);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Stretch the contrast of the clouds around their middle.
            const double t = std::clamp((cloud.at(x, y) - 0.5) * 2.2 + 0.5, 0.0, 1.0);
            // The mottling setting caps how far a pixel moves towards the mottle colour: at 0.5, a
            // pixel goes at most halfway.
            canvas.at(x, y) = Mix(style.base, style.mottle, t * style.mottling);
        }
    }
}

// Layers run along the texture's u axis, so on a rock they follow the ring of
// patches whose v axis is shared; they waver with broad noise so they look
// deposited, not ruled. A whole number of layers fits the tile.
void PaintBands(Canvas &canvas, const StoneStyle &style, PebbleRandom &random)
{
    // Returning before the noise is built means a style without bands skips those 5456 draws, so
    // its speckles use a different part of the sequence.
    if (style.bands == 0)
        return;
    const CloudyNoise waver(random);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The term bands × y / kSize rises by exactly bands over the tile height, so the
            // stripes repeat a whole number of times and meet at the edge. The noise shifts them
            // by up to 0.6 of a stripe.
            const double phase = double(style.bands * y) / kSize + 0.6 * waver.at(x, y);
            // The result lies in 0..1, and squaring it narrows the dark peaks: sin = 0 gives 0.25
            // rather than 0.5.
            const double layer = std::pow(0.5 + 0.5 * std::sin(2 * kPi * phase), 2.0);
            StoneColour &c = canvas.at(x, y);
            // With a banding of 0.22, the darkest point is 22 % darker.
            const double darken = 1.0 - style.banding * layer;
            c = {c.r * darken, c.g * darken, c.b * darken};
        }
    }
}

void PaintSpeckle(Canvas &canvas, const SpeckleSet &set, PebbleRandom &random)
{
    // Each speckle uses six draws: centre x, centre y, length, width ratio, angle and strength.
    const double cx = random.range(0, kSize);
    const double cy = random.range(0, kSize);
    const double a = random.range(0.35, 1.0) * set.radius;
    // The width factor stays below 1, so b ≤ a and a is the long half-axis.
    const double b = a * random.range(0.45, 1.0);
    const double angle = random.range(0, kPi);
    const double cosA = std::cos(angle), sinA = std::sin(angle);
    const double strength = random.range(0.55, 1.0);
    // This reach covers the ellipse plus the soft edge. For example, a = 2.4 gives ceil(3.4) = 4
    // pixels each way.
    const int reach = static_cast<int>(std::ceil(a + 1));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = static_cast<int>(std::floor(cx)) + dx;
            const int py = static_cast<int>(std::floor(cy)) + dy;
            const double ox = px + 0.5 - cx, oy = py + 0.5 - cy;
            // Rotates the pixel-centre offset into the ellipse's own axes and scales it, so the
            // ellipse boundary lies at hypot = 1.
            const double along = (ox * cosA + oy * sinA) / a;
            const double across = (oy * cosA - ox * sinA) / b;
            // About one pixel of soft edge around the ellipse.
            const double cover = std::clamp((1.0 - std::hypot(along, across)) * b + 0.5, 0.0, 1.0) * strength;
            if (cover > 0)
                canvas.at(px, py) = Mix(canvas.at(px, py), set.colour, cover);
        }
    }
}

void PaintSpeckles(Canvas &canvas, const StoneStyle &style, PebbleRandom &random)
{
    // Sets are painted in style order, so later sets cover earlier ones where they overlap.
    for (const SpeckleSet &set : style.speckles)
        for (int k = 0; k < set.count; ++k)
            PaintSpeckle(canvas, set, random);
}

QImage ToImage(Canvas &canvas, const StoneStyle &style, PebbleRandom &random)
{
    // RGB32 stores 32 bits per pixel, which makes the QRgb cast of each scan line valid.
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    for (int y = 0; y < kSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const StoneColour &c = canvas.at(x, y);
            // This uses one draw per pixel, in row order. A grain of 0.10 scales brightness by a
            // factor in [0.95, 1.05), and the same factor goes on all three channels, so the hue
            // does not change.
            const double grain = 1.0 + style.grain * (random.uniform() - 0.5);
            line[x] = qRgb(channel(c.r * grain), channel(c.g * grain), channel(c.b * grain));
        }
    }
    return image;
}

} // namespace

// Each style carries its own seed, so the textures are independent of one another. The list is
// built on the first call.
const std::vector<StoneStyle> &StoneStyles()
{
    // name, base, mottle, mottling, grain, {speckle colour, count, radius}..., bands, banding, seed
    static const std::vector<StoneStyle> styles = {
        // clang-format off
        {"RT_01", {188, 184, 178}, {160, 156, 152}, 0.5, 0.10,   // granite
         {{{74, 72, 70}, 500, 2.4}, {{226, 222, 214}, 400, 2.8}, {{206, 170, 156}, 250, 3.0}}, 0, 0.0, 11},
        {"RT_02", {204, 184, 146}, {178, 152, 112}, 0.6, 0.18,   // sandstone
         {{{150, 120, 90}, 250, 1.2}}, 5, 0.08, 12},
        {"RT_03", {178, 182, 184}, {148, 154, 160}, 0.8, 0.06,   // limestone
         {{{124, 128, 132}, 120, 1.6}, {{206, 208, 206}, 60, 2.0}}, 0, 0.0, 13},
        {"RT_04", {218, 204, 194}, {196, 178, 172}, 0.5, 0.14,   // quartzite
         {{{240, 234, 226}, 700, 1.4}}, 0, 0.0, 14},
        {"RT_05", {160, 150, 134}, {128, 120, 108}, 0.7, 0.22,   // greywacke
         {{{100, 94, 86}, 500, 1.3}, {{196, 188, 172}, 200, 1.2}}, 0, 0.0, 15},
        {"RT_06", {180, 178, 174}, {154, 152, 150}, 0.4, 0.08,   // gneiss
         {{{92, 90, 88}, 350, 1.8}, {{222, 218, 210}, 250, 2.0}}, 6, 0.22, 16},
        {"RT_07", {158, 166, 148}, {128, 140, 120}, 0.7, 0.10,   // greenstone
         {{{96, 104, 90}, 500, 1.8}, {{196, 204, 188}, 150, 1.6}}, 0, 0.0, 17},
        {"RT_08", {192, 148, 124}, {168, 122, 102}, 0.6, 0.16,   // red sandstone
         {{{216, 192, 172}, 300, 1.3}}, 4, 0.10, 18},
        {"RT_09", {150, 148, 146}, {126, 124, 124}, 0.5, 0.10,   // dolerite with feldspar laths
         {{{214, 210, 202}, 700, 2.6}, {{96, 94, 94}, 200, 1.6}}, 0, 0.0, 19},
        {"pm_rock", {160, 162, 166}, {136, 140, 148}, 0.5, 0.06,   // slate
         {{{186, 188, 192}, 150, 1.4}}, 9, 0.07, 20},
        // clang-format on
    };
    return styles;
}

QImage StoneTexture(const StoneStyle &style)
{
    PebbleRandom random(style.seed);
    Canvas canvas;
    PaintMottledBase(canvas, style, random);
    // Bands multiply the base colour, and speckles are mixed in afterwards, so the speckles are
    // not darkened by the bands.
    PaintBands(canvas, style, random);
    PaintSpeckles(canvas, style, random);
    return ToImage(canvas, style, random);
}
