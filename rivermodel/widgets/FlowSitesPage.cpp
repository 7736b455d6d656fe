/*
 * Edits a study's river sites on one page, which holds a toolbar of eight commands, a site list, a
 * two-column results grid, a cross-section picture and a data grid. document_.EditState is 0 while
 * browsing. It is 1 while editing the selected site, whose old values wait in the study's edit
 * buffer. It is 2 while editing a newly appended site. SetEditState updates the buttons and emits
 * the change. The grids are filled from a SiteGrids view and read back as texts, and PostSiteEdit
 * checks those texts against the ones last shown before it copies the result into the site.
 */
#include "rivermodel/widgets/FlowSitesPage.h"

#include "common/frame/DocumentPrompts.h"
#include "rivermodel/FlowStudy.h"

#include "common/controls/PageToolBar.h"
#include "common/controls/SiteListBox.h"
#include "common/controls/ToolbarIcons.h"
#include "common/media/PictureHost.h"
#include "common/skins/SkinColors.h"
#include "platform/ClipboardService.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/NumberValidator.h"
#include "rivermodel/SiteList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ValueColumnWidth = 60;
constexpr int SeparatorColumn = 2; // the narrow column between profile and times
constexpr int SeparatorWidth = 14;
constexpr int TimeColumn = SiteGrids::TimeColumn;
constexpr int VelocityColumn = 4;
constexpr int FirstComputedRow = 4; // results rows 5..10 are computed, in cells() rows 4..9

// Every site is drawn at one scale, the largest the river reaches.
constexpr float DiagramMaxWidth = 4;
constexpr float DiagramMaxDepth = 1;
constexpr int DiagramFontHeight = -11;
// Pixels per inch given to the canvas for the on-screen picture and the clipboard copy.
constexpr int ScreenPpi = 96;

const QColor ComputedCellColour(0xE1, 0xE1, 0xE1);
const QColor OutlineGrey(128, 128, 128);

const QString CheckDataMessage = QStringLiteral(
    "Check your data.\rThe maximum width is about 4m and\rthe maximum depth is about 1m.");
const QString GridFullMessage = QStringLiteral("A site holds at most 20 depths and 20 float times.");

// Adds a command to the toolbar; its hint serves as both the tool tip and the status-bar text.
QAction *siteButton(QToolBar *toolbar, const QString &caption, const QString &hint, int image)
{
    QAction *button = toolbar->addAction(ToolbarIcon24(image), caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}

// Wide enough for "Site 10" with the list's frame, the item's margins and a
// vertical scroll bar.
int SiteListWidthFor(const QListWidget &list)
{
    constexpr int ItemMargins = 12;
    const int text = list.fontMetrics().horizontalAdvance(QStringLiteral("Site 10"));
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // For example, a text width of 45, a frame of 1 and a 16-pixel scroll bar give 45 + 12 + 2 +
    // 16 = 75 pixels.
    return text + ItemMargins + 2 * list.frameWidth() + scrollBar;
}

} // namespace

std::unique_ptr<TRiverSite> FlowSitesHost::createSite() const
{
    // NewSection1Execute appends whatever site this returns, before the host fills it.
    return std::make_unique<TRiverSite>();
}

void FlowSitesHost::drawSectionPicture(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect)
{
    // The page's picture is drawn with an outline; the clipboard copy calls PaintSection without
    // one.
    FlowSitesPage::PaintSection(site, canvas, rect, true);
}

FlowSitesPage::FlowSitesPage(FlowStudy &study, DocumentState &document, FlowSitesHost &host, QWidget *parent)
    : QWidget(parent), study_(study), document_(document), host_(host)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    SitesTBar = CreateToolBar();
    layout->addWidget(SitesTBar);
    // On a line of its own: the eight captions fill the toolbar's width.
    StatusLabel = new QLabel(QStringLiteral("Browse"), this);
    StatusLabel->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(StatusLabel);

    auto *top = new QWidget(this);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(2);
    SectionLB = new SiteListBox(top);
    // The click selects in the study first, so SectionLBClick shows the site that was clicked.
    connect(SectionLB, &SiteListBox::siteClicked, this, [this] {
        study_.select(SectionLB->selectedIndex());
        SectionLBClick();
    });
    // Delete1Execute refuses while an edit is open, so the Delete key does nothing then.
    connect(SectionLB, &SiteListBox::deletePressed, this, [this] { SectionLBKeyDown(Qt::Key_Delete); });
    topLayout->addWidget(SectionLB);
    // CreateGrids must run before RGrid is added, since RGrid is created there.
    CreateGrids();
    topLayout->addWidget(RGrid, 1);
    layout->addWidget(top);

    SectionPic = new PictureHost(this);
    // The picture is ignored horizontally so it never widens the page. Its height is fixed by
    // SetSectionPictureHeight.
    SectionPic->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Each resize repaints the picture at the new size through eventFilter.
    SectionPic->installEventFilter(this);
    layout->addWidget(SectionPic);
    layout->addWidget(Grid, 1);
}

QToolBar *FlowSitesPage::CreateToolBar()
{
    auto *toolbar = new PageToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Eight captions share the page's width.
    toolbar->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 0px; }"));
    NewSectionBtn = siteButton(toolbar, QStringLiteral("New section"), QStringLiteral("Create a new site"), 39);
    EditSectionBtn = siteButton(toolbar, QStringLiteral("Edit section"), QStringLiteral("Edit selected site"), 7);
    PostBtn = siteButton(toolbar, QStringLiteral("Save changes"), QStringLiteral("Save changes"), 14);
    CancelEditBtn = siteButton(toolbar, QStringLiteral("Cancel edit"), QStringLiteral("Cancel changes"), 5);
    DeleteBtn = siteButton(toolbar, QStringLiteral("Delete"), QStringLiteral("Delete selected site"), 20);
    MoveUpBtn = siteButton(toolbar, QStringLiteral("Move up"), QStringLiteral("Move selected site up"), 11);
    MoveDnBtn = siteButton(toolbar, QStringLiteral("Move down"), QStringLiteral("Move selected site down"), 10);
    RenumberBtn = siteButton(toolbar, QStringLiteral("Renumber"), QStringLiteral("Re-number sites"), 21);

    connect(NewSectionBtn, &QAction::triggered, this, &FlowSitesPage::NewSection1Execute);
    connect(EditSectionBtn, &QAction::triggered, this, &FlowSitesPage::EditSection1Execute);
    connect(PostBtn, &QAction::triggered, this, &FlowSitesPage::UpdateEdit1Execute);
    connect(CancelEditBtn, &QAction::triggered, this, &FlowSitesPage::CancelEdit1Execute);
    connect(DeleteBtn, &QAction::triggered, this, &FlowSitesPage::Delete1Execute);
    // Both move buttons call one handler, which tells up from down by the action it is passed.
    connect(MoveUpBtn, &QAction::triggered, this, [this] { MoveUpBtnClick(MoveUpBtn); });
    connect(MoveDnBtn, &QAction::triggered, this, [this] { MoveUpBtnClick(MoveDnBtn); });
    connect(RenumberBtn, &QAction::triggered, this, &FlowSitesPage::RenumberBtnClick);
    return toolbar;
}

void FlowSitesPage::FitToolBar(int width)
{
    // Polishing first makes the style sheet's padding count in the size hint.
    SitesTBar->ensurePolished();
    // Once wrapped, the toolbar stays in two rows. A toolbar that already fits keeps its captions
    // beside the icons.
    if (SitesTBar2 || SitesTBar->sizeHint().width() <= width)
        return;
    // Captions under the icons are tried first, because they narrow each button.
    SitesTBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The toolbar's layout measures its buttons again only when told to.
    SitesTBar->layout()->invalidate();
    if (SitesTBar->sizeHint().width() > width)
        WrapToolBar();
}

void FlowSitesPage::WrapToolBar()
{
    SitesTBar2 = new PageToolBar(this);
    // The last four commands move to the second row, so the first row keeps New, Edit, Save and
    // Cancel.
    for (QAction *button : {DeleteBtn, MoveUpBtn, MoveDnBtn, RenumberBtn}) {
        SitesTBar->removeAction(button);
        SitesTBar2->addAction(button);
    }
    // Captions under smaller pictures: four commands to a row, each row no
    // taller than one of captions beside the pictures.
    for (QToolBar *row : {SitesTBar, SitesTBar2}) {
        row->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        row->setIconSize(QSize(16, 16));
        row->setStyleSheet(
            QStringLiteral("QToolBar { padding: 0px; spacing: 0px; } QToolButton { padding: 0px 1px; }"));
    }
    auto *pageLayout = static_cast<QBoxLayout *>(layout());
    // The second row is inserted directly below the first, above the status label.
    pageLayout->insertWidget(pageLayout->indexOf(SitesTBar) + 1, SitesTBar2);
    // The second row costs the data grid its height: the gaps go instead.
    pageLayout->setSpacing(0);
}

void FlowSitesPage::CreateGrids()
{
    // One validator, owned by the page, serves every numeric column of both grids.
    QValidator *validator = NumberValidator(this);

    RGrid = new DataGrid(this);
    RGrid->setGridSize(2, SiteGrids::ResultRows);
    RGrid->setReadOnlyColumn(0);
    // From FirstComputedRow down, the values are computed rather than typed. These cells are
    // read-only here and greyed by RGridGetDrawInfo.
    for (int row = FirstComputedRow; row < SiteGrids::ResultRows; ++row)
        RGrid->setReadOnlyCell(1, row);
    RGrid->setColumnValidator(1, validator);
    for (int row = 0; row < SiteGrids::ResultRows; ++row)
        RGrid->setCell(0, row, SiteGrids::ResultCaptions()[row]);
    RGrid->setCellColorHook([this](int col, int row) { return RGridGetDrawInfo(col, row); });
    RGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(RGrid, &DataGrid::characterTypedWhileBrowsing, this, &FlowSitesPage::GridKeyPress);

    Grid = new DataGrid(this);
    QStringList headings;
    for (const QString &heading : SiteGrids::DataHeadings())
        headings << heading;
    Grid->setHeadingRow(headings);
    // Row 0 holds the headings, and data row r sits at grid row r + 1, as FillGrids and GridTexts
    // assume.
    Grid->setGridSize(5, SiteGrids::DataRows + 1);
    Grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    Grid->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->setReadOnlyColumn(SeparatorColumn);
    Grid->setReadOnlyColumn(VelocityColumn);
    // Only distance, depth and time take typing; the separator and velocity columns are read-only.
    for (int col : {0, 1, TimeColumn})
        Grid->setColumnValidator(col, validator);
    Grid->setCellColorHook(
        [](int col, int) { return col == SeparatorColumn ? SkinColorToQColor(clBtnFace) : QColor(Qt::white); });
    Grid->setTextColorHook([this](int col, int row) { return GridTextColour(col, row); });
    // A typed time greys the velocity beside it at once.
    connect(Grid->model(), &QAbstractItemModel::dataChanged, Grid->viewport(), qOverload<>(&QWidget::update));
    connect(Grid, &DataGrid::characterTypedWhileBrowsing, this, &FlowSitesPage::GridKeyPress);
    connect(Grid, &DataGrid::columnResized, this, &FlowSitesPage::GridColResized);
    connect(Grid, &DataGrid::lastRowPassed, this, [] { CurrentPrompter().inform(GridFullMessage); });
}

QColor FlowSitesPage::GridTextColour(int col, int row) const
{
    // A time counts as changed when its text differs from the text last shown in that row. Rows
    // beyond those shown never count. During an edit, the velocity beside a changed time takes the
    // stale colour, because it was computed from the old time.
    const int dataRow = row - Grid->firstDataRow();
    const bool timeChanged = dataRow >= 0 && dataRow < shown_.rows()
        && Grid->cells(TimeColumn, row) != shown_.times[size_t(dataRow)].text;
    if (col == VelocityColumn && document_.EditState != 0 && timeChanged)
        return StaleCellColour();
    return Grid->palette().color(QPalette::Text);
}

// Selection.

int FlowSitesPage::SelectedIndex() const
{
    return study_.selectedIndex();
}

TRiverSite *FlowSitesPage::SelectedSite() const
{
    return study_.selectedSite();
}

void FlowSitesPage::SelectSite(int index)
{
    // The list is selected first, then the study, so the two agree on the index.
    SectionLB->selectIndex(index);
    study_.select(index);
}

void FlowSitesPage::RefreshSiteList()
{
    QStringList names;
    for (int i = 0; i < study_.Sites.count(); ++i)
        names << study_.Sites.name(i);
    SectionLB->setNames(names);
    // New names can change the list's selection, so the study follows whatever the list now
    // selects.
    study_.select(SectionLB->selectedIndex());
}

void FlowSitesPage::SectionLBClick()
{
    // The host is stopped before the newly clicked site is shown.
    host_.stopRunning();
    ShowSiteData();
    ShowEditStatus(document_.EditState);
}

void FlowSitesPage::SectionLBKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        Delete1Execute();
}

// Edit states.

void FlowSitesPage::SetEditState(uint8_t state)
{
    document_.EditState = state;
    // The buttons follow at once, not only when the program next goes idle,
    // so Save changes and Cancel edit are offered as soon as an edit opens.
    EnableSiteButtons();
    emit study_.editStateChanged(state);
}

void FlowSitesPage::NewSection1Execute()
{
    // Refused while any edit is open, or when the host does not confirm.
    if (document_.EditState != 0 || !host_.confirmNewSite())
        return;
    // The state is set to 2 before the site is appended, so ShowSiteData takes the new-site
    // branch.
    SetEditState(2);
    ShowEditStatus(2);

    const int n = study_.Sites.count();
    // The new site is named by count: with 3 sites, it becomes "Site 4" at index 3.
    TRiverSite &site = study_.Sites.append(QStringLiteral("Site %1").arg(n + 1), host_.createSite());
    RefreshSiteList();
    SelectSite(n);
    host_.fillNewSite(site);
    ShowSiteData();
    SetGridEditMode(true);
    host_.siteListChanged();
}

void FlowSitesPage::EditSection1Execute()
{
    TRiverSite *site = SelectedSite();
    if (document_.EditState != 0 || !site)
        return;
    // A copy of the site is kept, so Cancel edit can restore it.
    study_.EditBuffer->Assign(site);
    ShowEditStatus(1);
    SetEditState(1);
    SetGridEditMode(true);
}

void FlowSitesPage::UpdateEdit1Execute()
{
    PostOpenEdit(true);
}

// Returns true when no edit is open or the edit posts. On false the edit stays open and the fault
// has been shown. The large-river warning only informs; the post still goes ahead.
bool FlowSitesPage::PostOpenEdit(bool saveAfter)
{
    if (document_.EditState == 0)
        return true;
    if (!PostSiteEdit())
        return false;
    if (host_.warnsOfLargeRivers() && !DataLooksSensible())
        CurrentPrompter().inform(CheckDataMessage);
    // Leaves the edit first, then reshows the stored values, announces the change and redraws the
    // graph, so each of them sees the posted site.
    SetEditState(0);
    SetGridEditMode(false);
    ShowSiteData();
    study_.announceSiteChanged(SelectedIndex());
    ShowEditStatus(0);
    host_.redrawGraph();
    if (saveAfter)
        host_.saveAfterPost();
    return true;
}

void FlowSitesPage::CancelEdit1Execute()
{
    const int index = SelectedIndex();
    if (document_.EditState == 0 || index < 0)
        return;
    // State 1 restores the buffer's copy into the site; state 2 removes the appended site.
    if (document_.EditState == 1)
        study_.Sites.site(index).Assign(study_.EditBuffer.get());
    else
        RemoveSite(index);
    AfterCancel();
}

void FlowSitesPage::EndOpenEdit()
{
    if (document_.EditState == 0)
        return;
    // The resets that follow also cover the case with no selected site, when CancelEdit1Execute
    // returns without doing anything.
    CancelEdit1Execute();
    SetEditState(0);
    SetGridEditMode(false);
    ShowEditStatus(0);
}

void FlowSitesPage::AfterCancel()
{
    SetEditState(0);
    ShowSiteData();
    SetGridEditMode(false);
    ShowEditStatus(0);
    host_.siteListChanged();
}

// Removes a site and selects the one before it, or the new first one: the
// list keeps a chosen site while it holds any.
void FlowSitesPage::RemoveSite(int index)
{
    study_.Sites.remove(index);
    study_.announceSitesReplaced();
    RefreshSiteList();
    // For example, removing index 0 of three sites selects the new index 0, and removing the only
    // site selects -1.
    SelectSite(study_.Sites.isEmpty() ? -1 : std::max(index - 1, 0));
}

void FlowSitesPage::Delete1Execute()
{
    const int index = SelectedIndex();
    if (document_.EditState != 0 || index < 0)
        return;
    if (!ConfirmSiteDelete(index))
        return;
    RemoveSite(index);
    RenumberSites();
    ShowSiteData();
    ShowEditStatus(0);
    study_.announceModified();
    host_.redrawGraph();
}

void FlowSitesPage::MoveUpBtnClick(QAction *sender)
{
    const int index = SelectedIndex();
    if (document_.EditState != 0 || index < 0)
        return;
    const int other = sender == MoveUpBtn ? index - 1 : index + 1;
    // At the ends of the list no swap happens; EnableSiteButtons disables the matching button
    // there.
    if (other >= 0 && other < study_.Sites.count()) {
        study_.Sites.swap(index, other);
        study_.announceSitesReplaced();
        RefreshSiteList();
        SelectSite(other);
    }
    ShowSiteData();
    ShowEditStatus(0);
    study_.announceModified();
    host_.redrawGraph();
}

void FlowSitesPage::RenumberBtnClick()
{
    RenumberSites();
    ShowEditStatus(document_.EditState);
}

void FlowSitesPage::RenumberSites()
{
    study_.Sites.renumber();
    RefreshSiteList();
}

void FlowSitesPage::ClearSites()
{
    study_.Sites.clear();
    study_.announceSitesReplaced();
    RefreshSiteList();
}

void FlowSitesPage::ShowEditStatus(uint8_t state)
{
    const int index = SelectedIndex();
    switch (state) {
    case 2: StatusLabel->setText(QStringLiteral("Editing data for new site")); break;
    case 1: StatusLabel->setText(QStringLiteral("Editing data for site %1").arg(index + 1)); break;
    default:
        // Browsing with no site selected leaves the label empty. Site numbers are shown 1-based.
        StatusLabel->setText(index >= 0 ? QStringLiteral("Browsing data for site %1").arg(index + 1) : QString());
        break;
    }
}

void FlowSitesPage::SetGridEditMode(bool editing)
{
    // The list is disabled while editing, so the selection cannot move away from the open edit.
    SectionLB->setEnabled(!editing);
    host_.setEditing(editing);
    RGrid->setEditing(editing);
    Grid->setEditing(editing);
}

void FlowSitesPage::EnableSiteButtons()
{
    // For example, with 3 sites and index 2 selected while browsing, Move down is off because 2 <
    // 2 fails, while Move up is on.
    const bool browsing = document_.EditState == 0;
    const int n = study_.Sites.count();
    const int index = SelectedIndex();
    NewSectionBtn->setEnabled(browsing);
    const bool chosen = browsing && index >= 0;
    EditSectionBtn->setEnabled(chosen);
    RenumberBtn->setEnabled(browsing && n > 0);
    PostBtn->setEnabled(!browsing);
    CancelEditBtn->setEnabled(!browsing);
    DeleteBtn->setEnabled(chosen);
    MoveUpBtn->setEnabled(chosen && index > 0);
    MoveDnBtn->setEnabled(chosen && index < n - 1);
}

// Showing and reading the grids.

void FlowSitesPage::ShowSiteData()
{
    // There are three paths: a blank view with no site, the new-site view while adding, and the
    // stored site's view otherwise.
    const TRiverSite *site = SelectedSite();
    const TCalcOptions &options = study_.Options;
    host_.showOwnFields(site);
    if (!site) {
        FillGrids(SiteGrids::BlankView());
        SectionPicPaint();
        return;
    }
    if (document_.EditState == 2) {
        // The picture shows the new site too, not the site shown before it.
        FillGrids(SiteGrids::ViewOfNewSite(*site, host_.newSiteOptions(options)));
        SectionPicPaint();
        return;
    }
    FillGrids(SiteGrids::ViewOfSite(*site, options));
    SectionPicPaint();
    // The host is told only when an existing site is shown, never a blank or new one.
    host_.siteShown(*site);
}

void FlowSitesPage::ShowByNewOptions()
{
    // While browsing, everything is shown again. While editing, only the computed cells are
    // recalculated from the typed texts, so the typing stays.
    if (document_.EditState == 0) {
        ShowSiteData();
        return;
    }
    const TRiverSite *site = SelectedSite();
    if (!site)
        return;
    // Open editors are committed first, so their text is part of what is read.
    RGrid->commitOpenEditor();
    Grid->commitOpenEditor();
    // If the typed texts give no view, the computed cells keep their current values.
    if (const auto view = SiteGrids::ViewOfTyped(*site, GridTexts(), shown_, study_.Options))
        FillComputedCells(*view);
}

void FlowSitesPage::SetDataRows(int rows)
{
    // The grid is resized only when its row count differs, keeping one extra row for the headings.
    if (Grid->rowCount() != rows)
        Grid->setGridSize(Grid->columnCount(), rows + 1);
}

void FlowSitesPage::FillGrids(const SiteGrids::SiteView &view)
{
    // shown_ keeps the texts as shown, for GridTextColour and PostSiteEdit to compare typing
    // against.
    shown_ = view.typed;
    SetDataRows(view.rows());
    Grid->beginUpdate();
    for (int row = 0; row < view.rows(); ++row) {
        Grid->setCell(0, row + 1, view.typed.distances[row].text);
        Grid->setCell(1, row + 1, view.typed.depths[row].text);
        Grid->setCell(TimeColumn, row + 1, view.typed.times[row].text);
    }
    Grid->endUpdate();
    RGrid->beginUpdate();
    // Only the typed result rows are filled here; FillComputedCells fills the rest, which
    // ShowByNewOptions also calls alone.
    for (int row = 0; row < SiteGrids::TypedResultRows; ++row)
        RGrid->setCell(1, row, view.results[row]);
    RGrid->endUpdate();
    FillComputedCells(view);
    // Whatever was scrolled to for the site shown before, typing starts at the top.
    RGrid->showFirstRow();
    Grid->showFirstRow();
}

void FlowSitesPage::FillComputedCells(const SiteGrids::SiteView &view)
{
    RGrid->beginUpdate();
    for (int row = SiteGrids::TypedResultRows; row < SiteGrids::ResultRows; ++row)
        RGrid->setCell(1, row, view.results[row]);
    RGrid->endUpdate();
    Grid->beginUpdate();
    for (int row = 0; row < view.rows(); ++row)
        Grid->setCell(VelocityColumn, row + 1, view.velocities[row]);
    Grid->endUpdate();
}

SiteGrids::Texts FlowSitesPage::GridTexts() const
{
    SiteGrids::Texts texts;
    // The texts take as many rows as the data grid has now.
    texts.setRows(Grid->rowCount());
    for (int row = 0; row < SiteGrids::TypedResultRows; ++row)
        texts.results[row] = RGrid->cells(1, row);
    for (int row = 0; row < texts.rows(); ++row) {
        texts.distances[row] = Grid->cells(0, row + 1);
        texts.depths[row] = Grid->cells(1, row + 1);
        texts.times[row] = Grid->cells(TimeColumn, row + 1);
    }
    return texts;
}

bool FlowSitesPage::PostSiteEdit()
{
    TRiverSite *site = SelectedSite();
    if (!site)
        return false;
    RGrid->commitOpenEditor();
    Grid->commitOpenEditor();
    const SiteGrids::Texts typed = GridTexts();
    // The grids are read against shown_; a fault names the cell and its message, and the site
    // stays untouched.
    SiteGrids::PostResult post = SiteGrids::ReadSiteGrids(*site, typed, shown_);
    if (post.fault) {
        RefusePost(*post.fault);
        return false;
    }
    // The host's own fields are checked only after the grids pass.
    if (!host_.checkOwnFields(*post.site, typed))
        return false;
    // The site is overwritten only once every check has passed.
    site->Assign(&*post.site);
    host_.storeOwnFields(*site);
    return true;
}

void FlowSitesPage::GoToCell(const CellPlace &place)
{
    host_.showSitesPage();
    DataGrid *grid = place.grid == SiteGrids::ResultsGridCells ? RGrid : Grid;
    grid->setCurrentCell(place.row, place.column);
    grid->setFocus();
}

void FlowSitesPage::RefusePost(const CellFault &fault)
{
    // The faulty cell is made current and focused first, then the message is shown.
    GoToCell(fault.place);
    CurrentPrompter().error(fault.message);
}

bool FlowSitesPage::DataLooksSensible() const
{
    const TRiverSite *site = SelectedSite();
    // No selected site counts as sensible, so no warning is given.
    return !site || SiteGrids::DataLooksSensible(*site);
}

void FlowSitesPage::GridKeyPress()
{
    // Typing while browsing offers edit mode; during an edit, the grid takes the key itself.
    if (document_.EditState == 0)
        host_.offerEditMode();
}

void FlowSitesPage::GridColResized(int col)
{
    // Whichever column was resized, the separator is put back to SeparatorWidth.
    if (col != SeparatorColumn && Grid->columnWidth(SeparatorColumn) != SeparatorWidth)
        Grid->setColumnWidth(SeparatorColumn, SeparatorWidth);
    else if (col == SeparatorColumn && Grid->columnWidth(col) != SeparatorWidth)
        Grid->setColumnWidth(col, SeparatorWidth);
}

QColor FlowSitesPage::RGridGetDrawInfo(int col, int row) const
{
    // Computed value cells are grey, and all others are white.
    return col == 1 && row >= FirstComputedRow ? ComputedCellColour : QColor(Qt::white);
}

void FlowSitesPage::ApplyColors(const TSkinColors &colors)
{
    for (DataGrid *grid : {RGrid, Grid}) {
        grid->setHeadingColor(SkinColorToQColor(colors.HeadingColor));
        grid->setSelectionColors(SkinColorToQColor(colors.SelectedColor), SkinColorToQColor(colors.SelectedFontColor));
    }
}

// Layout.

void FlowSitesPage::LayoutGrids(int rightWidth)
{
    FitToolBar(rightWidth);
    const QFontMetrics metrics(Grid->font());
    const int h = metrics.height();
    // The four data columns share what remains after 54 pixels; for example, a width of 454 gives
    // Div(400, 4) = 100 each.
    const int dataColumn = Div(rightWidth - 54, 4);
    for (int col : {0, 1, 3, 4})
        Grid->setColumnWidth(col, dataColumn);
    Grid->setColumnWidth(SeparatorColumn, SeparatorWidth);
    // The heading row is at least 2.5 text lines tall, or taller for wrapped headings; for
    // example, h 16 gives MulDiv 40.
    Grid->setGridRowHeight(0, std::max(MulDiv(h, 5, 2), TallestHeading(dataColumn)));
    // Data rows are 1.25 text lines tall: h 16 gives 20.
    Grid->setDefaultRowHeight(MulDiv(h, 5, 4));

    const int resultRow = MulDiv(h, 5, 4);
    RGrid->setDefaultRowHeight(resultRow);
    RGrid->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral(" Distance between markers (m)m")));
    RGrid->setColumnWidth(1, ValueColumnWidth);
    RGrid->setFixedWidth(RGrid->columnWidth(0) + RGrid->columnWidth(1) + 2 * RGrid->frameWidth());
    // On a narrow page the list takes some of the room right of the results
    // grid, so that a two-digit site name shows whole.
    const int listWidth = rightWidth - RGrid->columnWidth(0) - RGrid->columnWidth(1) - 45;
    const int roomLeft = rightWidth - RGrid->width() - 6;
    // The list takes the larger of listWidth and its own need capped at roomLeft, and never less
    // than 0.
    SectionLB->setFixedWidth(std::max(0, std::max(listWidth, std::min(roomLeft, SiteListWidthFor(*SectionLB)))));
    // The row holding the list and the results grid is exactly tall enough for all the result rows
    // plus 5 pixels.
    RGrid->parentWidget()->setFixedHeight(SiteGrids::ResultRows * resultRow + 5);
}

// The height the data grid's headings take when they wrap within columns
// columnWidth wide, with the header's padding.
int FlowSitesPage::TallestHeading(int columnWidth) const
{
    constexpr int Padding = 4; // the text's margins inside its section
    const QFontMetrics metrics(Grid->horizontalHeader()->font());
    int tallest = 0;
    for (const QString &heading : SiteGrids::DataHeadings()) {
        // A height of 1000 leaves room for any number of wrapped lines; the width is at least 1
        // even for very narrow columns.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, columnWidth - 2 * Padding), 1000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, heading);
        tallest = std::max(tallest, wrapped.height() + 2 * Padding);
    }
    return tallest;
}

void FlowSitesPage::SetSectionPictureHeight(int height)
{
    SectionPic->setFixedHeight(height);
}

// The section picture.

void FlowSitesPage::PaintSection(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect, bool outline)
{
    WinRect diagram;
    DrawSectionDiagram(site, canvas, rect, DiagramMaxWidth, DiagramMaxDepth, DiagramFontHeight, diagram);
    if (outline) {
        canvas.Pen = WinPen{OutlineGrey};
        canvas.Brush.Style = WinBrushStyle::Clear;
        canvas.rectangle(rect);
    }
}

void FlowSitesPage::SectionPicPaint()
{
    const QSize size = SectionPic->size();
    // A zero-sized picture has nothing to draw, so it is skipped.
    if (size.isEmpty())
        return;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // The image is filled white first, so parts the diagram leaves unpainted show white.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
        host_.drawSectionPicture(SelectedSite(), canvas, WinRect(0, 0, size.width(), size.height()));
    }
    // A picture of a new size replaces the old one whole.
    SectionPic->surface().image() = QImage();
    SectionPic->surface().present(picture);
}

bool FlowSitesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SectionPic && event->type() == QEvent::Resize)
        SectionPicPaint();
    return QWidget::eventFilter(watched, event);
}

// The copy commands.

void FlowSitesPage::CopyDataText()
{
    ClipboardService::setTabbedText(DataText(false));
}

QString FlowSitesPage::DataText(bool headingLine) const
{
    const QChar tab(QLatin1Char('\t'));
    const QChar cr(QLatin1Char('\r'));
    QString text;
    for (int row = 0; row < SiteGrids::ResultRows; ++row)
        text += RGrid->cells(0, row) + tab + RGrid->cells(1, row) + cr;
    // Two blank lines separate the results from the data.
    text += cr;
    text += cr;
    if (headingLine) {
        QStringList headings;
        for (const QString &heading : SiteGrids::DataHeadings())
            headings << heading;
        text += headings.join(tab) + cr;
    }
    // Copies data rows 1 to rowCount, columns 0 to 3 with the separator among them; the velocity
    // column is left out.
    for (int row = 1; row <= Grid->rowCount(); ++row)
        text += Grid->cells(0, row) + tab + Grid->cells(1, row) + tab + Grid->cells(2, row) + tab + Grid->cells(3, row)
            + cr;
    return text;
}

void FlowSitesPage::CopySectionDiagram()
{
    const TRiverSite *site = SelectedSite();
    const QSize size = SectionPic->size();
    // The site pointer and size are captured, and the section is painted without an outline at
    // screen PPI.
    ClipboardService::setVector(size, [site, size](QPainter &painter) {
        PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
        PaintSection(site, canvas, WinRect(0, 0, size.width(), size.height()), false);
    });
}
