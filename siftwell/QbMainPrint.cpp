// Siftwell's printouts: the site data and the summary through their print
// previews.
#include "siftwell/QbMain.h"

#include "bedloadmodel/PebbleData.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "common/frame/UserInfo.h"
#include "siftwell/QbA_DataPreview.h"

#include <QAction>

namespace {

bool HasPrintableData(const TQbSite &site)
{
    return site.ZingCount() > 0 || site.HasSediment() || site.PhotoKind() != SitePhoto::KindNone
        || !site.FNotes.isEmpty();
}

} // namespace

// The File menu's "&Print..." submenu, which the toolbar's Print button drops
// down too, so this serves as both menus' handler.
void TQbMainFrm::Print1Click()
{
    const TQbSite *site = SelectedSite();
    Data1->setEnabled(EditState == 0 && site && HasPrintableData(*site));
    Data2->setEnabled(Data1->isEnabled() && Study.Sites.count() > 1);
    Summary1->setEnabled(HasPebbleData(Study.Sites));
}

void TQbMainFrm::Data1Click(QAction *sender)
{
    if (!EnsurePrintoutName(*this))
        return;
    std::vector<const TQbSite *> sites;
    for (int i = 0; i < Study.Sites.count(); ++i)
        sites.push_back(&Study.Sites.site(i));
    TQbA_DataPrevFrm preview(std::move(sites), Study.Styles, sender == Data1 ? SitesPage->SelectedIndex() : -1);
    preview.UserName = UserName;
    preview.SetWindowBounds(WindowBounds());
    ShowPreviewModal(preview);
}

void TQbMainFrm::Summary1Click()
{
    if (!EnsurePrintoutName(*this))
        return;
    TQbS_DataPrevFrm preview(BedloadPolicy::Siftwell(), Study.Styles, GraphSites(), 0, SummaryKindOf(*Graphs));
    preview.UserName = UserName;
    ShowPreviewModal(preview);
}
