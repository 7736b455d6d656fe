/*
 * Builds the messages for cells a post refuses and finds the first cell in a list that gives no
 * number.
 */
#include "platform/CellFault.h"

#include "platform/NumberFormat.h"

QString RowCellName(int dataRow, const QString &column)
{
    // Data row 0 is shown as "Row 1".
    return QStringLiteral("Row %1, %2").arg(dataRow + 1).arg(column);
}

CellFault FaultAt(const CellPlace &place, const QString &problem, const QString &rule)
{
    QString message = place.name + QStringLiteral(": ") + problem;
    if (!rule.isEmpty()) {
        // A rule such as "Use metres" becomes ". Use metres.", while "Is it metres?" keeps its own
        // ending.
        const bool ended = rule.endsWith(QLatin1Char('.')) || rule.endsWith(QLatin1Char('?'))
            || rule.endsWith(QLatin1Char('!'));
        message += QStringLiteral(". ") + rule + (ended ? QString() : QStringLiteral("."));
    }
    return {place, message};
}

CellFault UnreadableCell(const CellPlace &place, const QString &typed, const QString &rule)
{
    if (typed.trimmed().isEmpty())
        return FaultAt(place, QStringLiteral("is empty"), rule);
    return FaultAt(place, QStringLiteral("\"%1\" is not a number").arg(typed), rule);
}

std::optional<CellFault> FirstUnreadableCell(const std::vector<TypedCell> &cells, const QLocale &locale)
{
    for (const TypedCell &cell : cells) {
        const bool blank = cell.typed.trimmed().isEmpty();
        double value = 0;
        // A blank cell fails only when it may not be empty. A typed cell fails when ParseNumber
        // cannot read it in the locale. The parsed value is discarded.
        if (blank ? !cell.mayBeEmpty : !ParseNumber(cell.typed, value, locale))
            return UnreadableCell(cell.place, cell.typed, cell.rule);
    }
    return std::nullopt;
}
