#include "BedloadSitesPage.h"

#include "BedloadStudy.h"
#include "DocumentPrompts.h"
#include "SiteEntryRules.h"
#include "SiteListBox.h"

#include <QLabel>

#include <algorithm>

BedloadSitesPage::BedloadSitesPage(BedloadStudy &study, DocumentState &document, BedloadSitesHost &host,
                                   SiteListBox *list, QLabel *status, QObject *parent)
    : QObject(parent), SiteLB(list), StatusLabel(status), study_(study), document_(document), host_(host)
{
    connect(SiteLB, &SiteListBox::siteClicked, this, [this] { host_.showSelectedSite(); });
}

int BedloadSitesPage::SelectedIndex() const
{
    const int index = SiteLB->selectedIndex();
    return index >= 0 && index < study_.siteCount() ? index : -1;
}

void BedloadSitesPage::SelectSite(int index)
{
    RefreshSiteList();
    SiteLB->selectIndex(index < study_.siteCount() ? index : -1);
}

void BedloadSitesPage::RefreshSiteList()
{
    SiteLB->setNames(study_.siteNames());
}

void BedloadSitesPage::ShowEditStatus(uint8_t state)
{
    StatusLabel->setText(SiteEntry::StatusText(state, SelectedIndex()));
}

void BedloadSitesPage::MoveUpBtnClick(bool up)
{
    const int index = SelectedIndex();
    const int other = up ? index - 1 : index + 1;
    const bool moves = index != -1 && other >= 0 && other < study_.siteCount();
    if (moves) {
        study_.swapSites(index, other);
        SelectSite(other);
        host_.showSelectedSite();
    }
    if (moves || host_.anyMoveMarksChanged())
        document_.SetModified();
}

void BedloadSitesPage::DeleteBtnClick()
{
    const int index = SelectedIndex();
    if (index == -1 || !ConfirmSiteDelete(index))
        return;
    study_.removeSite(index);
    study_.renumberSites();
    SelectSite(std::max(index - 1, 0));
    host_.showSelectedSite();
    document_.SetModified();
}

void BedloadSitesPage::RenumberBtnClick()
{
    study_.renumberSites();
    RefreshSiteList();
}
