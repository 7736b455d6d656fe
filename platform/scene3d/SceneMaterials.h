#pragma once
// Materials of the fixed-function pipeline: colours and an optional texture
// image that modulates the lit colour. Images stay on the CPU side; the
// renderer makes the GPU textures when it first needs them.
#include <QImage>
#include <QString>
#include <QVector4D>

#include <cstdint>
#include <deque>

enum class SceneMinFilter { Linear, LinearMipmapNearest, LinearMipmapLinear };

struct SceneMaterial {
    QString name;
    QVector4D ambient{0.2f, 0.2f, 0.2f, 1};
    QVector4D diffuse{0.8f, 0.8f, 0.8f, 1};
    QVector4D emission{0, 0, 0, 1};
    bool textureEnabled = false;
    bool modulate = true;
    SceneMinFilter minFilter = SceneMinFilter::LinearMipmapNearest;

    const QImage &texture() const { return texture_; }
    void setTexture(const QImage &image);
    // Changes with every new image, so the renderer knows to upload it again.
    uint64_t textureVersion() const { return textureVersion_; }

private:
    QImage texture_;
    uint64_t textureVersion_ = 0;
};

QVector4D Grey(float g);

// Materials by index, in the order they were added, and by name. References
// to them stay valid while the library lives.
class SceneMaterialLibrary {
public:
    SceneMaterial &add(const QString &name);
    int count() const { return static_cast<int>(materials_.size()); }
    SceneMaterial &at(int index) { return materials_.at(index); }
    const SceneMaterial &at(int index) const { return materials_.at(index); }
    int indexOf(const QString &name) const; // -1 when there is none

private:
    std::deque<SceneMaterial> materials_;
};
