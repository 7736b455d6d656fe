#pragma once
// The clips of the information pages. Each is a function of the time within
// its loop: frame i of n shows t = i / n, and t = 1 is the same picture as
// t = 0, so a clip that plays again from the start shows no jump.
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct ClipScene {
    QString fileName;
    QSize size;
    std::function<void(QImage &frame, double t)> draw; // t in [0, 1)
};

constexpr double ClipSeconds = 4.0;
constexpr int ClipFramesPerSecondTimesTwo = 25; // 12.5 frames per second
constexpr int ClipFrameCount = 50;

// Float.ogv, Flood.ogv, Caliper.ogv and Sieving.ogv.
const std::vector<ClipScene> &AllClipScenes();
