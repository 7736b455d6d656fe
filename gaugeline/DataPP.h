#pragma once
// Gaugeline's results print preview: the summary of results, graph and
// statistics, and the data for sites, one page each with its photograph and
// notes, with the calculation options as they were when the preview opened.
#include "rivermodel/widgets/FlowResultsPreview.h"

#include <memory>

class SitePages;

class TDataPPFrm : public FlowResultsPreview {
    Q_OBJECT

public:
    enum : uint8_t { SitesKind = 2 };

    TDataPPFrm(FlowGraphHost &host, const TCalcOptions &calcOptions, const FlowGraph &graph, uint8_t kind,
               int32_t siteIndex, QWidget *parent = nullptr);
    ~TDataPPFrm() override;

    const TCalcOptions CalcOptions;

    bool PageStillPreparing() const override;

protected:
    TCalcOptions calcOptions() const override { return CalcOptions; }
    // One page per site, opening at the selected site's.
    int sitePageCount(WinCanvas &canvas) override;
    int siteFirstPage() override;
    void drawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override;

private:
    // Kept while the preview is open, so each photograph is prepared once.
    std::unique_ptr<SitePages> sitePages_;
};
