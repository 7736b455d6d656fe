#pragma once
// The main window of Eddyworks. The left half shows where the pupil stands on
// the simulated river: the map strip of the whole reach with its marker, the
// track bar that chooses the site, the river picture (plan view,
// cross-section or longitudinal section) and, in plan view, the scroll bar
// that sets where the float starts. The right half holds the information
// text, the recorded sites' results, the graph and the statistics.
#include "common/frame/MainFrame.h"
#include "common/frame/ProjectFileCommands.h"
#include "eddyworks/FloatRun.h"
#include "platform/CursorConfiner.h"
#include "rivermodel/FlowStudy.h"
#include "rivermodel/RiverSections.h"
#include "rivermodel/Streamcalc.h"
#include "rivermodel/widgets/FlowGraph.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include <QCursor>

#include <functional>
#include <memory>

class IdleHook;
class FrameInfoHost;
class InformationPage;
class MapStripWidget;
class PictureHost;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollBar;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

class TGMainFrm : public MainFrame, public FlowGraphHost, public ProjectStudy, public FlowSitesHost {
    Q_OBJECT

public:
    TGMainFrm();
    ~TGMainFrm() override;

    PictureHook ShowPicture; // see MainFrame::PictureHook

    // Window fields (FileName, FileState and EditState come from the frame).
    std::unique_ptr<TRiver> River; // draws on RiverPic's surface; made by the layout
    int32_t DragIndex = -1;        // what the mouse drags in the river picture, -1 nothing
    bool FloatStopped = true;      // no float run going, or Stop was asked for
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;
    bool GraphDialogPending = true; // the Graph page has not been shown yet
    QCursor ZoomCursor;             // over a marker's tape magnifier handle
    // The sites, the calculation and graph options and the edit buffer. The
    // Results page's list mirrors the sites. Whoever replaces the sites as a
    // whole (New, Open) empties them with ClearSites, fills them, then calls
    // SitesPage->RefreshSiteList() and SelectSite.
    FlowStudy Study{TCalcOptions::eddyworksDefaults()};

    // Left panel.
    QWidget *LeftPanel = nullptr;
    MapStripWidget *MapPic = nullptr;
    QSlider *RiverPosTB = nullptr;
    PictureHost *RiverPic = nullptr;
    QScrollBar *BallPosHsb = nullptr;
    QToolBar *SectTBar = nullptr;
    QToolButton *ZoomBtn = nullptr;
    QMenu *ZoomPUM = nullptr;
    QActionGroup *OverlayGroup = nullptr;
    QAction *MarkerBtn = nullptr;
    QAction *GridBtn = nullptr;
    QAction *ResetOrgBtn = nullptr;
    QLabel *Xst = nullptr;
    QLabel *Yst = nullptr;
    // The small layout's second row of the cross-section toolbar, holding the
    // two read-outs; none in the large layout.
    QToolBar *SectReadTBar = nullptr;
    QToolBar *PlanTBar = nullptr;
    QAction *StartBtn = nullptr;
    QAction *StopBtn = nullptr;
    QAction *ResetBtn = nullptr;
    QAction *ClockBtn = nullptr;
    QLabel *TimeST = nullptr;
    // Right side.
    QSplitter *Splitter1 = nullptr;
    QTabWidget *RightPC = nullptr;
    QWidget *HTMLTab = nullptr;
    InformationPage *InfoPage = nullptr;
    QWidget *GridTab = nullptr;
    FlowSitesPage *SitesPage = nullptr; // the Results page: site list, grids, section picture
    QWidget *GraphTab = nullptr;
    QWidget *StatsTab = nullptr;
    // Menus; File and Help are the frame's.
    QAction *Summaryofresults1 = nullptr;
    QAction *Graphandstatistics1 = nullptr;
    QAction *Dataforcurrentsite1 = nullptr;
    QAction *Dataforallsites1 = nullptr;
    // File > Print (GeogPrint.cpp): the submenu enables what the study allows
    // as it opens; each printout runs its preview modally.
    void PrintAction1Execute();
    void PrintResults1Click(uint8_t kind);
    QMenu *Edit1 = nullptr;
    QAction *CopyInfoText = nullptr;
    QAction *CopyGraph1 = nullptr;
    QAction *CopyData1 = nullptr;
    QAction *CopySection1 = nullptr;
    QMenu *Seasons1 = nullptr;
    QMenu *View1 = nullptr;
    QMenu *Location1 = nullptr;
    QAction *RandSite1 = nullptr;
    QAction *SetOptions1 = nullptr;
    QMenu *InfoColour1 = nullptr;
    QAction *GraphOptions1 = nullptr;

    // Views and menus.
    void BuildZoomMenu();
    void ZoomItemClick(QAction *sender);
    void ZoomPUMPopup();
    void ProfileBtnClick(QAction *sender);
    void View1Click();
    void ShowViewToolbars(int32_t view);
    // Called by the information viewer with a link's target upper-cased; only
    // the bare names of the view pages switch the view.
    void SyncViewToPage(const QString &page);
    void January1Click(QAction *sender);
    void Seasons1Click();
    void MarkerBtnClick();
    void ResetOrgBtnClick();
    void LoadInformationPage(const QString &fileName);
    // File > Print > Information text and the information toolbar's Print.
    void Informationtext1Click();

    // Map and position.
    void RiverPosTBChange(int position);
    void DrawMap();
    float DistanceDownstream() const;
    int32_t DistanceToPosition(float km) const;
    int32_t MapGridLineAt(int32_t x) const;
    void MapPicMouseDown(int32_t line, Qt::MouseButtons buttons);
    void ShowRiverPicture(int32_t number);
    void RandSite1Click();
    void Location1Click();
    void RightPCActiveTabChange(int index);
    void ApplicationIdle();

    // The sites (GeogSites.cpp).
    // Column widths, row heights and captions of the Results page's grids.
    void LayoutGrids();
    // Both grids, the section picture and the track bar from the selected site.
    void ShowSiteData();
    // The Results toolbar's status text for edit state 0, 1 or 2.
    void ShowEditStatus(uint8_t state);
    // Frees every site and empties the list.
    void ClearSites();
    // Options > "Set options..".
    void Setoptions1Click();
    bool postEditBeforeSave() override;
    void newSite() override;
    void editSite() override;
    int siteCount() const override;
    // The Results page's questions.
    bool confirmNewSite() override;
    void fillNewSite(TRiverSite &site) override;
    void siteShown(const TRiverSite &site) override;
    void showSitesPage() override;
    void offerEditMode() override;
    void setEditing(bool editing) override;
    void redrawGraph() override;
    void saveAfterPost() override;
    // The site recorded at the river's position, -1 when none.
    int32_t FindSiteAtPosition() const;

    // The float run (GeogMainFloat.cpp). Tests replace the run's pump and pause.
    FloatRun FloatRunner;
    void StartBtnClick();
    void StopBtnClick();
    void ClockBtnClick();
    void ResetBtnClick();
    void BallPosHsbScroll(int scrollPos);

    // Measuring with the mouse in the river picture (GeogMainMouse.cpp).
    QString RiverPicHint; // the picture's hint, shown in the status line
    void RiverPicMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void RiverPicMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void RiverPicMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void RiverPicMouseWheel(int delta, Qt::KeyboardModifiers shift, QPoint pos);
    void RiverPicClick();

    // The Graph and Statistics pages (GeogGraph.cpp).
    FlowGraph *Flow = nullptr;
    QToolBar *GraphTBar = nullptr;
    // The statistics grid's headings and column widths, from RightPC's width.
    void SetUpStatisticsGrid();
    // Graph and statistics from the sites and GraphOptions; after a post,
    // delete, move, open or new study.
    void DrawGraph();
    void GraphOptions1Click();
    const SiteList &graphSites() const override;
    const TCalcOptions &graphCalcOptions() const override;
    TGraphOptions &windowGraphOptions() override;
    void graphOptionsApplied() override;

    // The project file and the file commands (GeogProject.cpp).
    std::unique_ptr<ProjectFileCommands> FileCommands;
    void OpenProject(const QString &fileName); // the Open command's question, load and show
    void New1Click();
    void Open1Click();
    bool Save1Click();   // true only when the file was written
    bool SaveAs1Click(); // false also when cancelled
    bool saveFile() override;
    void openNamedProject(const QString &fileName) override;
    QByteArray projectBytes() const override;
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override;
    void clearStudy() override;
    void stopRunning() override;
    void endOpenEdit() override;
    void showWholeStudy() override;

protected:
    void LayOutForScreen() override;
    void AfterHintRouting() override;
    void LoadHomePage(const QString &path) override;
    void CreateEditBuffer() override;
    void BeforeCommandLine() override;
    void SetUpHelp() override;
    void AfterStartup() override;
    void OnFirstShow() override;
    void BeforeCloseWrites() override;
    void ApplyPanelColors(const TSkinColors &colors) override;
    ViewerDefaults &CurrentViewerDefaults() override;

private:
    CommandTable Commands();
    CommandTable PrintoutRows(); // File > Print's, after the information text
    void CreateLeftPanel();
    void CreateRightSide();
    void CreateGraphPages();
    QToolBar *CreateSectionToolBar();
    QToolBar *CreatePlanToolBar();
    // The small layout: the section toolbar's read-outs go on a second row.
    void WrapSectionToolbar();
    void ShowSectionToolbar(bool shown);
    QAction *TaggedItem(QMenu *menu, const QString &text, int tag);
    void SetView(int32_t view);
    void TickByTag(QMenu *menu, int value, bool skipLast);

    QWidget *CreateSitesPage();
    int ResultsPageWidth() const;

    IdleHook *idleHook_ = nullptr;
    std::unique_ptr<FrameInfoHost> infoHost_;
    QList<QAction *> sectionReadOuts_; // the read-outs' labels and separators in SectTBar

    void ConnectFileCommands();

    // Float run and mouse measuring.
    void ConnectFloatRun();
    void SetRunControls(bool running);
    void ShowFloatStep();
    void ConnectRiverPicture();
    void DrawCrosshair(int32_t x, int32_t y);
    void ShowSectionPoint(int32_t x, int32_t y);
    void SetPictureHint(const QString &hint);
    void HoverRiverPicture(QPoint pos);
    CursorConfiner markerConfiner_;
    int wheelDelta_ = 0; // wheel turn not yet used for a zoom step
};
