#pragma once
// Eddyworks' results print preview: the summary of results and graph and
// statistics of the river's sites, with the river's calculation options.
#include "FlowResultsPreview.h"

class TDataPrevFrm : public FlowResultsPreview {
    Q_OBJECT

public:
    // The chart is laid out as a 500 x 500 square before it is scaled onto
    // the page.
    TDataPrevFrm(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex, QWidget *parent = nullptr);
};
