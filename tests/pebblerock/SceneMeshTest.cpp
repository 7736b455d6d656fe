// The rock models as the 3-D view reads them: every generated model comes back
// with its generator mesh's extents along the same axes.
#include "platform/scene3d/SceneMesh.h"
#include "bedloadmodel/RockDraw.h"
#include "tests/pebblerock/GeneratedPebbles.h"
#include "tools/pebbleart/lib/PebbleModels.h"

#include <QDir>
#include <QFile>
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

// A missing file, and a damaged model whose editor chunk claims more bytes
// than the file holds (the importer says "Chunk is too large"): each message
// names the file, then says what is wrong.
TEST(SceneMesh, UnreadableFilesAreNamedInTheMessage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.3ds");
    const QString damaged = dir.filePath("damaged.3ds");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MM\x10\x00\x00\x00\x3d\x3d\x00\x10\x00\x00\x00\x00\x00\x00", 16);
    file.close();
    for (const QString &path : {missing, damaged}) {
        try {
            LoadSceneMesh(path);
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const ESceneLoad &e) {
            const std::string message = e.what();
            const std::string named = (path + '\r').toStdString();
            EXPECT_EQ(message.substr(0, named.size()), named);
            EXPECT_GT(message.size(), named.size());
        }
    }
}

} // namespace
