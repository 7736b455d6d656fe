// The caliper's build lists, recorded instead of drawn.
#include "Gravelon/GL_Pebbles.h"
#include "platform/scene3d/SceneGL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records each SceneGL call as a name plus up to four floats instead of drawing, so tests can
// check both the call order and the values passed.
class RecordingGL : public SceneGL {
public:
    struct Command {
        std::string name;
        QVector4D v;
    };
    std::vector<Command> commands;

    void begin(ScenePrimitive p) override { add("begin", float(p)); }
    void end() override { add("end"); }
    void normal(float x, float y, float z) override { add("normal", x, y, z); }
    void vertex(float x, float y, float z) override { add("vertex", x, y, z); }
    void pushAllAttributes() override { add("push"); }
    void popAttributes() override { add("pop"); }
    void enableColourMaterial() override { add("colourMaterial"); }
    // Colours are stored whole because their fourth component matters, while add would set it to
    // zero.
    void frontDiffuse(const QVector4D &c) override { commands.push_back({"diffuse", c}); }
    void colour(const QVector4D &c) override { commands.push_back({"colour", c}); }
    void mesh(const SceneMesh &) override { add("mesh"); }

    std::string names() const
    {
        std::string s;
        for (const Command &c : commands)
            s += c.name == "vertex" ? "v" : c.name == "normal" ? "n" : " " + c.name + " ";
        return s;
    }

private:
    void add(const char *name, float x = 0, float y = 0, float z = 0)
    {
        // Components that were not passed, and always w, are zero.
        commands.push_back({name, QVector4D(x, y, z, 0)});
    }
};

TEST(Caliper, JawIsAnExtrudedPentagonOpenBelow)
{
    RecordingGL gl;
    TCaliper jaw;
    jaw.buildList(gl);
    // The first two primitives are the five-vertex pentagon faces, one at each z. The third draws
    // four quads, each with its own normal; a pentagon has five edges, so one side is left
    // undrawn.
    EXPECT_EQ(gl.names(), " begin nvvvvv end  begin nvvvvv end  begin nvvvvnvvvvnvvvvnvvvv end ");
    std::vector<QVector4D> normals;
    for (const auto &c : gl.commands) {
        if (c.name == "normal")
            normals.push_back(c.v);
        if (c.name == "vertex") {
            EXPECT_GE(c.v.x(), -2.0f);
            EXPECT_LE(c.v.x(), 0.0f); // the measuring face is x = 0
            // Vertices lie only at z = 0.1 or z = -0.1, the planes of the two pentagon faces.
            EXPECT_NEAR(std::abs(c.v.z()), 0.1f, 1e-7);
        }
    }
    ASSERT_EQ(normals.size(), 6u);
    // The expected normal is (-0.15, 0.2) as passed, with no normalisation.
    EXPECT_NEAR(normals[5].x(), -0.15f, 1e-6); // the slanted edge, not of unit length
    EXPECT_NEAR(normals[5].y(), 0.2f, 1e-6);
    for (const QVector4D &n : normals)
        EXPECT_NE(n.y(), -1.0f); // no face at y = 0
}

TEST(Caliper, BeamChannelsAreGreyInsideSavedAttributes)
{
    RecordingGL gl;
    TCaliperSlide beam;
    beam.buildList(gl);
    const std::string names = gl.names();
    EXPECT_EQ(names.substr(0, 8), " begin n");
    EXPECT_NE(names.find(" begin nvvvvvvvvvvvv end "), std::string::npos); // the one drawn end
    // The grey channels sit between push and pop with colour material enabled, so their colour
    // does not carry into later drawing.
    EXPECT_NE(names.find(" push  colourMaterial  diffuse  colour  begin nvvvvnvvvv end  pop "), std::string::npos);
    int strip = 0;
    for (const auto &c : gl.commands) {
        if (c.name == "diffuse" || c.name == "colour") {
            EXPECT_EQ(c.v, QVector4D(0.4f, 0.4f, 0.4f, 1));
        }
        if (c.name == "vertex") {
            EXPECT_NEAR(std::abs(c.v.x()), 15.0f, 1e-6);
            EXPECT_LE(std::abs(c.v.y()), 0.8f + 1e-6);
            EXPECT_LE(std::abs(c.v.z()), 0.15f + 1e-6);
        }
        // begin records the primitive as a float in x, so the comparison uses the same cast.
        // Exactly one primitive may be a triangle strip.
        strip += c.name == "begin" && c.v.x() == float(ScenePrimitive::TriangleStrip);
    }
    EXPECT_EQ(strip, 1);
}

} // namespace
