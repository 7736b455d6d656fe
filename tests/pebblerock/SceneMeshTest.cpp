// The rock models as the 3-D view reads them: every generated model comes back
// with its generator mesh's extents along the same axes.
#include "platform/scene3d/SceneMesh.h"
#include "bedloadmodel/RockDraw.h"
#include "tests/pebblerock/GeneratedPebbles.h"
#include "tools/pebbleart/lib/PebbleModels.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using GeneratedModels = GeneratedPebbles;

TEST_F(GeneratedModels, EveryModelLoadsUnrotatedAndCentred)
{
    ASSERT_EQ(int(PebbleModels().size()), kRockModelCount);
    for (int i = 0; i < kRockModelCount; ++i) {
        SCOPED_TRACE(PebbleModels()[i].name);
        ASSERT_TRUE(RockModelFile(i).endsWith(QLatin1String(PebbleModels()[i].name) + ".3ds"));
        const SceneMesh mesh = LoadSceneMesh(path(RockModelFile(i)));
        const PebbleBounds expected = BuildPebbleMesh(PebbleModels()[i].shape).bounds();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(mesh.extents()[axis], expected.extent(axis), 1e-5 * expected.extent(axis)) << axis;
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
        EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
        EXPECT_GE(mesh.triangleCount(), 500);
        EXPECT_LE(mesh.triangleCount(), 3000);

        QVector3D mean;
        float farthest = 0;
        for (const QVector3D &p : mesh.positions) {
            mean += p / float(mesh.positions.size());
            farthest = std::max(farthest, p.length());
        }
        EXPECT_NEAR(mean.length(), 0, 1e-4 * mesh.radius);
        EXPECT_FLOAT_EQ(mesh.radius, farthest);
        for (const QVector2D &uv : mesh.uvs)
            ASSERT_FALSE(std::isnan(uv.x()) || std::isnan(uv.y()));
    }
}

TEST_F(GeneratedModels, OutOfTableIndicesGiveThePlatyModel)
{
    const SceneMesh platy = LoadSceneMesh(path(RockModelFile(99)));
    EXPECT_EQ(platy.extents(), LoadSceneMesh(path(RockModelFile(16))).extents());
    EXPECT_TRUE(QFile::exists(path(RockTextureFile(-1))));
}

TEST(SceneMesh, UnreadableFilesThrowTheImportersMessage)
{
    QTemporaryDir dir;
    EXPECT_THROW(LoadSceneMesh(dir.filePath("missing.3ds")), ESceneLoad);
    QFile junk(dir.filePath("junk.3ds"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("MM\x06\x00\x00\x00", 6);
    junk.close();
    try {
        const SceneMesh mesh = LoadSceneMesh(junk.fileName());
        EXPECT_TRUE(mesh.empty());
    } catch (const ESceneLoad &e) {
        EXPECT_STRNE(e.what(), "");
    }
}

} // namespace
