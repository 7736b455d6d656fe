#include "DataGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class HookDelegate : public QStyledItemDelegate {
public:
    explicit HookDelegate(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!grid_->drawCellHook()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const int col = index.column();
        const int row = index.row();
        painter->save();
        grid_->drawCellHook()(*painter, option.rect,
                              {col, row, grid_->isFixed(col, row), index.data(Qt::DisplayRole).toString()});
        painter->restore();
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
}

void DataGrid::setGridSize(int colCount, int rowCount)
{
    setColumnCount(colCount);
    setRowCount(rowCount);
    refreshFlags();
}

void DataGrid::setFixedCells(int fixedCols, int fixedRows)
{
    fixedCols_ = fixedCols;
    fixedRows_ = fixedRows;
    refreshFlags();
}

QString DataGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void DataGrid::setCell(int col, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
        if (isFixed(col, row))
            cell->setFlags(Qt::ItemIsEnabled);
        else
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    cell->setText(text);
}

void DataGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
}

void DataGrid::setDrawCellHook(DrawCellHook hook)
{
    hook_ = std::move(hook);
    viewport()->update();
}

void DataGrid::refreshFlags()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (QTableWidgetItem *cell = item(row, col))
                cell->setFlags(isFixed(col, row) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

int DataGrid::columnEdgeNear(QPoint pos) const
{
    if (rowAt(pos.y()) >= fixedRows_ || rowAt(pos.y()) < 0)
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
