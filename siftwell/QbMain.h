#pragma once
// The main window of Siftwell: the sites of a field study of the bedload in a
// dockable list, and six pages for the selected site and the study: the
// information text, the sieve and pebble grids, the site's graphs, its notes
// and photograph, and the summary of all sites.
#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "bedloadmodel/widgets/BedloadFrame.h"

#include <functional>
#include <memory>

class BedloadGraphs;
class ChartPanel;
class DataGrid;
class IdleHook;
class FrameInfoHost;
class InformationPage;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class PhotoView;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class SiteNotes;
class TSMsgFrm;
class TSieveSizeFrm;

class TQbMainFrm : public BedloadFrame<TQbSite> {
    Q_OBJECT

public:
    TQbMainFrm();
    ~TQbMainFrm() override;

    // Window state.
    BedloadGraphs *Graphs = nullptr;
    // The notes editor's shared state: the toolbar is being set from the
    // selection; the first-line indent last applied and its step.
    bool Updating = false;
    int32_t FirstIndent = 0;
    int32_t IndentStep = 0;

    // The selected site, or nullptr.
    TQbSite *SelectedSite();

    // Replaceable step: posting the grids and edits into the selected site
    // (true: the edit may close; ReadEntriesIntoSite by default).
    std::function<bool()> PostSiteEdit;

    // The default sieve set: the notice while its weights are unset, and its
    // editor. The dialogs are shown through these, which tests answer.
    std::function<int(TSMsgFrm &)> ShowNoticeDialog;
    std::function<int(TSieveSizeFrm &)> ShowSieveEditor;
    void ShowSieveNotice();
    void SetSieves1Click();

    // Site list and pages.
    QDockWidget *SitesDock = nullptr;
    QTabWidget *MainPC = nullptr;
    QWidget *SieveTab = nullptr;
    QWidget *PebbleTab = nullptr;
    QWidget *GraphTab = nullptr;
    QWidget *NotesTab = nullptr;
    QWidget *SummaryTab = nullptr;
    DataGrid *SieveGrid = nullptr;
    DataGrid *ZingGrid = nullptr;
    QAction *DeleteRowBtn = nullptr;
    QLabel *MeanSizeLabel = nullptr;
    QLabel *MeanSphericityLabel = nullptr;
    QLabel *MeanFlatnessLabel = nullptr;
    QLabel *LeftOutLabel = nullptr; // under the pebble grid: pebbles the means leave out
    // Graphs page: the graph of the selected site, in the mode of the toggle
    // that is down (ChartDistribution at start).
    int ChartMode() const;
    QToolBar *GraphToolbar = nullptr;
    QAction *FormatGraphBtn = nullptr;
    QAction *CopyGraphBtn = nullptr;
    QAction *DistributionBtn = nullptr;
    QAction *CumulativeBtn = nullptr;
    QAction *ZinggBtn = nullptr;
    ChartPanel *Chart = nullptr;
    // Notes page.
    SiteNotes *Notes = nullptr; // the notes editor, its toolbar and the photograph
    QToolBar *TextToolbar = nullptr;
    QAction *AddPhotoBtn = nullptr;
    QAction *DeletePhotoBtn = nullptr;
    QLineEdit *GREdit = nullptr;
    QLineEdit *DSEdit = nullptr;
    QLabel *PicSizeLabel = nullptr;
    PhotoView *Image32 = nullptr;
    QTextEdit *Editor = nullptr;
    // Summary page.
    QAction *FormatSummaryBtn = nullptr;
    QToolButton *SummaryCopyBtn = nullptr;
    QRadioButton *MeanSizeRB = nullptr;
    QRadioButton *MeanSphericityRB = nullptr;
    QRadioButton *MeanFlatnessRB = nullptr;
    ChartPanel *SumChart = nullptr;
    DataGrid *SumGrid = nullptr;
    // Main toolbar.
    QToolBar *MainToolbar = nullptr;
    QToolButton *NewBtn = nullptr;
    QToolButton *OpenBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QToolButton *NewSiteBtn = nullptr;
    QToolButton *EditSiteBtn = nullptr;
    QToolButton *SaveChangesBtn = nullptr;
    QToolButton *CancelEditBtn = nullptr;
    QToolButton *DeleteBtn = nullptr;
    QToolButton *MoveUpBtn = nullptr;
    QToolButton *MoveDownBtn = nullptr;
    QToolButton *RenumberBtn = nullptr;
    // Menus; File and Help are the frame's.
    QAction *Summary1 = nullptr; // "Summary data", in the menu and the drop-down alike
    QAction *Data1 = nullptr;    // "Data for current site"
    QAction *Data2 = nullptr;    // "Data for all sites"
    QMenu *Edit1 = nullptr;
    QAction *CopyInfoText = nullptr;
    QMenu *Infocolour1 = nullptr;
    QAction *CopyGraph = nullptr;
    QAction *CopyData = nullptr;
    QAction *CopySummaryGraph = nullptr;
    QAction *CopySummaryData = nullptr;
    QAction *SetSieveSizes1 = nullptr;
    QAction *FormatGraph1 = nullptr;

    // What the site page asks of the window; the rest of it is private.
    void showSelectedSite() override;
    bool anyMoveMarksChanged() const override { return true; }
    void ApplicationIdle();

    // The grids and the Notes page's edits.
    void ShowSiteData(TQbSite *site);
    bool ReadEntriesIntoSite();
    void DeletePebbleRow();
    void UpdateDeleteRowButton();
    void Copydata1Click();
    void CopyGridText(const DataGrid *grid);
    void FormatGraphClick();
    void FormatSummaryGraphClick();
    QColor SieveGridGetDrawInfo(int col) const;
    QColor ZingGridGetDrawInfo(int col) const;

    void setEditing(bool editing) override;
    void ArrangeLayout();

protected:
    void BeforeReadSettings() override;
    void LayOutForScreen() override;
    void LoadHomePage(const QString &path) override;
    void BeforeCommandLine() override;
    void SetUpHelp() override;
    void BeforeCloseWrites() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void ApplyPanelColors(const TSkinColors &colors) override;

private:
    // The study as the file commands see it.
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override;
    void clearStudy() override;
    void showWholeStudy() override;

    void ClearSites();
    void MainPCActiveTabChange(int index);
    void Edit1Click();
    // Print menu and the toolbar's Print drop-down (one menu): the site-data
    // printouts and the summary printout.
    void Print1Click();
    void Data1Click(QAction *sender);
    void Summary1Click();
    CommandTable Commands();
    void ConnectFileCommands();
    void CreateMainToolbar();
    void CreateSitesDock(QLabel *status);
    QWidget *CentralColumn(QLabel *status);
    void CreatePages();
    QWidget *CreateSievePage();
    QWidget *CreatePebblePage();
    void CreateGraphs();
    QWidget *CreateGraphPage();
    QWidget *CreateNotesPage();
    QWidget *CreateSummaryPage();
    QMenu *PrintDropDown();
    bool KeepsWeighedSediment(const TDefSieveArray &set, bool allSites, const TQbSite *editedTyped);

    bool confirmNewSite() override;
    void beforeEdit() override;
    void appendNewSite() override;
    void showSelectedSiteData() override;
    void editBegun() override;
    bool postGridsToSite() override;
    void showCell(const CellPlace &place) override;
    void siteListChanged() override;
    void storeOwnFields() override;
    void UpdateListButtons(bool browsing);
    void ShowSievePageFromInformation();
    // A key typed into the grids or the notes editor while browsing.
    void SieveGridKeyPress();
    void SetUpSieveGrid();
    void SetUpZingGrid();
    void FillSieveGrid();
    void FillZingGrid();
    void ShowMatchedSieves(TQbSite scratch);
    SiteEntry::EntryTexts TypedTexts() const;

    // The notes and photograph of the shown site.
    void SetupSpelling();
    void LoadNotes(TQbSite *site);
    void StoreNotes(TQbSite *site);

    // The graphs of the selected site and of the study.
    void SetupChartMode();
    void FillSiteChart(TQbSite *site, int mode);
    void FillSummary();
    void DrawZinggClassLines();
    void ClearGraphs();
    std::vector<const TQbBaseSite *> GraphSites() const;
    PanPhis ResiduePan();

    IdleHook *idleHook_ = nullptr;
    QString homePage_; // found by the frame at start-up, shown after the empty site
    // The Edit menu's copies of site data that work so far; each is enabled
    // while a site is selected. The grids and graphs add theirs.
    QList<QAction *> siteCopyCommands_;
    SiteEntry::SiteView shown_; // what ShowSiteData wrote, with the values behind it
};
