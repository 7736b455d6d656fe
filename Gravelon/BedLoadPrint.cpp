// Gravelon's print commands: the data and summary printouts through the
// bedload print preview.
#include "Gravelon/BedLoad.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "common/frame/UserInfo.h"

#include <QAction>
#include <QMenu>

// Enables the three print commands only when the selected site holds at least one pebble or one
// sieve row, so with no site selected all three are off and the handler below never runs without
// data.
void TGravelonFrm::Print1Click()
{
    const TQbSimSite *site = SelectedSite();
    const bool siteData = site && (site->ZingCount() > 0 || site->SieveCount() > 0);
    for (QAction *item : {PrintSiteData, PrintAllSites, PrintSummary})
        item->setEnabled(siteData);
}

void TGravelonFrm::Data1Click(QAction *sender)
{
    // Without a printout name nothing is printed.
    if (!EnsurePrintoutName(*this))
        return;
    // Kind 0 with index -1 prints every site; the summary takes its kind from the graphs that are
    // ready and starts at index 0, and site data takes the selected site.
    int kind = 0;
    int index = -1;
    if (sender == PrintSummary) {
        kind = SummaryKindOf(ReadyGraphs());
        index = 0;
    } else if (sender == PrintSiteData) {
        index = SelectedSiteIndex();
    }
    TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), Study.Styles, GraphSites(), index, kind);
    preview.UserName = UserName;
    preview.SetWindowBounds(WindowBounds());
    ShowPreviewModal(preview);
}
