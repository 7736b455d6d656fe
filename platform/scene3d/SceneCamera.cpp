/*
 * Orbiting, zooming and panning all work on the camera's offset from its target in world
 * coordinates; without a target, the world origin takes the target's place. setOffsetFromTarget
 * maps the new world point back into the parent's frame, so the node's position stays local.
 * viewMatrix and projectionMatrix give the renderer its two matrices. The near plane moves with
 * the distance to the target.
 */
#include "platform/scene3d/SceneCamera.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QVector3D kWorldUp(0, 1, 0);
constexpr double kPoleMargin = 1; // degrees short of straight above or below

} // namespace

QVector3D SceneCamera::offsetFromTarget() const
{
    const QVector3D target = this->target ? this->target->absolutePosition() : QVector3D();
    return absolutePosition() - target;
}

void SceneCamera::setOffsetFromTarget(const QVector3D &offset)
{
    const QVector3D target = this->target ? this->target->absolutePosition() : QVector3D();
    const QVector3D world = target + offset;
    // Position lives in the parent's frame, so the world point goes through the inverse of the
    // parent's world matrix. Without a parent, world and local coordinates are the same.
    position = parent() ? parent()->worldMatrix().inverted().map(world) : world;
}

float SceneCamera::distanceToTarget() const
{
    return offsetFromTarget().length();
}

void SceneCamera::adjustDistanceToTarget(float factor)
{
    // Scales the offset about the target with its direction kept: 0.5 halves the distance. A
    // factor of 0 puts the camera on the target, and moveAroundTarget then does nothing.
    setOffsetFromTarget(offsetFromTarget() * factor);
}

void SceneCamera::moveAroundTarget(float pitchDegrees, float turnDegrees)
{
    const QVector3D v = offsetFromTarget();
    const double length = v.length();
    // A camera sitting on the target has no direction to orbit from.
    if (length == 0)
        return;
    const double limit = 90 - kPoleMargin;
    // Elevation comes from y over the length: the offset (0, 5, 5) gives asin(0.707) = 45 degrees,
    // and a pitch of 50 would make 95, clamped to 89. The inner clamp keeps rounding from pushing
    // asin's argument past 1.
    const double elevation = std::clamp(
        qRadiansToDegrees(std::asin(std::clamp(v.y() / length, -1.0, 1.0))) + pitchDegrees, -limit, limit);
    // Azimuth is measured from +z towards +x, which matches the sin and cos used to rebuild x and
    // z below, so the length is kept.
    const double azimuth = qRadiansToDegrees(std::atan2(double(v.x()), double(v.z()))) + turnDegrees;
    const double e = qDegreesToRadians(elevation), a = qDegreesToRadians(azimuth);
    setOffsetFromTarget(QVector3D(float(length * std::cos(e) * std::sin(a)), float(length * std::sin(e)),
                                  float(length * std::cos(e) * std::cos(a))));
}

QVector3D SceneCamera::panOffset(float dx, float dy) const
{
    const QVector3D p = offsetFromTarget();
    QVector3D right = QVector3D::crossProduct(kWorldUp, p);
    // An offset along world up has no right vector. Orbiting stops 1 degree short of this, but
    // setOffsetFromTarget can still put the camera there.
    if (right.lengthSquared() < 1e-20f)
        return QVector3D();
    right.normalize();
    const QVector3D up = QVector3D::crossProduct(p, right).normalized();
    return right * dx + up * dy;
}

QMatrix4x4 SceneCamera::viewMatrix() const
{
    QMatrix4x4 m;
    const QVector3D target = this->target ? this->target->absolutePosition() : QVector3D();
    const QVector3D eye = absolutePosition();
    // lookAt needs a view direction; with the eye on the target, the view only moves the eye to
    // the origin.
    if (eye != target)
        m.lookAt(eye, target, kWorldUp);
    else
        m.translate(-eye);
    return m;
}

float SceneCamera::nearPlane() const
{
    return std::max(0.001f, 0.01f * distanceToTarget());
}

QMatrix4x4 SceneCamera::projectionMatrix(int width, int height, float horizontalFieldOfView) const
{
    const double aspect = height > 0 ? double(width) / height : 1.0;
    const double halfWidth = std::tan(qDegreesToRadians(double(horizontalFieldOfView)) / 2);
    // Turns the horizontal angle into the vertical one: 90 degrees across 200 x 100 gives
    // halfWidth 1, aspect 2, and 2 * atan(0.5) = 53.1 degrees.
    const float verticalFieldOfView = float(2 * qRadiansToDegrees(std::atan(halfWidth / aspect)));
    const float nearZ = nearPlane();
    QMatrix4x4 m;
    // The far plane stays at least 0.001 beyond the near plane, even when depthOfView is zero or
    // negative.
    m.perspective(verticalFieldOfView, float(aspect), nearZ, nearZ + std::max(depthOfView, 0.001f));
    return m;
}
