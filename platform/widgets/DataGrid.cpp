/*
 * Implements the grid as a table view over a private model and a delegate. DataGridCells keeps the
 * texts and styles that were set in hashes keyed by column and data row, asks the owner's source
 * for every other cell, and asks the grid for each cell's flags, so the fixed and read-only rules
 * are applied on every query. HookDelegate sends painting, colours, editor validators and tooltips
 * through the grid's hooks. The grid converts between cells() rows and the model's data rows with
 * firstDataRow. Its key, cursor and editor overrides keep Tab, Enter and the arrows on cells that
 * take typing, and they hold the cell where a refused move stopped.
 */
#include "platform/widgets/DataGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

// The grid's cells: the heading texts, the data cells that were set (by the
// program or typed), and the source for the others. Flags follow the grid's
// fixed and read-only rules when they are asked for, so nothing is kept per
// cell that was never set.
class DataGridCells : public QAbstractTableModel {
public:
    // The model is parented to the grid, so it is deleted along with it.
    explicit DataGridCells(DataGrid *grid) : QAbstractTableModel(grid), grid_(grid) {}

    // The table is flat: any valid parent has no rows and no columns.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    // The display and edit roles both give the set text or the source's text. Foreground and
    // alignment come only from a style set for that cell; an invalid colour or a zero alignment
    // gives no value, so the view falls back to its own.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return text(index.column(), index.row());
        if (role == Qt::ForegroundRole || role == Qt::TextAlignmentRole) {
            const auto style = styles_.constFind(key(index.column(), index.row()));
            if (style == styles_.constEnd())
                return {};
            if (role == Qt::ForegroundRole)
                return style->foreground.isValid() ? QVariant(QBrush(style->foreground)) : QVariant();
            return style->alignment ? QVariant(int(style->alignment)) : QVariant();
        }
        return {};
    }

    // Only the edit role is stored, and any value is kept as a string. The call reports success
    // without checking the cell's flags.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        setText(index.column(), index.row(), value.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // The grid's rules take cells() rows, so the heading offset is added back: with a heading
        // row, model row 0 is asked about as row 1.
        return grid_->flagsFor(index.column(), index.row() + grid_->firstDataRow());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A section past the end of the list shows an empty string.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return headings_.value(section);
        return {};
    }

    // A set cell wins even when its text is empty, so a cleared cell stays blank instead of
    // falling back to the source. The source is always asked in cells() coordinates.
    QString text(int col, int dataRow) const
    {
        const auto found = cells_.constFind(key(col, dataRow));
        if (found != cells_.constEnd())
            return *found;
        return source_ ? source_(col, dataRow + grid_->firstDataRow()) : QString();
    }

    void setText(int col, int dataRow, const QString &text)
    {
        // The text is stored without a bounds check, since the grid checks before calling. The
        // dataChanged signal covers this one cell only.
        cells_.insert(key(col, dataRow), text);
        const QModelIndex at = index(dataRow, col);
        emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    }

    void setStyle(int col, int dataRow, const QColor &foreground, Qt::Alignment alignment)
    {
        // The new style replaces the cell's old one whole: setting only a colour also drops an
        // alignment that was set earlier.
        styles_.insert(key(col, dataRow), {foreground, alignment});
        const QModelIndex at = index(dataRow, col);
        emit dataChanged(at, at, {Qt::ForegroundRole, Qt::TextAlignmentRole});
    }

    QString heading(int col) const { return headings_.value(col); }
    // Pads the list with empty headings up to col, so headings can be set in any order. On an
    // empty list, setting column 2 first leaves entries 0 and 1 empty.
    void setHeading(int col, const QString &text)
    {
        while (headings_.size() <= col)
            headings_.append(QString());
        headings_[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
    // The list may be longer or shorter than the column count; sections without a heading show
    // empty.
    void setHeadings(const QStringList &headings)
    {
        headings_ = headings;
        if (cols_ > 0)
            emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }

    // A negative size becomes 0. Columns change before rows, each change inside its matching begin
    // and end call so the view can follow. When the grid shrinks, the cells and styles outside the
    // new size are dropped before the end call, so growing it again shows the source and not the
    // old text.
    void resize(int cols, int rows)
    {
        cols = std::max(0, cols);
        rows = std::max(0, rows);
        if (cols != cols_) {
            if (cols > cols_) {
                beginInsertColumns({}, cols_, cols - 1);
                cols_ = cols;
                endInsertColumns();
            } else {
                beginRemoveColumns({}, cols, cols_ - 1);
                cols_ = cols;
                dropOutside();
                endRemoveColumns();
            }
        }
        if (rows != rows_) {
            if (rows > rows_) {
                beginInsertRows({}, rows_, rows - 1);
                rows_ = rows;
                endInsertRows();
            } else {
                beginRemoveRows({}, rows, rows_ - 1);
                rows_ = rows;
                dropOutside();
                endRemoveRows();
            }
        }
    }

    // Only the texts are dropped; styles stay. Every data cell then shows the source again.
    void clearCells()
    {
        cells_.clear();
        allChanged();
    }

    // Every data cell is reported as changed, because any of them may now read differently.
    void setSource(DataGrid::CellSource source)
    {
        source_ = std::move(source);
        allChanged();
    }

private:
    // The data row goes in the high 32 bits and the column in the low 32. For example, column 3 of
    // data row 5 is (5 << 32) | 3.
    static quint64 key(int col, int dataRow) { return (quint64(quint32(dataRow)) << 32) | quint32(col); }

    void allChanged()
    {
        // A grid with no rows or no columns has no index to report, so nothing is sent.
        if (rows_ > 0 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole, Qt::EditRole});
    }

    // Unpacks each key the way key() packs it and erases the entries at or beyond the current
    // size, in both hashes. erase returns the next entry, so the walk goes on from there.
    void dropOutside()
    {
        for (auto it = cells_.begin(); it != cells_.end();) {
            const int col = int(it.key() & 0xffffffffu);
            const int row = int(it.key() >> 32);
            if (col >= cols_ || row >= rows_)
                it = cells_.erase(it);
            else
                ++it;
        }
        for (auto it = styles_.begin(); it != styles_.end();) {
            if (int(it.key() & 0xffffffffu) >= cols_ || int(it.key() >> 32) >= rows_)
                it = styles_.erase(it);
            else
                ++it;
        }
    }

    DataGrid *grid_;
    int rows_ = 0;
    int cols_ = 0;
    QStringList headings_;
    struct Style {
        QColor foreground;
        Qt::Alignment alignment;
    };

    QHash<quint64, QString> cells_;
    QHash<quint64, Style> styles_;
    DataGrid::CellSource source_;
};

namespace {

// Delegate that reads the grid's hooks each time it paints or styles a cell, so a hook set later
// takes effect at the next repaint.
class HookDelegate : public QStyledItemDelegate {
public:
    explicit HookDelegate(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int col = index.column();
        // Model row plus the heading offset gives the cells() row that the hooks expect.
        const int row = index.row() + grid_->firstDataRow();
        if (!grid_->drawCellHook()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The painter is saved and restored so that any pen, brush or clip the hook leaves behind
        // does not reach the next cell.
        painter->save();
        grid_->drawCellHook()(*painter, option.rect,
                              {col, row, grid_->isFixed(col, row), index.data(Qt::DisplayRole).toString()});
        painter->restore();
    }

    // The editor of a cell takes its column's validator: what cannot become a
    // valid entry is never typed in.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line edit takes a validator; any other editor is returned as the base class made
        // it. A column with no validator passes null.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setValidator(grid_->columnValidator(index.column()));
        return editor;
    }

    // A value cut short by its column shows whole in the cell's tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Other help events, and help events away from any cell, go to the base class.
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem shown = option;
        // The option is filled as it is for painting, so the font metrics and the text rectangle
        // match what is drawn.
        initStyleOption(&shown, index);
        const QWidget *widget = shown.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
        // The style leaves a margin either side of the text inside its rectangle.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QString text = index.data(Qt::DisplayRole).toString();
        // If the margin works out to 2 pixels, text 120 pixels wide in a 100-pixel rectangle
        // exceeds the 96 pixels left and gets a tooltip. Text 90 pixels wide fits, and any tooltip
        // is hidden.
        if (shown.fontMetrics.horizontalAdvance(text) > textRect.width() - 2 * margin)
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        // Both branches mark the event as handled.
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The hooks replace the style's background and text colour for the cell. The highlight
        // colours are not touched, so a selected cell keeps its selection colours.
        QStyledItemDelegate::initStyleOption(option, index);
        if (grid_->cellColorHook())
            option->backgroundBrush = grid_->cellColorHook()(index.column(), index.row() + grid_->firstDataRow());
        if (grid_->textColorHook())
            option->palette.setColor(QPalette::Text,
                                     grid_->textColorHook()(index.column(), index.row() + grid_->firstDataRow()));
    }

private:
    DataGrid *grid_;
};

// A press within 3 pixels either side of a line grabs it, a band 7 pixels wide.
constexpr int ResizeGrip = 3; // pixels either side of a column line

} // namespace

// Both headers start hidden, because the grid's own rows and columns hold any fixed cells; the
// horizontal header comes back only with a heading row. The grid starts in browse mode with single
// selection. Mouse tracking on the viewport lets moves with no button held update the resize
// cursor.
DataGrid::DataGrid(QWidget *parent) : QTableView(parent), cells_(new DataGridCells(this))
{
    setModel(cells_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new HookDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setMouseTracking(true);
    // Widths and heights are the grid owner's to choose, however narrow.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Widths set by dragging a column line also arrive here, because setColumnWidth resizes the
    // header section.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int) { emit columnResized(col); });
}

void DataGrid::setGridSize(int colCount, int rowCount)
{
    // With a heading row, a count of 5 rows gives 4 data rows.
    cells_->resize(colCount, rowCount - firstDataRow());
}

void DataGrid::setHeadingRow(const QStringList &headings)
{
    headingRow_ = true;
    // The grid is widened to fit the headings but never narrowed. rowCount() counts data rows, so
    // the number of data rows is unchanged.
    if (columnCount() < headings.size())
        cells_->resize(static_cast<int>(headings.size()), rowCount());
    cells_->setHeadings(headings);
    horizontalHeader()->show();
}

int DataGrid::rowCount() const
{
    return cells_->rowCount();
}

int DataGrid::columnCount() const
{
    return cells_->columnCount();
}

int DataGrid::currentRow() const
{
    // Gives -1 when there is no current cell. The row is a data row, not a cells() row.
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int DataGrid::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DataGrid::setCurrentCell(int dataRow, int col)
{
    // Takes a data row. A row or column out of range gives an invalid index.
    setCurrentIndex(cells_->index(dataRow, col));
}

int DataGrid::gridRowHeight(int row) const
{
    // In a grid with a heading, row 0 is the header, which has a height of its own; every other
    // row maps to a data row of the view.
    if (headingRow_ && row == 0)
        return horizontalHeader()->height();
    return rowHeight(row - firstDataRow());
}

void DataGrid::setGridRowHeight(int row, int height)
{
    if (headingRow_ && row == 0)
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(row - firstDataRow(), height);
}

void DataGrid::setFixedCells(int fixedCols, int fixedRows)
{
    // The values are only stored. Cells follow the new rules the next time their flags are asked
    // for or they are painted.
    fixedCols_ = fixedCols;
    fixedRows_ = fixedRows;
}

QString DataGrid::cells(int col, int row) const
{
    // Coordinates outside the grid give an empty string, the same as an empty cell.
    if (col < 0 || col >= columnCount())
        return {};
    if (headingRow_ && row == 0)
        return cells_->heading(col);
    const int dataRow = row - firstDataRow();
    if (dataRow < 0 || dataRow >= rowCount())
        return {};
    return cells_->text(col, dataRow);
}

// Two columns holding rows a, b and c, empty give "a\tb\rc\t\r".
QString DataGrid::tabbedText() const
{
    QString text;
    for (int row = 0; row < gridRowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            text += cells(col, row);
        }
        text += QLatin1Char('\r');
    }
    return text;
}

void DataGrid::setCell(int col, int row, const QString &text)
{
    // Writes outside the grid are ignored. With a heading row, row 0 goes to the header.
    if (col < 0 || col >= columnCount())
        return;
    if (headingRow_ && row == 0) {
        cells_->setHeading(col, text);
        return;
    }
    const int dataRow = row - firstDataRow();
    if (dataRow >= 0 && dataRow < rowCount())
        cells_->setText(col, dataRow, text);
}

void DataGrid::setCellStyle(int col, int row, const QColor &foreground, Qt::Alignment alignment)
{
    // Only data cells take a style; the heading row cannot.
    const int dataRow = row - firstDataRow();
    if (col >= 0 && col < columnCount() && dataRow >= 0 && dataRow < rowCount())
        cells_->setStyle(col, dataRow, foreground, alignment);
}

void DataGrid::clearCells()
{
    cells_->clearCells();
}

void DataGrid::setCellSource(CellSource source)
{
    cells_->setSource(std::move(source));
}

void DataGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

void DataGrid::setDrawCellHook(DrawCellHook hook)
{
    // Each hook setter replaces the hook and repaints the viewport so that the change shows at
    // once.
    hook_ = std::move(hook);
    viewport()->update();
}

void DataGrid::setCellColorHook(CellColorHook hook)
{
    colorHook_ = std::move(hook);
    viewport()->update();
}

void DataGrid::setTextColorHook(TextColorHook hook)
{
    textColorHook_ = std::move(hook);
    viewport()->update();
}

// Columns are kept as numbers and are not pruned by a resize, so a rule set for a column beyond
// the current size applies once the grid grows.
void DataGrid::setReadOnlyColumn(int col, bool readOnly)
{
    if (readOnly)
        readOnlyCols_.insert(col);
    else
        readOnlyCols_.remove(col);
}

void DataGrid::setReadOnlyCell(int col, int row, bool readOnly)
{
    // Keyed in cells() coordinates, so the heading row counts.
    if (readOnly)
        readOnlyCells_.insert({col, row});
    else
        readOnlyCells_.remove({col, row});
}

bool DataGrid::isReadOnly(int col, int row) const
{
    // Fixed cells are always read-only; the two sets only add more cells to that.
    return isFixed(col, row) || readOnlyCols_.contains(col) || readOnlyCells_.contains({col, row});
}

void DataGrid::setColumnValidator(int col, const QValidator *validator)
{
    // Passing null leaves the column unrestricted, the same as never setting a validator.
    validators_.insert(col, validator);
}

const QValidator *DataGrid::columnValidator(int col) const
{
    return validators_.value(col, nullptr);
}

void DataGrid::setEditing(bool editing)
{
    // Leaving edit mode first commits any open editor, so the text typed into it is kept. Either
    // switch forgets the held cell.
    if (!editing)
        commitOpenEditor();
    editing_ = editing;
    held_ = QPersistentModelIndex();
    setEditTriggers(editing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::DoubleClicked
                            : QAbstractItemView::NoEditTriggers);
}

void DataGrid::showFirstRow()
{
    held_ = QPersistentModelIndex();
    if (rowCount() == 0 || columnCount() == 0)
        return;
    // Falls back to cell (0, 0) when row 0 has no cell that takes typing.
    QModelIndex first = editableEnd(0, 1);
    if (!first.isValid())
        first = model()->index(0, 0);
    // A grid that shows where the cursor is shows it on row 1; one that
    // shows no selection (a grid being browsed) gets none.
    selectionModel()->setCurrentIndex(
        first, selectionModel()->hasSelection() ? selectionCommand(first) : QItemSelectionModel::NoUpdate);
    // Scrolls back to the top; scrollTo then brings the cell's column into view.
    scrollToTop();
    scrollTo(first);
}

void DataGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // Each open line edit is committed and then closed with no hint, so closing moves neither the
    // cursor nor opens another cell.
    for (QLineEdit *editor : viewport()->findChildren<QLineEdit *>()) {
        if (editor->isHidden()) // closed, waiting to be deleted
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::beginUpdate()
{
    // Only the outermost call turns off painting and signals; the depth counts the nesting.
    if (updateDepth_++ == 0) {
        setUpdatesEnabled(false);
        blockSignals(true);
    }
}

void DataGrid::endUpdate()
{
    // An end with no matching begin is ignored, and inner ends only count down. For example,
    // begin, begin, end leaves the depth at 1, with signals still blocked.
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    blockSignals(false);
    setUpdatesEnabled(true);
    viewport()->update();
}

void DataGrid::setHeadingColor(const QColor &color)
{
    // Flat sections: the style would shade a palette colour as a gradient.
    // The sheet goes on the header alone; on the table it would override the
    // palette that carries the selection colours.
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; border: none;"
                       " border-right: 1px solid %2; border-bottom: 1px solid %2; padding: 0px 2px; }")
            .arg(color.name(), color.darker(130).name()));
}

void DataGrid::setSelectionColors(const QColor &background, const QColor &text)
{
    // Sets both highlight colours; setSelectionColor alone leaves the highlighted text colour as
    // it was.
    setSelectionColor(background);
    setGroupColor(QPalette::HighlightedText, text);
}

void DataGrid::setSelectionColor(const QColor &background)
{
    setGroupColor(QPalette::Highlight, background);
}

void DataGrid::setGroupColor(QPalette::ColorRole role, const QColor &color)
{
    // The selection looks the same whether or not the grid has the focus.
    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, role, color);
    setPalette(colors);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Control, Alt or Meta make the key a shortcut, which neither types nor clears.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool clears = !shortcut && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace);
    const bool types = !shortcut && !text.isEmpty() && text.at(0).isPrint();
    // In browse mode, a typing or clearing key is reported first. If a slot switched the grid to
    // edit mode during the signal, the key goes on through the edit-mode handling below.
    if (!editing_ && (types || clears)) {
        event->accept();
        emit characterTypedWhileBrowsing(text);
        if (!editing_)
            return;
    }
    const bool typing = state() == QAbstractItemView::EditingState;
    // A key that would overwrite the held cell's value is swallowed with a beep.
    if (!typing && keyWouldReplaceHeldValue(types || clears)) {
        event->accept();
        QApplication::beep();
        return;
    }
    // Delete and Backspace with no editor open clear the selection instead of opening an editor.
    if (editing_ && clears && !typing) {
        event->accept();
        clearSelectedCells();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with no editor open moves on here. While an editor is open, Enter is left to the
    // delegate, which ends the edit through closeEditor.
    if (editing_ && enter && !shortcut && !typing) {
        event->accept();
        if (!moveAfterEnter())
            stopAtEdge(true);
        return;
    }
    // For example, Tab on the last cell that takes typing makes moveCursor return the current
    // cell: the key is accepted, the cursor stays, and the cell is held.
    if (const std::optional<CursorAction> move = navigationOf(event); move && !typing) {
        const QModelIndex to = moveCursor(*move, event->modifiers());
        if (!to.isValid() || to == currentIndex()) {
            // Accepted, so that Tab does not take the focus out of the grid
            // and the next key typed does not land elsewhere.
            event->accept();
            stopAtEdge(*move == MoveNext || *move == MoveDown || *move == MoveRight);
            return;
        }
    }
    // Everything else is left to the table view, including moves that do go somewhere; it calls
    // moveCursor again to make them.
    QTableView::keyPressEvent(event);
}

std::optional<QAbstractItemView::CursorAction> DataGrid::navigationOf(const QKeyEvent *event) const
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Shift with an arrow extends the selection in the table view, so it is not treated as a move;
    // Shift+Tab and Backtab both move back.
    switch (event->key()) {
    case Qt::Key_Tab: return shift ? MovePrevious : MoveNext;
    case Qt::Key_Backtab: return MovePrevious;
    case Qt::Key_Down: return shift ? std::nullopt : std::optional(MoveDown);
    case Qt::Key_Up: return shift ? std::nullopt : std::optional(MoveUp);
    case Qt::Key_Right: return shift ? std::nullopt : std::optional(MoveRight);
    case Qt::Key_Left: return shift ? std::nullopt : std::optional(MoveLeft);
    default: return std::nullopt;
    }
}

void DataGrid::stopAtEdge(bool forward)
{
    const QModelIndex current = currentIndex();
    // Holding the same cell a second time does nothing, so lastRowPassed is sent once per stop and
    // not on every repeated key.
    if (!current.isValid() || held_ == current)
        return;
    held_ = current;
    // The signal goes out only while editing, only for a forward move, and only on the last data
    // row.
    if (editing_ && forward && current.row() == model()->rowCount() - 1)
        emit lastRowPassed();
}

// While editing, a key typed on a cell that a refused move stopped on would
// replace what was typed there a moment ago: the user meant it for the next
// cell, which does not exist.
bool DataGrid::keyWouldReplaceHeldValue(bool typesOrClears) const
{
    // An empty held cell has no value to lose, so typing there is let through.
    return editing_ && typesOrClears && held_.isValid() && held_ == currentIndex()
        && !currentIndex().data().toString().isEmpty();
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Moving to any other cell releases the hold; staying on the held cell keeps it.
    if (current != held_)
        held_ = QPersistentModelIndex();
    QTableView::currentChanged(current, previous);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The delegate ends an edit by Enter with SubmitModelCache, by Tab and
    // Shift+Tab with EditNextItem and EditPreviousItem; the view would open
    // the next cell for typing, or this one again where there is none.
    const bool byEnter = hint == QAbstractItemDelegate::SubmitModelCache;
    const bool byTab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    // The step is -1 for every hint except EditNextItem; it is used only when the edit ended by
    // Tab.
    const int step = hint == QAbstractItemDelegate::EditNextItem ? 1 : -1;
    // When there is no cell to go to, the editor closes with no hint, the cursor stays, and the
    // cell is held.
    if (byTab && !nextEditable(currentIndex(), step).isValid()) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        stopAtEdge(step > 0);
        return;
    }
    QTableView::closeEditor(editor, hint);
    // Once the base class has closed the editor, Enter moves on the same way it does without an
    // editor.
    if (byEnter && editing_ && !moveAfterEnter())
        stopAtEdge(true);
}

// Moves down one row in the same column. When rows are typed across and the cursor is on the row's
// last cell that takes typing, it goes to the next row's first such cell instead. With columns 1
// to 3 taking typing, Enter on row 2, column 3 goes to row 3, column 1; on column 2 it goes to row
// 3, column 2.
bool DataGrid::moveAfterEnter()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    const int nextRow = current.row() + 1;
    // The last row gives false, so the caller stops at the edge.
    if (nextRow >= model()->rowCount())
        return false;
    if (enterAcross_ && current == editableEnd(current.row(), -1)) {
        const QModelIndex first = editableEnd(nextRow, 1);
        if (!first.isValid())
            return false;
        setCurrentIndex(first);
        return true;
    }
    setCurrentIndex(model()->index(nextRow, current.column()));
    return true;
}

QModelIndex DataGrid::editableEnd(int dataRow, int step) const
{
    const int cols = model()->columnCount();
    // Step 1 scans from column 0 rightwards, step -1 from the last column leftwards; hidden
    // columns are skipped.
    for (int col = step > 0 ? 0 : cols - 1; col >= 0 && col < cols; col += step) {
        const QModelIndex index = model()->index(dataRow, col);
        if (!isColumnHidden(col) && (model()->flags(index) & Qt::ItemIsEditable))
            return index;
    }
    return {};
}

void DataGrid::clearSelectedCells()
{
    // With no selection, only the current cell is cleared. A cleared cell holds an empty string,
    // which also hides whatever text the source would give.
    QModelIndexList cells = selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    for (const QModelIndex &cell : cells)
        if ((model()->flags(cell) & Qt::ItemIsEditable) && !cell.data().toString().isEmpty())
            model()->setData(cell, QString(), Qt::EditRole);
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Tab and Shift+Tab stop at the last and first cells that take typing
    // rather than wrap round to the other end of the grid.
    if (cursorAction == MoveNext || cursorAction == MovePrevious) {
        const QModelIndex next = nextEditable(currentIndex(), cursorAction == MoveNext ? 1 : -1);
        // Returning the current index means no move, which keyPressEvent checks for.
        return next.isValid() ? next : currentIndex();
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

QModelIndex DataGrid::nextEditable(const QModelIndex &current, int step) const
{
    const int cols = model()->columnCount(), rows = model()->rowCount();
    if (!current.isValid() || cols == 0)
        return {};
    const int cells = cols * rows;
    // Walks the cells as one row-major sequence. With 4 columns, row 1, column 3 is position 7,
    // and step 1 tries position 8 next, which is row 2, column 0. The walk stops at either end and
    // does not wrap.
    for (int at = current.row() * cols + current.column() + step; at >= 0 && at < cells; at += step) {
        const QModelIndex index = model()->index(at / cols, at % cols);
        if (!isColumnHidden(index.column()) && (model()->flags(index) & Qt::ItemIsEditable))
            return index;
    }
    return {};
}

Qt::ItemFlags DataGrid::flagsFor(int col, int row) const
{
    // Fixed cells are only enabled, so they can be neither selected nor edited. Other cells are
    // selectable, and editable unless they are read-only.
    if (isFixed(col, row))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isReadOnly(col, row))
        flags |= Qt::ItemIsEditable;
    return flags;
}

int DataGrid::columnEdgeNear(QPoint pos) const
{
    // Only the fixed rows carry resize grips. A point in a cells() row at or past fixedRows_, or
    // below the last row (rowAt gives -1), gives -1. With a heading row and one fixed row, data
    // row 0 is cells() row 1, so it has no grip.
    if (rowAt(pos.y()) + firstDataRow() >= fixedRows_ || rowAt(pos.y()) < 0)
        return -1;
    // Columns are tried from left to right, so where two lines fall within the grip the left one
    // wins.
    for (int col = 0; col < columnCount(); ++col) {
        const int edge = columnViewportPosition(col) + columnWidth(col);
        if (std::abs(pos.x() - edge) <= ResizeGrip)
            return col;
    }
    return -1;
}

bool DataGrid::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        held_ = QPersistentModelIndex(); // a click on a cell chooses it deliberately
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int col = columnEdgeNear(mouse->position().toPoint());
        // A left press on a grip starts a drag and is consumed, so the table view does not also
        // select a cell. The start position and width are kept so that every move sets the width
        // from the whole drag.
        if (mouse->button() == Qt::LeftButton && col >= 0) {
            resizing_ = col;
            resizeStartX_ = mouse->position().toPoint().x();
            resizeStartWidth_ = columnWidth(col);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        if (resizing_ >= 0) {
            // The width is the start width plus the distance dragged, at least 1 pixel. A 60-pixel
            // column dragged 25 pixels left becomes 35; dragged 80 pixels left, it becomes 1.
            setColumnWidth(resizing_, std::max(1, resizeStartWidth_ + pos.x() - resizeStartX_));
            return true;
        }
        // With no drag under way, the cursor shows whether a grip is under the pointer.
        if (columnEdgeNear(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release that ends a drag is consumed as well.
        if (resizing_ >= 0) {
            resizing_ = -1;
            return true;
        }
        break;
    default: break;
    }
    return QTableView::viewportEvent(event);
}
