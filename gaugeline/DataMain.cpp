/*
 * Gaugeline's main window has three stacked pages: information, results and graphs. Exclusive
 * buttons in the menu bar's corner switch between them, and each page has one toolbar. The shared
 * FlowSitesPage supplies the site list, the grids and the section picture; this window places them
 * in splitters beside the photograph fields and notes, and adds Gaugeline's own checks and fields
 * through hooks such as checkOwnFields, storeOwnFields and showOwnFields. Sites live in Study,
 * whose modified signal marks the document. EditState 0 means browsing, when the file commands
 * work and the fields are read-only. ProjectFileCommands drives New, Open and Save, with
 * projectBytes and readProject converting between the study and the .gn format.
 */
#include "gaugeline/DataMain.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/SiteListBox.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/IdleHook.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/FrameInfoHost.h"
#include "common/info/HelpService.h"
#include "common/info/InfoViewer.h"
#include "common/media/PictureHost.h"
#include "common/notes/NotesEditor.h"
#include "common/notes/PhotoView.h"
#include "common/notes/SiteNotes.h"
#include "common/skins/SkinColors.h"
#include "common/skins/SkinSplitter.h"
#include "gaugeline/DataPP.h"
#include "platform/ClipboardService.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/GnProject.h"
#include "rivermodel/widgets/UOptions.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

const QColor BrowseColour(255, 255, 224);   // pale yellow: read-only while browsing
const QColor ComputedColour(225, 225, 225); // light grey: results and velocities
constexpr int ValueColumnWidth = 44;        // at least; wider where the font needs it
constexpr int FirstComputedRow = 4;         // results rows 5..10
// Data grid columns: the cell colour hook paints column 4 grey as computed and column 2 in button
// face as a divider.
constexpr int VelocityColumn = 4;
constexpr int SeparatorColumn = 2;
// Depth in metres above which checkOwnFields asks the user to confirm before a post goes on.
constexpr float DeepRiver = 5.0f;
// PictureFontHeight is passed to DrawSectionDiagram for the on-screen picture, CopyFontHeight for
// the vector copy put on the clipboard.
constexpr int PictureFontHeight = -11;
constexpr int CopyFontHeight = 10;

const QString DeepRiverQuestion = QStringLiteral("Is the river really more than 5 metres deep?");
const QString NarrowRiverMessage = QStringLiteral(
    "The value for river width is less than the maximum distance across river");
constexpr int PageButtonWidth = 110;
// Given to IndentStep only in AfterCommandLine.
constexpr int NotesIndentStep = 32;

// The toolbar image of the toolbars' own print commands.
constexpr int PrintImage = 16;

// Adds a caption label and then an empty line edit below it, both parented to parent; the caller
// keeps the edit.
QLineEdit *labelledEdit(QVBoxLayout *layout, const QString &caption, QWidget *parent)
{
    layout->addWidget(new QLabel(caption, parent));
    auto *edit = new QLineEdit(parent);
    layout->addWidget(edit);
    return edit;
}

// The notes and photograph of a Gaugeline site as the notes editor sees them.
// A view of a const site is itself const, so it is only ever read.
class ExSiteNotes : public INotesPhotoSite {
public:
    explicit ExSiteNotes(TExRiverSite &site) : site_(site) {}
    // Casts away const so that a const site can be wrapped; the result is const, so only notes()
    // and photo() can be called on it.
    static const ExSiteNotes view(const TExRiverSite &site) { return ExSiteNotes(const_cast<TExRiverSite &>(site)); }

    QByteArray notes() const override { return site_.Notes; }
    void setNotes(const QByteArray &notes) override { site_.Notes = notes; }
    const SitePhoto &photo() const override { return site_.Picture; }
    void setPhoto(const SitePhoto *photo) override { site_.SetPicture(photo); }

private:
    // Held by reference, so the view reads and writes the site itself and must not outlive it.
    TExRiverSite &site_;
};

// Changes only the palette's Base role: white while editing, pale yellow while browsing.
void showBrowseLook(QWidget *control, bool editing)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, editing ? QColor(Qt::white) : BrowseColour);
    control->setPalette(palette);
}

} // namespace

TDataMainFrm::TDataMainFrm() : MainFrame(ProgramProfile::gaugeline())
{
    // Every change of the study marks the document; nothing else does for a site.
    connect(&Study, &FlowStudy::modified, this, [this] { SetModified(); });
    // Order matters: the menu actions, the copy action and the print popup must exist before the
    // pages connect to them. The information page must exist before CreateToolbarRow takes its
    // toolbar. The results page (which makes SitesPage) and the graphs page (which makes Flow)
    // must come before the toolbar row uses both.
    BuildMenus(Commands());
    CreateCopyCommand();
    CreatePrintPopup();
    CreatePageButtons();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageControl = new QStackedWidget(central);
    // The information host builds the information page from the Gaugeline profile and serves its
    // print command and help.
    infoHost_ = std::make_unique<FrameInfoHost>(*this, InfoPageProfile::gaugeline());
    InfoPage = infoHost_->CreatePage(PageControl);
    InfoPage->FillBackgroundMenu(InfoColour1);
    infoHost_->ConnectPrintCommand([this] { Informationtext1Click(); });
    // The Edit menu item and the Ctrl+C action both copy the information text; the shortcut action
    // is enabled only while the page reports that something can be copied.
    connect(CopyInfoText, &QAction::triggered, InfoPage, &InformationPage::HTMLCopyBtnClick);
    connect(EditCopy1, &QAction::triggered, InfoPage, &InformationPage::HTMLCopyBtnClick);
    connect(InfoPage, &InformationPage::CopyAvailableChanged, EditCopy1, &QAction::setEnabled);
    ResultsPage = CreateResultsPage();
    GraphsPage = CreateGraphsPage();
    // Page indices 0, 1 and 2 follow this order; ShowPage, the page button ids and
    // PageControlActiveTabChange all rely on it.
    for (QWidget *page : {static_cast<QWidget *>(InfoPage), ResultsPage, GraphsPage})
        PageControl->addWidget(page);
    CreateToolbarRow(central);
    // CreateToolbarRow has already put the toolbar row first in this layout, so the pages sit
    // below it and take all the remaining height.
    layout->addWidget(PageControl, 1);
    setCentralWidget(central);
    // Each page change runs PageControlActiveTabChange, which opens the graph options the first
    // time the graphs page appears.
    connect(PageControl, &QStackedWidget::currentChanged, this, &TDataMainFrm::PageControlActiveTabChange);
    ConnectFileCommands();
}

TDataMainFrm::~TDataMainFrm() = default;

TExRiverSite &TDataMainFrm::ExSite(int index)
{
    // Every site of this window's list was made by createSite.
    return static_cast<TExRiverSite &>(Study.Sites.site(index));
}

// Menus and toolbars.

CommandTable TDataMainFrm::Commands()
{
    // File1Click, passed here, shows the reopen submenu only when the recent-file list holds
    // names.
    CommandTable table = FileMenuRows({QStringLiteral("&Print"), QStringLiteral("Information text"), PrintoutRows(),
                                       [this] { File1Click(); }, [this] { PrintAction1Execute(); }});
    const QString edit = QStringLiteral("Edit");
    const QString options = QStringLiteral("Options");
    const QString view = QStringLiteral("View");
    const QString graph = QStringLiteral("Graph");
    // Each row names its menu by caption, and a submenu row with an empty parent is a top-level
    // menu. The members named by into() are the ones later code wires up, such as CopyGraph1 in
    // CreateGraphsPage and InfoColour1 in the constructor.
    append(table,
           {CommandRow::submenu({}, edit),
            // The menu item shows Ctrl+C; the separate copy command (EditCopy1)
            // owns it, so that two actions never compete for the key.
            CommandRow::command(edit, QStringLiteral("Copy information text\tCtrl+C")).picture(4).into(&CopyInfoText),
            CommandRow::command(edit, QStringLiteral("Copy data")).calls([this] { Copydata1Click(); }).into(&CopyData1),
            CommandRow::command(edit, QStringLiteral("Copy cross section diagram"))
                .calls([this] { CopyXsection1Click(); })
                .into(&CopySection1),
            CommandRow::pending(edit, QStringLiteral("Copy Graph")).into(&CopyGraph1),

            CommandRow::submenu({}, options),
            CommandRow::command(options, QStringLiteral("Calculation options"))
                .calls([this] { acCalcOptionsExecute(); })
                .into(&CalcOptions1),
            CommandRow::frameEntry(options, SaveOnPostAction()),

            CommandRow::submenu({}, view),
            CommandRow::submenu(view, QStringLiteral("Information text background colour")).into(&InfoColour1),

            CommandRow::submenu({}, graph),
            CommandRow::command(graph, QStringLiteral("Graph options"))
                .calls([this] { Graphtype1Click(); })
                .into(&GraphOptions1),

            CommandRow::frameEntry({}, AppearanceMenu())});
    append(table, HelpMenuRows(QStringLiteral("Help")));
    return table;
}

// The action belongs to the window, so Ctrl+C reaches it from any child. It starts disabled, and
// the information page's CopyAvailableChanged signal enables it.
void TDataMainFrm::CreateCopyCommand()
{
    EditCopy1 = new QAction(QStringLiteral("Copy"), this);
    EditCopy1->setShortcut(QKeySequence::Copy);
    EditCopy1->setEnabled(false);
    addAction(EditCopy1);
}

// The button group ids 0, 1 and 2 are the page indices, so idToggled leads straight to ShowPage
// with the right index.
void TDataMainFrm::CreatePageButtons()
{
    auto *corner = new QWidget(menuBar());
    auto *layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageButtons = new QButtonGroup(corner);
    PageButtons->setExclusive(true);
    InfoPageBtn = ToolbarButton(QStringLiteral("Information"), 22, corner);
    ResultsPageBtn = ToolbarButton(QStringLiteral("Results"), 23, corner);
    GraphsPageBtn = ToolbarButton(QStringLiteral("Graphs"), 24, corner);
    int page = 0;
    for (QToolButton *button : {InfoPageBtn, ResultsPageBtn, GraphsPageBtn}) {
        button->setCheckable(true);
        button->setMinimumWidth(PageButtonWidth);
        PageButtons->addButton(button, page++);
        layout->addWidget(button);
    }
    // Set down before the idToggled connection exists, so no ShowPage runs during construction;
    // this matches page 0 being current.
    InfoPageBtn->setChecked(true);
    // A button already down sends no idToggled(true), so it does nothing.
    connect(PageButtons, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        if (down)
            ShowPage(id);
    });
    menuBar()->setCornerWidget(corner);
}

// Builds one row holding the three page toolbars side by side; ShowPage keeps only the current
// page's toolbar visible.
void TDataMainFrm::CreateToolbarRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The information page hands its own toolbar over to this row.
    InfoTBar = InfoPage->TakeToolBar(row);

    SiteTBar = new PageToolBar(row);
    SiteTBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The buttons run the file commands themselves (ConnectFileCommands) and
    // follow the edit state alone, where the menu's Save also follows whether
    // anything changed.
    NewBtn = ToolbarActionFor(New1, SiteTBar);
    OpenBtn = ToolbarActionFor(Open1, SiteTBar);
    SaveBtn = ToolbarActionFor(Save1, SiteTBar);
    for (QAction *command : {NewBtn, OpenBtn, SaveBtn}) {
        command->setEnabled(false); // until the file commands are connected
        SiteTBar->addAction(command);
    }
    // PrintPopup was made by CreatePrintPopup, which the constructor runs earlier; InstantPopup
    // below opens it on the first press.
    PrintBtn = SiteTBar->addAction(ToolbarIcon24(PrintImage), QStringLiteral("Print"));
    PrintBtn->setMenu(PrintPopup);
    applyHint(PrintBtn, QStringLiteral("Print"));
    // New, Open and Save show their pictures alone.
    for (QAction *command : {NewBtn, OpenBtn, SaveBtn})
        if (auto *button = qobject_cast<QToolButton *>(SiteTBar->widgetForAction(command)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (auto *button = qobject_cast<QToolButton *>(SiteTBar->widgetForAction(PrintBtn)))
        button->setPopupMode(QToolButton::InstantPopup);
    SiteTBar->addSeparator();
    // The sites page's buttons are reused here by sharing its actions; its own toolbar is hidden
    // so they do not show twice.
    SiteTBar->addActions(SitesPage->SitesTBar->actions());
    SitesPage->SitesTBar->hide();

    GraphTBar = new PageToolBar(row);
    GraphTBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The graph's own commands come first, then Print graph, which asks for the graph kind of the
    // results preview.
    Flow->AddToToolbar(GraphTBar);
    PrintGraphBtn = GraphTBar->addAction(ToolbarIcon24(PrintImage), QStringLiteral("Print graph"));
    applyHint(PrintGraphBtn, QStringLiteral("Print graph"));
    connect(PrintGraphBtn, &QAction::triggered, this, [this] { PrintResults1Click(FlowResultsPreview::GraphKind); });

    for (QToolBar *toolbar : {InfoTBar, SiteTBar, GraphTBar})
        layout->addWidget(toolbar);
    layout->addStretch(1);
    // The row is added before the constructor adds the page control, so it sits above the pages;
    // parent's layout is taken to be a QVBoxLayout.
    static_cast<QVBoxLayout *>(parent->layout())->addWidget(row);
}

QWidget *TDataMainFrm::CreateResultsPage()
{
    auto *page = new QWidget(PageControl);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The shared page supplies the list, grids and section picture; this page
    // places them in its own splitters beside the photograph and the notes.
    SitesPage = new FlowSitesPage(Study, *this, *this, page);
    // Hidden, because only its parts are shown; the splitters below reparent them into this page.
    SitesPage->hide();
    // Results grid colours come from RGridGetDrawInfo. In the data grid the separator column is
    // button face, the velocity column grey and the rest white.
    SitesPage->RGrid->setCellColorHook([this](int col, int row) { return RGridGetDrawInfo(col, row); });
    SitesPage->Grid->setCellColorHook([](int col, int) {
        if (col == SeparatorColumn)
            return SkinColorToQColor(clBtnFace);
        return col == VelocityColumn ? ComputedColour : QColor(Qt::white);
    });

    // Layout: a horizontal splitter. On the left, a vertical splitter has the site list and
    // results grid side by side above the data grid. On the right, a vertical splitter holds the
    // section picture, the photograph panel and the notes.
    ResultsSplitter = new SkinSplitter(Qt::Horizontal, page);
    auto *left = new SkinSplitter(Qt::Vertical, ResultsSplitter);
    left->setMinimumWidth(50);
    GridSplitter = left;
    auto *top = new SkinSplitter(Qt::Horizontal, left);
    top->setMinimumHeight(30);
    top->addWidget(SitesPage->SectionLB);
    top->addWidget(SitesPage->RGrid);
    left->addWidget(SitesPage->Grid);
    // The list and results keep their height and the left panel its width;
    // the data grid and the right panel take what the window gains.
    left->setStretchFactor(1, 1);
    ResultsSplitter->setStretchFactor(1, 1);

    // EditedSite gives the notes a view of the selected site only while a site is being edited
    // (EditState not 0); otherwise it gives null.
    Notes = new SiteNotes(NotesProfile::gaugeline(), {Updating, FirstIndent, IndentStep, PhotoFolder}, page);
    Notes->EditedSite = [this]() -> std::unique_ptr<INotesPhotoSite> {
        TRiverSite *site = EditState != 0 ? SitesPage->SelectedSite() : nullptr;
        return site ? std::make_unique<ExSiteNotes>(static_cast<TExRiverSite &>(*site)) : nullptr;
    };
    PhotoSplitter = new SkinSplitter(Qt::Vertical, ResultsSplitter);
    PhotoSplitter->addWidget(SitesPage->SectionPic);
    PhotoPanel = CreatePhotoPanel(PhotoSplitter);
    auto *notes = new QWidget(PhotoSplitter);
    auto *notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    NotesTBar = Notes->TextToolbar;
    NotesPanel = new QLabel(QStringLiteral("Enter any additional information in the space below"), notes);
    NotesEditor = Notes->Editor;
    notesLayout->addWidget(NotesTBar);
    notesLayout->addWidget(NotesPanel);
    notesLayout->addWidget(NotesEditor, 1);
    PhotoSplitter->addWidget(notes);
    // The photograph panel and the notes share the height the section picture leaves;
    // LayOutForScreen sets the starting sizes.
    PhotoSplitter->setStretchFactor(1, 1);
    PhotoSplitter->setStretchFactor(2, 1);
    // On a line of its own above the grids: the toolbar row cannot keep it
    // in view beside the commands.
    pageLayout->addWidget(SitesPage->StatusLabel);
    pageLayout->addWidget(ResultsSplitter, 1);

    // These four controls were made in CreatePhotoPanel and the notes widget above; eventFilter
    // lets typing into them while browsing offer edit mode.
    for (QWidget *control : {static_cast<QWidget *>(GridRefEdit), static_cast<QWidget *>(CameraDirEdit),
                             static_cast<QWidget *>(FlowDirEdit), static_cast<QWidget *>(NotesEditor)})
        control->installEventFilter(this);
    return page;
}

// Must run after Notes exists: the picture buttons, the size label and the image all belong to the
// notes widget and are only placed here.
QWidget *TDataMainFrm::CreatePhotoPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *fields = new QWidget(panel);
    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(2, 2, 2, 2);
    auto *buttons = new PageToolBar(fields);
    buttons->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddPictureBtn = Notes->AddPicBtn;
    RemovePictureBtn = Notes->DeletePicBtn;
    buttons->addAction(AddPictureBtn);
    buttons->addAction(RemovePictureBtn);
    fieldsLayout->addWidget(buttons);
    PhotoSizeLabel = Notes->PicSizeLabel;
    fieldsLayout->addWidget(PhotoSizeLabel);
    GridRefEdit = labelledEdit(fieldsLayout, QStringLiteral("Grid reference"), fields);
    CameraDirEdit = labelledEdit(fieldsLayout, QStringLiteral("Camera direction"), fields);
    FlowDirEdit = labelledEdit(fieldsLayout, QStringLiteral("Direction of flow"), fields);
    fieldsLayout->addStretch(1);
    // The fields and the photograph share the width, so that on a small
    // screen the photograph is not squeezed to a thumbnail beside them.
    layout->addWidget(fields, 1);
    layout->addWidget(Notes->Image32, 1);
    return panel;
}

// The graphs page is the splitter itself, with the chart area on the left and the statistics grid
// taking any extra width. CopyGraph1, a pending Edit menu row, is connected and enabled here once
// Flow exists.
QWidget *TDataMainFrm::CreateGraphsPage()
{
    Flow = new FlowGraph(*this, PageControl);
    GraphSplitter = new SkinSplitter(Qt::Horizontal, PageControl);
    GraphSplitter->addWidget(Flow->ChartArea);
    GraphSplitter->addWidget(Flow->StatGrid);
    GraphSplitter->setStretchFactor(1, 1);
    Flow->ChartArea->show();
    Flow->Chart->show();
    Flow->StatGrid->show();
    connect(CopyGraph1, &QAction::triggered, Flow, &FlowGraph::acCopyGraphExecute);
    CopyGraph1->setEnabled(true);
    return GraphSplitter;
}

// Start-up, in the order the frame runs its steps.

void TDataMainFrm::BeforeReadSettings()
{
    // Starting graph options, given before the frame reads its settings.
    GraphOptions = TGraphOptions{};
    GraphOptions.XQuantity = 0; // distance downstream
    GraphOptions.YQuantity = 3; // average velocity x 0.85
    GraphOptions.PointStyle = 1;
    GraphOptions.PointSize = 3;
    GraphOptions.PointColor = 0; // black
    GraphOptions.ShowLines = 0;
    GraphOptions.Reserved = 0;
    GraphOptions.Terms = 2;
    // Notes exists by now, since the constructor made the results page.
    SetupSpelling();
    ColorSet.HeadingColor = clBtnFace;
}

// Sizes the section picture for half the window width by measuring the diagram on a 1×1 scratch
// image at 96 dpi. It then splits the rest of the page height between the photograph and the
// notes. With a page height of 700 and a picture of 200, both get 250; with a page of 701, they
// get 250 and 251.
void TDataMainFrm::LayOutForScreen()
{
    const int rightWidth = width() / 2;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    PainterCanvas canvas(painter, 96, 96);
    const int pictureHeight = SectionDiagramHeight(canvas, rightWidth, 8, 4, 1);
    SitesPage->SetSectionPictureHeight(pictureHeight);
    // The page control is not laid out yet; the window's height stands for it.
    const int pageHeight = std::max(PageControl->height(), height() - menuBar()->sizeHint().height());
    const int photoHeight = (pageHeight - pictureHeight) / 2;
    PhotoSplitter->setSizes({pictureHeight, photoHeight, pageHeight - pictureHeight - photoHeight});
    // The left side gets what half leaves over, so a width of 801 gives 401 on the left and 400 on
    // the right.
    ResultsSplitter->setSizes({width() - rightWidth, rightWidth});
    // The chart is fixed to half the primary screen width, the same width BeforeCommandLine gives
    // the statistics grid.
    Flow->Chart->setFixedWidth(PrimaryScreenWidth() / 2);
    // LayoutGrids then replaces this horizontal split with the left panel width measured from the
    // grid columns.
    LayoutGrids();
}

void TDataMainFrm::AfterHintRouting()
{
    new IdleHook(this, [this] { UpdateCommands(); });
}

void TDataMainFrm::LoadHomePage(const QString &path)
{
    InfoPage->LoadPage(path);
}

ViewerDefaults &TDataMainFrm::CurrentViewerDefaults()
{
    return *InfoPage->Viewer;
}

void TDataMainFrm::Informationtext1Click()
{
    infoHost_->PrintInformationText();
}

// The edit buffer is a TExRiverSite, so Gaugeline's own fields have a place while a site is being
// edited.
void TDataMainFrm::CreateEditBuffer()
{
    Study.EditBuffer = std::make_unique<TExRiverSite>();
}

void TDataMainFrm::BeforeCommandLine()
{
    // Puts the screen into browse state with the empty study shown. GraphDialogPending makes the
    // first visit to the graphs page open the graph options. startingUp_ keeps showWholeStudy from
    // switching pages while a command-line project opens.
    ShowEditStatus(0);
    Flow->SetupStatGrid(PrimaryScreenWidth() / 2, font());
    ShowSiteData();
    DrawGraph();
    SetEditMode(false);
    GraphDialogPending = true;
    startingUp_ = true;
}

void TDataMainFrm::AfterCommandLine()
{
    startingUp_ = false;
    IndentStep = NotesIndentStep;
}

void TDataMainFrm::SetUpHelp()
{
    // Each control's number below is its help context id.
    ShowPage(0);
    AssignHelpContexts({{SitesPage->SectionLB, 20},
                        {SitesPage->RGrid, 21},
                        {SitesPage->Grid, 22},
                        {Flow->Chart, 23},
                        {Flow->StatGrid, 24},
                        {NotesEditor, 25},
                        {InfoPage->Viewer, 26},
                        {GridRefEdit, 27},
                        {CameraDirEdit, 28},
                        {FlowDirEdit, 29}});
    infoHost_->SetupHelp(Contents1, SearchHelp1);
}

void TDataMainFrm::BeforeCloseWrites()
{
    ClearSites();
}

void TDataMainFrm::ApplyPanelColors(const TSkinColors &colors)
{
    SitesPage->ApplyColors(colors);
    Flow->SetColors(colors);
}

// Pages.

void TDataMainFrm::ShowPage(int index)
{
    // One toolbar at a time, switched in one update of the row, before the
    // page: its first showing may open a dialog over the new toolbar.
    QWidget *row = SiteTBar->parentWidget();
    row->setUpdatesEnabled(false);
    InfoTBar->setVisible(index == 0);
    SiteTBar->setVisible(index == 1);
    GraphTBar->setVisible(index == 2);
    row->setUpdatesEnabled(true);
    // Keeps the corner buttons in step when a page is shown from code. When the user clicked, the
    // button is already down and this changes nothing.
    PageButtons->button(index)->setChecked(true);
    PageControl->setCurrentIndex(index);
}

void TDataMainFrm::PageControlActiveTabChange(int index)
{
    // Only the first visit to the graphs page after BeforeCommandLine opens the graph options
    // dialog.
    if (index == 2 && GraphDialogPending) {
        GraphDialogPending = false;
        Graphtype1Click();
    }
}

// Sites and edit states.

void TDataMainFrm::ShowEditStatus(uint8_t state)
{
    SitesPage->ShowEditStatus(state);
}

void TDataMainFrm::SetEditMode(bool editing)
{
    // The grids follow the mode, and the commands are updated at once rather than at the next idle
    // moment.
    SitesPage->SetGridEditMode(editing);
    UpdateCommands();
}

// The table of commands by the edit state; also run when the program is idle,
// so it follows FileState and the selection.
void TDataMainFrm::UpdateCommands()
{
    // New, Open and Save As, and the New, Open and Save buttons, work only while browsing. The
    // menu's Save also needs FileState to be other than fsSavedUnchanged.
    const bool browsing = EditState == 0;
    SitesPage->EnableSiteButtons();
    for (QAction *command : {New1, NewBtn, Open1, OpenBtn, SaveAs1, SaveBtn})
        command->setEnabled(browsing);
    Save1->setEnabled(browsing && FileState != fsSavedUnchanged);
    NotesPanel->setVisible(browsing);
}

void TDataMainFrm::setEditing(bool editing)
{
    // The edits are writable and white while editing, read-only and pale yellow while browsing.
    for (QLineEdit *edit : {GridRefEdit, CameraDirEdit, FlowDirEdit}) {
        edit->setReadOnly(!editing);
        showBrowseLook(edit, editing);
    }
    Notes->SetEditing(editing);
    showBrowseLook(NotesEditor->viewport(), editing); // the editor's text area paints with its own palette
    UpdateCommands();
}

void TDataMainFrm::ClearSites()
{
    SitesPage->ClearSites();
}

void TDataMainFrm::GREditKeyPress()
{
    // While already editing, typing changes nothing here.
    if (EditState == 0)
        AskEditMode();
}

bool TDataMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only keys that would type text ask; arrows and shortcuts keep their use.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // For example, a plain "a" asks. Arrows (no text), Tab (not printable) and Ctrl+C
        // (modifier) do not.
        const bool typesText = !key->text().isEmpty() && key->text().front().isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typesText)
            GREditKeyPress();
    }
    // The key is always passed on, so whether it is typed is left to the control's read-only
    // state.
    return MainFrame::eventFilter(watched, event);
}

void TDataMainFrm::LayoutGrids()
{
    DataGrid *grid = SitesPage->Grid;
    DataGrid *results = SitesPage->RGrid;
    const QFontMetrics metrics(grid->font());
    const int h = metrics.height(); // the text height of "M"
    // Each sample string ends in an extra "m", which leaves one character of room, so the widths
    // grow with the font.
    const int dataColumn = metrics.horizontalAdvance(QStringLiteral("Distance fromm"));
    for (int col : {0, 1, 3})
        grid->setColumnWidth(col, dataColumn);
    grid->setColumnWidth(VelocityColumn, metrics.horizontalAdvance(QStringLiteral("Velocity (m/s)m")));
    grid->setColumnWidth(SeparatorColumn, 14);
    // The header row is 2.5 text heights and other rows 1.25; with h = 16 that gives 40 and 20
    // pixels.
    grid->setGridRowHeight(0, MulDiv(h, 5, 2));
    grid->setDefaultRowHeight(MulDiv(h, 5, 4));
    int columns = 0;
    for (int col = 0; col < grid->columnCount(); ++col)
        columns += grid->columnWidth(col);
    // The left panel width is the sum of all the data grid columns plus 40 pixels.
    leftPanelWidth_ = columns + 40;

    const int resultRow = MulDiv(h, 5, 4);
    results->setDefaultRowHeight(resultRow);
    results->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral(" Distance between markers (m)m")));
    // "0.6667" must not be cut short in a font larger than the classic one.
    results->setColumnWidth(1, std::max(ValueColumnWidth, metrics.horizontalAdvance(QStringLiteral("0.0000m"))));
    // The results grid is fixed to its two columns plus its frame on both sides.
    results->setFixedWidth(results->columnWidth(0) + results->columnWidth(1) + 2 * results->frameWidth());
    // The site list takes what the left panel leaves beside the results grid, less 45, and never
    // goes below 0. For example, a panel of 400 with columns of 200 and 60 gives 95.
    SitesPage->SectionLB->setFixedWidth(
        std::max(0, leftPanelWidth_ - results->columnWidth(0) - results->columnWidth(1) - 45));
    // The top pane holds ResultRows result rows plus 5 pixels; the data grid gets the rest of the
    // window height.
    const int topHeight = SiteGrids::ResultRows * resultRow + 5;
    GridSplitter->setSizes({topHeight, std::max(0, height() - topHeight)});
    PlaceLeftPanel();
}

// The splitter shares out only the room it has, so the panel is placed again
// once the window has its size on screen.
void TDataMainFrm::PlaceLeftPanel()
{
    // Before it is shown the splitter's own width may be small, so the window width stands in when
    // it is larger. For example, a window of 1000 and a panel of 450 give sizes 450 and 550.
    const int total = std::max(ResultsSplitter->width(), width());
    ResultsSplitter->setSizes({leftPanelWidth_, std::max(0, total - leftPanelWidth_)});
}

void TDataMainFrm::OnFirstShow()
{
    // Gives the results page its real size and lays it out now, so PlaceLeftPanel works with the
    // true splitter width.
    ResultsPage->resize(PageControl->size());
    ResultsPage->layout()->activate();
    PlaceLeftPanel();
}

void TDataMainFrm::ShowSiteData()
{
    SitesPage->ShowSiteData();
}

std::unique_ptr<TRiverSite> TDataMainFrm::createSite() const
{
    // Every site the shared page makes is a TExRiverSite, which ExSite and the static casts in
    // this file rely on.
    return std::make_unique<TExRiverSite>();
}

void TDataMainFrm::offerEditMode()
{
    GREditKeyPress();
}

TCalcOptions TDataMainFrm::newSiteOptions(const TCalcOptions &options) const
{
    // Gaugeline fills nothing into a new site, whatever a file's options say.
    TCalcOptions shown = options;
    shown.AutoComplete = 0;
    shown.AutoIntervals = 0;
    return shown;
}

// Gaugeline fills nothing into a new site; the picture shows the new site's
// empty frame.
void TDataMainFrm::fillNewSite(TRiverSite &site)
{
    Q_UNUSED(site)
    SitesPage->SectionPicPaint();
}

void TDataMainFrm::FillWidthFromProfile(TRiverSite &site)
{
    // A width of 0 is taken as not given and set to the greatest distance from the bank. That also
    // lets such a site pass the narrow-river check in checkOwnFields.
    if (site.Width == 0)
        site.Width = site.GreatestDistance();
}

// Gaugeline's checks, on the copy read from the grids: nothing reaches the
// site unless all of them pass. Each shows the cell it is about first.
bool TDataMainFrm::checkOwnFields(TRiverSite &posted, const SiteGrids::Texts &typed)
{
    FillWidthFromProfile(posted);
    const float depth = posted.GreatestDepth();
    // Deeper than 5 m asks for confirmation: declining stops the post, and accepting goes on to
    // the width check.
    if (depth > DeepRiver) {
        // Falls back to row 0 when RowOfGreatest gives a negative row.
        const int row = std::max(0, SiteGrids::RowOfGreatest(typed.depths));
        const CellFault deep = FaultAt(SiteGrids::DataPlace(row, SiteGrids::DepthColumn),
                                       FormatNumber("%f", depth) + QStringLiteral(" m"), DeepRiverQuestion);
        SitesPage->GoToCell(deep.place);
        if (!CurrentPrompter().confirm(deep.message))
            return false;
    }
    const float distance = posted.GreatestDistance();
    // A width below the greatest distance is refused outright, pointing at result place 1. The
    // message counts rows from 1: width 4.0 against 4.5 in row index 2 reads "row 3".
    if (distance > posted.Width) {
        const int row = SiteGrids::RowOfGreatest(typed.distances);
        const QString problem = QStringLiteral("%1 is less than the greatest distance from bank, %2 (row %3)")
                                    .arg(FormatNumber("%f", posted.Width), FormatNumber("%f", distance))
                                    .arg(row + 1);
        SitesPage->RefusePost(FaultAt(SiteGrids::ResultPlace(1), problem, NarrowRiverMessage));
        return false;
    }
    return true;
}

void TDataMainFrm::showSitesPage()
{
    // Checking the results button shows page 1 through the button group's idToggled handler.
    ResultsPageBtn->setChecked(true);
}

bool TDataMainFrm::PostSiteEdit()
{
    return SitesPage->PostSiteEdit();
}

QColor TDataMainFrm::RGridGetDrawInfo(int col, int row) const
{
    // Column 0 holds the row captions, shown pale yellow.
    if (col == 0)
        return BrowseColour;
    // In the value column, rows from FirstComputedRow on are grey results and earlier rows are
    // white.
    return row >= FirstComputedRow ? ComputedColour : QColor(Qt::white);
}

void TDataMainFrm::GridColResized(int col)
{
    SitesPage->GridColResized(col);
}

// The section picture.

void TDataMainFrm::GetDrawingScale(float &maxWidth, float &maxDepth) const
{
    // With no site selected, the scale is a fixed 4 by 1.
    if (!SitesPage->SelectedSite()) {
        maxWidth = 4;
        maxDepth = 1;
        return;
    }
    // Every site shares one scale, so their pictures compare: the greatest width and depth over
    // the study, each at least 1. For example, widths 3.2 and 7.5 with depths 0.4 and 0.6 give 7.5
    // by 1.
    maxWidth = 0;
    maxDepth = 0;
    for (int i = 0; i < Study.Sites.count(); ++i) {
        const TRiverSite &site = Study.Sites.site(i);
        // A damaged file can hold values that are not numbers; they set no scale.
        if (std::isfinite(site.GreatestDepth()))
            maxDepth = std::max(maxDepth, site.GreatestDepth());
        if (std::isfinite(site.Width))
            maxWidth = std::max(maxWidth, site.Width);
    }
    maxWidth = std::max(maxWidth, 1.0f);
    maxDepth = std::max(maxDepth, 1.0f);
}

void TDataMainFrm::PaintSection(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect)
{
    float maxWidth = 0;
    float maxDepth = 0;
    GetDrawingScale(maxWidth, maxDepth);
    WinRect diagram;
    // The diagram is drawn first, then a two-ring sunken border over the edge of rect.
    DrawSectionDiagram(site, canvas, rect, maxWidth, maxDepth, PictureFontHeight, diagram);
    // A sunken edge: two rings, dark at the top and left, light at the bottom and right.
    const auto ring = [&canvas](const WinRect &r, const QColor &topLeft, const QColor &bottomRight) {
        canvas.Pen = WinPen{topLeft};
        canvas.moveTo(r.Left, r.Bottom - 1);
        canvas.lineTo(r.Left, r.Top);
        canvas.lineTo(r.Right - 1, r.Top);
        canvas.Pen = WinPen{bottomRight};
        canvas.moveTo(r.Right - 1, r.Top);
        canvas.lineTo(r.Right - 1, r.Bottom - 1);
        canvas.lineTo(r.Left - 1, r.Bottom - 1);
    };
    ring(rect, QColor(128, 128, 128), QColor(Qt::white));
    ring(WinRect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1), QColor(64, 64, 64),
         QColor(212, 208, 200));
}

void TDataMainFrm::drawSectionPicture(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect)
{
    PaintSection(site, canvas, rect);
}

void TDataMainFrm::SectionPicPaint()
{
    SitesPage->SectionPicPaint();
}

void TDataMainFrm::CopySectionDiagram()
{
    const TRiverSite *site = SitesPage->SelectedSite();
    const QSize size = SitesPage->SectionPic->size();
    float maxWidth = 0;
    float maxDepth = 0;
    GetDrawingScale(maxWidth, maxDepth);
    // The site pointer, size and scale are captured by value at this moment. Unlike PaintSection,
    // no border is drawn on the copy.
    ClipboardService::setVector(size, [=](QPainter &painter) {
        PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
        WinRect diagram;
        DrawSectionDiagram(site, canvas, WinRect(0, 0, size.width(), size.height()), maxWidth, maxDepth, CopyFontHeight,
                           diagram);
    });
}

void TDataMainFrm::Copydata1Click()
{
    // Puts the site data on the clipboard as tab-separated text.
    ClipboardService::setTabbedText(SitesPage->DataText(true));
}

void TDataMainFrm::CopyXsection1Click()
{
    CopySectionDiagram();
}

void TDataMainFrm::storeOwnFields(TRiverSite &site)
{
    auto &ex = static_cast<TExRiverSite &>(site);
    // The three edits are stored through the Cp1252 conversion helpers, then the photograph and
    // the notes follow.
    ex.GridRef = UnicodeToCp1252(GridRefEdit->text());
    ex.CameraDirection = UnicodeToCp1252(CameraDirEdit->text());
    ex.FlowDirection = UnicodeToCp1252(FlowDirEdit->text());
    ex.SetPicture(&Notes->SitePic); // an empty holder keeps the site's photograph
    StoreNotes(ex);
}

void TDataMainFrm::showOwnFields(const TRiverSite *site)
{
    const auto *ex = static_cast<const TExRiverSite *>(site);
    // A null site clears the three edits, the photograph and the notes.
    GridRefEdit->setText(ex ? Cp1252ToUnicode(ex->GridRef) : QString());
    CameraDirEdit->setText(ex ? Cp1252ToUnicode(ex->CameraDirection) : QString());
    FlowDirEdit->setText(ex ? Cp1252ToUnicode(ex->FlowDirection) : QString());
    if (ex) {
        // A const view, because the site is only read here.
        const ExSiteNotes shown = ExSiteNotes::view(*ex);
        Notes->ShowPhoto(&shown);
    } else {
        Notes->ShowPhoto(nullptr);
    }
    LoadNotes(ex);
}

void TDataMainFrm::SetupSpelling()
{
    Notes->SetupSpelling();
}

void TDataMainFrm::LoadNotes(const TExRiverSite *site)
{
    if (!site) {
        Notes->LoadNotes(nullptr);
        return;
    }
    const ExSiteNotes notes = ExSiteNotes::view(*site);
    Notes->LoadNotes(&notes);
}

void TDataMainFrm::StoreNotes(TExRiverSite &site)
{
    // A writable view, so the editor's text is written into the site's Notes.
    ExSiteNotes notes(site);
    Notes->StoreNotes(notes);
}

void TDataMainFrm::redrawGraph()
{
    DrawGraph();
}

void TDataMainFrm::siteListChanged()
{
    DrawGraph();
}

void TDataMainFrm::saveAfterPost()
{
    // Saves after a post only while the Save on post entry is ticked.
    if (SaveOnPostTicked())
        saveFile();
}

bool TDataMainFrm::postEditBeforeSave()
{
    // The caller saves next, so "Save file on update" does not save here too.
    return SitesPage->PostOpenEdit(false);
}

void TDataMainFrm::newSite()
{
    SitesPage->NewSection1Execute();
}

void TDataMainFrm::editSite()
{
    SitesPage->EditSection1Execute();
}

int TDataMainFrm::siteCount() const
{
    return Study.Sites.count();
}

// Options > Calculation options.
void TDataMainFrm::acCalcOptionsExecute()
{
    // The dialog starts from CalcOptions. Only an accepted dialog replaces them, marks the
    // document changed and redisplays the sites and the graph.
    const std::unique_ptr<TOptionFrm> dialog = TOptionFrm::Create(CalcOptions, 10, this);
    dialog->UseGaugelineMode();
    if (dialog->exec() != QDialog::Accepted)
        return;
    CalcOptions = dialog->Options();
    SetModified();
    SitesPage->ShowByNewOptions();
    DrawGraph();
}

// Graph and statistics.

void TDataMainFrm::DrawGraph()
{
    Flow->DrawGraph(GraphOptions);
}

void TDataMainFrm::Graphtype1Click()
{
    Flow->Graphtype1Click();
}

const SiteList &TDataMainFrm::graphSites() const
{
    return Study.Sites;
}

const TCalcOptions &TDataMainFrm::graphCalcOptions() const
{
    return CalcOptions;
}

TGraphOptions &TDataMainFrm::windowGraphOptions()
{
    return GraphOptions;
}

void TDataMainFrm::graphOptionsApplied()
{
    DrawGraph();
    SetModified();
    // Reapplies the current edit mode so the grids and commands match it after the dialog.
    SetEditMode(EditState != 0);
}

// The project file and the file commands.

void TDataMainFrm::ConnectFileCommands()
{
    // ProjectFileCommands connects the menu's New, Open, Save and Save As for .gn files; the
    // toolbar copies reach the same commands through this window's slots.
    FileCommands = std::make_unique<ProjectFileCommands>(
        *this, *this, ProjectFileType{QStringLiteral(".gn"), QStringLiteral("Gaugeline (*.gn)")});
    FileCommands->ConnectCommands(New1, Open1, Save1, SaveAs1);
    connect(NewBtn, &QAction::triggered, this, &TDataMainFrm::FileNew1Execute);
    connect(OpenBtn, &QAction::triggered, this, &TDataMainFrm::FileOpen1Click);
    connect(SaveBtn, &QAction::triggered, this, &TDataMainFrm::Save1Click);
}

QByteArray TDataMainFrm::projectBytes() const
{
    GnProject project;
    // Options and graph options are taken from Study's own fields; each site is copied into the
    // project as a TExRiverSite.
    project.Options = Study.Options;
    project.GraphOptions = Study.GraphOptions;
    project.Sites.reserve(static_cast<std::size_t>(Study.Sites.count()));
    for (int i = 0; i < Study.Sites.count(); ++i)
        project.Sites.push_back(static_cast<const TExRiverSite &>(Study.Sites.site(i)));
    return writeGnProject(project);
}

std::function<int()> TDataMainFrm::readProject(const QByteArray &bytes, const QString &fileName)
{
    // Parsing happens at once, so a refused file throws EFileFormat before anything changes. The
    // returned function later replaces the options, the graph options and all sites, then returns
    // the new site count.
    auto project = std::make_shared<GnProject>(readGnProject(bytes, fileName));
    return [this, project] {
        CalcOptions = project->Options;
        GraphOptions = project->GraphOptions;
        ClearSites();
        // Sites are named Site 1, Site 2 and so on in file order, and each is moved out of the
        // shared project into the list.
        for (TExRiverSite &site : project->Sites)
            Study.Sites.append(QStringLiteral("Site %1").arg(Study.Sites.count() + 1),
                               std::make_unique<TExRiverSite>(std::move(site)));
        Study.announceSitesReplaced();
        SitesPage->RefreshSiteList();
        return Study.Sites.count();
    };
}

void TDataMainFrm::clearStudy()
{
    ClearSites();
}

void TDataMainFrm::endOpenEdit()
{
    SitesPage->EndOpenEdit();
}

// Grids, graph and statistics from the study as it now is, so nothing of a
// former study stays on screen; a study with sites opens on its first site.
void TDataMainFrm::showWholeStudy()
{
    if (!Study.Sites.isEmpty()) {
        SitesPage->SelectSite(0);
        // While a command-line project opens at start-up, the page is not switched to results.
        if (!startingUp_)
            ShowPage(1);
    }
    ShowSiteData();
    DrawGraph();
    ShowEditStatus(EditState);
    SetEditMode(EditState != 0);
}

void TDataMainFrm::OpenProject(const QString &fileName)
{
    FileCommands->OpenProject(fileName);
}

void TDataMainFrm::openNamedProject(const QString &fileName)
{
    FileCommands->OpenWithoutAsking(fileName);
}

void TDataMainFrm::FileNew1Execute()
{
    FileCommands->New();
}

void TDataMainFrm::FileOpen1Click()
{
    FileCommands->Open();
}

bool TDataMainFrm::Save1Click()
{
    return FileCommands->Save();
}

bool TDataMainFrm::SaveAs1Click()
{
    return FileCommands->SaveAs();
}

bool TDataMainFrm::saveFile()
{
    // saveAfterPost uses this, so saving after a post runs the same Save as the menu.
    return Save1Click();
}

void TDataMainFrm::File1Click()
{
    // The reopen submenu shows only when the recent-file list holds names.
    ReopenMenu()->menuAction()->setVisible(!RecentFileList().names().isEmpty());
}
