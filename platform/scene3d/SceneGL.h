#pragma once
// What a node's build list may issue: the few immediate-mode commands that the
// custom nodes use, in the node's local coordinates. The renderer passes them
// on to OpenGL; tests record them.
#include <QVector4D>

struct SceneMesh;

enum class ScenePrimitive { Lines, TriangleFan, TriangleStrip, Quads };

class SceneGL {
public:
    virtual ~SceneGL() = default;
    virtual void begin(ScenePrimitive primitive) = 0;
    virtual void end() = 0;
    // Normals need not be of unit length: the renderer normalises them.
    virtual void normal(float x, float y, float z) = 0;
    virtual void vertex(float x, float y, float z) = 0;
    // Saves every attribute; popAttributes restores them.
    virtual void pushAllAttributes() = 0;
    virtual void popAttributes() = 0;
    // From here on the current colour is the front faces' diffuse colour.
    virtual void enableColourMaterial() = 0;
    virtual void frontDiffuse(const QVector4D &colour) = 0;
    virtual void colour(const QVector4D &colour) = 0;
    virtual void mesh(const SceneMesh &mesh) = 0;
};
