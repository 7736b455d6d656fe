#include "DataPreview.h"

TDataPrevFrm::TDataPrevFrm(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex, QWidget *parent)
    : FlowResultsPreview(host, graph, kind, siteIndex, QSizeF(500, 500), parent)
{
    start();
}
