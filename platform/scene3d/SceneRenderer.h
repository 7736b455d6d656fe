#pragma once
// Draws a scene with OpenGL's fixed-function pipeline: smooth shading, depth
// test, lighting with normals renormalised (nodes are scaled unevenly), lights
// placed after the view matrix so that they stay fixed in the world. GPU
// textures are made when first drawn; release them with the context current.
#include <QMatrix4x4>

#include <cstdint>
#include <map>
#include <memory>

class QOpenGLTexture;
class SceneCamera;
class SceneMaterialLibrary;
class SceneNode;
struct SceneMaterial;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    void render(SceneNode &root, const SceneCamera &camera, const SceneMaterialLibrary &materials, int width,
                int height, float horizontalFieldOfView);
    // Frees the GPU textures; the GL context must be current.
    void release();

private:
    struct Texture {
        uint64_t version = 0;
        std::unique_ptr<QOpenGLTexture> texture;
    };

    void setUpLights(SceneNode &root);
    void drawNode(SceneNode &node, const SceneMaterialLibrary &materials);
    void applyMaterial(const SceneMaterial &material);
    void drawAxes(float length);

    std::map<const SceneMaterial *, Texture> textures_;
    int lightCount_ = 0;
};
