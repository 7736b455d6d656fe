/*
 * Builds the Gravelon main window and runs its left-hand side: the river map and track bar, a
 * stacked page that holds either the 3-D pebble view or the sieve stack, and the tabs on the
 * right. Moving the track bar flows through RiverHsbChange into DrawMap, UpdateMode and the sieve
 * simulation's distance, and UpdateMode switches the left and Data pages together by one shared
 * index. The frame calls the start-up steps in order: BeforeReadSettings, LayOutForScreen (which
 * creates SivSim), AfterReadIniSettings, LoadHomePage and SetUpHelp. Add and Shake run paced
 * loops, and closeEvent and CloseIfAskedDuringLoop hold back a close until such a loop has ended.
 */
#include "Gravelon/BedLoad.h"

#include "Gravelon/PebbleView.h"
#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/GravelonDistance.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "common/controls/Hints.h"
#include "common/controls/PageTabs.h"
#include "common/controls/SiteListBox.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/IdleHook.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/FrameInfoHost.h"
#include "common/info/HelpService.h"
#include "common/info/InfoViewer.h"
#include "common/info/MapStrip.h"
#include "common/media/BigPic.h"
#include "common/media/MediaLauncher.h"
#include "common/media/PictureHost.h"
#include "common/skins/SkinSplitter.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two layouts: the large one on screens wider than 800 pixels.
struct GravelonLayout {
    // panelWidth fixes LeftMainPanel's width, trackMax becomes the track bar's maximum, and the
    // sieve fields size SivPic and are passed to TSivSim when it is constructed.
    int panelWidth;
    const char *mapPicture;
    int mapWidth;
    int mapHeight;
    int trackMax;
    int sieveWidth;
    int sieveHeight;
    float sieveScale;
};

constexpr GravelonLayout LargeLayout{540, "HTML\\Images\\Map520.png", 520, 100, 500, 520, 500, 1.5f};
constexpr GravelonLayout SmallLayout{430, "HTML\\Images\\Map420.png", 420, 80, 400, 412, 328, 1.0f};

// These are indices into both SimPC and DataPC; they hold only because the pebble pages are added
// to each stack before the sieve pages.
constexpr int SimPebblePage = 0;
constexpr int SimSievePage = 1;

QWidget *emptyPage(QWidget *parent)
{
    return new QWidget(parent);
}

} // namespace

TGravelonFrm::TGravelonFrm() : BedloadFrame(ProgramProfile::gravelon())
{
    // The menus are built first because the panels built next use their actions, such as New1,
    // Print1, InfoColour1 and CopyInfoText.
    BuildMenus(Commands());
    Splitter1 = new SkinSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    CreateLeftPanel();
    CreateRightSide();
    setCentralWidget(Splitter1);
    ConnectFileCommands();
    // The third argument is ignored here, and ShowRiverPicture passes true.
    ShowPicture = [this](const QString &file, int number, bool) { Media().showRiverPicture(file, number); };
}

TGravelonFrm::~TGravelonFrm() = default;

CommandTable TGravelonFrm::Commands()
{
    // Commands that other parts of the program connect stay disabled until then.
    const auto printData = [this](QAction *item) { Data1Click(item); };
    CommandTable table = BedloadFileMenuRows(
        QStringLiteral("Information text"), {&PrintSiteData, &PrintAllSites, &PrintSummary, printData, printData},
        [this] { File1Click(); }, [this] { Print1Click(); });

    const QString edit = QStringLiteral("Edit");
    const QString location = QStringLiteral("Location");
    const QString options = QStringLiteral("Options");
    const QString view = QStringLiteral("View");
    // Both random-position items share this handler, and RandomPos1Click tells them apart by the
    // action it is given.
    const auto randomPosition = [this](QAction *item) { RandomPos1Click(item); };
    append(table,
           {CommandRow::submenu({}, edit).into(&Edit1).onShow([this] { Edit1Click(); }),
            CommandRow::command(edit, QStringLiteral("Copy information text")).picture(4).into(&CopyInfoText),
            CommandRow::command(edit, QStringLiteral("Copy data for current site"))
                .calls([this] { Copydata1Click(); })
                .into(&CopySiteData),
            CommandRow::pending(edit, QStringLiteral("Copy graph for current site")).into(&CopySiteGraph),
            CommandRow::pending(edit, QStringLiteral("Copy summary data")).into(&CopySummaryData),
            CommandRow::pending(edit, QStringLiteral("Copy summary graph")).into(&CopySummaryGraph),

            CommandRow::submenu({}, location),
            CommandRow::command(location, QStringLiteral("Choose a random site position for pebble size"))
                .callsWithItem(randomPosition)
                .into(&RandomPos1),
            CommandRow::command(location, QStringLiteral("Choose a random site position for sediment analysis"))
                .callsWithItem(randomPosition)
                .into(&RandomPos2),

            CommandRow::submenu({}, options), CommandRow::frameEntry(options, SaveOnPostAction()),

            CommandRow::submenu({}, view),
            CommandRow::submenu(view, QStringLiteral("Information text background colour")).into(&InfoColour1),

            CommandRow::frameEntry({}, AppearanceMenu())});
    append(table, HelpMenuRows(QStringLiteral("Help")));
    return table;
}

QToolBar *TGravelonFrm::CreateFileToolBar()
{
    // This uses New1, Open1, Save1 and Print1, so it must run after BuildMenus.
    auto *toolbar = new QToolBar(LeftMainPanel);
    NewBtn = ToolbarButtonFor(New1, toolbar);
    OpenBtn = ToolbarButtonFor(Open1, toolbar);
    SaveBtn = ToolbarButtonFor(Save1, toolbar);
    PrintBtn = ToolbarButtonFor(Print1->menuAction(), toolbar);
    // With InstantPopup, a press on Print opens the Print menu at once and does not trigger the
    // action.
    PrintBtn->setMenu(Print1);
    PrintBtn->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton *button : {NewBtn, OpenBtn, SaveBtn}) {
        button->setEnabled(false);
        toolbar->addWidget(button);
    }
    toolbar->addWidget(PrintBtn);
    return toolbar;
}

void TGravelonFrm::CreateLeftPanel()
{
    LeftMainPanel = new QWidget(Splitter1);
    auto *layout = new QVBoxLayout(LeftMainPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FileToolBar = CreateFileToolBar();
    layout->addWidget(FileToolBar);

    MapPic = new MapStripWidget(LeftMainPanel);
    applyHint(MapPic, QStringLiteral("Click on the grid lines to show a picture of the river"));
    connect(MapPic, &MapStripWidget::gridLinePressed, this, [this](int line) { ShowRiverPicture(line); });
    layout->addWidget(MapPic, 0, Qt::AlignHCenter);

    RiverHsb = new QSlider(Qt::Horizontal, LeftMainPanel);
    RiverHsb->setSingleStep(1);
    connect(RiverHsb, &QSlider::valueChanged, this, &TGravelonFrm::RiverHsbChange);
    layout->addWidget(RiverHsb);

    // The page of the 3-D pebble view and the page of the sieve stack, switched by the mode.
    SimPC = new QStackedWidget(LeftMainPanel);
    RockTab = emptyPage(SimPC);
    PebbleView = new TPebbleView(
        CurrentRock, [this] { return DistanceKm(); }, RockTab);
    auto *rockLayout = new QVBoxLayout(RockTab);
    rockLayout->setContentsMargins(0, 0, 0, 0);
    rockLayout->addWidget(PebbleView);
    SivSimTab = emptyPage(SimPC);
    auto *sieveLayout = new QVBoxLayout(SivSimTab);
    sieveLayout->setContentsMargins(0, 0, 0, 0);
    SieveSimToolbar = CreateSieveToolbar();
    sieveLayout->addWidget(SieveSimToolbar);
    SivPic = new PictureHost(SivSimTab);
    ConnectSivPic();
    sieveLayout->addWidget(SivPic, 0, Qt::AlignLeft | Qt::AlignTop);
    sieveLayout->addStretch(1);
    SimPC->addWidget(RockTab);
    SimPC->addWidget(SivSimTab);
    connect(SimPC, &QStackedWidget::currentChanged, this, &TGravelonFrm::SimPCActiveTabChange);
    layout->addWidget(SimPC, 1);
}

void TGravelonFrm::CreateRightSide()
{
    RightPC = new QTabWidget(Splitter1);
    RightPC->setIconSize(QSize(24, 24));

    infoHost_ = std::make_unique<FrameInfoHost>(*this, InfoPageProfile::gravelon());
    InfoTab = infoHost_->CreatePage(RightPC);
    InfoTab->FillBackgroundMenu(InfoColour1);
    infoHost_->ConnectPrintCommand([this] { infoHost_->PrintInformationText(); });
    connect(CopyInfoText, &QAction::triggered, InfoTab, &InformationPage::HTMLCopyBtnClick);

    DataTab = emptyPage(RightPC);
    RockPanel = emptyPage(DataTab);
    DataPC = new QStackedWidget(DataTab);
    PebbleTab = emptyPage(DataPC);
    SieveTab = emptyPage(DataPC);
    DataPC->addWidget(PebbleTab);
    DataPC->addWidget(SieveTab);
    // DataPC and its two pages exist before CreateDataPage runs, so the data page can place its
    // content in them.
    CreateDataPage();

    // GraphTab and SummaryTab are created in CreateGraphPages, so the tabs can only be added after
    // it.
    CreateGraphPages();
    RightPC->addTab(InfoTab, ToolbarIcon24(22), QStringLiteral("Information"));
    RightPC->addTab(DataTab, ToolbarIcon24(23), QStringLiteral("Data"));
    RightPC->addTab(GraphTab, ToolbarIcon24(24), QStringLiteral("Graphs"));
    RightPC->addTab(SummaryTab, ToolbarIcon24(56), QStringLiteral("Summary"));
    KeepPageTabsWhole(RightPC);
    connect(RightPC, &QTabWidget::currentChanged, this, &TGravelonFrm::RightPCChange);
}

// Start-up, in the order the frame runs its steps.

void TGravelonFrm::BeforeReadSettings()
{
    // From here on, ApplicationIdle runs on each idle pass and keeps the site and pebble buttons
    // enabled to match the current state.
    idleHook_ = new IdleHook(this, [this] { ApplicationIdle(); });
}

void TGravelonFrm::LayOutForScreen()
{
    // The frame has placed the window by then; what is left is the layout for the screen.
    const GravelonLayout &layout = PrimaryScreenWidth() > 800 ? LargeLayout : SmallLayout;
    LeftMainPanel->setFixedWidth(layout.panelWidth);
    MapPic->setMapSize(layout.mapWidth, layout.mapHeight);
    RiverHsb->setMaximum(layout.trackMax);
    SivPic->setFixedSize(layout.sieveWidth, layout.sieveHeight);
    // SivSim is created only here; until then it is null, and every sieve handler checks for that.
    SivSim = std::make_unique<TSivSim>(SivPic->surface(), layout.sieveWidth, layout.sieveHeight, layout.sieveScale);
    MapPic->loadPicture(ContentPaths::findInProgram(QString::fromLatin1(layout.mapPicture)));
    // The marker is drawn only after the map picture is loaded, at the slider's current value.
    DrawMap();
}

void TGravelonFrm::AfterReadIniSettings()
{
    // The header sets this to 0, so it is reset to -1 here so that no sieve counts as dragged
    // before the first press.
    DraggedSieve = -1;
    PebbleView->StartUp(); // the caliper, model 0, the first rock and the camera's turn
    SimPC->setCurrentIndex(SimPebblePage);
    DataPC->setCurrentIndex(SimPebblePage);
    SetBrowseMode();
    SetCaptionFileName(QStringLiteral("untitled"));
    DrawZinggClassLines();
    // If the graph pages are not built yet, this only records the Zingg mode for them to use when
    // they are built.
    FillSiteChart(ChartZingg);
    // The home page itself follows in LoadHomePage, when the file exists.
    RightPC->setCurrentWidget(InfoTab);
}

void TGravelonFrm::LoadHomePage(const QString &path)
{
    InfoTab->LoadPage(path);
}

void TGravelonFrm::SetUpHelp()
{
    AssignHelpContexts({{SitesPage->SiteLB, 30},
                        {ZingGrid, 31},
                        {SieveGrid, 32},
                        {RiverHsb, 33},
                        {PebbleView, 34},
                        {SivPic, 35},
                        {InfoTab->Viewer, 36},
                        {AEdit, 37},
                        {BEdit, 37},
                        {CEdit, 37}});
    infoHost_->SetupHelp(Contents1, SearchHelp1);
}

// Tear-down: what the window owns goes before the settings are written.

void TGravelonFrm::BeforeCloseWrites()
{
    // The splitter share is written here, before the frame writes its settings, so that it is
    // saved with them.
    WriteSummaryShare();
    // SivSim draws on SivPic's surface, so it is released before anything else in the window goes.
    SivSim.reset();
    ClearSites();
    Study.EditBuffer.reset();
}

void TGravelonFrm::BetweenCloseWrites()
{
    FreeRockViewer();
}

void TGravelonFrm::FreeRockViewer()
{
    PebbleView->FreeViewer();
}

// Distance and mode.

float TGravelonFrm::DistanceKm() const
{
    // The position is measured against the slider's maximum (500 or 400 by layout), so the same
    // position fraction gives the same km on either screen.
    return ::DistanceKm(RiverHsb->value(), RiverHsb->maximum());
}

int32_t TGravelonFrm::KmToPosition(float km) const
{
    // This is the inverse of DistanceKm for the current maximum.
    return ::KmToPosition(km, RiverHsb->maximum());
}

bool TGravelonFrm::SieveMode() const
{
    return IsSieveMode(RiverHsb->value(), RiverHsb->maximum());
}

void TGravelonFrm::DrawMap()
{
    MapPic->setMarker(RiverHsb->value(), MapLabelKm(RiverHsb->value(), RiverHsb->maximum()));
}

void TGravelonFrm::SetSimulationDistance()
{
    if (SivSim)
        SivSim->SetDistance(SimulationDistance(RiverHsb->value(), RiverHsb->maximum()));
}

// The position argument is unused, and every value is read back from RiverHsb.
void TGravelonFrm::RiverHsbChange(int)
{
    // Showing a stored site moves the track bar and then redraws and switches
    // the mode itself; the sample must still be the one of the new distance.
    if (Updating) {
        SetSimulationDistance();
        return;
    }
    DrawMap();
    UpdateMode();
    SetSimulationDistance();
    // When the user moves the distance, any sample already in the sieves is discarded so that it
    // never belongs to an older distance.
    if (SivSim)
        SivSim->SetState(TSivSim::StateEmpty);
}

void TGravelonFrm::UpdateMode()
{
    const bool sieve = SieveMode();
    // Visibility is set on every call, while the page switch below runs only when the mode has
    // actually changed.
    RockPanel->setVisible(!sieve);
    const int page = sieve ? SimSievePage : SimPebblePage;
    if (page == SimPC->currentIndex())
        return;
    DataPC->setCurrentIndex(page);
    SimPC->setCurrentIndex(page);
    // The chart is refilled only when no site is selected (-1); with a site selected, that site's
    // chart stays.
    if (SelectedSiteIndex() == -1)
        FillSiteChart(sieve ? (CumulativeGraphShown() ? ChartCumulative : ChartDistribution) : ChartZingg);
}

int32_t TGravelonFrm::GridLineAt(int x) const
{
    return MapPic->gridLineAt(x);
}

void TGravelonFrm::ShowRiverPicture(int number)
{
    // An empty file name means there is no photograph for this grid line, and the function returns
    // without showing anything.
    const QString file = TBigPicFrm::RiverPhotoFile(HtmlFolder, number);
    // Read first, so that a missing or damaged photograph is reported here.
    if (file.isEmpty() || TBigPicFrm::ReadPicture(file).isNull())
        return;
    if (ShowPicture)
        ShowPicture(file, number, true);
}

void TGravelonFrm::RandomPos1Click(QAction *sender)
{
    // The generator is reseeded before each draw.
    Rng().randomize();
    const float km = sender == RandomPos2 ? RandomSedimentKm(Rng()) : RandomPebbleKm(Rng());
    // setValue fires RiverHsbChange only if the position actually changes, and that redraws the
    // map and may switch the mode.
    RiverHsb->setValue(KmToPosition(km));
}

void TGravelonFrm::SimPCActiveTabChange(int index)
{
    // The sieve picture is repainted each time its page comes to the front.
    if (index == SimSievePage && SivSim)
        SivSim->Paint();
}

void TGravelonFrm::RightPCChange(int index)
{
    QWidget *page = RightPC->widget(index);
    // The first visit to Graphs or Summary builds their contents through ReadyGraphs; later visits
    // reuse them.
    if (page == SummaryTab || page == GraphTab)
        ReadyGraphs();
    if (page == SummaryTab)
        FillSummary();
    else if (page == GraphTab && SelectedSiteIndex() == -1)
        FillSiteChart(SieveMode() ? ChartCumulative : ChartZingg);
}

void TGravelonFrm::ApplicationIdle()
{
    const SiteEntry::SiteButtonsEnabled enabled = SiteEntry::IdleSiteButtons(
        SelectedSiteIndex(), siteCount(), EditState, PebbleGridRow(), SelectedZingCount());
    EnableWhenChanged(EditSiteBtn, enabled.editSite);
    EnableWhenChanged(MoveUpBtn, enabled.moveUp);
    EnableWhenChanged(MoveDownBtn, enabled.moveDown);
    EnableWhenChanged(DeleteSiteBtn, enabled.deleteSite);
    EnableWhenChanged(DeletePebbleBtn, enabled.deletePebble);
}

void TGravelonFrm::Edit1Click()
{
    // This runs each time the Edit menu is shown, so the item follows whatever the information
    // page currently allows.
    CopyInfoText->setEnabled(InfoTab->CopyAvailable());
}

void TGravelonFrm::File1Click()
{
    // Reopen is disabled when the recent-file list has no names.
    ReopenMenu()->menuAction()->setEnabled(!RecentFileList().names().isEmpty());
}

// Sieve page.

QToolBar *TGravelonFrm::CreateSieveToolbar()
{
    auto *toolbar = new QToolBar(SivSimTab);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto addButton = [this, toolbar](const QString &text, int imageIndex, const QString &hint,
                                           void (TGravelonFrm::*handler)()) {
        QAction *action = toolbar->addAction(ToolbarIcon24(imageIndex), text);
        applyHint(action, hint);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    AddBtn = addButton(QStringLiteral("Add"), 45, QStringLiteral("Add 1Kg of sedimant sample to the top sieve"),
                       &TGravelonFrm::AddBtnClick);
    ShakeBtn = addButton(QStringLiteral("Shake"), 55, QStringLiteral("Shake the sieve stack"),
                         &TGravelonFrm::ShakeBtnClick);
    EmptyBtn = addButton(QStringLiteral("Empty"), 54, QStringLiteral("Empty all the sieves"),
                         &TGravelonFrm::EmptyBtnClick);
    // The buttons follow the stack's state: when empty, only Add is enabled; after Add, Shake and
    // Empty; after Shake, only Empty; after Empty, Add again.
    SetSieveButtons(true, false, false);
    return toolbar;
}

void TGravelonFrm::ConnectSivPic()
{
    // Each step of Add and Shake must reach the screen as a frame of its own.
    SivPic->setRepaintAtOnce(true);
    connect(SivPic, &PictureHost::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { SivPicMouseDown(at); });
    connect(SivPic, &PictureHost::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) { SivPicMouseMove(at); });
    connect(SivPic, &PictureHost::mouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { SivPicMouseUp(at); });
}

void TGravelonFrm::SetSieveButtons(bool add, bool shake, bool empty)
{
    AddBtn->setEnabled(add);
    ShakeBtn->setEnabled(shake);
    EmptyBtn->setEnabled(empty);
}

SieveStepRunner TGravelonFrm::PacedSteps()
{
    // Running the steps through SieveLoop makes SieveLoop.running() true for their whole duration,
    // and closeEvent relies on that.
    return [this](int count, const std::function<void(int)> &step) { SieveLoop.run(count, step); };
}

void TGravelonFrm::AddBtnClick()
{
    if (!SivSim)
        return;
    AddSample(*SivSim, PacedSteps());
    SetSieveButtons(false, true, true);
    // This is checked only after the loop has returned and the buttons are set, so a deferred
    // close happens with the window in a settled state.
    CloseIfAskedDuringLoop();
}

void TGravelonFrm::ShakeBtnClick()
{
    if (!SivSim)
        return;
    ShakeStack(*SivSim, PacedSteps());
    SetSieveButtons(false, false, true);
    CloseIfAskedDuringLoop();
}

void TGravelonFrm::EmptyBtnClick()
{
    if (!SivSim)
        return;
    // Emptying runs no paced loop, so no close can have been deferred here.
    EmptyStack(*SivSim);
    SetSieveButtons(true, false, false);
}

void TGravelonFrm::SivPicMouseDown(QPoint at)
{
    if (SivSim)
        DraggedSieve = SivSim->SieveAt(at.x(), at.y());
}

void TGravelonFrm::SivPicMouseMove(QPoint at)
{
    if (!SivSim)
        return;
    if (DraggedSieve == -1)
        SivPic->setCursor(SivSim->SieveAt(at.x(), at.y()) != -1 ? Qt::SizeAllCursor : Qt::ArrowCursor);
    else
        SivSim->DragSieve(DraggedSieve, at.x(), at.y());
}

void TGravelonFrm::SivPicMouseUp(QPoint at)
{
    if (!SivSim || DraggedSieve == -1)
        return;
    SivSim->DropSieve(DraggedSieve, at.x(), at.y());
    // This is cleared only after the drop, so the sieve index stays valid for DropSieve.
    DraggedSieve = -1;
}

// Nothing may be torn down under a running loop: a close that arrives
// meanwhile waits for the loop's end and is asked again then.
void TGravelonFrm::closeEvent(QCloseEvent *event)
{
    if (SieveLoop.running()) {
        closeAfterLoop_ = true;
        event->ignore();
        return;
    }
    // This call is reached only when no loop is running, including when CloseIfAskedDuringLoop
    // re-sends the close.
    MainFrame::closeEvent(event);
}

void TGravelonFrm::CloseIfAskedDuringLoop()
{
    if (!closeAfterLoop_)
        return;
    // The flag is cleared before close() so that the close just re-sent is not deferred a second
    // time.
    closeAfterLoop_ = false;
    close();
}
