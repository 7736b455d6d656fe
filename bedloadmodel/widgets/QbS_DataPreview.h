#pragma once
// The bedload print preview of Gravelon's site data (kind 0: the sieve page
// with the distribution and cumulative graphs, or the pebble page with the
// Zingg diagram and the means) and of both programs' summaries (kinds 1 to 3:
// one mean against the distance downstream, with the table of the three
// means).
// The page content comes from BedloadPrintPages; the graphs are drawn by a
// hidden copy of the programs' own graphs, so they look as on screen.
#include "bedloadmodel/BedloadPrintPages.h"
#include "bedloadmodel/widgets/BedloadPreview.h"

#include <functional>
#include <vector>

class SeriesStyles;
class TQbBaseSite;

class TQbS_DataPrevFrm : public BedloadPreview, private PageSource {
    Q_OBJECT
public:
    // sites are lent by the main window and must outlive the preview;
    // siteIndex is a list index or -1 for every site (summaries pass 0).
    TQbS_DataPrevFrm(const BedloadPolicy &policy, SeriesStyles &styles, std::vector<const TQbBaseSite *> sites,
                     int siteIndex, int kind, QWidget *parent = nullptr);
    ~TQbS_DataPrevFrm() override;

    const int Kind;
    const bool SingleSite;

    // The pages as the printer lays them out now.
    std::vector<BedloadPage> Pages() const;
    void SetupChart(int chartKind);
    void FillChart(const TQbBaseSite *site, int chartKind);

private:
    int PageCount() override;
    bool Landscape() const override { return false; }
    void DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override;
    void DrawSiteChart(WinCanvas &c, const WinRect &square, int chartKind, int siteIndex);
    static BedloadGraphs::Host GraphsHost(TQbS_DataPrevFrm *preview);

    std::vector<const TQbBaseSite *> sites_;
    int siteIndex_;
};

// Shows a preview modally; tests install their own runner (an empty function
// restores exec).
using PreviewRunner = ModalPreview<TQbS_DataPrevFrm>::Runner;
void SetPreviewRunner(PreviewRunner runner);
void ShowPreviewModal(TQbS_DataPrevFrm &preview);

// The summary kind the Summary page's radio buttons choose: 1 mean size,
// 2 mean sphericity, else 3.
int SummaryKindOf(const BedloadGraphs &graphs);
