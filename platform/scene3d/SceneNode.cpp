/*
 * Placement arithmetic for scene nodes. roll, turn and pitch rotate the direction and up vectors
 * with quaternions. rotationMatrix turns that pair into square axes, localMatrix composes T * R *
 * S, and worldMatrix chains these up through the parents. SceneBox issues its six faces as quads.
 */
#include "platform/scene3d/SceneNode.h"

#include "platform/scene3d/SceneGL.h"

#include <QQuaternion>

namespace {

QVector3D Rotated(const QVector3D &v, const QVector3D &axis, float degrees)
{
    // Qt turns counter-clockwise for positive angles, so the angle is negated to make positive
    // degrees turn clockwise seen from the axis tip.
    return QQuaternion::fromAxisAndAngle(axis, -degrees).rotatedVector(v);
}

} // namespace

void SceneNode::resetRotations()
{
    direction_ = QVector3D(0, 0, 1);
    up_ = QVector3D(0, 1, 0);
}

void SceneNode::roll(float degrees)
{
    // roll moves only up and turn only direction. The pair may drift out of square, and
    // rotationMatrix squares it again.
    up_ = Rotated(up_, direction_, degrees);
}

void SceneNode::turn(float degrees)
{
    direction_ = Rotated(direction_, up_, degrees);
}

void SceneNode::pitch(float degrees)
{
    // With the defaults, (0, 1, 0) x (0, 0, 1) = (1, 0, 0), the local x axis. Both vectors turn
    // about it, so the angle between them is kept.
    const QVector3D right = QVector3D::crossProduct(up_, direction_);
    direction_ = Rotated(direction_, right, degrees);
    up_ = Rotated(up_, right, degrees);
}

QMatrix4x4 SceneNode::rotationMatrix() const
{
    // Up is made square to the direction; a degenerate pair leaves the
    // parent's axes rather than normalising a zero vector.
    const QVector3D z = direction_.normalized();
    QVector3D x = QVector3D::crossProduct(up_, z);
    if (z.isNull() || x.lengthSquared() < 1e-12f)
        return QMatrix4x4();
    x.normalize();
    // y is rebuilt from z and x, so a tilted up only sets the roll: up (0, 1, 1) with direction
    // (0, 0, 1) gives x (1, 0, 0) and y (0, 1, 0).
    const QVector3D y = QVector3D::crossProduct(z, x);
    // The constructor takes values row by row, so x, y and z become the matrix's columns.
    return QMatrix4x4(x.x(), y.x(), z.x(), 0, x.y(), y.y(), z.y(), 0, x.z(), y.z(), z.z(), 0, 0, 0, 0, 1);
}

QMatrix4x4 SceneNode::localMatrix() const
{
    QMatrix4x4 m;
    m.translate(position);
    // Scale acts first along the node's own axes, then the rotation, then the translation.
    m *= rotationMatrix();
    m.scale(scale);
    return m;
}

QMatrix4x4 SceneNode::worldMatrix() const
{
    // Walks to the root on every call; nothing is cached.
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

QVector3D SceneNode::absolutePosition() const
{
    return worldMatrix().map(QVector3D());
}

void SceneBox::buildList(SceneGL &gl)
{
    const float x = width / 2, y = height / 2, z = depth / 2;
    // Each face has an outward normal, and its corners run counter-clockwise seen from outside.
    gl.begin(ScenePrimitive::Quads);
    gl.normal(0, 0, 1);
    gl.vertex(-x, -y, z);
    gl.vertex(x, -y, z);
    gl.vertex(x, y, z);
    gl.vertex(-x, y, z);
    gl.normal(0, 0, -1);
    gl.vertex(-x, -y, -z);
    gl.vertex(-x, y, -z);
    gl.vertex(x, y, -z);
    gl.vertex(x, -y, -z);
    gl.normal(0, 1, 0);
    gl.vertex(-x, y, -z);
    gl.vertex(-x, y, z);
    gl.vertex(x, y, z);
    gl.vertex(x, y, -z);
    gl.normal(0, -1, 0);
    gl.vertex(-x, -y, -z);
    gl.vertex(x, -y, -z);
    gl.vertex(x, -y, z);
    gl.vertex(-x, -y, z);
    gl.normal(1, 0, 0);
    gl.vertex(x, -y, -z);
    gl.vertex(x, y, -z);
    gl.vertex(x, y, z);
    gl.vertex(x, -y, z);
    gl.normal(-1, 0, 0);
    gl.vertex(-x, -y, -z);
    gl.vertex(-x, -y, z);
    gl.vertex(-x, y, z);
    gl.vertex(-x, y, -z);
    gl.end();
}
