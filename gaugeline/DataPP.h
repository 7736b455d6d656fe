#pragma once
// Gaugeline's results print preview: the summary of results and graph and
// statistics of the study, with the calculation options as they were when
// the preview opened.
#include "FlowResultsPreview.h"

class TDataPPFrm : public FlowResultsPreview {
    Q_OBJECT

public:
    // The chart is laid out as a square as wide as it is on screen before it
    // is scaled onto the page.
    TDataPPFrm(FlowGraphHost &host, const TCalcOptions &calcOptions, const FlowGraph &graph, uint8_t kind,
               int32_t siteIndex, QWidget *parent = nullptr);

    const TCalcOptions CalcOptions;

protected:
    TCalcOptions calcOptions() const override { return CalcOptions; }
};
