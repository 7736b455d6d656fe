#pragma once
// The painting benchmarks' reference: a fixed amount of plain painting (a
// white fill and a thousand lines) into an image of the size the benchmark
// paints, measured in the same run so that a report read on another machine
// can be scaled.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

inline void PaintPlainLines(benchmark::State &state, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        for (int i = 0; i < 1000; ++i)
            painter.drawLine(0, i % height, width - 1, (i * 7) % height);
    }
}
