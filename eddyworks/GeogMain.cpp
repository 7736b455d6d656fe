/*
 * Builds the Eddyworks main window and handles its start-up steps, views, menus and river
 * position. The constructor builds the menus first, because the side panels connect to and fill
 * menu items that must already exist. It then builds the left panel and the right-hand tabs inside
 * the splitter. LayOutForScreen runs later in start-up and chooses a large or small layout from
 * the screen width. It also creates River, which the track bar handler, the menus and the views
 * all use, so River must exist before any of them runs. Menus tick their items when shown by
 * comparing each item's integer tag with the river's current zoom, view or season.
 */
#include "eddyworks/GeogMain.h"

#include "common/charts/ChartPanel.h"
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
#include "eddyworks/ZoomCursor.h"
#include "platform/ContentPaths.h"
#include "platform/RandomSource.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/RiverPosition.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two layouts: the large one on screens wider than 800 pixels.
struct EddyworksLayout {
    // Chosen when the primary screen is wider than 800 pixels; also decides whether the river
    // draws large and whether the section toolbar is wrapped.
    bool large;
    // Fixed width of the left panel and of the river position track bar.
    int panelWidth;
    // Looked up in the program's folder and loaded into the map strip.
    const char *mapPicture;
    // Map strip size, passed to setMapSize together with mapHeight.
    int mapWidth;
    int mapHeight;
    // Also the track bar's maximum; the track bar starts at half of it.
    int trackMax; // also the float scroll bar's maximum
};

// A 1280-pixel-wide screen gets this layout: panel 540, map 520 by 100, track bar 0..500 starting
// at 250.
constexpr EddyworksLayout LargeLayout{true, 540, "HTML\\Images\\Map520.png", 520, 100, 500};
// An 800-pixel-wide screen gets this layout, because the test is strictly greater than 800.
constexpr EddyworksLayout SmallLayout{false, 430, "HTML\\Images\\Map420.png", 420, 80, 400};

// Lowest value of the float scroll bar; its maximum comes from the layout's trackMax.
constexpr int BallPosMin = 10;
// The zoom menu gets items x1 to x10, tagged 1 to 10.
constexpr int ZoomSteps = 10;

// The information page that goes with each view, by the view's number.
const char *const ViewPages[] = {"Ew_Plan.htm", "Ew_Width.htm", "Ew_LongXS.htm"};

// An action with no data yields 0, the same as a real tag of 0.
int tagOf(const QAction *action)
{
    return action->data().toInt();
}

// Every read-out starts as "0.00", right-aligned, with a minimum width so the toolbar keeps its
// width when longer numbers appear.
QLabel *readOut(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0.00"), parent);
    label->setMinimumWidth(40);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Splitter1 must exist before the panels, which are created as its children. The left panel must
// exist before the right side, because the info host reads RiverPosTB.
TGMainFrm::TGMainFrm() : MainFrame(ProgramProfile::eddyworks())
{
    BuildMenus(Commands());
    ConnectFileCommands();
    Splitter1 = new SkinSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    CreateLeftPanel();
    ConnectFloatRun();
    ConnectRiverPicture();
    CreateRightSide();
    Splitter1->setStretchFactor(1, 1);
    setCentralWidget(Splitter1);
    ShowPicture = [this](const QString &file, int number, bool) { Media().showRiverPicture(file, number); };
}

TGMainFrm::~TGMainFrm() = default;

// Checkable, so that TickByTag can tick the item whose tag matches the current value.
QAction *TGMainFrm::TaggedItem(QMenu *menu, const QString &text, int tag)
{
    QAction *item = menu->addAction(text);
    item->setData(tag);
    item->setCheckable(true);
    return item;
}

// Pending rows are placed greyed and are connected and enabled later, once the page that serves
// them exists. Season tags 0 to 3 reach January1Click, and view tags 0 to 2 reach ProfileBtnClick.
CommandTable TGMainFrm::Commands()
{
    CommandTable table = FileMenuRows(
        {QStringLiteral("&Print"), QStringLiteral("Information text"), PrintoutRows(), {}, [this] {
             PrintAction1Execute();
         }});

    const QString edit = QStringLiteral("Edit");
    const QString season = QStringLiteral("Season");
    const QString view = QStringLiteral("View");
    const QString location = QStringLiteral("Location");
    const QString options = QStringLiteral("Options");
    const QString graph = QStringLiteral("Graph");
    const auto pickSeason = [this](QAction *item) { January1Click(item); };
    const auto pickView = [this](QAction *item) { ProfileBtnClick(item); };
    append(table,
           {CommandRow::submenu({}, edit).into(&Edit1),
            // The menu item owns Ctrl+C; a focused grid or viewer copies its own selection first.
            CommandRow::command(edit, QStringLiteral("Copy information text"))
                .picture(4)
                .keys(QKeySequence::Copy)
                .into(&CopyInfoText),
            CommandRow::pending(edit, QStringLiteral("Copy graph")).into(&CopyGraph1),
            CommandRow::pending(edit, QStringLiteral("Copy data")).into(&CopyData1),
            CommandRow::pending(edit, QStringLiteral("Copy river section diagram")).into(&CopySection1),

            CommandRow::submenu({}, season).into(&Seasons1).onShow([this] { Seasons1Click(); }),
            CommandRow::command(season, QStringLiteral("Winter")).tagged(0).callsWithItem(pickSeason),
            CommandRow::command(season, QStringLiteral("Spring")).tagged(1).callsWithItem(pickSeason),
            CommandRow::command(season, QStringLiteral("Summer")).tagged(2).callsWithItem(pickSeason),
            CommandRow::command(season, QStringLiteral("Autumn")).tagged(3).callsWithItem(pickSeason),

            CommandRow::submenu({}, view).into(&View1).onShow([this] { View1Click(); }),
            CommandRow::command(view, QStringLiteral("Plan")).tagged(0).callsWithItem(pickView),
            CommandRow::command(view, QStringLiteral("Cross-section")).tagged(1).callsWithItem(pickView),
            CommandRow::command(view, QStringLiteral("Longitudinal section")).tagged(2).callsWithItem(pickView),
            CommandRow::separator(view),

            CommandRow::submenu({}, location).into(&Location1).onShow([this] { Location1Click(); }),
            CommandRow::command(location, QStringLiteral("Choose a random site"))
                .calls([this] { RandSite1Click(); })
                .into(&RandSite1),

            CommandRow::submenu({}, options),
            CommandRow::pending(options, QStringLiteral("Set options..")).into(&SetOptions1),
            CommandRow::frameEntry(options, SaveOnPostAction()),
            CommandRow::submenu(options, QStringLiteral("Information text background colour")).into(&InfoColour1),

            CommandRow::submenu({}, graph),
            CommandRow::pending(graph, QStringLiteral("Graph options")).into(&GraphOptions1),

            CommandRow::frameEntry({}, AppearanceMenu())});
    // The Help menu rows come after all the program's own menus.
    append(table, HelpMenuRows(QStringLiteral("Help")));
    return table;
}

QToolBar *TGMainFrm::CreateSectionToolBar()
{
    // The captions stand under the pictures, leaving the panel's width to the
    // two read-outs.
    auto *toolbar = new QToolBar(LeftPanel);
    // Set on each button as well as on the toolbar so that the zoom button, which has a menu,
    // keeps its caption under the icon.
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ZoomBtn = new QToolButton(toolbar);
    ZoomBtn->setText(QStringLiteral("Zoom"));
    ZoomBtn->setIcon(ToolbarIcon24(15));
    ZoomBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ZoomPUM = new QMenu(ZoomBtn);
    connect(ZoomPUM, &QMenu::aboutToShow, this, &TGMainFrm::ZoomPUMPopup);
    ZoomBtn->setMenu(ZoomPUM);
    ZoomBtn->setPopupMode(QToolButton::InstantPopup);
    toolbar->addWidget(ZoomBtn);

    // Marker and Grid exclude each other, and both may be off.
    OverlayGroup = new QActionGroup(toolbar);
    OverlayGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    MarkerBtn = toolbar->addAction(ToolbarIcon24(18), QStringLiteral("Marker"));
    GridBtn = toolbar->addAction(ToolbarIcon24(17), QStringLiteral("Grid"));
    for (QAction *button : {MarkerBtn, GridBtn}) {
        button->setCheckable(true);
        OverlayGroup->addAction(button);
        // Both buttons share one handler, which reads both checked states after the group has
        // updated them.
        connect(button, &QAction::triggered, this, &TGMainFrm::MarkerBtnClick);
    }
    ResetOrgBtn = toolbar->addAction(ToolbarIcon24(12), QStringLiteral("Reset"));
    connect(ResetOrgBtn, &QAction::triggered, this, &TGMainFrm::ResetOrgBtnClick);

    // Every separator, label and read-out is recorded so that WrapSectionToolbar can move them as
    // a group.
    sectionReadOuts_ << toolbar->addSeparator();
    sectionReadOuts_ << toolbar->addWidget(new QLabel(QStringLiteral("Distance from bank (m)"), toolbar));
    Xst = readOut(toolbar);
    sectionReadOuts_ << toolbar->addWidget(Xst);
    sectionReadOuts_ << toolbar->addSeparator();
    sectionReadOuts_ << toolbar->addWidget(new QLabel(QStringLiteral("Depth (m)"), toolbar));
    Yst = readOut(toolbar);
    sectionReadOuts_ << toolbar->addWidget(Yst);
    return toolbar;
}

QToolBar *TGMainFrm::CreatePlanToolBar()
{
    // The float run connects these buttons.
    auto *toolbar = new QToolBar(LeftPanel);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StartBtn = toolbar->addAction(ToolbarIcon24(13), QStringLiteral("Start"));
    StopBtn = toolbar->addAction(ToolbarIcon24(1), QStringLiteral("Stop"));
    ResetBtn = toolbar->addAction(ToolbarIcon24(12), QStringLiteral("Reset"));
    ClockBtn = toolbar->addAction(ToolbarIcon24(6), QStringLiteral("Clock"));
    ClockBtn->setCheckable(true);
    applyHint(StartBtn, QStringLiteral("Start the float"));
    applyHint(StopBtn, QStringLiteral("Stop the float"));
    applyHint(ResetBtn, QStringLiteral("Reset"));
    applyHint(ClockBtn, QStringLiteral("Start the clock"));
    // All four buttons start disabled.
    for (QAction *button : {StartBtn, StopBtn, ResetBtn, ClockBtn})
        button->setEnabled(false);

    toolbar->addSeparator();
    toolbar->addWidget(new QLabel(QStringLiteral("Time (s)"), toolbar));
    TimeST = readOut(toolbar);
    // The elapsed time read-out is bold so it stands out from the labels.
    QFont bold = TimeST->font();
    bold.setBold(true);
    TimeST->setFont(bold);
    toolbar->addWidget(TimeST);
    return toolbar;
}

void TGMainFrm::CreateLeftPanel()
{
    LeftPanel = new QWidget(Splitter1);
    // On a short screen the panel is cut off at the bottom rather than making
    // the window taller than the screen.
    LeftPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(LeftPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MapPic = new MapStripWidget(LeftPanel);
    applyHint(MapPic, QStringLiteral("Click on the grid lines to show a picture of the river"));
    connect(MapPic, &MapStripWidget::gridLinePressed, this, &TGMainFrm::MapPicMouseDown);
    layout->addWidget(MapPic, 0, Qt::AlignHCenter);

    RiverPosTB = new QSlider(Qt::Horizontal, LeftPanel);
    RiverPosTB->setTickPosition(QSlider::NoTicks);
    // RiverPosTBChange dereferences River, so the track bar's value must not change before
    // LayOutForScreen creates River.
    connect(RiverPosTB, &QSlider::valueChanged, this, &TGMainFrm::RiverPosTBChange);
    layout->addWidget(RiverPosTB);

    RiverPic = new PictureHost(LeftPanel);
    layout->addWidget(RiverPic, 0, Qt::AlignHCenter);

    BallPosHsb = new QScrollBar(Qt::Horizontal, LeftPanel);
    BallPosHsb->setMinimum(BallPosMin);
    // BallPosHsb's maximum is set by LayOutForScreen from the layout.
    BallPosHsb->setPageStep(0);
    applyHint(BallPosHsb, QStringLiteral("set the initial position of the float"));
    layout->addSpacing(3);
    layout->addWidget(BallPosHsb, 0, Qt::AlignHCenter);

    // SectTBar sits directly above PlanTBar, and the small layout's second row is inserted between
    // them.
    SectTBar = CreateSectionToolBar();
    PlanTBar = CreatePlanToolBar();
    layout->addWidget(SectTBar);
    layout->addWidget(PlanTBar);
    // The stretch keeps the panel's widgets packed at the top.
    layout->addStretch(1);
}

void TGMainFrm::CreateRightSide()
{
    RightPC = new QTabWidget(Splitter1);
    RightPC->setIconSize(QSize(24, 24));

    infoHost_ = std::make_unique<FrameInfoHost>(*this, InfoPageProfile::eddyworks());
    // The info host reads and drives the window through these callbacks rather than through the
    // widgets themselves.
    infoHost_->trackPosition = [this] { return RiverPosTB->value(); };
    infoHost_->trackMaximum = [this] { return RiverPosTB->maximum(); };
    infoHost_->riverPicture = [this](int number) { ShowRiverPicture(number); };
    infoHost_->syncView = [this](const QString &target) { SyncViewToPage(target); };
    InfoPage = infoHost_->CreatePage(RightPC);
    HTMLTab = InfoPage;
    // Needs InfoColour1, which Commands has already filled in.
    InfoPage->FillBackgroundMenu(InfoColour1);
    infoHost_->ConnectPrintCommand([this] { Informationtext1Click(); });
    connect(CopyInfoText, &QAction::triggered, InfoPage, &InformationPage::HTMLCopyBtnClick);
    // The copy command is enabled only while the viewer reports that there is something to copy.
    connect(InfoPage, &InformationPage::CopyAvailableChanged, CopyInfoText, &QAction::setEnabled);

    // The page widgets are made before the tabs are added; the tab order is Information, Results,
    // Graph, Statistics.
    GridTab = CreateSitesPage();
    CreateGraphPages();
    RightPC->addTab(HTMLTab, ToolbarIcon24(22), QStringLiteral("Information"));
    RightPC->addTab(GridTab, ToolbarIcon24(23), QStringLiteral("Results"));
    RightPC->addTab(GraphTab, ToolbarIcon24(24), QStringLiteral("Graph"));
    RightPC->addTab(StatsTab, ToolbarIcon24(38), QStringLiteral("Statistics"));
    KeepPageTabsWhole(RightPC);
    // Connected after the tabs are added, so the change of current page caused by the first addTab
    // does not reach the handler.
    connect(RightPC, &QTabWidget::currentChanged, this, &TGMainFrm::RightPCActiveTabChange);
}

// Start-up, in the order the frame runs its steps.

void TGMainFrm::LayOutForScreen()
{
    // The frame has placed the window by then; what is left is the layout for the screen.
    const EddyworksLayout &layout = PrimaryScreenWidth() > 800 ? LargeLayout : SmallLayout;
    // Example for the small layout: panel 430 wide, map 420 by 80, track bar and float bar up to
    // 400, with the track bar starting at 200.
    LeftPanel->setFixedWidth(layout.panelWidth);
    // The river first: setting the track bar's position below moves it.
    River = std::make_unique<TRiver>(RiverPic->surface(), layout.large);
    // The float bar's width is set below from the river's view rectangle.
    BallPosHsb->setMaximum(layout.trackMax);
    MapPic->loadPicture(ContentPaths::findInProgram(QString::fromLatin1(layout.mapPicture)));
    MapPic->setMapSize(layout.mapWidth, layout.mapHeight);
    RiverPosTB->setFixedWidth(layout.panelWidth);
    RiverPosTB->setMaximum(layout.trackMax);
    // This value change fires RiverPosTBChange, which needs the River created above.
    RiverPosTB->setValue(layout.trackMax / 2);
    const WinRect view = River->GetViewRect();
    // The picture widget takes exactly the size of the river's view for this layout.
    RiverPic->setFixedSize(view.width(), view.height());
    BallPosHsb->setFixedWidth(view.width());
    // On a small screen the data grid needs the height more than the picture.
    SitesPage->SetSectionPictureHeight(ResultsPageWidth() / (layout.large ? 3 : 4));
    if (!layout.large)
        WrapSectionToolbar();
    DrawMap();
}

void TGMainFrm::WrapSectionToolbar()
{
    // The read-outs go on a row of their own under the cross-section's buttons.
    SectReadTBar = new QToolBar(LeftPanel);
    // Each entry is taken off SectTBar; only a leading separator is dropped, so the new row does
    // not start with one. Of the six entries, five move: label, Xst, separator, label, Yst.
    for (QAction *action : std::as_const(sectionReadOuts_)) {
        SectTBar->removeAction(action);
        if (!action->isSeparator() || action != sectionReadOuts_.first())
            SectReadTBar->addAction(action);
    }
    // Relies on LeftPanel's layout being the QVBoxLayout built in CreateLeftPanel.
    auto *panelLayout = static_cast<QBoxLayout *>(LeftPanel->layout());
    panelLayout->insertWidget(panelLayout->indexOf(SectTBar) + 1, SectReadTBar);
    // isHidden reports an explicit hide even before the window is shown, so the new row follows
    // SetUpHelp's earlier hide of SectTBar.
    SectReadTBar->setVisible(!SectTBar->isHidden());
}

void TGMainFrm::ShowSectionToolbar(bool shown)
{
    SectTBar->setVisible(shown);
    // SectReadTBar is null in the large layout.
    if (SectReadTBar)
        SectReadTBar->setVisible(shown);
}

void TGMainFrm::AfterHintRouting()
{
    // The idle callback keeps the site buttons' enabled state up to date.
    idleHook_ = new IdleHook(this, [this] { ApplicationIdle(); });
}

void TGMainFrm::LoadHomePage(const QString &path)
{
    LoadInformationPage(path);
}

void TGMainFrm::CreateEditBuffer()
{
    // No drag is in progress at start.
    DragIndex = -1;
    ZoomCursor = MakeZoomCursor();
    FloatStopped = true;
    // Builds the menu here; ZoomPUM already exists because the constructor created it.
    BuildZoomMenu();
    Study.EditBuffer = std::make_unique<TRiverSite>();
}

void TGMainFrm::BeforeCommandLine()
{
    LayoutGrids();
    ShowSiteData();
    RightPC->setCurrentWidget(HTMLTab);
    ShowEditStatus(0);
    // Options are reset to their defaults first, and the fields below then override some of them.
    Study.GraphOptions = TGraphOptions{};
    Study.GraphOptions.XQuantity = 0; // distance downstream
    Study.GraphOptions.YQuantity = 3; // average velocity x 0.85
    Study.GraphOptions.PointStyle = 1;
    Study.GraphOptions.PointSize = 3;
    Study.GraphOptions.PointColor = 0; // black
    Study.GraphOptions.ShowLines = 0;
    Study.GraphOptions.Reserved = 0;
    Study.GraphOptions.Terms = 2;
    // The statistics grid is sized from RightPC's width, so this runs after the tabs are laid out.
    SetUpStatisticsGrid();
    DrawGraph();
    // The first time the Graph page is shown, the graph options dialog opens.
    GraphDialogPending = true;
}

void TGMainFrm::SetUpHelp()
{
    // The plan view's toolbars are the ones shown at start.
    ShowSectionToolbar(false);
    AssignHelpContexts({{SitesPage->SectionLB, 10},
                        {SitesPage->RGrid, 11},
                        {SitesPage->Grid, 12},
                        {RiverPosTB, 13},
                        {RiverPic, 14},
                        {BallPosHsb, 15},
                        {Flow->Chart, 16},
                        {Flow->StatGrid, 17},
                        {InfoPage->Viewer, 18}});
    // Connects the Help menu's contents and search commands through the info host.
    infoHost_->SetupHelp(Contents1, SearchHelp1);
}

void TGMainFrm::AfterStartup()
{
    ColorSet.HeadingColor = clBtnFace;
    // Stays disabled until the viewer reports a selection.
    CopyInfoText->setEnabled(false);
}

void TGMainFrm::OnFirstShow()
{
    // The river draws nothing until it is asked to.
    River->Redraw();
}

void TGMainFrm::BeforeCloseWrites()
{
    // A float run in progress ends at its next step.
    FloatStopped = true;
}

void TGMainFrm::LoadInformationPage(const QString &fileName)
{
    InfoPage->LoadPage(fileName);
}

ViewerDefaults &TGMainFrm::CurrentViewerDefaults()
{
    return *InfoPage->Viewer;
}

void TGMainFrm::Informationtext1Click()
{
    infoHost_->PrintInformationText();
}

// Views and menus.

void TGMainFrm::BuildZoomMenu()
{
    // Cleared first, so calling this again does not duplicate the items.
    ZoomPUM->clear();
    for (int zoom = 1; zoom <= ZoomSteps; ++zoom) {
        QAction *item = TaggedItem(ZoomPUM, QStringLiteral("x%1").arg(zoom), zoom);
        // The item is captured so its tag can be read when it is triggered.
        connect(item, &QAction::triggered, this, [this, item] { ZoomItemClick(item); });
    }
}

void TGMainFrm::ZoomItemClick(QAction *sender)
{
    River->SetZoom(tagOf(sender));
}

void TGMainFrm::TickByTag(QMenu *menu, int value, bool skipLast)
{
    // skipLast leaves the menu's last action untouched. Example: with a value of 3, only the item
    // tagged 3 ends up checked and every other item is unchecked.
    QList<QAction *> items = menu->actions();
    if (skipLast && !items.isEmpty())
        items.removeLast();
    for (QAction *item : items)
        item->setChecked(tagOf(item) == value);
}

void TGMainFrm::ZoomPUMPopup()
{
    TickByTag(ZoomPUM, River->Zoom, false);
}

void TGMainFrm::View1Click()
{
    TickByTag(View1, River->View, true);
}

void TGMainFrm::Seasons1Click()
{
    TickByTag(Seasons1, River->Season, false);
}

void TGMainFrm::SetView(int32_t view)
{
    // View numbers are 0 plan, 1 cross-section and 2 longitudinal section, matching the View
    // menu's tags.
    River->SetView(static_cast<uint8_t>(view));
    ShowViewToolbars(view);
    // Only the cross-section view moves keyboard focus to the river picture.
    if (view == 1)
        RiverPic->setFocus();
}

void TGMainFrm::ProfileBtnClick(QAction *sender)
{
    const QList<QAction *> items = View1->actions();
    // Only the menu's own non-separator items pass, so the tag used below indexes ViewPages at 0
    // to 2.
    if (!items.contains(sender) || sender->isSeparator())
        return;
    const int view = tagOf(sender);
    SetView(view);
    // A missing page is handed to the viewer, which reports it; a refused one is not shown.
    const QString page = ContentPaths::locate(HtmlFolder, QString::fromLatin1(ViewPages[view]));
    // An empty result means the page was refused, so the current page stays.
    if (!page.isEmpty())
        LoadInformationPage(page);
}

void TGMainFrm::ShowViewToolbars(int32_t view)
{
    // A view outside 0 to 2 leaves the toolbars as they are.
    if (view < 0 || view > 2)
        return;
    // Plan view shows the float bar and plan toolbar, view 1 shows the section toolbars, and view
    // 2 shows none of them.
    BallPosHsb->setVisible(view == 0);
    PlanTBar->setVisible(view == 0);
    ShowSectionToolbar(view == 1);
}

void TGMainFrm::SyncViewToPage(const QString &page)
{
    // Any other page name leaves the view unchanged.
    if (page == QLatin1String("EW_PLAN.HTM") || page == QLatin1String("EW_VELOCITY.HTM"))
        SetView(0);
    else if (page == QLatin1String("EW_XSECTION.HTM") || page == QLatin1String("EW_WIDTH.HTM"))
        SetView(1);
    else if (page == QLatin1String("EW_LONGXS.HTM"))
        SetView(2);
}

void TGMainFrm::January1Click(QAction *sender)
{
    // The season tags are 0 to 3.
    River->SetSeason(static_cast<uint8_t>(tagOf(sender)));
    // The river changed under any float run, so the run is stopped.
    FloatStopped = true;
}

void TGMainFrm::MarkerBtnClick()
{
    // The group lets at most one button be checked: 2 means marker, 1 means grid, 0 means neither.
    River->SetDisplayMode(MarkerBtn->isChecked() ? 2 : GridBtn->isChecked() ? 1 : 0);
}

void TGMainFrm::ResetOrgBtnClick()
{
    River->ResetView();
}

// Map and position.

void TGMainFrm::RiverPosTBChange(int position)
{
    // The river moves first, then the map marker follows at the same track bar value.
    River->SetSitePosition(position);
    DrawMap();
}

void TGMainFrm::DrawMap()
{
    MapPic->setMarker(RiverPosTB->value(), DistanceDownstream());
}

float TGMainFrm::DistanceDownstream() const
{
    // The leading :: calls the free function of the same name instead of this method.
    return ::DistanceDownstream(RiverPosTB->value(), RiverPosTB->maximum());
}

int32_t TGMainFrm::DistanceToPosition(float km) const
{
    return ::DistanceToPosition(km, RiverPosTB->maximum());
}

int32_t TGMainFrm::MapGridLineAt(int32_t x) const
{
    return MapPic->gridLineAt(x);
}

void TGMainFrm::MapPicMouseDown(int32_t line, Qt::MouseButtons buttons)
{
    // Other mouse buttons are ignored.
    if (buttons.testFlag(Qt::LeftButton))
        ShowRiverPicture(line);
}

void TGMainFrm::ShowRiverPicture(int32_t number)
{
    // The picture window reports a photograph it cannot read.
    const QString file = TBigPicFrm::RiverPhotoFile(HtmlFolder, number);
    // Nothing is shown when there is no file for the number or no picture hook is set.
    if (!file.isEmpty() && ShowPicture)
        ShowPicture(file, number, true);
}

void TGMainFrm::RandSite1Click()
{
    // Moving the river under a running float would spoil the run, so it ends first.
    FloatStopped = true;
    // The generator is reseeded on each pick. Setting the value fires RiverPosTBChange only if the
    // value actually changes.
    Rng().randomize();
    RiverPosTB->setValue(RandomTrackPosition(Rng(), RiverPosTB->maximum()));
}

void TGMainFrm::Location1Click()
{
    // A random site can be chosen only while not editing.
    RandSite1->setEnabled(EditState == 0);
}

void TGMainFrm::RightPCActiveTabChange(int index)
{
    // The graph options dialog opens once, on the first visit to the Graph page.
    if (RightPC->widget(index) == GraphTab && GraphDialogPending) {
        GraphOptions1Click();
        GraphDialogPending = false;
    }
}

void TGMainFrm::ApplicationIdle()
{
    // Runs whenever the application goes idle, through the hook made in AfterHintRouting.
    SitesPage->EnableSiteButtons();
}
