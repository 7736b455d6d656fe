/*
 * ShownValue records a cell's formatted text together with the exact float behind it. ReadCell
 * then returns that float unchanged while the text still matches, and parses only text the user
 * changed.
 */
#include "platform/ShownCell.h"

#include "platform/NumberFormat.h"
#include "platform/Numeric.h"

ShownCell ShownValue(const char *format, float value, const QLocale &locale)
{
    return {FormatNumber(format, value, locale), value};
}

CellRead ReadCell(const QString &typed, const ShownCell &shown, float &value, const QLocale &locale)
{
    // Blank or whitespace-only text leaves value untouched.
    if (typed.trimmed().isEmpty())
        return CellRead::Empty;
    // Exact match only: text that differs only by added spaces is parsed again.
    if (shown.value && typed == shown.text) {
        value = *shown.value;
        return CellRead::Value;
    }
    double parsed = 0;
    if (!ParseNumber(typed, parsed, locale))
        return CellRead::NotNumeric;
    value = Single(parsed);
    return CellRead::Value;
}

QColor StaleCellColour()
{
    return QColor(Qt::gray);
}
