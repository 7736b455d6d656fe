#pragma once
// Where the Zingg figure of the bedload pages puts its parts: the square with
// its class lines, the two ratios, the four class words and one worked pebble.
// The figure is drawn from this plan, and the content tests hold the plan and
// the drawn picture against the programs' own Zingg diagram, so that the page
// teaches the classes where the Graphs page shows them.
#include "bedloadmodel/Qb_Objects.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

struct ZinggFigureWord {
    QString text; // "discs", "spheres", "blades" or "rods"
    QRectF box;   // where the word is drawn
    int alignment;
};

struct ZinggFigurePlan {
    QSize size;
    QRectF plot;          // the square: 0 to 1 along each ratio
    QString acrossTitle;  // the ratio along the bottom, growing to the right
    QString upTitle;      // the ratio up the side, growing upwards
    double classLine = 0; // both class lines, as a share of each ratio
    std::vector<ZinggFigureWord> words;
    TZingRec pebble;     // the worked pebble's axes in mm
    QPointF pebbleAt;    // its point on the diagram
    QString pebbleLabel; // its axes as the picture names them
    QRectF pebbleLabelBox;
};

const ZinggFigurePlan &ZinggFigure();
