// Reads any bytes as a rock model the way the pebble view does. Every call
// either refuses with ESceneLoad or gives a mesh whose triangles name only
// vertices it holds, with a normal and texture place for every vertex.
#include "platform/scene3d/SceneMesh.h"

#include <cstdint>
#include <cstdlib>

// Debian's model importer leaks a little of its own memory on some damaged
// files; what this target looks for is a fault in the reading around it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libassimp.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SceneMesh mesh;
    try {
        mesh = ReadSceneMesh(bytes, QStringLiteral("3ds"));
    } catch (const ESceneLoad &) {
        return 0;
    }
    const bool whole = mesh.normals.size() == mesh.positions.size() && mesh.uvs.size() == mesh.positions.size()
        && mesh.indices.size() % 3 == 0;
    if (!whole)
        std::abort();
    for (uint32_t index : mesh.indices)
        if (index >= mesh.positions.size())
            std::abort();
    return 0;
}
