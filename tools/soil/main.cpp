// Draws the sand sample that falls onto Gravelon's sieve stack: a column of
// damp sand, 40 x 200 pixels in 16 colours, with dark specks and a few small
// grey-brown pebbles, a little darker and coarser towards the bottom. A fixed
// seed gives the same picture on every build.
#include "platform/RandomSource.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Width = 40;
constexpr int Height = 200;
constexpr int32_t Seed = 20240517;

// Palette indices: sand tones from light to dark, then specks, then pebbles.
enum Colour : uint8_t {
    // clang-format off
    SandLight, Sand1, Sand2, Sand3, Sand4, SandDark,
    SpeckBrown, SpeckDark,
    PebbleLight, Pebble1, Pebble2, Pebble3, PebbleDark
    // clang-format on
};

QVector<QRgb> Palette()
{
    return {qRgb(0xDE, 0xC6, 0x94), qRgb(0xD8, 0xBE, 0x8A), qRgb(0xC8, 0xA8, 0x70), qRgb(0xB8, 0x95, 0x5A),
            qRgb(0x9C, 0x7A, 0x45), qRgb(0x86, 0x68, 0x3A), qRgb(0x6A, 0x50, 0x30), qRgb(0x3E, 0x30, 0x22),
            qRgb(0xB4, 0xAA, 0x9A), qRgb(0x94, 0x8A, 0x7C), qRgb(0x80, 0x76, 0x6A), qRgb(0x6E, 0x64, 0x58),
            qRgb(0x58, 0x50, 0x46)};
}

// Depth 0 at the top, 1 at the bottom.
double Depth(int y)
{
    return double(y) / (Height - 1);
}

// A sand tone: random grain, faint damp layers across the column, darker with depth.
uint8_t SandTone(RandomSource &rng, int y, const double layerShade[Height])
{
    const double shade = rng.uniform() * 3.2 + Depth(y) * 1.6 + layerShade[y];
    return static_cast<uint8_t>(std::clamp(int(shade), int(SandLight), int(SandDark)));
}

void DrawSand(QImage &image, RandomSource &rng)
{
    double layerShade[Height];
    double layer = 0;
    for (int y = 0; y < Height; ++y) {
        if (rng.below(6) == 0)
            layer = rng.uniform() * 0.9 - 0.3;
        layerShade[y] = layer;
    }
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            uint8_t colour = SandTone(rng, y, layerShade);
            const double speck = rng.uniform();
            if (speck < 0.015 + 0.025 * Depth(y))
                colour = speck < 0.008 ? SpeckDark : SpeckBrown;
            image.setPixel(x, y, colour);
        }
    }
}

// A rounded pebble of 2 to 5 pixels with a lighter top-left pixel.
void DrawPebble(QImage &image, RandomSource &rng, int left, int top, int size)
{
    const uint8_t body = static_cast<uint8_t>(Pebble1 + rng.below(3));
    const double centre = (size - 1) / 2.0;
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const bool corner = size > 3 && std::abs(dx - centre) + std::abs(dy - centre) > size * 0.75;
            const int x = left + dx;
            const int y = top + dy;
            if (corner || x < 0 || x >= Width || y >= Height)
                continue;
            const bool shadow = dx == size - 1 && dy == size - 1 && size > 2;
            image.setPixel(x, y, shadow ? uint8_t(PebbleDark) : body);
        }
    }
    const int highlightX = left + (size > 3 ? 1 : 0);
    const int highlightY = top + (size > 3 ? 1 : 0);
    image.setPixel(highlightX, highlightY, PebbleLight);
}

void DrawPebbles(QImage &image, RandomSource &rng)
{
    constexpr int Count = 22;
    for (int i = 0; i < Count; ++i) {
        // More pebbles, and larger ones, lower down.
        const double depth = std::sqrt(rng.uniform());
        const int size = std::min(5, 2 + int(rng.uniform() * (1.5 + 2.5 * depth)));
        const int top = std::min(Height - size, int(depth * Height));
        const int left = int(rng.below(Width - size + 1));
        DrawPebble(image, rng, left, top, size);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tidemark-soil OUTPUT.png\n");
        return 2;
    }
    QImage image(Width, Height, QImage::Format_Indexed8);
    image.setColorTable(Palette());
    RandomSource rng;
    rng.seed(Seed);
    DrawSand(image, rng);
    DrawPebbles(image, rng);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tidemark-soil: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
