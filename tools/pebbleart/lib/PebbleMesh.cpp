#include "tools/pebbleart/lib/PebbleMesh.h"

#include "tools/pebbleart/lib/PebbleRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The smoothing group shared by every face: a pebble has no sharp edges.
constexpr uint32_t kRoundSmoothing = 1;

using Vec3 = std::array<double, 3>;

double Dot(const Vec3 &a, const Vec3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 Normalised(const Vec3 &v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// A patch of the cube: its outward axis and sign, and two in-plane axes whose
// cross product points outward, so that grid cells wind counter-clockwise.
struct Patch {
    int axis;
    double sign;
    int uAxis;
    int vAxis;
};

constexpr Patch kPatches[6] = {
    {0, +1.0, 1, 2}, {0, -1.0, 2, 1}, {1, +1.0, 2, 0}, {1, -1.0, 0, 2}, {2, +1.0, 0, 1}, {2, -1.0, 1, 0},
};

// Grid coordinates along a cube edge, spaced by equal angles so the cells are
// of similar size on the sphere. The table is exactly symmetric with exact
// ends, so two patches meeting at an edge compute the same cube points there.
std::vector<double> EdgeCoordinates(int cells)
{
    std::vector<double> g(cells + 1, 0.0);
    for (int i = 0; 2 * i < cells; ++i) {
        const double s = -1.0 + 2.0 * i / cells;
        g[i] = i == 0 ? -1.0 : std::tan(kPi / 4 * s);
        g[cells - i] = -g[i];
    }
    return g;
}

struct Bump {
    Vec3 centre;
    double height;    // log of the radius factor at the centre; negative is a hollow
    double sharpness; // the bump's angular half-width is about 1 / sqrt(sharpness) radians
};

std::vector<Bump> DrawBumps(const PebbleShape &shape, PebbleRandom &random)
{
    std::vector<Bump> bumps;
    for (int k = 0; k < shape.bumps; ++k) {
        const double z = random.range(-1.0, 1.0);
        const double phi = random.range(0.0, 2 * kPi);
        const double rho = std::sqrt(1.0 - z * z);
        const double height = random.range(0.35, 1.0) * shape.bumpHeight * (k % 2 == 0 ? 1.0 : -1.0);
        bumps.push_back({{rho * std::cos(phi), rho * std::sin(phi), z}, height, random.range(1.5, 4.0)});
    }
    return bumps;
}

// The surface point in the direction of a cube point. The bumps multiply the
// radius by exp(sum), which stays positive however they overlap.
Vec3 SurfacePoint(const Vec3 &cubePoint, const PebbleShape &shape, const std::vector<Bump> &bumps)
{
    const Vec3 n = Normalised(cubePoint);
    double logFactor = 0.0;
    for (const Bump &bump : bumps)
        logFactor += bump.height * std::exp(bump.sharpness * (Dot(n, bump.centre) - 1.0));
    const double factor = std::exp(logFactor);
    return {n[0] * shape.radii[0] * factor, n[1] * shape.radii[1] * factor, n[2] * shape.radii[2] * factor};
}

// The model axes a patch's texture is projected onto. Around the shortest
// axis every patch projects that axis onto v, so layered textures run as
// unbroken rings round the rock, parallel to its flattest faces, the way
// bedding lies in a worn pebble; the two caps take their own plane.
struct TextureAxes {
    int u;
    int v;
};

TextureAxes TextureAxesOf(const Patch &patch, int shortestAxis)
{
    if (patch.axis == shortestAxis)
        return {patch.uAxis, patch.vAxis};
    return {3 - patch.axis - shortestAxis, shortestAxis};
}

void AddPatch(PebbleMesh &mesh, const Patch &patch, const std::vector<double> &g, const PebbleShape &shape,
              const std::vector<Bump> &bumps, double tile, double uOffset, double vOffset)
{
    const int shortestAxis = static_cast<int>(std::min_element(shape.radii.begin(), shape.radii.end())
                                              - shape.radii.begin());
    const TextureAxes texture = TextureAxesOf(patch, shortestAxis);
    const int cells = static_cast<int>(g.size()) - 1;
    const auto first = static_cast<uint16_t>(mesh.vertices.size());
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            Vec3 cubePoint{};
            cubePoint[patch.axis] = patch.sign;
            cubePoint[patch.uAxis] = g[i];
            cubePoint[patch.vAxis] = g[j];
            const Vec3 p = SurfacePoint(cubePoint, shape, bumps);
            mesh.vertices.push_back({float(p[0]), float(p[1]), float(p[2]), float(p[texture.u] / tile + uOffset),
                                     float(p[texture.v] / tile + vOffset)});
        }
    }
    const auto at = [&](int i, int j) { return static_cast<uint16_t>(first + j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // Alternate the diagonals so the shading shows no grain along the grid.
            if ((i + j) % 2 == 0) {
                mesh.faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), kRoundSmoothing});
                mesh.faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1), kRoundSmoothing});
            } else {
                mesh.faces.push_back({at(i, j), at(i + 1, j), at(i, j + 1), kRoundSmoothing});
                mesh.faces.push_back({at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), kRoundSmoothing});
            }
        }
    }
}

} // namespace

PebbleBounds PebbleMesh::bounds() const
{
    PebbleBounds b{{0, 0, 0}, {0, 0, 0}};
    if (vertices.empty())
        return b;
    b.min = b.max = {vertices[0].x, vertices[0].y, vertices[0].z};
    for (const PebbleVertex &v : vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int axis = 0; axis < 3; ++axis) {
            b.min[axis] = std::min(b.min[axis], p[axis]);
            b.max[axis] = std::max(b.max[axis], p[axis]);
        }
    }
    return b;
}

PebbleMesh BuildPebbleMesh(const PebbleShape &shape)
{
    PebbleRandom random(shape.seed);
    const std::vector<Bump> bumps = DrawBumps(shape, random);
    const std::vector<double> g = EdgeCoordinates(shape.subdivisions);
    // About two texture repeats along the longest axis, whatever the model's size.
    const double tile = 0.9 * *std::max_element(shape.radii.begin(), shape.radii.end());
    PebbleMesh mesh;
    // The ring patches share v, so they share its offset too.
    const double vOffset = random.uniform();
    for (const Patch &patch : kPatches)
        AddPatch(mesh, patch, g, shape, bumps, tile, random.uniform(), vOffset);
    return mesh;
}
