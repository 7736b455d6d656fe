#pragma once
// The scene graph of the 3-D view: nodes with a parent and ordered children,
// placed in the parent's frame by position, direction (local z), up (local y)
// and scale. The local matrix is T * R * S. Nothing here needs OpenGL, so the
// placement arithmetic tests without a display.
#include "platform/scene3d/SceneMaterials.h"

#include <QMatrix4x4>
#include <QVector3D>

#include <memory>
#include <vector>

class SceneGL;

class SceneNode {
public:
    SceneNode() = default;
    virtual ~SceneNode() = default;
    SceneNode(const SceneNode &) = delete;
    SceneNode &operator=(const SceneNode &) = delete;

    template <class T, class... Args> T *add(Args &&...args)
    {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = node.get();
        raw->parent_ = this;
        children_.push_back(std::move(node));
        return raw;
    }
    SceneNode *parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneNode *child(int index) const { return children_.at(index).get(); }
    SceneNode *firstChild() const { return children_.empty() ? nullptr : children_.front().get(); }

    QVector3D position;
    QVector3D scale{1, 1, 1};
    bool visible = true;
    bool showAxes = false;
    // The library material the node is drawn with; -1 for its own material,
    // or for what its parent set when it has none.
    int libraryMaterial = -1;
    bool hasOwnMaterial = false;
    SceneMaterial ownMaterial;

    QVector3D direction() const { return direction_; }
    QVector3D up() const { return up_; }
    void setDirection(const QVector3D &direction) { direction_ = direction; }
    void setUp(const QVector3D &up) { up_ = up; }
    // Direction (0, 0, 1) and up (0, 1, 0): the node's axes are its parent's.
    void resetRotations();
    // Positive angles turn clockwise seen from the tip of the axis: roll about
    // the direction, turn about up, pitch about the node's x axis.
    void roll(float degrees);
    void turn(float degrees);
    void pitch(float degrees);

    QMatrix4x4 rotationMatrix() const;
    QMatrix4x4 localMatrix() const;
    QMatrix4x4 worldMatrix() const;
    QVector3D absolutePosition() const;

    // Issues the node's own drawing in local coordinates; the renderer has
    // applied its transform and material.
    virtual void buildList(SceneGL &) {}
    // Half the length of the axis lines drawn while showAxes is on.
    virtual float axesLength() const { return 1; }

private:
    SceneNode *parent_ = nullptr;
    std::vector<std::unique_ptr<SceneNode>> children_;
    QVector3D direction_{0, 0, 1};
    QVector3D up_{0, 1, 0};
};

// A box of width (x) x height (y) x depth (z), centred on its position.
class SceneBox : public SceneNode {
public:
    SceneBox(float width, float height, float depth) : width(width), height(height), depth(depth) {}
    void buildList(SceneGL &gl) override;

    float width, height, depth;
};

// A light. An omni light shines from its position; a parallel light from the
// direction given, the same everywhere. Lights stay fixed in the world.
class SceneLight : public SceneNode {
public:
    enum class Kind { Omni, Parallel };
    explicit SceneLight(Kind kind) : kind(kind) {}

    Kind kind;
    QVector4D ambient{0, 0, 0, 1};
    QVector4D diffuse{1, 1, 1, 1};
    QVector4D specular{0, 0, 0, 1};
    float constantAttenuation = 1;
    QVector3D towardsLight{0, 0, 1}; // parallel lights
};
