/*
 * Empties a range of columns in a grid's data rows and copies the whole grid to the clipboard as
 * tab-separated text.
 */
#include "Gravelon/TopGridUtils.h"

#include "platform/ClipboardService.h"
#include "platform/widgets/DataGrid.h"

void ClearGridColumns(DataGrid &grid, int fromCol, int toCol)
{
    // Starting at firstDataRow leaves the heading rows alone; toCol is inclusive, so
    // ClearGridColumns(grid, 3, 3) empties one column.
    for (int row = grid.firstDataRow(); row < grid.gridRowCount(); ++row)
        for (int col = fromCol; col <= toCol; ++col)
            grid.setCell(col, row, QString());
}

void CopyGridAsText(const DataGrid &grid)
{
    ClipboardService::setTabbedText(grid.tabbedText());
}
