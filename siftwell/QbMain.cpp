/*
 * Builds and runs Siftwell's main window: menus, main toolbar, a sites dock and six pages, with
 * BedloadSitesPage driving site editing through this frame's hooks such as appendNewSite,
 * postGridsToSite and storeOwnFields. The selected site is turned into the view shown_, which
 * fills the sieve and pebble grids, the means and the Notes fields. Save changes reads the typed
 * texts back, posts them into a copy through SiteEntry::PostSite and assigns that copy to the
 * site. EditState 0 means browsing: typing into a grid or editor then asks to enter edit mode, and
 * an idle hook keeps the site and row buttons enabled to match.
 */
#include "siftwell/QbMain.h"

#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/SiteGridLook.h"
#include "common/charts/ChartPanel.h"
#include "common/controls/Hints.h"
#include "common/controls/PageTabs.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/SiteListBox.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/DocumentPrompts.h"
#include "common/frame/IdleHook.h"
#include "common/info/FrameInfoHost.h"
#include "common/info/HelpService.h"
#include "common/info/InfoViewer.h"
#include "common/notes/NotesEditor.h"
#include "common/notes/PhotoView.h"
#include "common/notes/SiteNotes.h"
#include "common/skins/SkinSplitter.h"
#include "platform/ClipboardService.h"
#include "platform/Prompter.h"
#include "platform/WinColor.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/NumberValidator.h"
#include "siftwell/PageParts.h"
#include "siftwell/SieveMsg.h"
#include "siftwell/SieveSize.h"

#include <QAction>
#include <QDockWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The notes and photograph of a Siftwell site as the notes editor sees them.
class QbSiteNotes : public INotesPhotoSite {
public:
    // Holds a reference to the site, so the adapter must not outlive it; notes and photograph are
    // read and written on the site directly.
    explicit QbSiteNotes(TQbSite &site) : site_(site) {}
    QByteArray notes() const override { return site_.FNotes; }
    void setNotes(const QByteArray &notes) override { site_.FNotes = notes; }
    const SitePhoto &photo() const override { return site_.Photo(); }
    void setPhoto(const SitePhoto *photo) override { site_.SetPhoto(photo); }

private:
    TQbSite &site_;
};

// The dock's fixed width; ArrangeLayout also subtracts it when sizing the summary chart.
constexpr int SiteListWidth = 154;
constexpr int SieveColumns = SiteEntry::SieveColumns;
constexpr int ZingColumns = SiteEntry::ZingColumns;
constexpr int ZingRows = SiteEntry::ZingRows;
// The pages of MainPC, in order.
constexpr int InformationTabIndex = 0;
// Tab indices follow the addTab order in CreatePages: Information first, Sieve sizes second.
constexpr int SievePage = 1;

QWidget *page(QWidget *parent)
{
    return new QWidget(parent);
}

// The distance: digits with at most one decimal separator of the user's
// locale, no sign and no exponent.
QValidator *distanceValidator(QObject *parent)
{
    // The separator is escaped because it may be ".", which would match any character. With "."
    // the pattern accepts "12.5", "12.", ".5" and the empty text, and rejects "-1", "1e3" and
    // "1.2.3".
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*(%1\\d*)?$").arg(separator)),
                                           parent);
}

// A key that would type text, as opposed to arrows, Tab and shortcuts.
bool typesText(const QKeyEvent *key)
{
    // Shift is not in the mask, so capitals and shifted symbols still count as typing.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Enter gives "\r", which is not printable, and arrow keys give no text, so neither counts as
    // typing.
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

TQbMainFrm::TQbMainFrm() : BedloadFrame(ProgramProfile::siftwell())
{
    Study.DefSieves = StartupSieves();
    // The post and the two dialogs run through callable members; by default the dialogs execute
    // modally.
    PostSiteEdit = [this] { return ReadEntriesIntoSite(); };
    ShowNoticeDialog = [](TSMsgFrm &notice) { return notice.exec(); };
    ShowSieveEditor = [](TSieveSizeFrm &editor) { return editor.exec(); };
    // Menus come first: the toolbar's file buttons are built from New1, Open1, Save1 and Print1,
    // which the command table creates.
    BuildMenus(Commands());
    // Copy data joins the copy commands that need a selected site; the graph ones are added in
    // CreateGraphs.
    siteCopyCommands_ << CopyData;
    CreateMainToolbar();
    QLabel *status = MakeEditStateLabel(this);
    status->setText(QStringLiteral("Browse")); // until start-up shows the state
    // The dock comes after the toolbar because it connects the site buttons the toolbar made, and
    // the pages come before the central column, which places MainPC.
    CreateSitesDock(status);
    CreatePages();
    setCentralWidget(CentralColumn(status));
    ConnectFileCommands();
}

TQbMainFrm::~TQbMainFrm() = default;

CommandTable TQbMainFrm::Commands()
{
    // Commands whose work plugs in later stay disabled until then.
    CommandTable table = BedloadFileMenuRows(QStringLiteral("Print information text"),
                                             {&Data1, &Data2, &Summary1, [this](QAction *item) { Data1Click(item); },
                                              [this](QAction *) { Summary1Click(); }},
                                             {}, [this] { Print1Click(); });

    const QString edit = QStringLiteral("&Edit");
    const QString sieves = QStringLiteral("&Sieves");
    const QString graph = QStringLiteral("&Graph");
    const QString options = QStringLiteral("&Options");
    const QString view = QStringLiteral("&View");
    // Edit1Click runs each time the Edit menu opens, so its copy commands follow the selection at
    // that moment.
    append(table,
           {CommandRow::submenu({}, edit).into(&Edit1).onShow([this] { Edit1Click(); }),
            CommandRow::command(edit, QStringLiteral("Copy information text")).picture(4).into(&CopyInfoText),
            CommandRow::pending(edit, QStringLiteral("Copy graph")).into(&CopyGraph),
            CommandRow::pending(edit, QStringLiteral("Copy data")).calls([this] { Copydata1Click(); }).into(&CopyData),
            CommandRow::pending(edit, QStringLiteral("Copy summary graph")).into(&CopySummaryGraph),
            CommandRow::pending(edit, QStringLiteral("Copy summary data")).into(&CopySummaryData),

            // Available in every edit state.
            CommandRow::submenu({}, sieves),
            CommandRow::command(sieves, QStringLiteral("Set sieve sizes"))
                .calls([this] { SetSieves1Click(); })
                .into(&SetSieveSizes1),

            CommandRow::submenu({}, graph),
            CommandRow::pending(graph, QStringLiteral("Format graph")).into(&FormatGraph1),

            CommandRow::submenu({}, options), CommandRow::frameEntry(options, SaveOnPostAction()),

            CommandRow::submenu({}, view),
            CommandRow::submenu(view, QStringLiteral("Information text background colour")).into(&Infocolour1),

            CommandRow::frameEntry({}, AppearanceMenu(), QStringLiteral("&Appearance"))});
    append(table, HelpMenuRows(QStringLiteral("&Help")));
    return table;
}

void TQbMainFrm::CreateMainToolbar()
{
    // Twelve commands do not fit beside each other even on a large screen:
    // the rest open as a menu from the toolbar's end.
    MainToolbar = new PageToolBar(this);
    MainToolbar->setWindowTitle(QStringLiteral("Main"));
    addToolBar(MainToolbar);
    // Buttons appear on the toolbar in the order this lambda is called.
    const auto button = [this](const QString &text, int image, const QString &hint) {
        QToolButton *b = ToolbarButton(text, image, MainToolbar);
        applyHint(b, hint);
        MainToolbar->addWidget(b);
        return b;
    };
    const auto fileButton = [this](const QAction *command) {
        QToolButton *b = ToolbarButtonFor(command, MainToolbar);
        MainToolbar->addWidget(b);
        return b;
    };
    NewBtn = fileButton(New1);
    OpenBtn = fileButton(Open1);
    SaveBtn = fileButton(Save1);
    // The Print button stands for the Print submenu; with InstantPopup a click opens the drop-down
    // instead of triggering an action.
    PrintBtn = fileButton(Print1->menuAction());
    PrintBtn->setMenu(PrintDropDown());
    PrintBtn->setPopupMode(QToolButton::InstantPopup);
    MainToolbar->addSeparator();
    // The eight pointers are filled in the listed order, the same order CreateSitesDock uses to
    // connect them, so each button gets its own command.
    MakeSiteButtons<QToolButton>(
        {&NewSiteBtn, &EditSiteBtn, &SaveChangesBtn, &CancelEditBtn, &DeleteBtn, &MoveUpBtn, &MoveDownBtn,
         &RenumberBtn},
        [&](const SiteCommandLook &look) { return button(look.caption, look.image, look.siftwellHint); });
}

// The edit state on a line of its own above the pages, in view on every
// page and at every width.
QWidget *TQbMainFrm::CentralColumn(QLabel *status)
{
    auto *column = new QWidget(this);
    QVBoxLayout *layout = pageLayout(column);
    status->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(status);
    // The pages take every height the status line leaves.
    layout->addWidget(MainPC, 1);
    return column;
}

void TQbMainFrm::CreateSitesDock(QLabel *status)
{
    SitesDock = new QDockWidget(QStringLiteral("Sites"), this);
    SitesDock->setObjectName(QStringLiteral("SitesDock"));
    // Neither floating nor closable, so the list can never be lost.
    SitesDock->setFeatures(QDockWidget::DockWidgetMovable);
    SitesDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *list = new SiteListBox(SitesDock);
    SitesPage = new BedloadSitesPage(Study, *this, *this, list, status, this);
    SitesPage->ConnectSiteButtons<QToolButton>(
        {NewSiteBtn, EditSiteBtn, SaveChangesBtn, CancelEditBtn, DeleteBtn, MoveUpBtn, MoveDownBtn, RenumberBtn},
        &QToolButton::clicked);
    SitesDock->setWidget(list);
    // Fixed to the width ArrangeLayout assumes.
    SitesDock->setFixedWidth(SiteListWidth);
    addDockWidget(Qt::LeftDockWidgetArea, SitesDock);
}

void TQbMainFrm::CreatePages()
{
    MainPC = new QTabWidget(this);
    // The graphs are created before any page because CreateGraphPage and CreateSummaryPage place
    // Graphs' widgets.
    CreateGraphs();
    infoHost_ = std::make_unique<FrameInfoHost>(*this, InfoPageProfile::siftwell());
    InfoTab = infoHost_->CreatePage(MainPC);
    // Infocolour1 already exists from the command table built in the constructor.
    InfoTab->FillBackgroundMenu(Infocolour1);
    infoHost_->ConnectPrintCommand([this] { infoHost_->PrintInformationText(); });
    connect(CopyInfoText, &QAction::triggered, InfoTab, &InformationPage::HTMLCopyBtnClick);
    SieveTab = CreateSievePage();
    PebbleTab = CreatePebblePage();
    GraphTab = CreateGraphPage();
    NotesTab = CreateNotesPage();
    SummaryTab = CreateSummaryPage();
    MainPC->setIconSize(QSize(24, 24));
    // Changing this order would break InformationTabIndex and SievePage.
    MainPC->addTab(InfoTab, ToolbarIcon24(22), QStringLiteral("Information"));
    MainPC->addTab(SieveTab, ToolbarIcon24(23), QStringLiteral("Sieve sizes"));
    MainPC->addTab(PebbleTab, ToolbarIcon24(23), QStringLiteral("Pebble sizes"));
    MainPC->addTab(GraphTab, ToolbarIcon24(24), QStringLiteral("Graphs"));
    MainPC->addTab(NotesTab, ToolbarIcon24(57), QStringLiteral("Notes"));
    MainPC->addTab(SummaryTab, ToolbarIcon24(56), QStringLiteral("Summary"));
    KeepPageTabsWhole(MainPC);
    // Opening the Summary page refills it.
    connect(MainPC, &QTabWidget::currentChanged, this, &TQbMainFrm::MainPCActiveTabChange);
}

// The File menu's four printouts, the first named "Information text" on the
// toolbar where the menu says "Print information text".
QMenu *TQbMainFrm::PrintDropDown()
{
    auto *dropDown = new QMenu(this);
    QAction *infoText = dropDown->addAction(QStringLiteral("Information text"));
    connect(infoText, &QAction::triggered, this, [this] { infoHost_->PrintInformationText(); });
    dropDown->addActions({Data1, Data2, Summary1});
    // Before the drop-down opens, it runs the same Print1Click as the menu, then enables
    // Information text only when the information page has a file loaded.
    connect(dropDown, &QMenu::aboutToShow, this, [this, infoText] {
        Print1Click();
        infoText->setEnabled(!InfoTab->CurrentFile().isEmpty());
    });
    return dropDown;
}

QWidget *TQbMainFrm::CreateSievePage()
{
    QWidget *sieves = page(MainPC);
    SieveGrid = new DataGrid(sieves);
    SetUpSieveGrid();
    pageLayout(sieves)->addWidget(SieveGrid);
    // A character typed into the grid while browsing asks whether to start editing.
    connect(SieveGrid, &DataGrid::characterTypedWhileBrowsing, this, [this] { SieveGridKeyPress(); });
    return sieves;
}

QWidget *TQbMainFrm::CreatePebblePage()
{
    QWidget *pebbles = page(MainPC);
    QVBoxLayout *layout = pageLayout(pebbles);
    auto *toolbar = new QToolBar(pebbles);
    DeleteRowBtn = addButton(toolbar, 20, QStringLiteral("Delete row"),
                             QStringLiteral("Delete row|Delete the selected pebble"));
    // Disabled until ApplicationIdle finds a typed row while editing.
    DeleteRowBtn->setEnabled(false);
    connect(DeleteRowBtn, &QAction::triggered, this, &TQbMainFrm::DeletePebbleRow);
    layout->addWidget(toolbar);
    // The means are read-outs, not commands: a row of their own keeps them
    // in view, with their values, on a narrow window.
    auto *means = new QHBoxLayout;
    means->setContentsMargins(4, 2, 4, 2);
    MeanSizeLabel = new QLabel(pebbles);
    MeanSphericityLabel = new QLabel(pebbles);
    MeanFlatnessLabel = new QLabel(pebbles);
    for (QLabel *label : {MeanSizeLabel, MeanSphericityLabel, MeanFlatnessLabel}) {
        label->setContentsMargins(0, 0, 16, 0);
        LetReadOutShrink(label);
        means->addWidget(label);
    }
    means->addStretch(1);
    layout->addLayout(means);
    ZingGrid = new DataGrid(pebbles);
    SetUpZingGrid();
    layout->addWidget(ZingGrid);
    LeftOutLabel = MakeLeftOutLabel(pebbles);
    layout->addWidget(LeftOutLabel);
    // The pebble grid uses the sieve grid's key handler, so both ask the same edit-mode question.
    connect(ZingGrid, &DataGrid::characterTypedWhileBrowsing, this, [this] { SieveGridKeyPress(); });
    return pebbles;
}

QWidget *TQbMainFrm::CreateNotesPage()
{
    QWidget *notes = page(MainPC);
    QVBoxLayout *layout = pageLayout(notes);
    Notes = new SiteNotes(NotesProfile::siftwell(), {Updating, FirstIndent, IndentStep, PhotoFolder}, notes);
    // The notes editor gets a site only while editing with a site selected, and null otherwise.
    Notes->EditedSite = [this]() -> std::unique_ptr<INotesPhotoSite> {
        TQbSite *site = EditState != 0 ? SelectedSite() : nullptr;
        return site ? std::make_unique<QbSiteNotes>(*site) : nullptr;
    };
    TextToolbar = Notes->TextToolbar;
    TextToolbar->addSeparator();
    AddPhotoBtn = Notes->AddPicBtn;
    DeletePhotoBtn = Notes->DeletePicBtn;
    TextToolbar->addAction(AddPhotoBtn);
    TextToolbar->addAction(DeletePhotoBtn);
    layout->addWidget(TextToolbar);

    auto *splitter = new SkinSplitter(Qt::Horizontal, notes);
    QWidget *left = page(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    auto *fields = new QFormLayout;
    GREdit = new QLineEdit(left);
    DSEdit = new QLineEdit(left);
    DSEdit->setValidator(distanceValidator(DSEdit));
    // The filter lets eventFilter see key presses in the grid reference, the distance and the
    // notes editor.
    GREdit->installEventFilter(this);
    DSEdit->installEventFilter(this);
    fields->addRow(QStringLiteral("Grid reference"), GREdit);
    fields->addRow(QStringLiteral("Distance downstream (km)"), DSEdit);
    leftLayout->addLayout(fields);
    PicSizeLabel = Notes->PicSizeLabel;
    leftLayout->addWidget(PicSizeLabel);
    Image32 = Notes->Image32;
    Image32->setMinimumSize(160, 120);
    leftLayout->addWidget(Image32, 1);
    Editor = Notes->Editor;
    Editor->installEventFilter(this);
    splitter->addWidget(left);
    splitter->addWidget(Editor);
    // The notes editor takes the extra width; the fields and photograph keep their share.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    return notes;
}

void TQbMainFrm::ApplyPanelColors(const TSkinColors &colors)
{
    ColourSiteGrids(SieveGrid, ZingGrid, colors);
    Graphs->SetSkinColors(colors);
}

// Start-up, in the order the frame runs its steps.

void TQbMainFrm::BeforeReadSettings()
{
    SetupSpelling();
    // ApplicationIdle runs through this hook from here on.
    idleHook_ = new IdleHook(this, [this] { ApplicationIdle(); });
}

void TQbMainFrm::LayOutForScreen()
{
    ArrangeLayout();
}

void TQbMainFrm::LoadHomePage(const QString &path)
{
    // Shown once the window has shown its empty site (BeforeCommandLine).
    homePage_ = path;
}

void TQbMainFrm::SetUpHelp()
{
    AssignHelpContexts({{SitesPage->SiteLB, 40},
                        {SieveGrid, 41},
                        {ZingGrid, 42},
                        {GREdit, 43},
                        {DSEdit, 44},
                        {SumGrid, 45},
                        {Editor, 46},
                        {InfoTab->Viewer, 47}});
    infoHost_->SetupHelp(Contents1, SearchHelp1);
}

void TQbMainFrm::BeforeCommandLine()
{
    // Start-up shows browsing on the Information page, with the Zingg class lines drawn before the
    // chart mode is set up and the selected site, if any, shown.
    setEditing(false);
    SitesPage->ShowEditStatus(0);
    MainPC->setCurrentIndex(InformationTabIndex);
    DrawZinggClassLines();
    SetupChartMode();
    showSelectedSite();
    if (!homePage_.isEmpty())
        InfoTab->LoadPage(homePage_);
    IndentStep = 32;
}

void TQbMainFrm::BeforeCloseWrites()
{
    // The site list is emptied and refreshed before the edit buffer is released.
    ClearSites();
    Study.EditBuffer.reset();
}

// The summary chart takes half of what the dock and 60 pixels leave: a window 1000 pixels wide
// gives (1000 − 214) / 2 = 393.
void TQbMainFrm::ArrangeLayout()
{
    // The grids fit their columns to their own width as it changes.
    SumChart->setFixedWidth((width() - (SiteListWidth + 60)) / 2);
}

// The site list.

TQbSite *TQbMainFrm::SelectedSite()
{
    const int index = SitesPage->SelectedIndex();
    // An index of -1 means no selection.
    return index == -1 ? nullptr : &Study.Sites.site(index);
}

void TQbMainFrm::showSelectedSite()
{
    // ShowSiteData fills the grids and Notes fields, then the chart redraws in the current mode
    // and the edit status follows EditState.
    TQbSite *site = SelectedSite();
    ShowSiteData(site);
    FillSiteChart(site, ChartMode());
    SitesPage->ShowEditStatus(EditState);
    // Edit site and Renumber follow the list, so a site chosen in it can be
    // edited and an emptied list offers nothing to renumber.
    UpdateListButtons(EditState == 0);
}

void TQbMainFrm::UpdateListButtons(bool browsing)
{
    EditSiteBtn->setEnabled(browsing && SelectedSite());
    RenumberBtn->setEnabled(browsing && !Study.Sites.isEmpty());
}

void TQbMainFrm::ClearSites()
{
    Study.Sites.clear();
    SitesPage->RefreshSiteList();
}

void TQbMainFrm::setEditing(bool editing)
{
    const bool browsing = !editing;
    for (DataGrid *grid : {SieveGrid, ZingGrid}) {
        grid->setEditing(editing);
        // The grids' colour hooks read EditState, so the cells must be repainted for the new
        // state.
        grid->viewport()->update(); // the worked-out columns grey while editing
    }
    // The means, too, are those last posted until Save changes.
    for (QLabel *mean : {MeanSizeLabel, MeanSphericityLabel, MeanFlatnessLabel})
        mean->setEnabled(browsing);
    Notes->SetEditing(editing);
    for (QToolButton *button : {NewBtn, OpenBtn, SaveBtn})
        button->setEnabled(browsing);
    // A save during an edit would store a site that Cancel edit then restores.
    Save1->setEnabled(browsing);
    SaveAs1->setEnabled(browsing);
    NewSiteBtn->setEnabled(browsing);
    SaveChangesBtn->setEnabled(editing);
    CancelEditBtn->setEnabled(editing);
    // The list is locked while editing, so the site being edited stays selected.
    SitesPage->SiteLB->setEnabled(browsing);
    // While browsing both fields are read-only, and eventFilter turns typing in them into the
    // edit-mode question.
    GREdit->setReadOnly(browsing);
    DSEdit->setReadOnly(browsing);
    UpdateListButtons(browsing);
}

// The site commands.

void TQbMainFrm::ShowSievePageFromInformation()
{
    // From any other page the user stays where they are.
    if (MainPC->currentIndex() == InformationTabIndex)
        MainPC->setCurrentIndex(SievePage);
}

bool TQbMainFrm::confirmNewSite()
{
    // After the notice, a new site is always accepted.
    ShowSieveNotice();
    return true;
}

void TQbMainFrm::beforeEdit()
{
    ShowSieveNotice();
}

void TQbMainFrm::appendNewSite()
{
    auto site = std::make_unique<TQbSite>();
    // A new site starts with the study's default sieves.
    site->InitSieves(Study.DefSieves);
    Study.appendSite(std::move(site));
}

void TQbMainFrm::showSelectedSiteData()
{
    ShowSiteData(SelectedSite());
}

void TQbMainFrm::editBegun()
{
    ShowSievePageFromInformation();
}

// A refused post leaves the edit open.
bool TQbMainFrm::postGridsToSite()
{
    return PostSiteEdit();
}

void TQbMainFrm::showCell(const CellPlace &place)
{
    // The distance lives on the Notes page, not in a grid.
    if (place.grid == SiteEntry::DistanceBox) {
        MainPC->setCurrentWidget(NotesTab);
        DSEdit->setFocus();
        DSEdit->selectAll();
        return;
    }
    // Any other place is a cell of the sieve or pebble grid, and its row and column are used as
    // given.
    const bool sieves = place.grid == SiteEntry::SieveCells;
    MainPC->setCurrentWidget(sieves ? SieveTab : PebbleTab);
    DataGrid *grid = sieves ? SieveGrid : ZingGrid;
    grid->setCurrentCell(place.row, place.column);
    grid->setFocus();
}

void TQbMainFrm::storeOwnFields()
{
    // With no selected site nothing is stored.
    if (TQbSite *site = SelectedSite()) {
        StoreNotes(site);
        site->SetPhoto(&Notes->SitePic); // an empty holder keeps the site's photograph
    }
}

void TQbMainFrm::MainPCActiveTabChange(int index)
{
    if (MainPC->widget(index) == SummaryTab)
        FillSummary();
}

void TQbMainFrm::SieveGridKeyPress()
{
    AskEditMode();
}

// Keys typed into the notes editor while browsing: text is discarded and the
// edit-mode question asked; arrows, Tab and shortcuts such as Ctrl+C keep
// their effect on the read-only editor.
bool TQbMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    const bool typedInto = watched == Editor || watched == GREdit || watched == DSEdit;
    // Other objects and other events go to the frame's own filter.
    if (!typedInto || event->type() != QEvent::KeyPress)
        return MainFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // While browsing, a printable key is swallowed and the edit-mode question asked instead.
    if (EditState == 0 && typesText(key)) {
        SieveGridKeyPress();
        return true;
    }
    // The two edits of the Notes page take no Enter.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter is swallowed only in the two line edits; the notes editor keeps it for new lines and
    // every other key passes through.
    return watched != Editor && enter;
}

// The grids.

void TQbMainFrm::SetUpSieveGrid()
{
    StyleSiteGrid(SieveGrid, SiteEntry::SieveHeadings(SiteEntry::SiftwellPolicy()));
    // Only the heading row until FillSieveGrid sizes it to the sieves.
    SieveGrid->setGridSize(SieveColumns, 1);
    for (int col = 0; col < SieveColumns; ++col)
        SieveGrid->setReadOnlyColumn(col, col != SiteEntry::FullWeightColumn);
    SieveGrid->setColumnValidator(SiteEntry::FullWeightColumn, NumberValidator(SieveGrid));
    SayWhenSieveGridFull(SieveGrid);
    SieveGrid->setTextColorHook([this](int col, int) { return SieveGridGetDrawInfo(col); });
}

void TQbMainFrm::SetUpZingGrid()
{
    StyleSiteGrid(ZingGrid, SiteEntry::ZingHeadings());
    // The pebble grid has a fixed count of rows: the heading plus ZingRows rows.
    ZingGrid->setGridSize(ZingColumns, 1 + ZingRows);
    for (int col = 0; col < ZingColumns; ++col)
        ZingGrid->setReadOnlyColumn(col, col < SiteEntry::FirstAxisColumn || col > SiteEntry::FirstAxisColumn + 2);
    ZingGrid->setTextColorHook([this](int col, int) { return ZingGridGetDrawInfo(col); });
    // A pebble is typed across, a Tab b Tab c Enter, and the next one below.
    ZingGrid->setEnterGoesToNextRow(true);
    connect(ZingGrid, &DataGrid::lastRowPassed, this,
            [] { CurrentPrompter().inform(SiteEntry::PebbleGridFullMessage); });
}

QColor TQbMainFrm::SieveGridGetDrawInfo(int col) const
{
    return SiteEntry::SieveCellColour(col, EditState != 0);
}

QColor TQbMainFrm::ZingGridGetDrawInfo(int col) const
{
    return SiteEntry::ZingCellColour(col, EditState != 0);
}

void TQbMainFrm::FillSieveGrid()
{
    SieveGrid->beginUpdate();
    // Row 0 is the heading, so sieve n is grid row n + 1.
    SieveGrid->setGridSize(SieveColumns, 1 + int(shown_.sieves.size()));
    for (size_t row = 0; row < shown_.sieves.size(); ++row) {
        for (int col = 0; col < SieveColumns; ++col)
            SieveGrid->setCell(col, int(row) + 1, shown_.sieves[row][size_t(col)]);
    }
    SieveGrid->endUpdate();
}

void TQbMainFrm::FillZingGrid()
{
    ZingGrid->beginUpdate();
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        for (int col = 0; col < ZingColumns; ++col) {
            // shown_.zings must hold ZingRows rows of ZingColumns cells.
            ZingGrid->setCell(col, int(row) + 1, shown_.zings[row][size_t(col)]);
            // An invalid QColor clears any colour left by the site shown before.
            ZingGrid->setCellStyle(col, int(row) + 1, QColor(), Qt::AlignCenter);
        }
    }
    ZingGrid->endUpdate();
}

void TQbMainFrm::ShowSiteData(TQbSite *site)
{
    // The view is built from the site together with the study's default sieves.
    shown_ = SiteEntry::ViewOfSite(site, Study.DefSieves);
    FillSieveGrid();
    FillZingGrid();
    // Whatever was scrolled to for the site shown before, typing starts at the top.
    SieveGrid->showFirstRow();
    ZingGrid->showFirstRow();
    MeanSizeLabel->setText(shown_.means.size);
    MeanSphericityLabel->setText(shown_.means.sphericity);
    MeanFlatnessLabel->setText(shown_.means.flatness);
    LeftOutLabel->setText(shown_.means.leftOut);
    LeftOutLabel->setVisible(!shown_.means.leftOut.isEmpty());
    // A null site clears the notes and photograph.
    LoadNotes(site);
    GREdit->setText(shown_.gridRef);
    DSEdit->setText(shown_.distance.text);
}

SiteEntry::EntryTexts TQbMainFrm::TypedTexts() const
{
    SiteEntry::EntryTexts typed;
    // One full weight is read for each shown sieve, so the count matches shown_.sieves.
    for (size_t row = 0; row < shown_.sieves.size(); ++row)
        typed.fullWeights.push_back(SieveGrid->cells(SiteEntry::FullWeightColumn, int(row) + 1));
    for (size_t row = 0; row < size_t(ZingRows); ++row) {
        // Each pebble row gives its three axes, a, b and c.
        for (size_t k = 0; k < 3; ++k)
            typed.axes[row][k] = ZingGrid->cells(SiteEntry::FirstAxisColumn + int(k), int(row) + 1);
    }
    typed.gridRef = GREdit->text();
    typed.distance = DSEdit->text();
    return typed;
}

// Everything is read into a copy of the site; a refused post shows why and
// changes nothing.
bool TQbMainFrm::ReadEntriesIntoSite()
{
    TQbSite *site = SelectedSite();
    if (!site)
        return false;
    // Committing the open editors first counts a cell that is still being typed into.
    SieveGrid->commitOpenEditor();
    ZingGrid->commitOpenEditor();
    // PostSite gives either a posted copy of the site or the refusal to show.
    const SiteEntry::PostResult result = SiteEntry::PostSite(*site, TypedTexts(), shown_);
    if (!result.site) {
        SitesPage->RefuseEntry(result.refusal);
        return false;
    }
    // The posted copy goes to Assign on the selected site, so the list keeps the same site object.
    site->Assign(&*result.site);
    return true;
}

// Deletes a pebble row in the grid only, while editing: the rows below move
// up with what was typed in them, and Save changes or Cancel edit decide.
void TQbMainFrm::DeletePebbleRow()
{
    // Row 0 is the heading, so a row below 1 means there is no pebble row to delete.
    const int row = ZingGrid->currentRow() + ZingGrid->firstDataRow();
    if (EditState == 0 || row < 1)
        return;
    if (CurrentPrompter().ask(MsgType::Confirmation, QStringLiteral("Delete data in row %1 ").arg(row),
                              MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    ZingGrid->commitOpenEditor();
    ZingGrid->beginUpdate();
    // For row 5, grid row 5 takes row 6 and shown_.axes[4] takes axes[5], and so on to the last
    // pair; then the last row and the last axes entry are emptied. Column 0 is not shifted, but
    // the last row's column 0 is cleared too.
    for (int r = row; r < ZingRows; ++r) {
        for (int col = 1; col < ZingColumns; ++col)
            ZingGrid->setCell(col, r, ZingGrid->cells(col, r + 1));
        // shown_.axes counts from 0, so grid row r is axes[r − 1]; shifting them with the cells
        // keeps the view matching the grid.
        shown_.axes[size_t(r - 1)] = shown_.axes[size_t(r)];
    }
    for (int col = 0; col < ZingColumns; ++col)
        ZingGrid->setCell(col, ZingRows, QString());
    shown_.axes[size_t(ZingRows - 1)] = {};
    ZingGrid->endUpdate();
}

void TQbMainFrm::UpdateDeleteRowButton()
{
    const int row = ZingGrid->currentRow() + ZingGrid->firstDataRow();
    bool typed = false;
    // When the row is below 1 the loop does not run and the button stays disabled.
    for (int k = 0; row >= 1 && k < 3; ++k)
        typed = typed || !ZingGrid->cells(SiteEntry::FirstAxisColumn + k, row).isEmpty();
    const bool enabled = EditState != 0 && typed;
    // Called on every idle pass, so the button is touched only when its state changes.
    if (DeleteRowBtn->isEnabled() != enabled)
        DeleteRowBtn->setEnabled(enabled);
}

void TQbMainFrm::Copydata1Click()
{
    // Copy data copies the grid of the page on screen; on any other page it does nothing.
    if (MainPC->currentWidget() == SieveTab)
        CopyGridText(SieveGrid);
    else if (MainPC->currentWidget() == PebbleTab)
        CopyGridText(ZingGrid);
}

void TQbMainFrm::CopyGridText(const DataGrid *grid)
{
    ClipboardService::setTabbedText(grid->tabbedText());
}

void TQbMainFrm::ApplicationIdle()
{
    const SiteEntry::SiteButtonsEnabled enabled = SiteEntry::IdleSiteButtons(SitesPage->SelectedIndex(),
                                                                             Study.Sites.count(), EditState, 0, 0);
    EnableWhenChanged(EditSiteBtn, enabled.editSite);
    EnableWhenChanged(MoveUpBtn, enabled.moveUp);
    EnableWhenChanged(MoveDownBtn, enabled.moveDown);
    EnableWhenChanged(DeleteBtn, enabled.deleteSite);
    // The Delete row button and the information page are brought up to date on the same idle pass.
    UpdateDeleteRowButton();
    InfoTab->IdleUpdate();
}

void TQbMainFrm::Edit1Click()
{
    CopyInfoText->setEnabled(InfoTab->CopyAvailable());
    // The copy commands need a selected site, whatever page is shown.
    const bool selected = SelectedSite() != nullptr;
    for (QAction *copy : siteCopyCommands_)
        copy->setEnabled(selected);
}

void TQbMainFrm::SetupSpelling()
{
    Notes->SetupSpelling();
}

// The editor and the photograph show the site's notes and photograph; no site
// clears both.
void TQbMainFrm::LoadNotes(TQbSite *site)
{
    // Without a site, a null adapter makes the editor and the photograph clear.
    std::unique_ptr<QbSiteNotes> shown = site ? std::make_unique<QbSiteNotes>(*site) : nullptr;
    Notes->LoadNotes(shown.get());
    Notes->ShowPhoto(shown.get());
}

void TQbMainFrm::StoreNotes(TQbSite *site)
{
    // The adapter writes the editor's notes straight into the site.
    QbSiteNotes notes(*site);
    Notes->StoreNotes(notes);
}
