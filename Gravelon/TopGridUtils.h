#pragma once
// Helpers for the Data page's grids.
class DataGrid;

// Empties columns fromCol..toCol (counted from 0) in every data row.
void ClearGridColumns(DataGrid &grid, int fromCol, int toCol);
// The grid, headings and every row, to the clipboard as tab-separated text.
void CopyGridAsText(const DataGrid &grid);
