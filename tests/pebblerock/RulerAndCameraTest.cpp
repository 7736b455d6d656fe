// The caliper's scale and the camera rules of the pebble view.
#include "bedloadmodel/PebbleCamera.h"
#include "bedloadmodel/RulerGeometry.h"
#include "platform/scene3d/SceneCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const RulerTick *TickNumbered(const RulerLayout &ruler, int number)
{
    for (const RulerTick &t : ruler.ticks)
        if (t.number == number)
            return &t;
    return nullptr;
}

TEST(Ruler, ReadingLiesUnderTheRedLine)
{
    const RulerLayout ruler = LayOutRuler(540, 1.76f);
    // 17.6 mm: the line stands 0.6 of a tick (2.4 px, rounded) right of tick 17.
    const int tick17 = ruler.left + 30 + 4 * 17;
    EXPECT_EQ(ruler.redLineX, tick17 + 2);
    EXPECT_EQ(ruler.redLineX, 270 + 30);

    const RulerLayout whole = LayOutRuler(540, 2.0f);
    ASSERT_NE(TickNumbered(whole, 20), nullptr);
    EXPECT_EQ(TickNumbered(whole, 20)->x, whole.redLineX);
}

TEST(Ruler, NumbersAndTickLengths)
{
    const RulerLayout ruler = LayOutRuler(540, 3.0f);
    ASSERT_FALSE(ruler.ticks.empty());
    for (const RulerTick &t : ruler.ticks) {
        const int i = (t.x - ruler.left - 30) / 4;
        EXPECT_EQ(t.number, i % 10 == 0 ? i : -1);
        EXPECT_EQ(t.length, i % 10 == 0 ? 20 : i % 5 == 0 ? 12 : 8);
        EXPECT_GE(t.x, 0);
        EXPECT_LE(t.x, 540);
    }
    // The strip starts on the picture; the fixed jaw rides on its left end.
    EXPECT_EQ(ruler.strip.left(), ruler.left);
    EXPECT_EQ(ruler.fixedJaw.right() + 1, ruler.strip.left() + 1);
    EXPECT_EQ(ruler.movingJawTop.left(), 270);
    EXPECT_EQ(ruler.movingJawTop.width(), 60);
}

TEST(Ruler, ReadingsThatCannotBeDrawnReadZero)
{
    const RulerLayout zero = LayOutRuler(540, 0);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), -5.0f, -std::numeric_limits<float>::infinity()}) {
        const RulerLayout ruler = LayOutRuler(540, bad);
        EXPECT_EQ(ruler.left, zero.left) << bad;
        EXPECT_EQ(ruler.ticks.size(), zero.ticks.size());
    }
    // Far beyond the scale: the strip has slid off to the left and no tick shows.
    const RulerLayout huge = LayOutRuler(540, 1e9f);
    EXPECT_EQ(huge.left, 270 - 40 * 1000);
    EXPECT_TRUE(huge.ticks.empty());
    EXPECT_EQ(huge.strip.left(), 0);
}

TEST(PebbleCamera, StartUpTurn)
{
    const float L = 2.5f;
    const QVector3D p = StartUpCameraPosition(QVector3D(0, 0, 3 * L));
    EXPECT_NEAR(p.x(), 3 * L * -0.642788f, 1e-5);
    EXPECT_NEAR(p.y(), 3 * L * 0.133022f, 1e-5);
    EXPECT_NEAR(p.z(), 3 * L * 0.754407f, 1e-5);
    EXPECT_NEAR(p.length(), 3 * L, 1e-5);
}

TEST(PebbleCamera, ZoomSteps)
{
    EXPECT_FLOAT_EQ(WheelZoomFactor(120), 1.05f);
    EXPECT_FLOAT_EQ(WheelZoomFactor(-120), 1 / 1.05f);
    EXPECT_FLOAT_EQ(WheelZoomFactor(240), 1.1025f);
    EXPECT_FLOAT_EQ(WheelZoomFactor(0), 1.0f);
    EXPECT_FLOAT_EQ(RockDepthOfView(6, 2), 30.0f);
    EXPECT_FLOAT_EQ(ZoomDepthOfView(6, 1.5f), 27.0f);

    SceneNode target;
    SceneCamera &camera = *target.add<SceneCamera>();
    camera.target = &target;
    camera.position = QVector3D(0, 0, 10);
    camera.adjustDistanceToTarget(WheelZoomFactor(120));
    EXPECT_NEAR(camera.distanceToTarget(), 10.5f, 1e-5);
    camera.adjustDistanceToTarget(kZoomInFactor);
    EXPECT_NEAR(camera.distanceToTarget(), 10.5f * 0.9523f, 1e-5);
}

TEST(SceneCamera, OrbitKeepsDistanceAndStopsShortOfThePoles)
{
    SceneNode root;
    SceneNode &target = *root.add<SceneNode>();
    target.position = QVector3D(1, 2, 3);
    SceneCamera &camera = *target.add<SceneCamera>();
    camera.target = &target;
    camera.position = QVector3D(0, 0, 5);

    camera.moveAroundTarget(0, 90);
    EXPECT_NEAR(camera.offsetFromTarget().x(), 5, 1e-5);
    EXPECT_NEAR(camera.offsetFromTarget().z(), 0, 1e-5);
    camera.moveAroundTarget(500, 0);
    const QVector3D top = camera.offsetFromTarget();
    EXPECT_NEAR(top.length(), 5, 1e-4);
    EXPECT_NEAR(std::asin(top.y() / 5) * 180 / M_PI, 89, 1e-3);
    // Even at the limit the pan has a right and an up direction.
    const QVector3D pan = camera.panOffset(1, 0);
    EXPECT_NEAR(pan.length(), 1, 1e-5);
    camera.moveAroundTarget(-1000, 0);
    EXPECT_NEAR(std::asin(camera.offsetFromTarget().y() / 5) * 180 / M_PI, -89, 1e-3);
}

TEST(SceneCamera, PanFollowsTheScreen)
{
    SceneNode target;
    SceneCamera &camera = *target.add<SceneCamera>();
    camera.target = &target;
    camera.position = QVector3D(0, 0, 7);
    const QVector3D pan = camera.panOffset(2, 3);
    EXPECT_NEAR(pan.x(), 2, 1e-6);
    EXPECT_NEAR(pan.y(), 3, 1e-6);
    EXPECT_NEAR(pan.z(), 0, 1e-6);
    // Straight above the target there is no right direction: no move, no NaN.
    camera.position = QVector3D(0, 7, 0);
    EXPECT_EQ(camera.panOffset(2, 3), QVector3D());
    camera.position = QVector3D();
    EXPECT_EQ(camera.panOffset(2, 3), QVector3D());
    camera.moveAroundTarget(10, 10);
    EXPECT_EQ(camera.position, QVector3D());
}

TEST(SceneCamera, ClipPlanesFollowTheDistance)
{
    SceneNode target;
    SceneCamera &camera = *target.add<SceneCamera>();
    camera.target = &target;
    camera.position = QVector3D(0, 0, 10);
    EXPECT_FLOAT_EQ(camera.nearPlane(), 0.1f);
    camera.position = QVector3D(0, 0, 0.01f);
    EXPECT_FLOAT_EQ(camera.nearPlane(), 0.001f);
    // The horizontal angle spans the width: a point on the near plane at the
    // edge of the field maps to x = 1.
    camera.position = QVector3D(0, 0, 10);
    const QMatrix4x4 m = camera.projectionMatrix(540, 450, 90) * camera.viewMatrix();
    const QVector3D edge = m.map(QVector3D(5, 0, 5));
    EXPECT_NEAR(edge.x(), 1, 1e-4);
}

} // namespace
