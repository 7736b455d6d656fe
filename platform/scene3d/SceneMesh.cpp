/*
 * Turns a model file's bytes into one SceneMesh through Assimp. The importer triangulates, merges
 * identical vertices and makes smooth normals where the file has none. Append copies each of the
 * file's meshes into the shared arrays, shifting its indices past the vertices already gathered.
 * Centre then moves the vertices onto their mean and measures them. LoadSceneMesh reads the file
 * under ModelFileLimit, ReadSceneMeshOf adds the path to an error, and ReadSceneMesh runs the
 * importer; every failure leaves as ESceneLoad.
 */
#include "platform/scene3d/SceneMesh.h"

#include "platform/BinStream.h"
#include "platform/WholeFile.h"
#include "platform/scene3d/SceneGL.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>

std::array<float, 3> SceneMesh::extents() const
{
    return {max.x() - min.x(), max.y() - min.y(), max.z() - min.z()};
}

namespace {

void Append(SceneMesh &out, const aiMesh &mesh)
{
    // Indices are per mesh: after a first mesh of 4 vertices, the second mesh's index 0 becomes 4.
    const auto base = static_cast<uint32_t>(out.positions.size());
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        const aiVector3D &v = mesh.mVertices[i];
        out.positions.emplace_back(v.x, v.y, v.z);
        // Default normals and uvs keep the three arrays the same length. The renderer reads all
        // three at the same index.
        const aiVector3D n = mesh.HasNormals() ? mesh.mNormals[i] : aiVector3D(0, 0, 1);
        out.normals.emplace_back(n.x, n.y, n.z);
        const aiVector3D t = mesh.HasTextureCoords(0) ? mesh.mTextureCoords[0][i] : aiVector3D();
        out.uvs.emplace_back(t.x, t.y);
    }
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace &face = mesh.mFaces[f];
        // Only triangles are kept, since indices go three per triangle.
        if (face.mNumIndices != 3)
            continue; // points and lines left by triangulation
        for (unsigned k = 0; k < 3; ++k)
            out.indices.push_back(base + face.mIndices[k]);
    }
}

// Centres the vertices on their mean and measures the box and sphere about it.
void Centre(SceneMesh &mesh)
{
    if (mesh.positions.empty())
        return;
    // Sums are kept in long double so that many large coordinates lose less precision before the
    // division.
    long double sum[3] = {0, 0, 0};
    for (const QVector3D &p : mesh.positions)
        for (int i = 0; i < 3; ++i)
            sum[i] += p[i];
    const auto n = static_cast<long double>(mesh.positions.size());
    const QVector3D centre(float(sum[0] / n), float(sum[1] / n), float(sum[2] / n));
    mesh.min = mesh.max = mesh.positions.front() - centre;
    float radiusSquared = 0;
    for (QVector3D &p : mesh.positions) {
        p -= centre;
        for (int i = 0; i < 3; ++i) {
            mesh.min[i] = std::min(mesh.min[i], p[i]);
            mesh.max[i] = std::max(mesh.max[i], p[i]);
        }
        radiusSquared = std::max(radiusSquared, p.lengthSquared());
    }
    // The radius is the distance from the mean to the farthest vertex, not the smallest enclosing
    // sphere.
    mesh.radius = std::sqrt(radiusSquared);
}

} // namespace

SceneMesh ReadSceneMesh(const QByteArray &bytes, const QString &format)
{
    // From memory, so that the importer opens no file of its own.
    Assimp::Importer importer;
    // The hint is the lower-cased suffix, so "3DS" is passed as "3ds".
    const aiScene *scene = importer.ReadFileFromMemory(bytes.constData(), static_cast<size_t>(bytes.size()),
                                                       aiProcess_Triangulate | aiProcess_JoinIdenticalVertices
                                                           | aiProcess_GenSmoothNormals,
                                                       format.toLower().toLatin1().constData());
    // The importer returns no scene on failure; its error string becomes the exception's message.
    if (!scene)
        throw ESceneLoad(importer.GetErrorString());
    SceneMesh mesh;
    // A scene without meshes gives an empty mesh with zero box and radius, because Centre returns
    // early.
    for (unsigned i = 0; i < scene->mNumMeshes; ++i)
        Append(mesh, *scene->mMeshes[i]);
    Centre(mesh);
    return mesh;
}

SceneMesh ReadSceneMeshOf(const QByteArray &bytes, const QString &path)
{
    try {
        // QFileInfo::suffix takes the part after the last dot: "rock.tar.3ds" gives "3ds".
        return ReadSceneMesh(bytes, QFileInfo(path).suffix());
    } catch (const ESceneLoad &error) {
        // The importer's message ("Chunk is too large") says nothing of which file.
        throw ESceneLoad((path + QLatin1Char('\r')).toStdString() + error.what());
    }
}

SceneMesh LoadSceneMesh(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(path, ModelFileLimit);
    } catch (const EFileFormat &error) {
        // The file error is rethrown as ESceneLoad, so callers catch a single type.
        throw ESceneLoad(error.message().toStdString());
    }
    return ReadSceneMeshOf(bytes, path);
}

void SceneFreeForm::buildList(SceneGL &gl)
{
    // The whole mesh goes out in one command; the renderer has already applied the transform and
    // material.
    gl.mesh(mesh);
}
