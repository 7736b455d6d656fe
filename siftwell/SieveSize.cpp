/*
 * Shows the default sieve set in a grid of size in mm, phi and weight, where the user adds or
 * deletes sizes and types weights, all on the dialog's own copy of the set. FillGrid writes that
 * copy into the grid and keeps in shown_ what it wrote. GridRows reads the phi and weight texts
 * back, and the SieveSet rules compare them with shown_. Each change to the set first takes the
 * typed weights back into the copy, so the refill that follows does not lose them. Apply and Apply
 * to all read the grid and close only when that read succeeds.
 */
#include "siftwell/SieveSize.h"

#include "common/frame/CentreOnOwner.h"
#include "platform/Prompter.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/NumberValidator.h"
#include "siftwell/AddSize.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ClientWidth = 495;
constexpr int ClientHeight = 288;
constexpr int GridWidth = 316;
constexpr int ColumnWidths[] = {90, 80, 125}; // the weight's heading whole, no sideways scrolling
constexpr int HeadingHeight = 31;
constexpr int RowHeight = 24;
constexpr int ButtonWidth = 133;
constexpr int ButtonHeight = 31;
constexpr int ScreenReserve = 80; // the dialog's frame, title bar and margins

} // namespace

// table_ is a copy of set, so nothing done here reaches the caller's set; siteCount only decides
// whether Apply to all sites is enabled.
TSieveSizeFrm::TSieveSizeFrm(QWidget *owner, int siteCount, const TDefSieveArray &set)
    : QDialog(owner, Qt::Tool), table_(set)
{
    setWindowTitle(QStringLiteral("Set the default sieve values"));
    resize(ClientWidth, ClientHeight);
    // Runs the add dialog modally by default; tests replace ShowAddSize to answer without showing
    // a window.
    ShowAddSize = [](TAddSizeFrm &dialog) { return dialog.exec(); };

    Grid = new DataGrid(this);
    Grid->setFixedWidth(GridWidth);
    Grid->setHeadingRow(SieveSet::Headings());
    // Three columns and only the heading row until FillGrid sizes the grid to the set.
    Grid->setGridSize(3, 1);
    Grid->setGridRowHeight(0, HeadingHeight);
    Grid->setDefaultRowHeight(RowHeight);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the weight column can be edited, and the validator holds it to numbers.
    Grid->setReadOnlyColumn(SieveSet::MmColumn);
    Grid->setReadOnlyColumn(SieveSet::PhiColumn);
    Grid->setColumnValidator(SieveSet::WeightColumn, NumberValidator(Grid));
    for (int col = 0; col < 3; ++col)
        Grid->setColumnWidth(col, ColumnWidths[col]);
    Grid->setEditing(true);

    AddBtn = new QPushButton(QStringLiteral("Add a new size"), this);
    DeleteBtn = new QPushButton(QStringLiteral("delete a size      "), this);
    ApplyBtn = new QPushButton(QStringLiteral("Apply to current site"), this);
    ApplyAllBtn = new QPushButton(QStringLiteral("Apply to all sites"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel changes"), this);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {AddBtn, DeleteBtn, ApplyBtn, ApplyAllBtn, CancelBtn}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        // No button becomes the default, so Enter while typing a weight presses none of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        // The stretch after the delete button sets add and delete at the top and the apply and
        // cancel buttons below, apart from them.
        if (button == DeleteBtn)
            buttons->addStretch(1);
    }
    connect(AddBtn, &QPushButton::clicked, this, &TSieveSizeFrm::SpeedButton1Click);
    connect(DeleteBtn, &QPushButton::clicked, this, &TSieveSizeFrm::DeleteBtnClick);
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { OKBtnClick(QDialog::Accepted); });
    connect(ApplyAllBtn, &QPushButton::clicked, this, [this] { OKBtnClick(AllSites); });
    connect(CancelBtn, &QPushButton::clicked, this, &TSieveSizeFrm::SpeedButton2Click);
    // Enabled only for two or more sites.
    ApplyAllBtn->setEnabled(siteCount > 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(buttons);
    // Centred after filling, since ShowAllRows can make the dialog taller.
    FillGrid();
    CentreOnScreen(this);
}

// An empty working set leaves the grid as it is, so its last row can be
// read back on Apply.
void TSieveSizeFrm::FillGrid()
{
    if (table_.empty())
        return;
    // Row 0 is the heading, so n sizes fill rows 1 to n: a set of 11 sizes gives a 12-row grid.
    shown_ = SieveSet::RowsOf(table_);
    Grid->beginUpdate();
    Grid->setGridSize(3, 1 + int(shown_.size()));
    for (size_t i = 0; i < shown_.size(); ++i) {
        const int row = int(i) + 1;
        Grid->setCell(SieveSet::MmColumn, row, shown_[i].mm);
        Grid->setCell(SieveSet::PhiColumn, row, shown_[i].phi);
        Grid->setCell(SieveSet::WeightColumn, row, shown_[i].weight.text);
    }
    Grid->endUpdate();
    ShowAllRows();
}

// The grid as high as its rows, so the Residue row is never cut, as far as
// the screen allows: the dialog grows with it.
void TSieveSizeFrm::ShowAllRows()
{
    // With rowCount 12 and a frame of 1: 31 + 24 × 12 + 2 = 321 pixels, unless the screen's free
    // height less 80 is smaller.
    const int rows = HeadingHeight + RowHeight * Grid->rowCount() + 2 * Grid->frameWidth();
    // The owner's screen, or the dialog's own when it has no owner.
    const QScreen *screen = (parentWidget() ? parentWidget() : this)->screen();
    const int room = screen->availableGeometry().height() - ScreenReserve;
    // A minimum rather than a fixed height, so the layout grows the dialog to fit.
    Grid->setMinimumHeight(std::min(rows, room));
}

std::vector<SieveSet::RowTexts> TSieveSizeFrm::GridRows() const
{
    // A weight still in an open cell editor is committed first, or the old text would be read.
    Grid->commitOpenEditor();
    std::vector<SieveSet::RowTexts> rows;
    // From row 1, past the heading; only the phi and weight texts are read, never mm.
    for (int row = 1; row < Grid->gridRowCount(); ++row)
        rows.push_back({Grid->cells(SieveSet::PhiColumn, row), Grid->cells(SieveSet::WeightColumn, row)});
    return rows;
}

// Weights typed but not yet applied survive a refill of the grid.
void TSieveSizeFrm::TakeTypedWeights()
{
    SieveSet::TakeTypedWeights(table_, GridRows(), shown_);
}

void TSieveSizeFrm::SpeedButton1Click()
{
    TAddSizeFrm dialog(this);
    // Cancelling the add dialog leaves the set and the grid untouched.
    if (ShowAddSize(dialog) != QDialog::Accepted)
        return;
    // Typed weights go into the set before it changes, because FillGrid rewrites every cell.
    TakeTypedWeights();
    const QString exists = SieveSet::AddSize(table_, dialog.Phi(), dialog.Weight(), dialog.PhiEdit->text());
    // A non-empty answer is a message to show, and the grid is then not refilled.
    if (!exists.isEmpty()) {
        CurrentPrompter().ask(MsgType::Information, exists, MsgButtons::Ok);
        return;
    }
    FillGrid();
}

void TSieveSizeFrm::DeleteBtnClick()
{
    // A grid row where row 0 is the heading, so table_[row - 1] is its size; any row outside 1 to
    // the set's size does nothing.
    const int row = Grid->currentRow() + Grid->firstDataRow();
    if (row < 1 || row > int(table_.size()))
        return;
    const QString question = QStringLiteral("Delete sieve size %1 phi?").arg(table_[size_t(row - 1)].Phi);
    // Any answer but Yes keeps the size.
    if (CurrentPrompter().ask(MsgType::Confirmation, question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    TakeTypedWeights();
    table_.erase(table_.begin() + (row - 1));
    // Deleting the last size leaves table_ empty, and FillGrid then keeps the old rows on screen.
    FillGrid();
}

void TSieveSizeFrm::OKBtnClick(int result)
{
    // ReadGrid checks the typed texts against shown_; on failure its message is shown and the
    // dialog stays open.
    const SieveSet::ReadResult read = SieveSet::ReadGrid(table_, GridRows(), shown_);
    if (!read.ok) {
        CurrentPrompter().ask(MsgType::Error, read.message, MsgButtons::Ok);
        return;
    }
    // result is Accepted for the current site or AllSites (8); the owner reads Table() afterwards.
    done(result);
}

void TSieveSizeFrm::SpeedButton2Click()
{
    // Closes with Rejected; the owner's set is untouched, since the dialog worked on a copy.
    reject();
}
