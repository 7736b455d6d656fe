/*
 * Carries out the site list commands of the bedload windows: new, edit, save, cancel, delete, move
 * and renumber. It changes the study and the document's EditState, and leaves the grids, fields
 * and window updates to the host. EditState moves from Browsing to EditingSite or EditingNewSite
 * while an edit is open, and back only through PostOpenEdit or CancelEditCommand. SiteCommandLooks
 * gives each command's caption, image, hint and long hint.
 */
#include "bedloadmodel/widgets/BedloadSitesPage.h"

#include "bedloadmodel/BedloadStudy.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/DocumentPrompts.h"
#include "platform/CellFault.h"
#include "platform/Prompter.h"

#include <QLabel>

#include <algorithm>

namespace {

// These are the values stored in DocumentState::EditState, and the frame treats any nonzero value
// as an open edit.
constexpr uint8_t Browsing = 0;
constexpr uint8_t EditingSite = 1;
constexpr uint8_t EditingNewSite = 2;

} // namespace

const std::array<SiteCommandLook, 8> &SiteCommandLooks()
{
    static const std::array<SiteCommandLook, 8> looks{{
        {QStringLiteral("New site"), 39, QStringLiteral("Create a new site"),
         QStringLiteral("New site|Enter data for a new site")},
        {QStringLiteral("Edit site"), 7, QStringLiteral("Edit selected site"),
         QStringLiteral("Edit site|Edit the data for the selected site")},
        {QStringLiteral("Save changes"), 14, QStringLiteral("Save changes"),
         QStringLiteral("Save changes|Save the changes to this site")},
        {QStringLiteral("Cancel edit"), 5, QStringLiteral("Cancel changes"),
         QStringLiteral("Cancel edit|Cancel the changes to this site")},
        {QStringLiteral("Delete"), 20, QStringLiteral("Delete selected site"),
         QStringLiteral("Delete|Delete the data for the selected site")},
        {QStringLiteral("Move up"), 11, QStringLiteral("Move selected site up"),
         QStringLiteral("Move up|Move the selected site up the list")},
        {QStringLiteral("Move down"), 10, QStringLiteral("Move selected site down"),
         QStringLiteral("Move down|Move the selected site down the list")},
        {QStringLiteral("Renumber"), 21, QStringLiteral("Re-number sites"),
         QStringLiteral("Renumber|Renumber the sites in list order")},
    }};
    return looks;
}

BedloadSitesPage::BedloadSitesPage(BedloadStudy &study, DocumentState &document, BedloadSitesHost &host,
                                   SiteListBox *list, QLabel *status, QObject *parent)
    : QObject(parent), SiteLB(list), StatusLabel(status), study_(study), document_(document), host_(host)
{
    connect(SiteLB, &SiteListBox::siteClicked, this, [this] { host_.showSelectedSite(); });
}

int BedloadSitesPage::SelectedIndex() const
{
    const int index = SiteLB->selectedIndex();
    // Any list index outside the study's sites counts as no selection.
    return index >= 0 && index < study_.siteCount() ? index : -1;
}

void BedloadSitesPage::SelectSite(int index)
{
    RefreshSiteList();
    // Refreshes the names first, so the index is checked against the current list; an index past
    // the end, like -1, selects nothing.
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

void BedloadSitesPage::NewSiteCommand()
{
    if (!host_.confirmNewSite())
        return;
    // The new site is appended at the end and selected, so a cancel can find it and remove it.
    document_.EditState = EditingNewSite;
    ShowEditStatus(EditingNewSite);
    host_.appendNewSite();
    SelectSite(study_.siteCount() - 1);
    host_.showSelectedSiteData();
    host_.setEditing(true);
    host_.editBegun();
}

void BedloadSitesPage::EditSiteCommand()
{
    // Called even when no site is selected, before the early return.
    host_.beforeEdit();
    const int index = SelectedIndex();
    if (index == -1)
        return;
    document_.EditState = EditingSite;
    ShowEditStatus(EditingSite);
    host_.setEditing(true);
    // Keeps a copy of the site, so a cancel can restore it.
    study_.keepForCancel(index);
    host_.editBegun();
}

bool BedloadSitesPage::PostOpenEdit(bool saveAfter)
{
    // On refused grid data the edit stays open and the caller gets false.
    if (!host_.postGridsToSite())
        return false;
    host_.storeOwnFields();
    document_.EditState = Browsing;
    host_.setEditing(false);
    host_.showSelectedSite();
    host_.siteListChanged();
    document_.SetModified();
    ShowEditStatus(Browsing);
    if (saveAfter)
        host_.saveAfterPost();
    return true;
}

void BedloadSitesPage::CancelEditCommand()
{
    const int index = SelectedIndex();
    if (index != -1) {
        // A new site is dropped and the selection moves to the site before it; an edited site gets
        // its kept copy back.
        if (document_.EditState == EditingNewSite) {
            study_.removeSite(index);
            SelectSite(index - 1);
        } else {
            study_.restoreKept(index);
        }
    }
    document_.EditState = Browsing;
    host_.setEditing(false);
    ShowEditStatus(Browsing);
    host_.showSelectedSite();
    host_.siteListChanged();
}

void BedloadSitesPage::RefuseEntry(const SiteEntry::Refusal &refusal)
{
    host_.showCell(refusal.fault.place);
    QString message = refusal.fault.message;
    const int index = SelectedIndex();
    if (index != -1 && !message.isEmpty()) {
        // The fault's message is joined after the site name, so its first letter is lowered: a
        // site named "Site 3" and the message "Weight missing" give "Site 3, weight missing".
        message[0] = message.at(0).toLower();
        message = study_.siteNames().at(index) + QStringLiteral(", ") + message;
    }
    CurrentPrompter().ask(refusal.type, message, MsgButtons::Ok);
}

void BedloadSitesPage::MoveUpBtnClick(bool up)
{
    const int index = SelectedIndex();
    const int other = up ? index - 1 : index + 1;
    // Nothing moves when no site is selected or the site is already at that end of the list.
    const bool moves = index != -1 && other >= 0 && other < study_.siteCount();
    if (moves) {
        study_.swapSites(index, other);
        SelectSite(other);
        host_.showSelectedSite();
        host_.siteListChanged();
    }
    // Changed move marks mark the document modified even when no site moved.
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
    // Selects the site before the deleted one, or the new first one after deleting the first;
    // after deleting the only site nothing is selected.
    SelectSite(std::max(index - 1, 0));
    host_.showSelectedSite();
    host_.siteListChanged();
    document_.SetModified();
}

void BedloadSitesPage::RenumberBtnClick()
{
    study_.renumberSites();
    RefreshSiteList();
    // The status text is refreshed because renumbering can change the numbers it shows.
    ShowEditStatus(document_.EditState);
    host_.siteListChanged();
}
