/*
 * Checks the seventeen generated pebble models: their names and order in PebbleModels(), and the
 * mesh that BuildPebbleMesh makes from each shape. Helper functions weld seam vertices by exact
 * position, find the longest bounding-box axis and sort the extents. The tests use them to check
 * that each mesh is closed and wound outward, that its three extents differ clearly, and that its
 * axis ratios fit the group named by the model's first letter. Each test builds its meshes afresh,
 * so no state is shared between tests.
 */
#include "tools/pebbleart/lib/PebbleModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using Position = std::tuple<float, float, float>;

Position PositionOf(const PebbleVertex &v)
{
    return {v.x, v.y, v.z};
}

std::array<double, 3> ToArray(const PebbleVertex &v)
{
    // Widened to double so the cross and dot products in the winding check lose less precision
    // than float arithmetic would.
    return {v.x, v.y, v.z};
}

// Seam vertices repeat a position with other texture coordinates; welding by
// exact position shows whether the surface really closes.
std::vector<int> WeldedIds(const PebbleMesh &mesh)
{
    // Maps each distinct position to a dense id in first-seen order. The new id is the map size
    // before insertion, and emplace keeps an existing entry, so a repeated position gets its first
    // vertex's id: positions P, Q, P give ids 0, 1, 0.
    std::map<Position, int> ids;
    std::vector<int> welded;
    for (const PebbleVertex &v : mesh.vertices)
        welded.push_back(ids.emplace(PositionOf(v), int(ids.size())).first->second);
    return welded;
}

int LongestAxis(const PebbleBounds &b)
{
    // Only a strictly larger extent replaces the current choice, so a tie keeps the lower axis
    // index.
    int longest = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (b.extent(axis) > b.extent(longest))
            longest = axis;
    return longest;
}

std::array<float, 3> SortedExtents(const PebbleBounds &b)
{
    std::array<float, 3> e = {b.extent(0), b.extent(1), b.extent(2)};
    // Descending order, so e[0] is the long axis, e[1] the middle one and e[2] the short one, as
    // the ratio test reads them.
    std::sort(e.begin(), e.end(), std::greater<float>());
    return e;
}

} // namespace

TEST(PebbleModels, AreTheSeventeenFilesInIndexOrder)
{
    const char *expected[] = {"fm_rock_01", "fm_rock_02", "fm_rock_07", "fm_rock_08", "fm_rock_09a", "fm_rock_10",
                              "fm_rock_11", "mm_rock_01", "mm_rock_02", "mm_rock_03", "mm_rock_04",  "sm_rock_05",
                              "sm_rock_06", "sm_rock_07", "sm_rock_08", "sm_rock_09", "pm_rock_01"};
    // The count is asserted first so the loop never indexes past either list.
    ASSERT_EQ(PebbleModels().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_STREQ(PebbleModels()[i].name, expected[i]) << i;
}

TEST(PebbleModels, AreClosedOutwardFacingMeshesOfModestSize)
{
    for (const PebbleModel &model : PebbleModels()) {
        SCOPED_TRACE(model.name);
        const PebbleMesh mesh = BuildPebbleMesh(model.shape);
        EXPECT_GE(mesh.faces.size(), 500u);
        EXPECT_LE(mesh.faces.size(), 3000u);

        // Closed and consistently wound: after welding, every directed edge
        // occurs once and its reverse once.
        const std::vector<int> id = WeldedIds(mesh);
        // Counts each directed edge (from, to) over welded ids. A closed, consistently wound
        // surface uses every edge once in each direction.
        std::map<std::pair<int, int>, int> directed;
        for (const PebbleFace &f : mesh.faces) {
            EXPECT_NE(f.smoothing, 0u);
            const int c[3] = {id[f.a], id[f.b], id[f.c]};
            for (int k = 0; k < 3; ++k)
                ++directed[{c[k], c[(k + 1) % 3]}];
        }
        int open = 0;
        // An edge is open if it occurs more than once in the same direction or its reverse never
        // occurs. A lone triangle 0, 1, 2 gives (0,1), (1,2) and (2,0) with no reverses, so open
        // would be 3.
        for (const auto &[edge, count] : directed)
            if (count != 1 || directed.count({edge.second, edge.first}) == 0)
                ++open;
        EXPECT_EQ(open, 0);

        // A pebble is star-shaped about its origin, so an outward face sees
        // the origin behind it.
        int inward = 0;
        for (const PebbleFace &f : mesh.faces) {
            const auto a = ToArray(mesh.vertices[f.a]), b = ToArray(mesh.vertices[f.b]),
                       c = ToArray(mesh.vertices[f.c]);
            const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // n is (b - a) x (c - a), which points out of the face under counter-clockwise winding
            // and is twice the face area long.
            const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            // a + b + c is three times the centroid, so this has the sign of n dotted with the
            // centroid. Zero counts as inward, which also catches faces whose normal vanishes.
            if (n[0] * (a[0] + b[0] + c[0]) + n[1] * (a[1] + b[1] + c[1]) + n[2] * (a[2] + b[2] + c[2]) <= 0)
                ++inward;
        }
        EXPECT_EQ(inward, 0);

        // An ASSERT here ends the whole test at the first vertex with a non-finite texture
        // coordinate.
        for (const PebbleVertex &v : mesh.vertices)
            ASSERT_TRUE(std::isfinite(v.u) && std::isfinite(v.v));
    }
}

TEST(PebbleModels, HaveThreeClearlyDifferentExtents)
{
    std::set<int> longestAxes;
    for (const PebbleModel &model : PebbleModels()) {
        SCOPED_TRACE(model.name);
        const PebbleBounds b = BuildPebbleMesh(model.shape).bounds();
        // Each pair of extents must differ by at least 5% of the larger one: extents of 10 and 9.6
        // differ by 0.4, which is under 0.5, and fail.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_GE(std::fabs(b.extent(i) - b.extent(j)), 0.05f * std::max(b.extent(i), b.extent(j)))
                    << "axes " << i << " and " << j;
        longestAxes.insert(LongestAxis(b));
    }
    // At least one model must be longest along x, and at least one along y or z.
    EXPECT_EQ(longestAxes.count(0), 1u);
    EXPECT_TRUE(longestAxes.count(1) || longestAxes.count(2));
}

// Shape classes by the ratios of short to long (c/a) and middle to long
// (b/a) axes, the way pebbles are sorted in the field.
TEST(PebbleModels, GroupsHaveTheirShapes)
{
    for (const PebbleModel &model : PebbleModels()) {
        SCOPED_TRACE(model.name);
        const auto e = SortedExtents(BuildPebbleMesh(model.shape).bounds());
        // Both ratios lie in (0, 1] because e[0] is the largest. Extents 10, 8 and 4 give ba 0.8
        // and ca 0.4, which passes the 'f' bounds.
        const float ba = e[1] / e[0], ca = e[2] / e[0];
        switch (model.name[0]) {
        case 'f': // flattened: clearly thinner than wide
            EXPECT_LT(ca, 0.65f);
            EXPECT_GT(ca, 0.3f);
            break;
        case 's': // nearly round
            EXPECT_GT(ca, 0.75f);
            break;
        case 'p': // platy: a thin slab
            EXPECT_LT(ca, 0.3f);
            EXPECT_GT(ba, 0.7f);
            break;
        case 'm': // irregular, between the others
            EXPECT_GT(ca, 0.5f);
            EXPECT_LT(ca, 0.8f);
            break;
        // Any name starting with a letter other than f, s, p or m fails.
        default: ADD_FAILURE() << "unknown group";
        }
    }
}
