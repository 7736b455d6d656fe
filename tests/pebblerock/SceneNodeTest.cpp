// Placement of scene nodes: T * R * S in the parent's frame, and the turns
// whose signs the caliper placement relies on.
#include "platform/scene3d/SceneNode.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const QVector3D &a, const QVector3D &b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
    EXPECT_NEAR(a.z(), b.z(), 1e-6);
}

TEST(SceneNode, LocalMatrixScalesThenRotatesThenMoves)
{
    SceneNode root;
    root.position = QVector3D(1, 0, 0);
    SceneNode &node = *root.add<SceneNode>();
    node.position = QVector3D(0, 2, 0);
    node.scale = QVector3D(2, 3, 4);
    node.turn(90); // model z to -x, model x to +z
    ExpectNear(node.localMatrix().map(QVector3D(1, 0, 0)), QVector3D(0, 2, 2));
    ExpectNear(node.localMatrix().map(QVector3D(0, 0, 1)), QVector3D(-4, 2, 0));
    ExpectNear(node.worldMatrix().map(QVector3D(0, 1, 0)), QVector3D(1, 5, 0));
    ExpectNear(node.absolutePosition(), QVector3D(1, 2, 0));
    EXPECT_EQ(root.firstChild(), &node);
    EXPECT_EQ(node.parent(), &root);
}

TEST(SceneNode, RollTurnAndReset)
{
    SceneNode node;
    node.roll(90); // model y to +x, model x to -y
    ExpectNear(node.localMatrix().map(QVector3D(0, 1, 0)), QVector3D(1, 0, 0));
    ExpectNear(node.localMatrix().map(QVector3D(1, 0, 0)), QVector3D(0, -1, 0));
    node.resetRotations();
    ExpectNear(node.localMatrix().map(QVector3D(1, 2, 3)), QVector3D(1, 2, 3));
    node.pitch(90);
    ExpectNear(node.direction(), QVector3D(0, 1, 0));
    ExpectNear(node.localMatrix().map(QVector3D(1, 0, 0)), QVector3D(1, 0, 0));
}

TEST(SceneNode, DegenerateOrientationKeepsTheParentsAxes)
{
    SceneNode node;
    node.setDirection(QVector3D(0, 1, 0));
    node.setUp(QVector3D(0, 2, 0));
    EXPECT_TRUE(node.rotationMatrix().isIdentity());
    node.setDirection(QVector3D(0, 1, 0)); // the rock's design orientation
    node.setUp(QVector3D(0, 0, 1));
    ExpectNear(node.localMatrix().map(QVector3D(0, 0, 1)), QVector3D(0, 1, 0));
    ExpectNear(node.localMatrix().map(QVector3D(0, 1, 0)), QVector3D(0, 0, 1));
}

} // namespace
