#pragma once
// The main window of Gravelon. The pupil chooses a distance downstream with
// the track bar under the river map. Up to 3 km the left page shows a pebble
// to measure and the Data page the pebble grid; beyond 3 km the left page
// shows the sieve stack and the Data page the sieve grid.
#include "MainFrame.h"
#include "PacedLoop.h"
#include "Qb_Objects.h"
#include "SieveCommands.h"
#include "SivSim.h"
#include "GraphStyles.h"

#include <functional>
#include <memory>

class BedloadGraphs;
class IdleHook;
class InfoPagePlaceholder;
class MapStripWidget;
class PictureHost;
class QAction;
class TPebbleView;
class QMenu;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

class TGravelonFrm : public MainFrame {
    Q_OBJECT

public:
    TGravelonFrm();
    ~TGravelonFrm() override;

    PictureHook ShowPicture;   // see MainFrame::PictureHook

    // Window fields.
    int32_t DraggedSieve = 0;   // the sieve being dragged, -1 for none
    TRockInfo CurrentRock;
    bool Updating = false;      // a stored site is being shown
    std::unique_ptr<TSivSim> SivSim;   // draws on SivPic's surface
    std::unique_ptr<TQbSimSite> EditBuffer;

    // Left panel.
    QWidget *LeftMainPanel = nullptr;
    QToolBar *FileToolBar = nullptr;
    QToolButton *NewBtn = nullptr;
    QToolButton *OpenBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    MapStripWidget *MapPic = nullptr;
    QSlider *RiverHsb = nullptr;
    QStackedWidget *SimPC = nullptr;
    QWidget *RockTab = nullptr;
    TPebbleView *PebbleView = nullptr;   // the 3-D pebble view on RockTab
    QWidget *SivSimTab = nullptr;
    PictureHost *SivPic = nullptr;
    // Right side.
    QSplitter *Splitter1 = nullptr;
    QTabWidget *RightPC = nullptr;
    InfoPagePlaceholder *InfoTab = nullptr;
    QWidget *DataTab = nullptr;
    QWidget *RockPanel = nullptr;
    QStackedWidget *DataPC = nullptr;
    QWidget *PebbleTab = nullptr;
    QWidget *SieveTab = nullptr;
    QWidget *GraphTab = nullptr;
    QWidget *SummaryTab = nullptr;
    // Menus.
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QMenu *Print1 = nullptr;
    QAction *PrintInfoText = nullptr;
    QAction *PrintSiteData = nullptr;
    QAction *PrintAllSites = nullptr;
    QAction *PrintSummary = nullptr;
    QAction *PrintSetup1 = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *CopyInfoText = nullptr;
    QAction *CopySiteData = nullptr;
    QAction *CopySiteGraph = nullptr;
    QAction *CopySummaryData = nullptr;
    QAction *CopySummaryGraph = nullptr;
    QAction *RandomPos1 = nullptr;
    QAction *RandomPos2 = nullptr;
    QMenu *InfoColour1 = nullptr;
    QMenu *Appearance1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *SearchHelp1 = nullptr;
    QAction *About1 = nullptr;
    // The site list's buttons that ApplicationIdle enables; made with the site commands.
    QAction *MoveUpBtn = nullptr;
    QAction *MoveDownBtn = nullptr;
    QAction *DeleteSiteBtn = nullptr;
    QAction *DeletePebbleBtn = nullptr;

    // Distance and mode.
    float DistanceKm() const;
    int32_t KmToPosition(float km) const;
    bool SieveMode() const;
    void DrawMap();
    void RiverHsbChange(int position);
    void UpdateMode();
    int32_t GridLineAt(int x) const;
    void ShowRiverPicture(int number);
    void RandomPos1Click(QAction *sender);

    // Graphs and Summary pages.
    SeriesStyles Styles;   // the look of the graphs' series, kept in the project file
    BedloadGraphs *Graphs = nullptr;
    QToolBar *GraphTBar = nullptr;
    QToolButton *FormatGraphBtn = nullptr;
    QToolButton *CopyGraphBtn = nullptr;
    QToolBar *SummaryTBar = nullptr;
    QToolButton *FormatSummaryBtn = nullptr;
    QToolButton *CopySummaryBtn = nullptr;
    QSplitter *SummarySplitter = nullptr;
    void FormatGraphClick();
    void FormatSummaryGraphClick();
    // The site chart's mode for a site at km: the Zingg diagram up to 3 km,
    // beyond that the distribution or cumulative graph by the toggles.
    int chartModeFor(float km) const;

    void SimPCActiveTabChange(int index);
    void RightPCChange(int index);
    void ApplicationIdle();
    void Edit1Click();
    void File1Click();
    void ClearSites();

    // Sieve page: Add, Shake and Empty over the sieve picture, and weighing
    // by dragging one sieve at a time onto the balance.
    QToolBar *SieveSimToolbar = nullptr;
    QAction *AddBtn = nullptr;
    QAction *ShakeBtn = nullptr;
    QAction *EmptyBtn = nullptr;
    PacedLoop SieveLoop;   // paces the steps of Add and Shake
    void AddBtnClick();
    void ShakeBtnClick();
    void EmptyBtnClick();
    // Positions in the picture's pixels.
    void SivPicMouseDown(QPoint at);
    void SivPicMouseMove(QPoint at);
    void SivPicMouseUp(QPoint at);

protected:
    void beforeReadSettings() override;
    void arrangeLayout() override;
    void afterReadIniSettings() override;
    void loadHomePage(const QString &path) override;
    void createEditBuffer() override;
    void beforeCloseWrites() override;
    void betweenCloseWrites() override;
    void closeEvent(QCloseEvent *event) override;
    void ApplyPanelColors(const TSkinColors &colors) override;

private:
    void createMenus();
    void createLeftPanel();
    void createRightSide();
    void createGraphPages();
    QToolBar *createFileToolBar();
    void setSimulationDistance();
    QToolBar *createSieveToolbar();
    void connectSivPic();
    void setSieveButtons(bool add, bool shake, bool empty);
    SieveStepRunner pacedSteps();
    void closeIfAskedDuringLoop();

    // The site list, grids, graphs, help and 3-D view of later work plug in here.
    int selectedSiteIndex() const { return -1; }
    int pebbleGridRow() const { return 0; }
    int selectedZingCount() const { return 0; }
    // The sites as the graphs see them, in list order, and the selected one.
    std::vector<const TQbBaseSite *> graphSites() const { return {}; }
    const TQbBaseSite *selectedSite() const { return nullptr; }
    bool cumulativeGraphShown() const;
    bool informationCopyAvailable() const { return false; }
    void FillSiteChart(int mode);
    void FillSummary();
    void DrawZinggClassLines();
    void SetBrowseMode() {}
    void freeRockViewer();

    IdleHook *idleHook_ = nullptr;
    bool closeAfterLoop_ = false;   // a close came while a sieve loop ran
};
