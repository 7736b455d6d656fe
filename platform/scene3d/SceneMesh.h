#pragma once
// A free-form triangle mesh read from a model file. The raw vertices, normals
// and first texture coordinates of all the file's meshes are taken together;
// node transforms and materials in the file are ignored, so the model's axes
// are the file's axes. The mesh is centred on the mean of its vertices.
#include "platform/scene3d/SceneNode.h"

#include <QByteArray>
#include <QString>
#include <QVector2D>

#include <array>
#include <cstdint>
#include <stdexcept>

// The largest model file read: far more than any rock needs.
constexpr int64_t ModelFileLimit = int64_t(32) << 20;

struct SceneMesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs;
    std::vector<uint32_t> indices; // three per triangle
    QVector3D min, max;            // bounding box of the centred vertices
    float radius = 0;              // bounding sphere about the centre

    bool empty() const { return positions.empty() || indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::array<float, 3> minCorner() const { return {min.x(), min.y(), min.z()}; }
    std::array<float, 3> maxCorner() const { return {max.x(), max.y(), max.z()}; }
    std::array<float, 3> extents() const;
};

struct ESceneLoad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a model from the bytes of its file; format is the file's suffix
// ("3ds" and the others the importer knows). Throws ESceneLoad with the
// importer's message when it cannot.
SceneMesh ReadSceneMesh(const QByteArray &bytes, const QString &format);
// Reads a model from the bytes of the file at path, in the format of its
// suffix. Throws ESceneLoad with the path and the importer's message.
SceneMesh ReadSceneMeshOf(const QByteArray &bytes, const QString &path);
// Reads a model file: a regular file of at most ModelFileLimit bytes (a pipe
// is refused, never waited on). Throws ESceneLoad with the file's path and
// the reason (the importer's message for a damaged model).
SceneMesh LoadSceneMesh(const QString &path);

class SceneFreeForm : public SceneNode {
public:
    SceneMesh mesh;
    void buildList(SceneGL &gl) override;
    float axesLength() const override { return 1.5f * mesh.radius; }
};
