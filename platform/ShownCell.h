#pragma once
// What a grid cell showed, so that reading the grid back never rounds a
// stored value: a cell whose text is still the one written keeps the exact
// value behind it, and only a cell the user changed is parsed again.
#include <QColor>
#include <QLocale>
#include <QString>

#include <optional>

// A cell as the grid was filled: its text and, where the text stands for a
// stored value, that value exactly.
struct ShownCell {
    QString text;
    std::optional<float> value;
};

// A stored value written with one of the number formats (see NumberFormat.h).
ShownCell ShownValue(const char *format, float value, const QLocale &locale = QLocale());

enum class CellRead { Empty, Value, NotNumeric };

// Reads a cell back: blank text is Empty; the text as shown gives the shown
// value; other text is parsed in the locale's notation and rounded to single.
CellRead ReadCell(const QString &typed, const ShownCell &shown, float &value, const QLocale &locale = QLocale());

// The text colour of a cell worked out from typed cells while an edit is
// open and what it comes from may have changed: it shows the value as last
// saved until Save changes works it out again.
QColor StaleCellColour();
