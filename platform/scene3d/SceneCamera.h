#pragma once
// The camera looks at its target node from its position, with the world's y
// axis up. Orbiting keeps it 1 degree short of the poles, so the view and the
// pan directions are always defined.
#include "platform/scene3d/SceneNode.h"

class SceneCamera : public SceneNode {
public:
    SceneNode *target = nullptr;
    float focalLength = 100;
    float depthOfView = 200;

    // The camera's position relative to its target, in world coordinates.
    QVector3D offsetFromTarget() const;
    void setOffsetFromTarget(const QVector3D &offset);
    float distanceToTarget() const;
    void adjustDistanceToTarget(float factor);
    // Pitch raises the camera over the target, turn moves it round the world's
    // y axis; both in degrees.
    void moveAroundTarget(float pitchDegrees, float turnDegrees);
    // The world-space shift that moves what is at the target dx to the right
    // and dy up on the screen.
    QVector3D panOffset(float dx, float dy) const;

    QMatrix4x4 viewMatrix() const;
    // Perspective with the given angle across the width. The near plane lies
    // at 1 % of the distance to the target (at least 0.001), the far plane a
    // depth of view behind it.
    QMatrix4x4 projectionMatrix(int width, int height, float horizontalFieldOfView) const;
    float nearPlane() const;
};
