/*
 * Builds the immediate-mode geometry of the caliper's jaw and beam. Each buildList opens SceneGL
 * begin and end blocks, setting a normal before the vertices that use it. The jaw is two pentagon
 * fans at z = ±c joined by quads for its sides. The beam is a twelve-point cross-section swept
 * along x by a helper that pairs near and far copies of the points, with a triangle strip closing
 * the far end. The channel floors are drawn grey inside a pushed attribute block, so their colour
 * does not carry over to later drawing.
 */
#include "Gravelon/GL_Pebbles.h"

#include "platform/Numeric.h"
#include "platform/scene3d/SceneGL.h"

#include <array>

namespace {

// One corner of the beam's cross-section in the yz plane.
struct YZ {
    float y, z;
};

void Vertex(SceneGL &gl, float x, YZ p)
{
    gl.vertex(x, p.y, p.z);
}

} // namespace

void TCaliper::buildList(SceneGL &gl)
{
    const float A = SizeX, B = SizeY;
    // With the default sizes 2, 8 and 0.2 this gives a = 0.4, b = 0.8 and c = 0.1. The slanted
    // edge runs from (-0.4, 8) to (-2, 0.8), and the jaw spans z from -0.1 to 0.1.
    const float a = Single(0.2L * A), b = Single(0.1L * B), c = Single(0.5L * SizeZ);

    gl.begin(ScenePrimitive::TriangleFan);
    gl.normal(0, 0, 1);
    gl.vertex(0, 0, c);
    gl.vertex(0, B, c);
    gl.vertex(-a, B, c);
    gl.vertex(-A, b, c);
    gl.vertex(-A, 0, c);
    gl.end();

    gl.begin(ScenePrimitive::TriangleFan);
    gl.normal(0, 0, -1);
    // The back fan lists the same points in reverse order, so that it faces -z.
    gl.vertex(0, 0, -c);
    gl.vertex(-A, 0, -c);
    gl.vertex(-A, b, -c);
    gl.vertex(-a, B, -c);
    gl.vertex(0, B, -c);
    gl.end();

    gl.begin(ScenePrimitive::Quads);
    gl.normal(0, 1, 0);
    gl.vertex(0, B, c);
    gl.vertex(0, B, -c);
    gl.vertex(-a, B, -c);
    gl.vertex(-a, B, c);
    gl.normal(-1, 0, 0);
    gl.vertex(-A, b, c);
    gl.vertex(-A, b, -c);
    gl.vertex(-A, 0, -c);
    gl.vertex(-A, 0, c);
    gl.normal(1, 0, 0);
    gl.vertex(0, 0, c);
    gl.vertex(0, 0, -c);
    gl.vertex(0, B, -c);
    gl.vertex(0, B, c);
    // The slanted edge; the renderer normalises this normal.
    gl.normal(Single(-(1 - Extended(a)) * A / B), Single(1 - Extended(b)), 0);
    gl.vertex(-a, B, c);
    gl.vertex(-a, B, -c);
    gl.vertex(-A, b, -c);
    gl.vertex(-A, b, c);
    gl.end();
}

void TCaliperSlide::buildList(SceneGL &gl)
{
    const float hx = Single(0.5L * SizeX), hy = Single(0.5L * SizeY), hz = Single(0.5L * SizeZ);
    const float t = 0.3f, k = 0.08f;
    // The points run round the outline. Each z face is set in by t at its ends and by k more in
    // the channel floor between them.
    const std::array<YZ, 12> P = {{
        // clang-format off
        {hy, hz}, {hy, -hz}, {hy - t, -hz}, {hy - t - k, -hz + k},
        {-hy + t + k, -hz + k}, {-hy + t, -hz}, {-hy, -hz}, {-hy, hz},
        {-hy + t, hz}, {-hy + t + k, hz - k}, {hy - t - k, hz - k}, {hy - t, hz},
        // clang-format on
    }};
    const auto quad = [&](float nx, float ny, float nz, int p1, int p2, int p3, int p4) {
        // p1, p2 at the near end (x = -hx) and p3, p4 at the far end, so that
        // the four corners run round the face: a_p1, a_p2, b_p3, b_p4.
        gl.normal(nx, ny, nz);
        Vertex(gl, -hx, P[p1]);
        Vertex(gl, -hx, P[p2]);
        Vertex(gl, hx, P[p3]);
        Vertex(gl, hx, P[p4]);
    };

    gl.begin(ScenePrimitive::Quads);
    gl.normal(0, 1, 0);
    Vertex(gl, -hx, P[0]);
    Vertex(gl, hx, P[0]);
    Vertex(gl, hx, P[1]);
    Vertex(gl, -hx, P[1]);
    // Each call sweeps the edge between two outline points along x to make one side face.
    quad(0, 0, 1, 0, 11, 11, 0);
    quad(0, -1, 1, 11, 10, 10, 11);
    quad(0, 1, 1, 9, 8, 8, 9);
    quad(0, 0, 1, 8, 7, 7, 8);
    quad(0, -1, 0, 7, 6, 6, 7);
    quad(0, 0, -1, 6, 5, 5, 6);
    quad(0, 1, -1, 5, 4, 4, 5);
    quad(0, -1, -1, 3, 2, 2, 3);
    quad(0, 0, -1, 2, 1, 1, 2);
    gl.end();

    gl.begin(ScenePrimitive::TriangleStrip);
    gl.normal(1, 0, 0);
    // The order zigzags between the two sides of the outline, so the strip fills the far end cap.
    for (int i : {7, 6, 8, 5, 9, 4, 10, 3, 11, 2, 0, 1})
        Vertex(gl, hx, P[i]);
    gl.end();

    const QVector4D grey(0.4f, 0.4f, 0.4f, 1);
    // The attributes are saved before and restored after the grey channel floors, so the grey
    // stays local.
    gl.pushAllAttributes();
    gl.enableColourMaterial();
    gl.frontDiffuse(grey);
    gl.colour(grey);
    gl.begin(ScenePrimitive::Quads);
    quad(0, 0, 1, 10, 9, 9, 10);
    quad(0, 0, -1, 4, 3, 3, 4);
    gl.end();
    gl.popAttributes();
}
