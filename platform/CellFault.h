#pragma once
// Why a post was refused, said so that a pupil can act on it: the cell at
// fault by its place as the page shows it ("Row 4, time"), what is wrong with
// it, and the rule where there is one ("Row 4, depth: \"0.2a\" is not a
// number"). The page switches to the grid, selects the cell and shows the
// text; the checks that find the cell need no display.
#include "platform/ShownCell.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// A cell of one of a page's grids, and how a message names it.
struct CellPlace {
    int grid = 0;    // which of the page's grids, as the page numbers them
    int row = -1;    // data row from 0
    int column = -1; // grid column
    QString name;    // "Row 4, time", "Site 3, pebble 12", "Width of river"
};

struct CellFault {
    CellPlace place;
    QString message;
};

// "Row 4, time": rows counted from 1, as the grid shows them.
QString RowCellName(int dataRow, const QString &column);

// "<place>: <problem>", then the rule as a sentence of its own; the rule
// gets its full stop when it has none.
CellFault FaultAt(const CellPlace &place, const QString &problem, const QString &rule = {});

// A cell that gives no number: "is empty" for a blank one (nothing wrong was
// typed, something is missing), else "\"0.2a\" is not a number"; the rule,
// where the program states one, follows as a sentence of its own.
CellFault UnreadableCell(const CellPlace &place, const QString &typed, const QString &rule = {});

// A typed cell a post reads a number from.
struct TypedCell {
    CellPlace place;
    QString typed;
    bool mayBeEmpty = true;
    QString rule = {}; // said after the fault, when the cell gives no number
};

// The first of cells, in the order given, that is blank where it may not be
// or is not a number in the locale's notation; none when every cell reads.
std::optional<CellFault> FirstUnreadableCell(const std::vector<TypedCell> &cells, const QLocale &locale = QLocale());
