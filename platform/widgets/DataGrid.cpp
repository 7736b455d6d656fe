#include "DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class HookDelegate : public QStyledItemDelegate {
public:
    explicit HookDelegate(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int col = index.column();
        const int row = index.row() + grid_->firstDataRow();
        if (!grid_->drawCellHook()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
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
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setValidator(grid_->columnValidator(index.column()));
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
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

constexpr int ResizeGrip = 3;   // pixels either side of a column line

} // namespace

DataGrid::DataGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new HookDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setMouseTracking(true);
    // Widths and heights are the grid owner's to choose, however narrow.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int) { emit columnResized(col); });
}

void DataGrid::setGridSize(int colCount, int rowCount)
{
    setColumnCount(colCount);
    setRowCount(std::max(0, rowCount - firstDataRow()));
    refreshFlags();
}

void DataGrid::setHeadingRow(const QStringList &headings)
{
    headingRow_ = true;
    if (columnCount() < headings.size())
        setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    horizontalHeader()->show();
}

int DataGrid::gridRowHeight(int row) const
{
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
    fixedCols_ = fixedCols;
    fixedRows_ = fixedRows;
    refreshFlags();
}

QTableWidgetItem *DataGrid::cellItem(int col, int row) const
{
    if (headingRow_ && row == 0)
        return horizontalHeaderItem(col);
    return item(row - firstDataRow(), col);
}

QString DataGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = cellItem(col, row);
    return cell ? cell->text() : QString();
}

QString DataGrid::tabbedText() const
{
    QString text;
    for (int row = 0; row < gridRowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            text += Cells(col, row);
        }
        text += QLatin1Char('\r');
    }
    return text;
}

void DataGrid::setCell(int col, int row, const QString &text)
{
    QTableWidgetItem *cell = cellItem(col, row);
    if (!cell) {
        cell = new QTableWidgetItem;
        if (headingRow_ && row == 0) {
            setHorizontalHeaderItem(col, cell);
        } else {
            cell->setFlags(flagsFor(col, row));
            setItem(row - firstDataRow(), col, cell);
        }
    }
    cell->setText(text);
}

void DataGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

void DataGrid::setDrawCellHook(DrawCellHook hook)
{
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

void DataGrid::setReadOnlyColumn(int col, bool readOnly)
{
    if (readOnly)
        readOnlyCols_.insert(col);
    else
        readOnlyCols_.remove(col);
    refreshFlags();
}

void DataGrid::setReadOnlyCell(int col, int row, bool readOnly)
{
    if (readOnly)
        readOnlyCells_.insert({col, row});
    else
        readOnlyCells_.remove({col, row});
    refreshFlags();
}

bool DataGrid::isReadOnly(int col, int row) const
{
    return isFixed(col, row) || readOnlyCols_.contains(col) || readOnlyCells_.contains({col, row});
}

void DataGrid::setColumnValidator(int col, const QValidator *validator)
{
    validators_.insert(col, validator);
}

const QValidator *DataGrid::columnValidator(int col) const
{
    return validators_.value(col, nullptr);
}

void DataGrid::setEditing(bool editing)
{
    if (!editing)
        commitOpenEditor();
    editing_ = editing;
    setEditTriggers(editing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::DoubleClicked
                            : QAbstractItemView::NoEditTriggers);
}

void DataGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    for (QLineEdit *editor : viewport()->findChildren<QLineEdit *>()) {
        if (editor->isHidden())   // closed, waiting to be deleted
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::beginUpdate()
{
    if (updateDepth_++ == 0) {
        setUpdatesEnabled(false);
        blockSignals(true);
    }
}

void DataGrid::endUpdate()
{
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
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!editing_ && !shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        event->accept();
        emit characterTypedWhileBrowsing(text);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

Qt::ItemFlags DataGrid::flagsFor(int col, int row) const
{
    if (isFixed(col, row))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isReadOnly(col, row))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Every cell has an item, so that a read-only cell never gets an editable
// item made for it when something is typed there.
void DataGrid::refreshFlags()
{
    for (int r = 0; r < rowCount(); ++r) {
        const int row = r + firstDataRow();
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem *cell = item(r, col);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(r, col, cell);
            }
            cell->setFlags(flagsFor(col, row));
        }
    }
}

int DataGrid::columnEdgeNear(QPoint pos) const
{
    if (rowAt(pos.y()) + firstDataRow() >= fixedRows_ || rowAt(pos.y()) < 0)
        return -1;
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
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int col = columnEdgeNear(mouse->position().toPoint());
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
            setColumnWidth(resizing_, std::max(1, resizeStartWidth_ + pos.x() - resizeStartX_));
            return true;
        }
        if (columnEdgeNear(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (resizing_ >= 0) {
            resizing_ = -1;
            return true;
        }
        break;
    default:
        break;
    }
    return QTableWidget::viewportEvent(event);
}
