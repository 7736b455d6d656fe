#pragma once
// Gravelon's rock textures: 256 x 256 stone surfaces that tile seamlessly,
// since every face of a rock repeats its texture. They are mid to light in
// tone because the lighting and the material (modulate mode) darken them.
#include <QImage>

#include <cstdint>
#include <vector>

struct StoneColour {
    double r, g, b;
};

// Small crystals or grains of one mineral: soft-edged ellipses at random angles.
struct SpeckleSet {
    StoneColour colour;
    int count;     // how many on one tile
    double radius; // largest half-length in pixels
};

struct StoneStyle {
    const char *name; // file name without ".jpg"
    StoneColour base;
    StoneColour mottle; // colour of the broad cloudy patches
    double mottling;    // 0 none to 1 full strength of the patches
    double grain;       // relative brightness noise per pixel
    std::vector<SpeckleSet> speckles;
    int bands;      // layers across one tile, along the texture's v axis (0: none)
    double banding; // 0 none to 1 full darkening in the layers
    uint64_t seed;
};

// RT_01 to RT_09, then pm_rock, the texture of the platy model.
const std::vector<StoneStyle> &StoneStyles();

constexpr int kStoneTextureSize = 256;
QImage StoneTexture(const StoneStyle &style);
