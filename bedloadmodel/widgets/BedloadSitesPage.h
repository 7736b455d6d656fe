#pragma once
// The site list of the bedload programs' Data pages and the commands on it:
// choosing a site, New site, Edit site, Save changes, Cancel edit, Delete,
// Move up and down and Renumber, and the status label that names the edit
// state and the selected site. It works on a
// BedloadStudy and asks its window, through BedloadSitesHost, for what
// differs between the programs. The list and the label stand where the
// window's layout has them: Gravelon's on its Data page, Siftwell's in a
// dock and its main toolbar.
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

class BedloadStudy;
class QLabel;
class SiteListBox;
struct CellPlace;
struct DocumentState;
namespace SiteEntry {
struct Refusal;
}

// What the site list asks of its window.
class BedloadSitesHost {
public:
    virtual ~BedloadSitesHost() = default;
    // The selected site, or none, is shown: grids, labels, graphs and the
    // status, as after a click in the list.
    virtual void showSelectedSite() = 0;
    // The selected site's data only, into the grids and fields.
    virtual void showSelectedSiteData() = 0;
    // New site: whether to go on (Gravelon asks when a site lies within
    // 10 m; Siftwell shows its sieve notice first).
    virtual bool confirmNewSite() { return true; }
    // Edit site, before anything else (Siftwell's sieve notice).
    virtual void beforeEdit() {}
    // Appends a new site of the program's own type, filled as the program
    // starts one, to the study.
    virtual void appendNewSite() = 0;
    // The window's controls follow the edit mode.
    virtual void setEditing(bool editing) = 0;
    // An edit began (Siftwell leaves the Information page for the sieves).
    virtual void editBegun() {}
    // Reads the grids into the selected site, all or nothing; false (with
    // the message shown, RefuseEntry) leaves the edit open.
    virtual bool postGridsToSite() = 0;
    // Brings the page holding the cell or box to the front, selects it and
    // gives it the focus (place.grid is a SiteEntry::EntryField).
    virtual void showCell(const CellPlace &place) = 0;
    // The window's own fields beside the grids, stored after a post
    // (Siftwell's notes and photograph).
    virtual void storeOwnFields() {}
    // After Save changes: the Save command when "Save file on update" is ticked.
    virtual void saveAfterPost() = 0;
    // The site list or a site changed (post, cancel, delete, move,
    // renumber): the Summary page, when it shows, follows at once.
    virtual void siteListChanged() = 0;
    // Whether Move marks the study changed even where no site moved (at the
    // end of the list, or with none selected), as Siftwell does.
    virtual bool anyMoveMarksChanged() const { return false; }
};

// The site commands as the toolbars show them: the caption, the picture
// and each program's hint.
struct SiteCommandLook {
    QString caption;
    int image;
    QString gravelonHint;
    QString siftwellHint;
};
// New site, Edit site, Save changes, Cancel edit, Delete, Move up, Move
// down and Renumber, in toolbar order.
const std::array<SiteCommandLook, 8> &SiteCommandLooks();

// Makes the eight site buttons, make(look) each, into buttons in toolbar order.
template <class Button, class Make> void MakeSiteButtons(const std::array<Button **, 8> &buttons, Make make)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        *buttons[i] = make(SiteCommandLooks()[i]);
}

class BedloadSitesPage : public QObject {
    Q_OBJECT
public:
    // The window makes the list and the label as its layout wants them.
    BedloadSitesPage(BedloadStudy &study, DocumentState &document, BedloadSitesHost &host, SiteListBox *list,
                     QLabel *status, QObject *parent);

    SiteListBox *const SiteLB;
    QLabel *const StatusLabel;

    // The selected site's index, -1 when none.
    int SelectedIndex() const;
    // The list shows the study's names and selects index (-1, or beyond the
    // list: none) without the effects of a click.
    void SelectSite(int index);
    // The list shows the study's names, keeping the selection.
    void RefreshSiteList();
    // The status label for an edit state and the selected site.
    void ShowEditStatus(uint8_t state);

    // The edit states (the document's EditState): 0 browsing, 1 editing the
    // selected site, 2 editing a new site, the last of the list.
    void NewSiteCommand();
    void EditSiteCommand();
    // Save changes: posts the grids and closes the edit; saveAfter asks the
    // window to save. False when the post was refused and the edit stays open.
    bool PostOpenEdit(bool saveAfter);
    // Cancel edit: a new site goes, an edited one gets back what it held.
    void CancelEditCommand();
    // A refused post or pebble: the window shows the cell at fault, then the
    // message says why, naming the selected site first ("Site 3, pebble 12:
    // ...").
    void RefuseEntry(const SiteEntry::Refusal &refusal);

    // Swaps the selected site with its neighbour above or below and shows it.
    void MoveUpBtnClick(bool up);
    // After the delete question: the sites are renumbered and the one above
    // the deleted site is shown.
    void DeleteBtnClick();
    // "Site 1" .. "Site n" in list order; the file does not hold the names.
    void RenumberBtnClick();

    // The window's eight site buttons, in toolbar order, run the commands
    // above when they send pressed (QAction::triggered,
    // QAbstractButton::clicked).
    template <class Button, class Signal>
    void ConnectSiteButtons(const std::array<Button *, 8> &buttons, Signal pressed)
    {
        connect(buttons[0], pressed, this, [this] { NewSiteCommand(); });
        connect(buttons[1], pressed, this, [this] { EditSiteCommand(); });
        connect(buttons[2], pressed, this, [this] { PostOpenEdit(true); });
        connect(buttons[3], pressed, this, [this] { CancelEditCommand(); });
        connect(buttons[4], pressed, this, [this] { DeleteBtnClick(); });
        connect(buttons[5], pressed, this, [this] { MoveUpBtnClick(true); });
        connect(buttons[6], pressed, this, [this] { MoveUpBtnClick(false); });
        connect(buttons[7], pressed, this, [this] { RenumberBtnClick(); });
    }

private:
    BedloadStudy &study_;
    DocumentState &document_;
    BedloadSitesHost &host_;
};
