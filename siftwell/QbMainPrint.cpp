// Siftwell's summary printout through the bedload print preview.
#include "QbMain.h"

#include "PebbleData.h"
#include "QbS_DataPreview.h"
#include "UserInfo.h"

#include <QAction>
#include <QRadioButton>

void TQbMainFrm::Print1Click()
{
    Summary1->setEnabled(HasPebbleData(Sites));
}

void TQbMainFrm::Summary1Click()
{
    if (!EnsurePrintoutName(*this))
        return;
    const int kind = MeanSizeRB->isChecked() ? 1 : MeanSphericityRB->isChecked() ? 2 : 3;
    std::vector<const TQbBaseSite *> sites;
    for (int i = 0; i < Sites.count(); ++i)
        sites.push_back(&Sites.site(i));
    TQbS_DataPrevFrm preview(BedloadPolicy::Siftwell(), Styles, sites, 0, kind);
    preview.UserName = UserName;
    ShowPreviewModal(preview);
}
