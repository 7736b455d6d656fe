#pragma once
// Constants and small helpers shared by the flow programs' models.

// Sine and cosine of an angle in radians, both in single precision.
void SinCosSingle(float angle, float &sinValue, float &cosValue);
