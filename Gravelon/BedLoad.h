#pragma once
// The main window of Gravelon. The pupil chooses a distance downstream with
// the track bar under the river map. Up to 3 km the left page shows a pebble
// to measure and the Data page the pebble grid; beyond 3 km the left page
// shows the sieve stack and the Data page the sieve grid.
#include "Gravelon/PacedLoop.h"
#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/SieveCommands.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "bedloadmodel/SivSim.h"
#include "bedloadmodel/widgets/BedloadFrame.h"
#include "platform/ShownCell.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BedloadGraphs;
class DataGrid;
class IdleHook;
class FrameInfoHost;
class InformationPage;
class MapStripWidget;
class PictureHost;
class QAction;
class QLabel;
class QLineEdit;
class TPebbleView;
class QMenu;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

class TGravelonFrm : public BedloadFrame<TQbSimSite> {
    Q_OBJECT

public:
    TGravelonFrm();
    ~TGravelonFrm() override;

    PictureHook ShowPicture; // see MainFrame::PictureHook

    // Window fields.
    int32_t DraggedSieve = 0; // the sieve being dragged, -1 for none
    TRockInfo CurrentRock;
    bool Updating = false;           // a stored site is being shown
    std::unique_ptr<TSivSim> SivSim; // draws on SivPic's surface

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
    TPebbleView *PebbleView = nullptr; // the 3-D pebble view on RockTab
    QWidget *SivSimTab = nullptr;
    PictureHost *SivPic = nullptr;
    // Right side.
    QSplitter *Splitter1 = nullptr;
    QTabWidget *RightPC = nullptr;
    QWidget *DataTab = nullptr;
    QWidget *RockPanel = nullptr;
    QStackedWidget *DataPC = nullptr;
    QWidget *PebbleTab = nullptr;
    QWidget *SieveTab = nullptr;
    QWidget *GraphTab = nullptr;
    QWidget *SummaryTab = nullptr;
    // Menus; File and Help are the frame's.
    QAction *PrintSiteData = nullptr;
    QAction *PrintAllSites = nullptr;
    QAction *PrintSummary = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *CopyInfoText = nullptr;
    QAction *CopySiteData = nullptr;
    QAction *CopySiteGraph = nullptr;
    QAction *CopySummaryData = nullptr;
    QAction *CopySummaryGraph = nullptr;
    QAction *RandomPos1 = nullptr;
    QAction *RandomPos2 = nullptr;
    QMenu *InfoColour1 = nullptr;
    // Data page: the site toolbar, the site list, the distance and means
    // panels, the pebble entry panel and the two grids.
    QToolBar *GridToolbar = nullptr;
    QAction *NewSiteBtn = nullptr;
    QAction *EditSiteBtn = nullptr;
    QAction *UpdateSiteBtn = nullptr;
    QAction *CancelBtn = nullptr;
    QAction *DeleteSiteBtn = nullptr;
    QAction *MoveUpBtn = nullptr;
    QAction *MoveDownBtn = nullptr;
    QAction *RenumberBtn = nullptr;
    QLabel *DSDistanceLabel = nullptr;
    QLabel *MeanSizeLabel = nullptr;
    QLabel *LeftOutLabel = nullptr; // under the pebble grid: pebbles the means leave out
    QLabel *MeanKSILabel = nullptr;
    QLabel *meanFlatnessLabel = nullptr;
    QWidget *ZingPanel = nullptr;
    QLineEdit *AEdit = nullptr;
    QLineEdit *BEdit = nullptr;
    QLineEdit *CEdit = nullptr;
    QAction *AddZingBtn = nullptr;
    QAction *InsertBtn = nullptr;
    QAction *DeletePebbleBtn = nullptr; // the pebble panel's Delete
    DataGrid *ZingGrid = nullptr;
    DataGrid *SieveGrid = nullptr;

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
    BedloadGraphs *Graphs = nullptr; // built with the pages' contents, by ReadyGraphs()
    BedloadGraphs &ReadyGraphs();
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
    int ChartModeFor(float km) const;

    void ApplicationIdle();

    // Sites: what the site page asks of the window, and the Data page's grids.
    void showSelectedSite() override;
    void setEditing(bool editing) override;
    void ShowSite(TQbSimSite *site);
    void ShowZingRow(int row, const TZingRec &zing);
    bool postGridsToSite() override;
    void showCell(const CellPlace &place) override;
    void siteListChanged() override;
    int32_t FindSiteNear() const;
    void AddZingBtnClick(QAction *sender);
    // A pebble from the a, b and c boxes; the refusal when it cannot be taken.
    std::optional<SiteEntry::Refusal> AddZingRow();
    std::optional<SiteEntry::Refusal> ReplaceZingRow();
    void ZingGridRowChanged(int row);
    void AeditKeyPress(QLineEdit *box); // Enter in an axis box
    void SieveGridKeyPress();
    QColor SieveGridGetDrawInfo(int col, int row) const;
    void DeleteZingBtnClick();
    void Copydata1Click();
    TQbSimSite *SelectedSite();

    // Sieve page: Add, Shake and Empty over the sieve picture, and weighing
    // by dragging one sieve at a time onto the balance.
    QToolBar *SieveSimToolbar = nullptr;
    QAction *AddBtn = nullptr;
    QAction *ShakeBtn = nullptr;
    QAction *EmptyBtn = nullptr;
    PacedLoop SieveLoop; // paces the steps of Add and Shake
    void AddBtnClick();
    void ShakeBtnClick();
    void EmptyBtnClick();
    // Positions in the picture's pixels.
    void SivPicMouseDown(QPoint at);
    void SivPicMouseMove(QPoint at);
    void SivPicMouseUp(QPoint at);

protected:
    void BeforeReadSettings() override;
    void LayOutForScreen() override;
    void AfterReadIniSettings() override;
    void LoadHomePage(const QString &path) override;
    void SetUpHelp() override;
    void BeforeCloseWrites() override;
    void BetweenCloseWrites() override;
    void closeEvent(QCloseEvent *event) override;
    void ApplyPanelColors(const TSkinColors &colors) override;

private:
    // The study as the file commands see it.
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override;
    void clearStudy() override;
    void beforeOpenDialog() override;
    void showWholeStudy() override;

    void SimPCActiveTabChange(int index);
    void RightPCChange(int index);
    void Edit1Click();
    void File1Click();
    // Print menu and the toolbar's Print drop-down: enabling and the data printouts.
    void Print1Click();
    void Data1Click(QAction *sender);
    void ClearSites();
    CommandTable Commands();
    void ConnectFileCommands();
    void CreateLeftPanel();
    void CreateRightSide();
    void CreateGraphPages();
    void BuildGraphPages();
    // The summary graph's share of its splitter, kept with the settings.
    QString SummaryShareKey() const;
    void WriteSummaryShare();
    // In thousandths: the stored share until the user moves the handle. A
    // splitter never laid out (the Summary page not shown) has sizes that
    // say nothing of it.
    int summaryShare_ = 0;
    int siteChartMode_ = ChartZingg; // what the site chart last showed, or would have
    QToolBar *CreateFileToolBar();
    void SetSimulationDistance();
    QToolBar *CreateSieveToolbar();
    void ConnectSivPic();
    void SetSieveButtons(bool add, bool shake, bool empty);
    SieveStepRunner PacedSteps();
    void CloseIfAskedDuringLoop();

    // The site list, grids, graphs, help and 3-D view of later work plug in here.
    int SelectedSiteIndex() const;
    int PebbleGridRow() const;
    int SelectedZingCount() const;
    // The sites as the graphs see them, in list order, and the selected one.
    std::vector<const TQbBaseSite *> GraphSites() const;
    const TQbBaseSite *SelectedSite() const;
    bool CumulativeGraphShown() const;
    void FillSiteChart(int mode);
    void FillSummary();
    void DrawZinggClassLines();
    void SetBrowseMode();
    void CreateDataPage();
    QToolBar *CreateGridToolbar();
    QWidget *CreateDistancePanel();
    QWidget *CreateZingPanel();
    void CreateGrids();
    bool confirmNewSite() override;
    void appendNewSite() override;
    void showSelectedSiteData() override;
    void ShowSieveRows(TQbSimSite *site);
    void ShowPebbleRows(TQbSimSite *site);
    void ShowMeans(TQbSimSite *site);
    void ShowAxes(const TZingRec &zing);
    void FreeRockViewer();

    IdleHook *idleHook_ = nullptr;
    bool closeAfterLoop_ = false; // a close came while a sieve loop ran
    // What column 4 of the sieve grid showed of the selected site's full weights.
    std::vector<ShownCell> shownFullWeights_;
};
