#pragma once
// A pebble as a triangle mesh: a closed ellipsoid with a few broad swellings
// and hollows, in model units, with a texture coordinate pair on every vertex.
// The 3-D view reads these meshes back from 3DS files, so the file axes are
// the model axes given here.
#include <array>
#include <cstdint>
#include <vector>

struct PebbleVertex {
    float x, y, z;
    float u, v;
};

struct PebbleFace {
    uint16_t a, b, c;   // counter-clockwise seen from outside
    uint32_t smoothing; // smoothing-group bits
};

struct PebbleBounds {
    std::array<float, 3> min;
    std::array<float, 3> max;
    float extent(int axis) const { return max[axis] - min[axis]; }
};

struct PebbleMesh {
    std::vector<PebbleVertex> vertices;
    std::vector<PebbleFace> faces;

    PebbleBounds bounds() const;
};

struct PebbleShape {
    std::array<double, 3> radii; // semi-axes along model x, y, z
    int bumps;                   // how many broad swellings and hollows
    double bumpHeight;           // largest relative height of one of them
    int subdivisions;            // grid cells along an edge of each of the six patches
    uint64_t seed;
};

// The surface is made of six patches, one per face of a cube blown up onto the
// ellipsoid. Each patch has its own vertices (a texture seam runs along its
// edges), but vertices on a shared edge sit at bit-identical positions, so the
// surface is closed. Every patch is textured by a planar projection onto two
// of the model axes, at about two texture repeats along the longest axis.
PebbleMesh BuildPebbleMesh(const PebbleShape &shape);
