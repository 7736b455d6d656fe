#pragma once
// The video window's Zoom: how much larger a clip may be shown on a screen,
// and the size it then takes.
#include <QSize>

// screenHeight x 0.9 / naturalHeight as a single, at most 2; a clip taller
// than 90 % of the screen gets a factor below 1. naturalHeight must be above 0.
float zoomFactor(int screenHeight, int naturalHeight);
// (Round(f x w), Round(f x h)) with halves to even, or natural itself when
// factor is 1.
QSize zoomedSize(float factor, QSize natural);
