#pragma once
// The print preview of the flow programs' results: the summary of results
// (kind 0) and graph and statistics (kind 1) for Eddyworks and Gaugeline.
// The site-data kinds come in through the hooks below.
#include "common/print/DataPreviewFrame.h"
#include "rivermodel/FlowPrintPages.h"

class FlowGraph;
class FlowGraphHost;

class FlowResultsPreview : public DataPreviewFrame, public PageSource {
    Q_OBJECT

public:
    enum : uint8_t { SummaryKind = 0, GraphKind = 1 };

    // The chart is laid out for its square on paper, whatever its size on
    // screen.
    FlowResultsPreview(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex,
                       QWidget *parent = nullptr);

    uint8_t Kind;
    int32_t SiteIndex;

    int PageCount() override;
    int FirstPage() override;
    bool Landscape() const override;
    void DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override;

    // What the page routines read, with the printer as it is now.
    FlowPrintout printout();

protected:
    // Call at the end of a derived constructor: the page selector then asks
    // the derived kinds.
    void start();
    // The options of area and perimeter: the host's unless a program keeps a copy.
    virtual TCalcOptions calcOptions() const;
    // The site-data kinds (2, 3); the base has none.
    virtual int sitePageCount(WinCanvas &canvas)
    {
        Q_UNUSED(canvas)
        return 1;
    }
    virtual int siteFirstPage() { return 1; }
    virtual void drawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
    {
        Q_UNUSED(canvas)
        Q_UNUSED(R)
        Q_UNUSED(Printing)
        Q_UNUSED(page)
    }
    FlowGraphHost &host_;

private:
    StatGridSnapshot statGrid_;
    ChartPainter chart_;
};

// The statistics grid as the screen shows it.
class DataGrid;
StatGridSnapshot SnapshotOf(const DataGrid &grid);

using FlowPreviewShow = PreviewShow<FlowResultsPreview>;
