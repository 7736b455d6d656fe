#pragma once
// Siftwell's print preview of site data: the pages of TQbA_DataPages on the
// bedload programs' preview window, the graphs drawn by its hidden chart in
// the looks of the main window's series.
#include "bedloadmodel/widgets/BedloadPreview.h"
#include "siftwell/QbA_DataPages.h"

#include <vector>

class SeriesStyles;
class TQbSite;

class TQbA_DataPrevFrm : public BedloadPreview, private PageSource {
    Q_OBJECT
public:
    // sites are lent by the main window and must outlive the preview; styles
    // are the main chart's series looks; siteIndex is a list index or -1 for
    // every site.
    TQbA_DataPrevFrm(std::vector<const TQbSite *> sites, SeriesStyles &styles, int siteIndex,
                     QWidget *parent = nullptr);
    ~TQbA_DataPrevFrm() override;

    TQbA_DataPages DataPages;
    const int SiteIndex;

    int BuildPageList(int siteIndex);
    void SetupChart(int chartKind);
    void FillChart(const TQbSite *site, int chartKind);
    QString ChartGetAxisLabel(const QString &label) const;

    // The Zingg points on paper, whatever the main chart's style.
    static const QColor ZinggPointColor;

private:
    int PageCount() override;
    bool Landscape() const override { return false; }
    void DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override;
    bool PageStillPreparing() const override { return DataPages.PhotosPending(); }
    void DrawSiteChart(WinCanvas &c, const WinRect &square, int chartKind, const TQbSite &site);
    // Paper's differences from the screen: green square Zingg points, and
    // the sieve graphs' bottom labels from the page being drawn.
    void ApplyPrintedLooks(int chartKind);
};

// Shows the preview modally; tests install their own runner (an empty
// function restores exec).
void SetPreviewRunner(ModalPreview<TQbA_DataPrevFrm>::Runner runner);
void ShowPreviewModal(TQbA_DataPrevFrm &preview);
