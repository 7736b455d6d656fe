#pragma once
// The Results page of the flow programs: the recorded sites, their data and
// the edit states. Its toolbar creates, edits, posts, cancels, deletes, moves
// and renumbers sites; the list beside the results grid chooses the site; the
// section picture and the data grid below show it. It works on a FlowStudy
// and asks its window, through FlowSitesHost, for what differs between the
// programs.
//
// Edit states (the document's EditState):
//   0 browsing: list enabled, grids read-only; a character typed into a grid
//     offers to switch to edit mode;
//   1 editing the selected site: the study's EditBuffer holds it as it was,
//     Cancel puts it back;
//   2 editing a new site, the last of the list: Cancel removes it.
// While editing, the list is disabled, so the site stays as it is.
#include "platform/widgets/DataGrid.h"
#include "rivermodel/SiteGrids.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class FlowStudy;
class PictureHost;
class QAction;
class QLabel;
class QToolBar;
class SiteListBox;
class TRiverSite;
class WinCanvas;
struct DocumentState;
struct TSkinColors;
struct WinRect;

// What the Results page asks of its window.
class FlowSitesHost {
public:
    virtual ~FlowSitesHost() = default;
    // A new, empty site of the program's own site type.
    virtual std::unique_ptr<TRiverSite> createSite() const;
    // New section: whether to go on (Eddyworks asks when the river's position
    // already has a site).
    virtual bool confirmNewSite() { return true; }
    // What a new site starts with (Eddyworks: the river at the track
    // position; Gaugeline: nothing).
    virtual void fillNewSite(TRiverSite &site) { Q_UNUSED(site) }
    // A recorded site was shown while browsing (Eddyworks moves the river there).
    virtual void siteShown(const TRiverSite &site) { Q_UNUSED(site) }
    // The user chose another site: stop whatever runs on the study first.
    virtual void stopRunning() {}
    // A character typed while browsing: offer to switch to edit mode.
    virtual void offerEditMode() = 0;
    // The window's own controls follow the edit mode.
    virtual void setEditing(bool editing) { Q_UNUSED(editing) }
    // The options a new site is shown by: Eddyworks fills in what its river
    // gives as its options say; a program that fills in nothing turns that off.
    virtual TCalcOptions newSiteOptions(const TCalcOptions &options) const { return options; }
    // The window's own checks on the site read from the grids (typed as the
    // grids hold them), before a post commits anything: it may complete the
    // copy (Gaugeline fills an empty width from the profile); false refuses
    // the post whole, the page having shown where and why (RefusePost).
    virtual bool checkOwnFields(TRiverSite &posted, const SiteGrids::Texts &typed)
    {
        Q_UNUSED(posted)
        Q_UNUSED(typed)
        return true;
    }
    // Brings the Results page to the front, to show a cell a refused post
    // points at.
    virtual void showSitesPage() = 0;
    // Whether a posted river wider or deeper than the drawings allow is
    // pointed out (Eddyworks' river is at most 4 m by 1 m).
    virtual bool warnsOfLargeRivers() const { return true; }
    // The window's own fields beside the grids: stored after the grids'
    // values, and shown with the site (nullptr: none).
    virtual void storeOwnFields(TRiverSite &site) { Q_UNUSED(site) }
    virtual void showOwnFields(const TRiverSite *site) { Q_UNUSED(site) }
    // The section picture of a site (nullptr: the empty frame) over rect.
    virtual void drawSectionPicture(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect);
    // Graph and statistics from the sites as they now are.
    virtual void redrawGraph() = 0;
    // A new site joined the list or an edit was cancelled; a window whose
    // graph follows every change of the list redraws it here.
    virtual void siteListChanged() {}
    // After "Save changes": the Save command when "Save file on update" is ticked.
    virtual void saveAfterPost() = 0;
};

class FlowSitesPage : public QWidget {
    Q_OBJECT
public:
    FlowSitesPage(FlowStudy &study, DocumentState &document, FlowSitesHost &host, QWidget *parent);

    QToolBar *SitesTBar;
    QToolBar *SitesTBar2 = nullptr; // the second row of a wrapped toolbar
    QAction *NewSectionBtn;
    QAction *EditSectionBtn;
    QAction *PostBtn;
    QAction *CancelEditBtn;
    QAction *DeleteBtn;
    QAction *MoveUpBtn;
    QAction *MoveDnBtn;
    QAction *RenumberBtn;
    QLabel *StatusLabel;
    SiteListBox *SectionLB;
    DataGrid *RGrid; // 2 x 10, no heading: captions, values
    // 5 x 20 under a heading row (more for a site with more points or times):
    // profile, separator, times, velocities.
    DataGrid *Grid;
    PictureHost *SectionPic;

    // Commands.
    void NewSection1Execute();
    void EditSection1Execute();
    void UpdateEdit1Execute();
    void CancelEdit1Execute();
    void Delete1Execute();
    void MoveUpBtnClick(QAction *sender);
    void RenumberBtnClick();
    void CopyDataText();
    // The results grid's rows, a blank line, then the data grid's rows
    // without the velocities; with headingLine, the data grid's headings
    // stand between them. Each line ends with a carriage return alone.
    QString DataText(bool headingLine) const;
    void CopySectionDiagram();

    // The selected site, -1 when none.
    int SelectedIndex() const;
    TRiverSite *SelectedSite() const;
    // Selects a site without the effects of a click (-1: none).
    void SelectSite(int index);
    // The list shows the study's sites again, after the study changed as a whole.
    void RefreshSiteList();

    void SectionLBClick();
    void SectionLBKeyDown(int key);
    void ShowSiteData();
    // The calculation options changed: the site is shown again by them;
    // during an edit every typed cell stays as typed and only the computed
    // rows follow (they stay as they are while a typed cell does not read).
    void ShowByNewOptions();
    void ShowEditStatus(uint8_t state);
    void SetGridEditMode(bool editing);
    // Leaves an open edit without storing it, as Cancel edit does, then browses.
    void EndOpenEdit();
    // Every command shows on a page width wide without an overflow button:
    // captions beside the pictures where they fit, else under them, else on
    // two rows with the list commands on the second.
    void FitToolBar(int width);
    // Column widths, row heights and captions, for a Results page rightWidth wide.
    void LayoutGrids(int rightWidth);
    void SetSectionPictureHeight(int height);
    // Grids (and the window's own fields) into the selected site, all or
    // nothing; false (with the message shown) when nothing is selected or a
    // value is refused.
    bool PostSiteEdit();
    // Takes the user to a typed cell: the Results page in front, the cell
    // current in its grid, which gets the focus.
    void GoToCell(const CellPlace &place);
    // A refused post: goes to the cell at fault, then says what is wrong there.
    void RefusePost(const CellFault &fault);
    // The "Save changes" steps after a successful PostSiteEdit; saveAfter asks
    // the window to save when "Save file on update" is ticked.
    bool PostOpenEdit(bool saveAfter);
    bool DataLooksSensible() const;
    void GridKeyPress();
    void GridColResized(int col);
    QColor RGridGetDrawInfo(int col, int row) const;
    // A velocity greys while its time differs from the one shown with it.
    QColor GridTextColour(int col, int row) const;
    void ClearSites();
    void RenumberSites();
    void SectionPicPaint();
    // The diagram as the section picture draws it, outline included when asked.
    static void PaintSection(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect, bool outline);
    // The site buttons by the edit state, the number of sites and the selection.
    void EnableSiteButtons();

    // The skin's heading and selection colours on both grids.
    void ApplyColors(const TSkinColors &colors);

    // The texts of the editable cells as they stand in the grids.
    SiteGrids::Texts GridTexts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *CreateToolBar();
    void CreateGrids();
    void FillGrids(const SiteGrids::SiteView &view);
    void FillComputedCells(const SiteGrids::SiteView &view);
    void SetDataRows(int rows);
    void RemoveSite(int index);
    int TallestHeading(int columnWidth) const;
    void WrapToolBar();
    void AfterCancel();
    void SetEditState(uint8_t state);

    FlowStudy &study_;
    DocumentState &document_;
    FlowSitesHost &host_;
    SiteGrids::Shown shown_; // what the grids were last filled with
};
