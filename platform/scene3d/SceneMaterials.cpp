#include "platform/scene3d/SceneMaterials.h"

#include <atomic>

void SceneMaterial::setTexture(const QImage &image)
{
    // Versions are unique in the process, so a material never mistakes
    // another material's upload for its own.
    static std::atomic<uint64_t> nextVersion{1};
    texture_ = image;
    textureVersion_ = nextVersion++;
}

QVector4D Grey(float g)
{
    return QVector4D(g, g, g, 1);
}

SceneMaterial &SceneMaterialLibrary::add(const QString &name)
{
    materials_.emplace_back();
    materials_.back().name = name;
    return materials_.back();
}

int SceneMaterialLibrary::indexOf(const QString &name) const
{
    for (int i = 0; i < count(); ++i)
        if (materials_[i].name == name)
            return i;
    return -1;
}
