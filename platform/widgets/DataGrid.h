#pragma once
// The programs' string grid: a table view over a model of its own, addressed
// the way the grids are described, cells(col, row) counted from 0 with the
// fixed rows and columns included. The model keeps only the cells that were
// set; a grid of one row per site instead gives a source that makes each
// cell's text when it is shown, so a study of thousands of sites costs a few
// bytes a row. Fixed cells are ordinary cells that cannot be selected or edited,
// so a printout reads every cell, row height and column width the same way.
// Owners draw cells through a hook; the column lines of the fixed rows can be
// dragged to resize columns.
//
// A data-entry grid adds: a heading row shown as the table's header, so it
// stays in view while the rows scroll (cells() row 0 is then the heading and the
// data rows count from 1); read-only columns and cells; a browse mode in which
// nothing is edited and a typed character is reported instead, and an edit
// mode in which typing, F2 or a double click starts editing; a validator per
// column for what may be typed; a background colour per cell; updates
// bracketed so that a refill repaints once.
#include <QHash>
#include <QSet>
#include <QTableView>

#include <functional>
#include <optional>

class QValidator;
class DataGridCells;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    struct CellInfo {
        int col;
        int row;
        bool fixed; // in a fixed row or column
        QString text;
    };
    // Paints one cell completely, background included.
    using DrawCellHook = std::function<void(QPainter &painter, const QRect &rect, const CellInfo &cell)>;
    // The background of a cell, in cells() coordinates; the text is drawn as usual.
    using CellColorHook = std::function<QColor(int col, int row)>;
    // The text colour of a cell outside the selection, in cells() coordinates.
    using TextColorHook = std::function<QColor(int col, int row)>;
    // The text of a cell that was not set, in cells() coordinates.
    using CellSource = std::function<QString(int col, int row)>;

    // rowCount counts the heading row when there is one; set the heading first.
    void setGridSize(int colCount, int rowCount);
    void setHeadingRow(const QStringList &headings);
    bool hasHeadingRow() const { return headingRow_; }
    int gridRowCount() const { return rowCount() + firstDataRow(); }
    int firstDataRow() const { return headingRow_ ? 1 : 0; }
    // In cells() coordinates, the heading row included.
    int gridRowHeight(int row) const;
    void setGridRowHeight(int row, int height);
    void setFixedCells(int fixedCols, int fixedRows);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    bool isFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    // Data rows and columns, the heading row left out (as a table counts them).
    int rowCount() const;
    int columnCount() const;
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int dataRow, int col);

    QString cells(int col, int row) const;
    // The grid as clipboard text: every row from cells() row 0 (the headings,
    // where the grid has them), blank rows included, cells joined by tabs and
    // each line ended by a carriage return alone.
    QString tabbedText() const;
    void setCell(int col, int row, const QString &text);
    // The text colour and alignment of one data cell (an invalid colour or no
    // alignment: the grid's own).
    void setCellStyle(int col, int row, const QColor &foreground, Qt::Alignment alignment);
    // Forgets every set cell of the data rows; the heading row stays.
    void clearCells();
    // Cells that were not set show what source gives; an empty source, nothing.
    void setCellSource(CellSource source);
    void setDefaultRowHeight(int height);
    void setDrawCellHook(DrawCellHook hook);
    const DrawCellHook &drawCellHook() const { return hook_; }
    void setCellColorHook(CellColorHook hook);
    const CellColorHook &cellColorHook() const { return colorHook_; }
    void setTextColorHook(TextColorHook hook);
    const TextColorHook &textColorHook() const { return textColorHook_; }

    void setReadOnlyColumn(int col, bool readOnly = true);
    void setReadOnlyCell(int col, int row, bool readOnly = true);
    bool isReadOnly(int col, int row) const;
    // Not owned; a validator may serve several grids.
    void setColumnValidator(int col, const QValidator *validator);
    const QValidator *columnValidator(int col) const;

    // Browse mode (the start): nothing is edited, and a printable character,
    // Delete or Backspace typed into the grid is reported by
    // characterTypedWhileBrowsing. When the grid is in edit mode once the
    // signal returns (the owner asked and the user said Yes), the key goes on
    // to the cell, so it need not be typed again. Arrows, Tab, Enter and
    // shortcuts keep their effect.
    // While editing, as in a spreadsheet, Delete and Backspace clear the
    // selected cells that take typing; Enter puts what was typed into the
    // cell and goes to the cell below (the last row stays); Tab and
    // Shift+Tab, here and in browse mode, pass over cells that take no typing.
    // No key wraps round the grid: a move on from its last cell that takes
    // typing, or back from its first, leaves the cursor where it was, and
    // the typed value there is kept, not replaced by the next key typed.
    void setEditing(bool editing);
    // For rows typed across (a Tab b Tab c Enter): Enter in a row's last cell
    // that takes typing goes to the first such cell of the next row; in the
    // other cells it still goes down. Off at the start.
    void setEnterGoesToNextRow(bool across) { enterAcross_ = across; }
    bool isEditing() const { return editing_; }
    // The first row in view with the current cell on it (in its first column
    // that takes typing), as a grid shows another site, and nothing held.
    void showFirstRow();
    // Puts the text of a cell still being typed into the cell, before the
    // grid is read (a toolbar button does not take the focus from the cell).
    void commitOpenEditor();

    // Nested: the grid repaints and signals again at the outermost end.
    void beginUpdate();
    void endUpdate();

    // The heading sections, painted flat in the colour.
    void setHeadingColor(const QColor &color);
    // The selected cells' background, and with the first form their text too.
    void setSelectionColors(const QColor &background, const QColor &text);
    void setSelectionColor(const QColor &background);

signals:
    void characterTypedWhileBrowsing(const QString &text);
    // While editing, a key tried to move on from the last row (Tab, Enter,
    // Down or Right found no cell to go to): the grid has no room for more.
    // Sent once as the cursor stops there; the keys typed after it change
    // nothing until the user moves to a cell or starts typing one with F2 or
    // a double click.
    void lastRowPassed();
    // After a column changed its width, by the user or by the program.
    void columnResized(int col);

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // False when there is no row below to go to.
    bool moveAfterEnter();
    // The move a navigation key asks for; none for other keys.
    std::optional<CursorAction> navigationOf(const QKeyEvent *event) const;
    // A move that found no cell: the cursor stays, and the value there is
    // held against the keys typed next.
    void stopAtEdge(bool forward);
    bool keyWouldReplaceHeldValue(bool typesOrClears) const;
    void clearSelectedCells();
    // The first (step 1) or last (step -1) cell of a data row that takes typing; invalid when none.
    QModelIndex editableEnd(int dataRow, int step) const;
    // The next cell that takes typing, row by row, from current; invalid when none.
    QModelIndex nextEditable(const QModelIndex &current, int step) const;
    int columnEdgeNear(QPoint pos) const; // column whose right edge is at pos, or -1
    friend class DataGridCells;
    Qt::ItemFlags flagsFor(int col, int row) const;
    void setGroupColor(QPalette::ColorRole role, const QColor &color); // active and inactive

    DataGridCells *cells_;

    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int resizing_ = -1;
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
    DrawCellHook hook_;
    CellColorHook colorHook_;
    TextColorHook textColorHook_;
    bool headingRow_ = false;
    bool editing_ = false;
    bool enterAcross_ = false;
    QPersistentModelIndex held_; // the cell a refused move stopped on
    int updateDepth_ = 0;
    QSet<int> readOnlyCols_;
    QSet<QPair<int, int>> readOnlyCells_;
    QHash<int, const QValidator *> validators_;
};
