#include "DataPP.h"

#include "ChartPanel.h"
#include "FlowGraph.h"

namespace {

QSizeF OnScreenSquare(const FlowGraph &graph)
{
    const qreal side = graph.Chart->width();
    return QSizeF(side, side);
}

} // namespace

TDataPPFrm::TDataPPFrm(FlowGraphHost &host, const TCalcOptions &calcOptions, const FlowGraph &graph, uint8_t kind,
                       int32_t siteIndex, QWidget *parent)
    : FlowResultsPreview(host, graph, kind, siteIndex, OnScreenSquare(graph), parent), CalcOptions(calcOptions)
{
    start();
}
