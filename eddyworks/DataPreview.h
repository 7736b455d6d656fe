#pragma once
// Eddyworks' results print preview: the summary of results, graph and
// statistics, the data for the current site and the data for all sites, with
// the river's calculation options.
#include "rivermodel/widgets/FlowResultsPreview.h"

class TDataPrevFrm : public FlowResultsPreview {
    Q_OBJECT

public:
    enum : uint8_t { CurrentSiteKind = 2, AllSitesKind = 3 };

    // The current site's page starts with a title naming the site.
    TDataPrevFrm(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex,
                 QWidget *parent = nullptr);

protected:
    int sitePageCount(WinCanvas &canvas) override;
    void drawSitePage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override;
};
