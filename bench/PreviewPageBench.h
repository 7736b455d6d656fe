#pragma once
// What the print preview benchmarks share: a preview's page painted as its
// panel paints it, fitted into a 700 x 990 panel, and the reference printed
// beside their medians, a fixed amount of plain painting into the same panel
// measured in the same run, so that a report read on another machine can be
// scaled.
#include "DataPreviewFrame.h"
#include "PerCall.h"

#include <QImage>
#include <QPainter>

inline void PaintPreviewPage(benchmark::State &state, DataPreviewFrame &preview)
{
    const WinRect page = preview.printerPageRect();
    QImage image(700, 990, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.scale(700.0 / page.width(), 990.0 / page.height());
        preview.paintPage(painter);
    }
}

inline void PaintReference(benchmark::State &state)
{
    OffscreenApp();
    QImage image(700, 990, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        for (int i = 0; i < 1000; ++i)
            painter.drawLine(0, i % 990, 699, (i * 7) % 990);
    }
}
