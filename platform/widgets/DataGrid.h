#pragma once
// The programs' string grid: a QTableWidget addressed the way the grids are
// described, Cells(col, row) counted from 0 with the fixed rows and columns
// included. Fixed cells are ordinary cells that cannot be selected or edited,
// so a printout reads every cell, row height and column width the same way.
// Owners draw cells through a hook; the column lines of the fixed rows can be
// dragged to resize columns.
#include <QTableWidget>

#include <functional>

class DataGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    struct CellInfo {
        int col;
        int row;
        bool fixed;   // in a fixed row or column
        QString text;
    };
    // Paints one cell completely, background included.
    using DrawCellHook = std::function<void(QPainter &painter, const QRect &rect, const CellInfo &cell)>;

    void setGridSize(int colCount, int rowCount);
    void setFixedCells(int fixedCols, int fixedRows);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    bool isFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    QString Cells(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    void setDefaultRowHeight(int height);
    void setDrawCellHook(DrawCellHook hook);
    const DrawCellHook &drawCellHook() const { return hook_; }

protected:
    bool viewportEvent(QEvent *event) override;

private:
    int columnEdgeNear(QPoint pos) const;   // column whose right edge is at pos, or -1
    void refreshFlags();

    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int resizing_ = -1;
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
    DrawCellHook hook_;
};
