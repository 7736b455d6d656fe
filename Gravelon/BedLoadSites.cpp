// The Data page of Gravelon's main window: the site list and its edit states,
// the pebble and sieve grids, the pebble entry boxes and copying a grid.
#include "Gravelon/BedLoad.h"

#include "Gravelon/PebbleView.h"
#include "Gravelon/TopGridUtils.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "bedloadmodel/widgets/SiteGridLook.h"
#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/SiteListBox.h"
#include "common/controls/ToolbarIcons.h"
#include "common/frame/DocumentPrompts.h"
#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "platform/widgets/DataGrid.h"

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

using namespace SiteEntry;

namespace {

// EditingPebbleRow is set only while a pebble row is being added or replaced, so that the row
// change this causes in the grid does not refill the axis boxes or the rock.
constexpr uint8_t Browsing = 0;
constexpr uint8_t EditingPebbleRow = 3;
constexpr float PebbleReachKm = 3; // sites up to here have no sieves
constexpr float TrackKm = 10;      // the distance at the track bar's maximum

// A value read-out.
QLabel *boldLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    LetReadOutShrink(label);
    return label;
}

// Digits and at most one decimal separator of the user's locale; decimals
// limited where a limit is given.
QValidator *decimalValidator(const QString &decimals, QObject *parent)
{
    // The separator is escaped because a '.' would match any character. With decimals "{0,6}" the
    // pattern becomes [0-9]*(?:\.[0-9]{0,6})?, which takes "12.345" and refuses "1.2345678". With
    // "*" any number of decimals is allowed.
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*(?:%1[0-9]%2)?").arg(separator, decimals)), parent);
}

DataGrid *dataGrid(const QStringList &headings, int rows, QWidget *parent)
{
    auto *grid = new DataGrid(parent);
    StyleSiteGrid(grid, headings);
    // The extra row is the heading row, so data rows run from 1 to rows.
    grid->setGridSize(static_cast<int>(headings.size()), rows + 1);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

void fillRow(DataGrid &grid, int row, const QString *texts, int count)
{
    // The texts array must hold at least count entries, one per column from column 0.
    for (int col = 0; col < count; ++col)
        grid.setCell(col, row, texts[col]);
}

} // namespace

// Building the page.

void TGravelonFrm::CreateDataPage()
{
    // From top to bottom the page holds the grid toolbar, the edit-state label, the site list
    // beside the panels, and then the grids.
    auto *layout = new QVBoxLayout(DataTab);
    layout->setContentsMargins(2, 2, 2, 2);
    GridToolbar = CreateGridToolbar();
    layout->addWidget(GridToolbar);
    QLabel *status = MakeEditStateLabel(DataTab);
    layout->addWidget(status);

    auto *upper = new QHBoxLayout;
    auto *list = new SiteListBox(DataTab);
    list->setFixedWidth(90);
    // As high as the panels beside it, and at least a few sites: the rest of
    // the height goes to the grids.
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // The height is five text lines plus the frame above and below, so a few site names always
    // show.
    list->setMinimumHeight(5 * list->fontMetrics().height() + 2 * list->frameWidth());
    // SitesPage owns the list and the status label and handles the eight site commands connected
    // just below.
    SitesPage = new BedloadSitesPage(Study, *this, *this, list, status, this);
    SitesPage->ConnectSiteButtons<QAction>(
        {NewSiteBtn, EditSiteBtn, UpdateSiteBtn, CancelBtn, DeleteSiteBtn, MoveUpBtn, MoveDownBtn, RenumberBtn},
        &QAction::triggered);
    upper->addWidget(list);
    auto *panels = new QVBoxLayout;
    panels->addWidget(CreateDistancePanel());
    // RockPanel is placed between the distance read-out and the pebble entry panel.
    // CreateDistancePanel also lays the mean read-outs into it.
    panels->addWidget(RockPanel);
    panels->addWidget(CreateZingPanel());
    panels->addStretch(1);
    upper->addLayout(panels, 1);
    layout->addLayout(upper);

    CreateGrids();
    // Stretch factor 1 gives the grids all the height the upper part does not take.
    layout->addWidget(DataPC, 1);
}

QToolBar *TGravelonFrm::CreateGridToolbar()
{
    // On a narrow page the commands that do not fit open as a menu.
    auto *toolbar = new PageToolBar(DataTab);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Each action gets a 24-pixel icon, the caption under it and a hint.
    const auto addButton = [this, toolbar](const QString &text, int imageIndex, const QString &hint) {
        QAction *action = toolbar->addAction(ToolbarIcon24(imageIndex), text);
        applyHint(action, hint);
        return action;
    };
    MakeSiteButtons<QAction>(
        {&NewSiteBtn, &EditSiteBtn, &UpdateSiteBtn, &CancelBtn, &DeleteSiteBtn, &MoveUpBtn, &MoveDownBtn, &RenumberBtn},
        [&](const SiteCommandLook &look) { return addButton(look.caption, look.image, look.gravelonHint); });
    return toolbar;
}

QWidget *TGravelonFrm::CreateDistancePanel()
{
    auto *panel = new QWidget(DataTab);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Distance downstream (km)"), panel));
    DSDistanceLabel = boldLabel(panel);
    layout->addWidget(DSDistanceLabel, 1);

    // The means go into RockPanel, not into the returned panel. They therefore show and hide with
    // the rock panel, which setEditing shows only while browsing in pebble mode.
    auto *means = new QFormLayout(RockPanel);
    means->setContentsMargins(0, 0, 0, 0);
    MeanSizeLabel = boldLabel(RockPanel);
    MeanKSILabel = boldLabel(RockPanel);
    meanFlatnessLabel = boldLabel(RockPanel);
    means->addRow(QStringLiteral("Mean size (mm)"), MeanSizeLabel);
    means->addRow(QStringLiteral("Mean sphericity index"), MeanKSILabel);
    means->addRow(QStringLiteral("Mean flatness index"), meanFlatnessLabel);
    return panel;
}

QWidget *TGravelonFrm::CreateZingPanel()
{
    ZingPanel = new QWidget(DataTab);
    auto *layout = new QVBoxLayout(ZingPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Enter values for the a, b and c axes"), ZingPanel));
    // Each caption above its box: three boxes side by side fit the narrow
    // page of a small screen.
    auto *boxes = new QGridLayout;
    // "*" allows any number of decimals on the axes. One validator is shared by all three boxes.
    QValidator *axisValidator = decimalValidator(QStringLiteral("*"), ZingPanel);
    const auto addBox = [this, boxes, axisValidator](int col, const QString &caption) {
        boxes->addWidget(new QLabel(caption, ZingPanel), 0, col);
        auto *box = new QLineEdit(ZingPanel);
        box->setValidator(axisValidator);
        box->setMaximumWidth(60);
        // Return moves focus from a to b and from b to c. Return in c does nothing here.
        connect(box, &QLineEdit::returnPressed, this, [this, box] { AeditKeyPress(box); });
        boxes->addWidget(box, 1, col);
        return box;
    };
    AEdit = addBox(0, QStringLiteral("a-Axis"));
    BEdit = addBox(1, QStringLiteral("b-Axis"));
    CEdit = addBox(2, QStringLiteral("c-Axis"));
    // The empty fourth column takes the spare width, so the boxes stay at the left.
    boxes->setColumnStretch(3, 1);
    layout->addLayout(boxes);

    auto *buttons = new QToolBar(ZingPanel);
    buttons->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->setIconSize(QSize(16, 16));
    AddZingBtn = buttons->addAction(ToolbarIcon16(5), QStringLiteral("Add"));
    InsertBtn = buttons->addAction(ToolbarIcon16(6), QStringLiteral("Insert"));
    DeletePebbleBtn = buttons->addAction(ToolbarIcon16(7), QStringLiteral("Delete"));
    applyHint(AddZingBtn, QStringLiteral("Add values to a new row"));
    applyHint(InsertBtn, QStringLiteral("Replace values in selected grid row"));
    applyHint(DeletePebbleBtn, QStringLiteral("Delete seleted row"));
    // Add and Insert share one handler, which tells them apart by the action passed in.
    for (QAction *button : {AddZingBtn, InsertBtn})
        connect(button, &QAction::triggered, this, [this, button] { AddZingBtnClick(button); });
    connect(DeletePebbleBtn, &QAction::triggered, this, &TGravelonFrm::DeleteZingBtnClick);
    layout->addWidget(buttons);

    // The pebble view calls this hook whenever it needs the three axis boxes emptied.
    PebbleView->ClearPebbleBoxes = [this] {
        for (QLineEdit *box : {AEdit, BEdit, CEdit})
            box->clear();
    };
    return ZingPanel;
}

void TGravelonFrm::CreateGrids()
{
    // The pebble grid starts with SimZingRows empty data rows.
    ZingGrid = dataGrid(ZingHeadings(), SimZingRows, PebbleTab);
    connect(ZingGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // A move to another column in the same row is ignored. The model row is shifted by
                // firstDataRow to give the grid row.
                if (current.row() != previous.row())
                    ZingGridRowChanged(current.row() + ZingGrid->firstDataRow());
            });
    // Typing into either grid while browsing goes to SieveGridKeyPress, which offers edit mode.
    connect(ZingGrid, &DataGrid::characterTypedWhileBrowsing, this, &TGravelonFrm::SieveGridKeyPress);
    auto *pebbleLayout = new QVBoxLayout(PebbleTab);
    pebbleLayout->setContentsMargins(0, 0, 0, 0);
    pebbleLayout->addWidget(ZingGrid);
    LeftOutLabel = MakeLeftOutLabel(PebbleTab);
    pebbleLayout->addWidget(LeftOutLabel);

    // The sieve grid starts at 11 data rows; ShowSieveRows resizes it to the stack that is shown.
    SieveGrid = dataGrid(SieveHeadings(GravelonPolicy()), 11, SieveTab);
    // Only the full-weight column can be typed into. Its read-only flag is switched again by
    // setEditing.
    for (int col = 0; col < SieveColumns; ++col)
        SieveGrid->setReadOnlyColumn(col, col != FullWeightColumn);
    // A full weight may have up to six decimals.
    SieveGrid->setColumnValidator(FullWeightColumn, decimalValidator(QStringLiteral("{0,6}"), SieveGrid));
    SieveGrid->setTextColorHook([this](int col, int row) { return SieveGridGetDrawInfo(col, row); });
    connect(SieveGrid, &DataGrid::characterTypedWhileBrowsing, this, &TGravelonFrm::SieveGridKeyPress);
    SayWhenSieveGridFull(SieveGrid);
    auto *sieveLayout = new QVBoxLayout(SieveTab);
    sieveLayout->setContentsMargins(0, 0, 0, 0);
    sieveLayout->addWidget(SieveGrid);
}

// The site list.

TQbSimSite *TGravelonFrm::SelectedSite()
{
    // An index of -1 means no site is selected and gives nullptr.
    const int index = SelectedSiteIndex();
    return index == -1 ? nullptr : &Study.Sites.site(index);
}

const TQbBaseSite *TGravelonFrm::SelectedSite() const
{
    const int index = SelectedSiteIndex();
    return index == -1 ? nullptr : &Study.Sites.site(index);
}

// The pointers point into Study.Sites, in list order, so they hold only until the list changes.
std::vector<const TQbBaseSite *> TGravelonFrm::GraphSites() const
{
    std::vector<const TQbBaseSite *> sites;
    for (int i = 0; i < Study.Sites.count(); ++i)
        sites.push_back(&Study.Sites.site(i));
    return sites;
}

int TGravelonFrm::SelectedSiteIndex() const
{
    // Before the sites page is built, no site counts as selected.
    return SitesPage ? SitesPage->SelectedIndex() : -1;
}

int TGravelonFrm::PebbleGridRow() const
{
    // The result is a 1-based pebble number: callers take row - 1 as the pebble's index. Without a
    // grid it is 0, which every caller's row >= 1 check rejects.
    return ZingGrid ? ZingGrid->currentRow() + 1 : 0;
}

int TGravelonFrm::SelectedZingCount() const
{
    const int index = SelectedSiteIndex();
    return index == -1 ? 0 : Study.Sites.site(index).ZingCount();
}

void TGravelonFrm::ClearSites()
{
    // The selection is dropped with the sites, so no index into the emptied list remains selected.
    Study.Sites.clear();
    if (SitesPage)
        SitesPage->SelectSite(-1);
}

void TGravelonFrm::SetBrowseMode()
{
    setEditing(false);
    ShowSite(nullptr);
    SitesPage->ShowEditStatus(Browsing);
}

void TGravelonFrm::showSelectedSite()
{
    Updating = true;
    TQbSimSite *site = SelectedSite();
    ShowSite(site);
    UpdateMode();
    DrawMap();
    // The chart follows the site's distance. A site at 2.5 km gets the Zingg chart, and one at 4
    // km gets the cumulative or the distribution chart depending on which graph is shown. With no
    // site, the chart is left as it was.
    if (site)
        FillSiteChart(site->Distance() <= PebbleReachKm
                          ? ChartZingg
                          : (CumulativeGraphShown() ? ChartCumulative : ChartDistribution));
    SitesPage->ShowEditStatus(EditState);
    Updating = false;
}

// The edit states.

int32_t TGravelonFrm::FindSiteNear() const
{
    // The search is made around the track bar's current distance.
    return SiteEntry::FindSiteNear(Study.Sites, DistanceKm());
}

bool TGravelonFrm::confirmNewSite()
{
    const int near = FindSiteNear();
    // The question is asked only when a site lies near; -1 means none does, and the new site goes
    // ahead.
    return near == -1
        || CurrentPrompter().confirm(
            QStringLiteral("You already have data for ") + Study.Sites.name(near)
            + QStringLiteral(" within 10m of the current position.\rDo you want to continue?"));
}

// A site at the track bar's distance; beyond the pebble reach with the
// simulation's sieve stack, nothing weighed.
void TGravelonFrm::appendNewSite()
{
    auto site = std::make_unique<TQbSimSite>();
    const float km = DistanceKm();
    site->SetDistance(km);
    // At 2 km a site gets no sieves. At 5 km it gets the simulation's stack from FirstPhi to
    // LastPhi. Without a simulation it gets no sieves at all.
    if (km > PebbleReachKm && SivSim)
        site->InitSieves(SivSim->FirstPhi(), SivSim->LastPhi());
    Study.appendSite(std::move(site));
}

void TGravelonFrm::showSelectedSiteData()
{
    ShowSite(SelectedSite());
}

void TGravelonFrm::setEditing(bool editing)
{
    const int index = SelectedSiteIndex();
    SieveGrid->setEditing(editing);
    // A full weight is writable only during an edit.
    SieveGrid->setReadOnlyColumn(FullWeightColumn, !editing);
    SieveGrid->viewport()->update(); // the worked-out columns grey while editing
    if (!editing)
        SieveGrid->clearSelection();

    for (QWidget *button :
         {static_cast<QWidget *>(NewBtn), static_cast<QWidget *>(OpenBtn), static_cast<QWidget *>(SaveBtn)})
        button->setEnabled(!editing);
    // Saving would write the site as it stands in the open edit; New and Open
    // stay, since their save question posts the edit first.
    Save1->setEnabled(!editing);
    SaveAs1->setEnabled(!editing);
    NewSiteBtn->setEnabled(!editing);
    // Edit also needs a selected site.
    EditSiteBtn->setEnabled(!editing && index != -1);
    UpdateSiteBtn->setEnabled(editing);
    CancelBtn->setEnabled(editing);
    SitesPage->SiteLB->setEnabled(!editing);
    // The list and the track bar are locked during an edit, so neither the selected site nor the
    // distance can change under it.
    RiverHsb->setEnabled(!editing);

    const bool pebbleMode = !SieveMode();
    // Pebbles can be entered only while editing a selected site in pebble mode.
    const bool entering = editing && index != -1 && pebbleMode;
    ZingPanel->setVisible(entering);
    AddZingBtn->setEnabled(entering);
    // The rock panel with the means shows only while browsing in pebble mode. In sieve mode both
    // it and the pebble entry panel are hidden.
    RockPanel->setVisible(!editing && pebbleMode);

    const TQbSimSite *site = SelectedSite();
    if (editing && site) {
        // Insert replaces the current row, so it needs at least one pebble.
        InsertBtn->setEnabled(site->ZingCount() > 0);
        const int row = PebbleGridRow();
        // The boxes show the current row's axes, or are emptied when the current row is past the
        // last pebble.
        if (row >= 1 && row <= site->ZingCount())
            ShowAxes(site->GetZing(row - 1));
        else
            PebbleView->ClearPebbleBoxes();
    } else {
        InsertBtn->setEnabled(false);
    }
    // Renumber needs at least one site and no open edit.
    RenumberBtn->setEnabled(!editing && Study.Sites.count() >= 1);
}

// Showing a site.

void TGravelonFrm::ShowSite(TQbSimSite *site)
{
    // Both grids are filled first, so the current-row refresh at the end finds the rows.
    ShowSieveRows(site);
    ShowPebbleRows(site);
    if (site) {
        DSDistanceLabel->setText(ShownDistance(site->Distance()));
        // A damaged file may hold any distance; the track bar takes only its range.
        const float km = site->Distance();
        // A distance of 0, below 0 or NaN gives position 0, because !(km > 0) holds for NaN. A
        // distance of 10 km or more gives the maximum, and anything between is converted and then
        // clamped.
        const int position = !(km > 0) ? 0 : km >= TrackKm ? RiverHsb->maximum() : KmToPosition(km);
        RiverHsb->setValue(std::clamp(position, 0, RiverHsb->maximum()));
    } else {
        DSDistanceLabel->clear();
    }
    ShowMeans(site);
    if (site && site->ZingCount() > 0)
        ZingGridRowChanged(PebbleGridRow());
}

void TGravelonFrm::ShowSieveRows(TQbSimSite *site)
{
    SieveGrid->beginUpdate();
    ClearGridColumns(*SieveGrid, FullWeightColumn, SieveColumns - 1);
    std::vector<SieveRowView> rows;
    // There are three cases. No site shows the simulation's empty stack. A site with sieves shows
    // its own rows. A site without sieves shows no rows, and the grid keeps its size with cleared
    // cells.
    if (!site) {
        SivSim->SetState(TSivSim::StateEmpty);
        rows = EmptyStackRows(SivSim->FirstPhi(), SivSim->LastPhi());
    } else if (site->SieveCount() > 0) {
        SivSim->SetState(TSivSim::StateDistributed);
        rows = SieveRows(*site, SivSim->LastPhi(), GravelonPolicy());
    }
    // shownFullWeights_[k] holds the value behind the text in grid row k + 1. postGridsToSite uses
    // it to tell which weights were left as shown.
    shownFullWeights_.clear();
    if (!rows.empty()) {
        // One more row than the stack, for the heading row.
        SieveGrid->setGridSize(SieveColumns, static_cast<int>(rows.size()) + 1);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            fillRow(*SieveGrid, static_cast<int>(k) + 1, rows[k].texts.data(), SieveColumns);
            shownFullWeights_.push_back(rows[k].full);
        }
    }
    SieveGrid->showFirstRow();
    SieveGrid->endUpdate();
}

void TGravelonFrm::ShowPebbleRows(TQbSimSite *site)
{
    ZingGrid->beginUpdate();
    const int count = site ? site->ZingCount() : 0;
    // The grid keeps at least SimZingRows data rows. With 3 pebbles it has SimZingRows + 1 rows;
    // with more pebbles than that it has count + 1 rows.
    ZingGrid->setGridSize(ZingColumns, std::max(SimZingRows, count) + 1);
    ClearGridColumns(*ZingGrid, 0, ZingColumns - 1);
    for (int k = 1; k <= count; ++k)
        ShowZingRow(k, site->GetZing(k - 1));
    ZingGrid->showFirstRow();
    // The first pebble's row is chosen, so its rock shows.
    if (count > 0)
        ZingGrid->setCurrentCell(0, 0);
    ZingGrid->endUpdate();
}

void TGravelonFrm::ShowMeans(TQbSimSite *site)
{
    const auto show = [](QLabel *label, float value) {
        // A mean of 0 or less shows as blank, so with no site all three read-outs are empty.
        label->setText(value > 0 ? FormatNumber("%f", value) : QString());
    };
    show(MeanSizeLabel, site ? site->MeanSize() : 0);
    show(MeanKSILabel, site ? site->MeanSphericity() : 0);
    show(meanFlatnessLabel, site ? site->MeanFlatness() : 0);
    LeftOutLabel->setText(SiteEntry::LeftOutLine(site));
    // The label takes space only when it has something to say.
    LeftOutLabel->setVisible(!LeftOutLabel->text().isEmpty());
}

void TGravelonFrm::ShowZingRow(int row, const TZingRec &zing)
{
    // Row 0 is the heading row. Rows past the grid's end are skipped rather than growing the grid.
    if (row < 1 || row >= ZingGrid->gridRowCount())
        return;
    const ZingRowTexts texts = ZingRow(row, zing, GravelonPolicy());
    fillRow(*ZingGrid, row, texts.data(), ZingColumns);
}

void TGravelonFrm::ShowAxes(const TZingRec &zing)
{
    AEdit->setText(WholeNumber(zing.A));
    BEdit->setText(WholeNumber(zing.B));
    CEdit->setText(WholeNumber(zing.C));
}

QColor TGravelonFrm::SieveGridGetDrawInfo(int col, int) const
{
    // Only the column and whether an edit is open decide the colour; the row is ignored.
    return SieveCellColour(col, EditState != Browsing);
}

// Posting the sieve weights: all or nothing, and a weight left as shown keeps
// its stored value exactly.
bool TGravelonFrm::postGridsToSite()
{
    TQbSimSite *site = SelectedSite();
    if (!site)
        return false;
    // The open cell editor is committed first, so that the last value typed is read too.
    SieveGrid->commitOpenEditor();
    QStringList typed;
    // One text is read for each sieve of the site, stopping at the grid's last row if the grid is
    // shorter.
    for (int row = 1; row <= site->SieveCount() && row < SieveGrid->gridRowCount(); ++row)
        typed << SieveGrid->cells(FullWeightColumn, row);
    // PostSieves works on a copy. It returns either that copy with every weight taken, or a
    // refusal.
    const SievePost post = PostSieves(*site, typed, shownFullWeights_);
    if (!post.site) {
        // On a refusal the stored site is left untouched.
        SitesPage->RefuseEntry(*post.refusal);
        return false;
    }
    site->Assign(&*post.site);
    return true;
}

void TGravelonFrm::showCell(const CellPlace &place)
{
    RightPC->setCurrentWidget(DataTab);
    if (place.grid == AxisBoxes) {
        // The column picks the box. FirstAxisColumn gives the a box, FirstAxisColumn + 1 the b box
        // and FirstAxisColumn + 2 the c box.
        QLineEdit *box = std::array<QLineEdit *, 3>{AEdit, BEdit, CEdit}[std::size_t(place.column - FirstAxisColumn)];
        box->setFocus();
        box->selectAll();
        return;
    }
    const bool sieves = place.grid == SieveCells;
    // The tab is switched first, so that the cell chosen next is on the visible grid.
    DataPC->setCurrentWidget(sieves ? SieveTab : PebbleTab);
    DataGrid *grid = sieves ? SieveGrid : ZingGrid;
    grid->setCurrentCell(place.row, place.column);
    grid->setFocus();
}

// Pebble rows.

void TGravelonFrm::AddZingBtnClick(QAction *sender)
{
    const uint8_t state = EditState;
    // While the row is added or replaced, the grid's row change must not overwrite the boxes or
    // the rock, since ZingGridRowChanged returns early in this state. The former state is restored
    // afterwards.
    EditState = EditingPebbleRow;
    ZingGrid->beginUpdate();
    // The action passed in decides between adding a new row and replacing the selected one.
    const std::optional<Refusal> refusal = sender == AddZingBtn ? AddZingRow() : ReplaceZingRow();
    ZingGrid->endUpdate();
    EditState = state;
    // A refused pebble keeps what was typed in the boxes, so that the box at
    // fault can be mended; the closing steps would fill them from the grid.
    if (refusal)
        SitesPage->RefuseEntry(*refusal);
    else
        setEditing(EditState != Browsing);
}

std::optional<Refusal> TGravelonFrm::AddZingRow()
{
    TQbSimSite *site = SelectedSite();
    // With no site there is nothing to add and nothing to refuse.
    if (!site)
        return std::nullopt;
    // The index passed is the one the new pebble will take.
    const PebbleEntry entry = ReadAxes(AEdit->text(), BEdit->text(), CEdit->text(), site->ZingCount());
    if (entry.read != AxesRead::Accepted)
        return entry.refusal;
    // A duplicate pebble needs a Yes, and the default answer is No. Declining adds nothing and is
    // no refusal, so the closing steps still run.
    if (site->ZingExists(entry.zing)
        && CurrentPrompter().askWithDefault(MsgType::Information, DuplicatePebbleQuestion, MsgButtons::YesNo,
                                            MsgAnswer::No)
            != MsgAnswer::Yes)
        return std::nullopt;
    site->AddZing(entry.zing);
    // The rock is appended with the pebble, so pebble k and rock k stay at the same index.
    site->AddRockInfo(CurrentRock);
    const int count = site->ZingCount();
    // The grid grows by a row when the new pebble falls past the last data row. With 20 data rows
    // (21 grid rows), pebble 21 resizes the grid to 22 rows.
    if (count >= ZingGrid->gridRowCount())
        ZingGrid->setGridSize(ZingColumns, count + 1);
    ShowZingRow(count, site->GetZing(count - 1));
    ZingGrid->setCurrentCell(count - 1, 0);
    return std::nullopt;
}

std::optional<Refusal> TGravelonFrm::ReplaceZingRow()
{
    TQbSimSite *site = SelectedSite();
    const int row = PebbleGridRow();
    if (!site || row < 1 || row > site->ZingCount())
        return std::nullopt;
    const PebbleEntry entry = ReadAxes(AEdit->text(), BEdit->text(), CEdit->text(), row - 1);
    // Unlike Add, Replace with the boxes left empty does nothing and gives no refusal.
    if (entry.read == AxesRead::Missing)
        return std::nullopt;
    if (entry.read != AxesRead::Accepted)
        return entry.refusal;
    site->SetZing(row - 1, entry.zing);
    site->SetRockInfo(row - 1, CurrentRock);
    ShowZingRow(row, site->GetZing(row - 1));
    return std::nullopt;
}

void TGravelonFrm::ZingGridRowChanged(int row)
{
    TQbSimSite *site = SelectedSite();
    // Only rows that hold a pebble count; the empty rows below them do not.
    const bool pebble = site && row >= 1 && row <= site->ZingCount();
    InsertBtn->setEnabled(pebble);
    // Off a pebble row, or while a row is being entered, the boxes and the rock keep what they
    // show.
    if (!pebble || EditState == EditingPebbleRow)
        return;
    PebbleView->ShowStoredRock(site->GetRockInfo(row - 1));
    ShowAxes(site->GetZing(row - 1));
}

void TGravelonFrm::AeditKeyPress(QLineEdit *box)
{
    if (box == AEdit)
        BEdit->setFocus();
    else if (box == BEdit)
        CEdit->setFocus();
}

void TGravelonFrm::SieveGridKeyPress()
{
    if (EditState == Browsing)
        AskEditMode();
}

void TGravelonFrm::DeleteZingBtnClick()
{
    TQbSimSite *site = SelectedSite();
    const int row = PebbleGridRow();
    if (!site || row < 1 || row > site->ZingCount())
        return;
    // Nothing is deleted unless the user confirms.
    if (!CurrentPrompter().confirm(QStringLiteral("Delete data in row %1 ").arg(row)))
        return;
    site->DeleteZing(row - 1);
    // The whole site is shown again, so that the rows below move up and the means and left-out
    // line are recomputed.
    ShowSite(site);
    ZingGrid->clearSelection();
}

// Copying a grid.

void TGravelonFrm::Copydata1Click()
{
    // The grid on the visible tab is the one copied.
    CopyGridAsText(DataPC->currentWidget() == SieveTab ? *SieveGrid : *ZingGrid);
}
