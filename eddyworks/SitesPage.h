#pragma once
// The Results page of Eddyworks: the recorded sites, their data and the edit
// states. Its toolbar creates, edits, posts, cancels, deletes, moves and
// renumbers sites; the list beside the results grid chooses the site; the
// section picture and the data grid below show it.
//
// Edit states (the window's EditState):
//   0 browsing: list and track bar enabled, grids read-only; a character typed
//     into a grid offers to switch to edit mode;
//   1 editing the selected site: EditBuffer holds it as it was, Cancel puts it back;
//   2 editing a new site, the last of the list: Cancel removes it.
// While editing, the list and the track bar are disabled, so the site and the
// river position stay as they are.
#include "DataGrid.h"
#include "SiteGrids.h"

#include <QWidget>

#include <cstdint>

class PictureHost;
class QAction;
class QLabel;
class QToolBar;
class SiteListBox;
class TGMainFrm;
class TRiverSite;
class WinCanvas;
struct TSkinColors;
struct WinRect;

class TSitesPage : public QWidget {
    Q_OBJECT
public:
    TSitesPage(TGMainFrm &window, QWidget *parent);

    QToolBar *SitesTBar;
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
    DataGrid *RGrid;   // 2 x 10, no heading: captions, values
    DataGrid *Grid;    // 5 x 20 under a heading row: profile, separator, times, velocities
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
    void ShowEditStatus(uint8_t state);
    void SetGridEditMode(bool editing);
    // Column widths, row heights and captions, for a Results page rightWidth wide.
    void LayoutGrids(int rightWidth);
    void SetSectionPictureHeight(int height);
    int32_t FindSiteAtPosition() const;
    // Grids into the selected site, all or nothing; false (with the message
    // shown) when nothing is selected or a value is not a number.
    bool PostSiteEdit();
    // The "Save changes" steps after a successful PostSiteEdit; saveAfter runs
    // the Save command when "Save file on update" is ticked.
    bool PostOpenEdit(bool saveAfter);
    bool DataLooksSensible() const;
    void GridKeyPress();
    void GridColResized(int col);
    QColor RGridGetDrawInfo(int col, int row) const;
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
    QToolBar *createToolBar();
    void createGrids();
    void fillGrids(const SiteGrids::SiteView &view);
    void removeSite(int index);
    void afterCancel();

    TGMainFrm &window_;
    SiteGrids::Shown shown_;   // what the grids were last filled with
};
