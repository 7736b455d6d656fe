#pragma once
// The main window of Gaugeline: a flow study typed in from field
// measurements. Three pages, chosen by the page buttons beside the menu:
// the information text, the results (site list, grids, section picture, the
// site's photograph, grid reference, directions and notes) and the graph with
// its statistics. The second toolbar row shows the toolbar of the page shown.
#include "common/frame/MainFrame.h"
#include "common/frame/ProjectFileCommands.h"
#include "rivermodel/ExRiverSite.h"
#include "rivermodel/FlowStudy.h"
#include "rivermodel/widgets/FlowGraph.h"
#include "rivermodel/widgets/FlowSitesPage.h"

class FrameInfoHost;
class InformationPage;
class SiteNotes;
class WinCanvas;
struct WinRect;

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QSplitter;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QToolButton;

class TDataMainFrm : public MainFrame, public FlowGraphHost, public FlowSitesHost, public ProjectStudy {
    Q_OBJECT

public:
    TDataMainFrm();
    ~TDataMainFrm() override;

    // The sites (TExRiverSite each), the calculation and graph options and the
    // edit buffer.
    FlowStudy Study{TCalcOptions::gaugelineDefaults()};
    TCalcOptions &CalcOptions = Study.Options;
    TGraphOptions &GraphOptions = Study.GraphOptions;
    bool GraphDialogPending = true; // the Graphs page has not been shown yet
    // The notes editor's shared state: the toolbar is being set from the
    // selection; the first-line indent last applied and its step.
    bool Updating = false;
    int32_t FirstIndent = 0;
    int32_t IndentStep = 0;
    // The Gaugeline fields of a site of the list.
    TExRiverSite &ExSite(int index);

    // Page buttons and pages.
    QButtonGroup *PageButtons = nullptr;
    QToolButton *InfoPageBtn = nullptr;
    QToolButton *ResultsPageBtn = nullptr;
    QToolButton *GraphsPageBtn = nullptr;
    QStackedWidget *PageControl = nullptr;
    InformationPage *InfoPage = nullptr;
    QWidget *ResultsPage = nullptr;
    QWidget *GraphsPage = nullptr;
    // The second toolbar row.
    QToolBar *InfoTBar = nullptr;
    QToolBar *SiteTBar = nullptr;
    QToolBar *GraphTBar = nullptr;
    QAction *NewBtn = nullptr;
    QAction *OpenBtn = nullptr;
    QAction *SaveBtn = nullptr;
    QAction *PrintBtn = nullptr;
    // The Results page.
    FlowSitesPage *SitesPage = nullptr;
    QSplitter *ResultsSplitter = nullptr;
    QSplitter *GridSplitter = nullptr; // list and results above the data grid
    QSplitter *PhotoSplitter = nullptr;
    QWidget *PhotoPanel = nullptr;
    QAction *AddPictureBtn = nullptr;
    QAction *RemovePictureBtn = nullptr;
    QLabel *PhotoSizeLabel = nullptr;
    QLineEdit *GridRefEdit = nullptr;
    QLineEdit *CameraDirEdit = nullptr;
    QLineEdit *FlowDirEdit = nullptr;
    SiteNotes *Notes = nullptr; // the notes editor, its toolbar and the photograph
    QToolBar *NotesTBar = nullptr;
    QLabel *NotesPanel = nullptr; // "Enter any additional information in the space below"
    QTextEdit *NotesEditor = nullptr;
    // The Graphs page.
    FlowGraph *Flow = nullptr;
    QSplitter *GraphSplitter = nullptr;

    // Menus; File and Help are the frame's.
    QAction *PrintResults1 = nullptr;
    QAction *PrintGraph1 = nullptr;
    QAction *PrintSite1 = nullptr;
    // The site toolbar's Print drop-down and the graph toolbar's button.
    QMenu *PrintPopup = nullptr;
    QAction *PrintResults2 = nullptr;
    QAction *PrintSite2 = nullptr;
    QAction *PrintGraphBtn = nullptr;
    // File > Print and the toolbars' print commands (DataPrint.cpp): the
    // submenu enables what the study allows as it opens; the toolbar items are
    // always there; each printout runs its preview modally.
    void PrintAction1Execute();
    void PrintResults1Click(uint8_t kind);
    QAction *CopyInfoText = nullptr;
    QAction *EditCopy1 = nullptr; // owns Ctrl+C; enabled while the page has a selection
    QMenu *InfoColour1 = nullptr;
    QAction *CopyData1 = nullptr;
    QAction *CopySection1 = nullptr;
    QAction *CopyGraph1 = nullptr;
    QAction *CalcOptions1 = nullptr;
    QAction *GraphOptions1 = nullptr;

    // The site commands (NewSection1Execute ...) are the Results page's.
    void ShowPage(int index);
    void PageControlActiveTabChange(int index);
    void ShowEditStatus(uint8_t state);
    void SetEditMode(bool editing);
    void ClearSites();
    // A key typed into a grid, an edit or the notes while browsing.
    void GREditKeyPress();

    // The grids (filled by the page) and their layout.
    void LayoutGrids();
    void ShowSiteData();
    // The Results page's post with Gaugeline's checks; false leaves the edit open.
    bool PostSiteEdit();
    // An empty width becomes the greatest distance from bank of the profile.
    static void FillWidthFromProfile(TRiverSite &site);
    QColor RGridGetDrawInfo(int col, int row) const;
    void GridColResized(int col);

    // The section picture: every site at the scale of the widest and deepest.
    void GetDrawingScale(float &maxWidth, float &maxDepth) const;
    void PaintSection(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect);
    void SectionPicPaint();
    void CopySectionDiagram();
    // Edit > Copy data and Copy cross section diagram.
    void Copydata1Click();
    void CopyXsection1Click();
    // File > Print > Information text and the information toolbar's Print.
    void Informationtext1Click();

    // Notes, spelling and photographs.
    void SetupSpelling();
    void LoadNotes(const TExRiverSite *site);
    void StoreNotes(TExRiverSite &site);

    // Options > Calculation options.
    void acCalcOptionsExecute();

    // Graph and statistics.
    void DrawGraph();
    void Graphtype1Click();
    const SiteList &graphSites() const override;
    const TCalcOptions &graphCalcOptions() const override;
    TGraphOptions &windowGraphOptions() override;
    void graphOptionsApplied() override;

    // The project file (.gn) and the file commands.
    std::unique_ptr<ProjectFileCommands> FileCommands;
    void OpenProject(const QString &fileName); // the Open command's question, load and show
    void FileNew1Execute();
    void FileOpen1Click();
    bool Save1Click();   // true only when the file was written
    bool SaveAs1Click(); // false also when cancelled
    void File1Click();
    bool saveFile() override;
    void openNamedProject(const QString &fileName) override;
    QByteArray projectBytes() const override;
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override;
    void clearStudy() override;
    void endOpenEdit() override;
    void showWholeStudy() override;

    // The frame's callbacks.
    bool postEditBeforeSave() override;
    void newSite() override;
    void editSite() override;
    int siteCount() const override;

    // The Results page's questions.
    std::unique_ptr<TRiverSite> createSite() const override;
    void offerEditMode() override;
    void setEditing(bool editing) override;
    void fillNewSite(TRiverSite &site) override;
    TCalcOptions newSiteOptions(const TCalcOptions &options) const override;
    bool checkOwnFields(TRiverSite &posted, const SiteGrids::Texts &typed) override;
    void showSitesPage() override;
    bool warnsOfLargeRivers() const override { return false; }
    void drawSectionPicture(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect) override;
    void storeOwnFields(TRiverSite &site) override;
    void showOwnFields(const TRiverSite *site) override;
    void redrawGraph() override;
    void siteListChanged() override;
    void saveAfterPost() override;

protected:
    void BeforeReadSettings() override;
    void LayOutForScreen() override;
    void AfterHintRouting() override;
    void LoadHomePage(const QString &path) override;
    void CreateEditBuffer() override;
    void BeforeCommandLine() override;
    void AfterCommandLine() override;
    void SetUpHelp() override;
    void BeforeCloseWrites() override;
    void OnFirstShow() override;
    void ApplyPanelColors(const TSkinColors &colors) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    ViewerDefaults &CurrentViewerDefaults() override;

private:
    CommandTable Commands();
    CommandTable PrintoutRows(); // File > Print's, after the information text
    void CreateCopyCommand();
    void CreatePrintPopup();
    void CreatePageButtons();
    void CreateToolbarRow(QWidget *parent);
    QWidget *CreateResultsPage();
    QWidget *CreatePhotoPanel(QWidget *parent);
    QWidget *CreateGraphsPage();
    void UpdateCommands();
    void PlaceLeftPanel();
    void ConnectFileCommands();
    std::unique_ptr<FrameInfoHost> infoHost_;
    bool startingUp_ = false; // the command-line file leaves the Information page shown
    int leftPanelWidth_ = 0;  // the grids' columns and a margin
};
