#pragma once
// The flow graph page on paper: the statistics table's heading repeats the
// graph's quantities, so the chart is there when its axis titles stand above
// the table (whose first heading is "Site").
#include "common/charts/ChartPanel.h"
#include "tests/common_print/PdfProbe.h"

#include <QAbstractAxis>
#include <QtCharts/QChart>

// The axis titles missing above the table of the printed page; empty when
// the chart is there.
inline QStringList AxisTitlesMissingAboveTable(const QString &pdf, const ChartPanel &chart)
{
    const QString text = PdfProbe::text(pdf).simplified();
    const QString aboveTable = text.left(text.indexOf(QStringLiteral("Site ")));
    QStringList missing;
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        const QString title = chart.chart()->axes(axis).at(0)->titleText().simplified();
        if (title.isEmpty() || !aboveTable.contains(title))
            missing << title;
    }
    return missing;
}
