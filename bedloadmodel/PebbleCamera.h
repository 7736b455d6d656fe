#pragma once
// The camera rules of Gravelon's 3-D pebble view that are plain arithmetic:
// the start-up turn, the zoom steps and the depth of view that keeps the rock
// and the caliper inside the far plane.
#include <QVector3D>

// The camera's design position, turned -40 degrees about the scene's y axis
// and then 10 degrees about its x axis, so that the pupil sees the rock from
// above and to one side.
QVector3D StartUpCameraPosition(const QVector3D &position);

// One wheel notch (delta 120) forward moves the camera 1.05 times as far away.
float WheelZoomFactor(int wheelDelta);
constexpr float kZoomInFactor = 0.9523f;
constexpr float kZoomOutFactor = 1.05f;

// After a new or stored rock of a-axis length L.
float RockDepthOfView(float distanceToTarget, float length);
// After the wheel or a zoom button, with the rock's bounding-sphere radius.
float ZoomDepthOfView(float distanceToTarget, float rockRadius);
