#pragma once
// What a chart on the screen writes beside its vertical axis: the tick labels
// and the axis title, as the chart laid them out (shortened where they did
// not fit); the empty items of labels not shown are left out.
#include "common/charts/ChartPanel.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

inline QStringList VerticalAxisTexts(const ChartPanel &panel)
{
    QStringList texts;
    const double plotLeft = panel.chart()->plotArea().left();
    for (const QGraphicsItem *item : panel.scene()->items()) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty()
            && text->sceneBoundingRect().right() <= plotLeft)
            texts << text->toPlainText();
    }
    return texts;
}
