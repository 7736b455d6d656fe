#pragma once
// A chart printed into a rectangle of a page, laid out for the paper: one
// layout pixel is 1/96 inch of paper, so the chart's text, markers and lines
// keep their sizes in points of paper whatever the size of the chart on the
// screen or of the window it sits in.
#include <QRectF>

class ChartPanel;
class QPainter;

// target is in the painter's units, which are printer pixels at ppiX x ppiY.
void RenderChartOnPaper(QPainter &painter, const ChartPanel &chart, const QRectF &target, int ppiX, int ppiY);
