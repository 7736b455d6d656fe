#pragma once
// The random rock of Gravelon's 3-D pebble view: which model and texture, how
// big for the distance downstream, how it is stretched along its model axes,
// and which model axis is the pebble's a, b and c axis. Everything here is
// plain arithmetic on the process-wide random source, so the same clock gives
// the same rock without a window or a graphics context.
#include "bedloadmodel/Qb_Objects.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int32_t kRockModelCount = 17;
constexpr float kSmallestRockMm = 2; // the lower bound of gravel
constexpr float kLargestRockMm = 250;
// A stored rock longer than this (in scene units of 10 mm) cannot be a pebble.
constexpr float kLargestStoredRockLength = 100;

// Content names of the models and textures; indices outside the tables give
// the platy model and its texture.
QString RockModelFile(int32_t index);
QString RockTextureFile(int32_t index);

// Normal random number by the polar method; the two uniforms of a try are
// drawn u1 first.
float GaussRandom(float mean, float sd);
// A drawn size that is not a usable pebble size (NaN included) is brought into
// [kSmallestRockMm, kLargestRockMm].
float ClampRockSize(float mm);

// The model axes ordered from the longest to the shortest scaled extent, by
// an exchange loop whose order for equal values is relied on by stored rocks.
std::array<int32_t, 3> SortRockAxes(const std::array<float, 3> &scaledExtents);

// The random choices of one New, drawn in this order: model, the normal
// deviate's uniforms, the three shape factors, the texture.
struct RockChoice {
    int32_t model = 0;
    float size = 0;                 // mm
    std::array<float, 3> factors{}; // 0.2 .. 1.0 along model x, y, z
    int32_t texture = 0;
};
// Reseeds the random source from its clock first.
RockChoice DrawRandomRock(float km);
// DrawRandomRock in two steps, so that the model can be drawn (and its file
// read) ahead of the rest: DrawRockFor(DrawRockModel(), km) draws the very
// same rock, provided nothing else draws in between.
int32_t DrawRockModel();
RockChoice DrawRockFor(int32_t model, float km);

// The rock of a choice on a mesh with the given unscaled extents: axis order
// and scales such that the longest scaled side is size / 10 scene units.
struct RockShape {
    TRockInfo info;
    float length = 0; // L, the scaled length of the a axis in scene units
};
RockShape ShapeRock(const RockChoice &choice, const std::array<float, 3> &extents);

// The a-axis length in scene units of a rock with these scales on a mesh
// with these extents.
float RockLength(const TRockInfo &rock, const std::array<float, 3> &extents);
// Whether a rock length can be shown and measured.
bool UsableRockLength(float length);
// Whether a stored rock (read from a project file) can be shown: its axes a
// permutation of 0, 1, 2, its scales finite and positive, its length usable
// and no longer than kLargestStoredRockLength.
bool UsableStoredRock(const TRockInfo &rock, const std::array<float, 3> &extents);
