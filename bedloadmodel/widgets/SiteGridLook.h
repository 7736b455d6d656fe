#pragma once
// How the bedload programs' Data pages look, shared by both windows: the
// sieve and pebble grids, their headings centred and wrapped in 8 point over
// cells of Arial 10 point, with columns that share the grid's width; and the
// bold line that names the edit state.
#include <QStringList>

class DataGrid;
class QLabel;
class QWidget;

// Sets the grid's headings and look. From then on, whenever the grid's
// width or its cells change, its columns share the width: each keeps at
// least the room of its heading's longest word, of its widest cell and of a
// short number such as "00.00", so a narrow grid scrolls rather than cutting a
// column; the heading row grows to the tallest heading wrapped in its column.
void StyleSiteGrid(DataGrid *grid, const QStringList &headings);

// The columns fitted to the grid's width as StyleSiteGrid keeps them.
void FitSiteGridColumns(DataGrid *grid);

// The sieve grid says it is full when typing runs past its last row.
void SayWhenSieveGridFull(DataGrid *sieves);

// A read-out whose value may be as long as a file's number: it shows whole
// where there is room, and where there is not it is cut rather than widen
// the window beyond the screen.
void LetReadOutShrink(QLabel *label);

// The line under a pebble grid that names the pebbles the means leave out:
// it wraps within its page, so however long, it never widens the window.
QLabel *MakeLeftOutLabel(QWidget *parent);

// The line that names the edit state and the selected site: bold, and one
// line high even while it is empty, so the page does not jump as an edit
// begins.
QLabel *MakeEditStateLabel(QWidget *parent);
