/*
 * Checks how spreadsheet cell faults are worded: a place names the cell, the fault says what is
 * wrong with it, and an optional rule becomes a second sentence. FirstUnreadableCell scans cells
 * in the given order and reads numbers by the given locale's decimal point, stopping at the first
 * cell that gives none.
 */
#include "platform/CellFault.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// English reads a point as the decimal mark, German a comma.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

// Row and column are counted from 0, but the message shows the row from 1: at(3, 4, "time") reads
// "Row 4, time".
CellPlace at(int row, int column, const char *columnName)
{
    return {1, row, column, RowCellName(row, QString::fromUtf8(columnName))};
}
} // namespace

TEST(CellFault, SaysWhereAndWhatWithTheRuleAsItsOwnSentence)
{
    struct Case {
        CellFault fault;
        const char *message;
    };
    // This place carries its own name, and the message uses that name, not its row and column.
    const CellPlace pebble{0, 11, 3, QStringLiteral("Site 3, pebble 12")};
    const Case cases[] = {
        {UnreadableCell(at(3, 4, "time"), QString()), "Row 4, time: is empty"},
        {UnreadableCell(at(3, 4, "time"), QStringLiteral("  ")), "Row 4, time: is empty"},
        {UnreadableCell(at(3, 1, "depth"), QStringLiteral("0.2a")), "Row 4, depth: \"0.2a\" is not a number"},
        {FaultAt(pebble, QStringLiteral("c (41.0) is larger than b (35.5)"),
                 QString::fromUtf8("You must have a \u2265 b \u2265 c")),
         "Site 3, pebble 12: c (41.0) is larger than b (35.5). You must have a \u2265 b \u2265 c."},
        {FaultAt(pebble, QStringLiteral("6.00 m"), QStringLiteral("Is it really so deep?")),
         "Site 3, pebble 12: 6.00 m. Is it really so deep?"},
    };
    // A blank or whitespace-only cell reads as empty; FaultAt joins place, fault and rule, ending
    // with a full stop.
    for (const Case &c : cases)
        EXPECT_EQ(c.fault.message, QString::fromUtf8(c.message));
    // The place keeps the 0-based row and column it was given.
    EXPECT_EQ(cases[2].fault.place.row, 3);
    EXPECT_EQ(cases[2].fault.place.column, 1);
    EXPECT_EQ(cases[3].fault.place.column, 3);
}

// The first cell in the order given, not the first bad kind: an empty cell
// that must be typed stops the reading as a letter does.
TEST(CellFault, FindsTheFirstCellThatGivesNoNumber)
{
    struct Case {
        const char *name;
        // A cell given false as its third value must not be blank; the others may be.
        std::vector<TypedCell> cells;
        QLocale locale;
        const char *message; // empty: every cell reads
    };
    // Cases expecting a fault have a letter or bad cell after the first fault, so the message
    // shows which fault is reported first.
    const std::vector<Case> cases = {
        {"all numbers, blanks allowed",
         {{at(0, 0, "a"), "1.5"}, {at(0, 1, "b"), ""}, {at(1, 0, "a"), " 2 "}},
         english,
         ""},
        {"a blank that must be typed",
         {{at(0, 0, "a"), "1.5"}, {at(0, 1, "b"), "", false}, {at(1, 0, "a"), "x"}},
         english,
         "Row 1, b: is empty"},
        {"a stray point before a later letter",
         {{at(0, 0, "a"), "1"}, {at(1, 0, "a"), "."}, {at(2, 0, "a"), "x"}},
         english,
         "Row 2, a: \".\" is not a number"},
        {"the locale's decimal point only",
         {{at(0, 0, "a"), "1,5"}, {at(0, 1, "b"), "1.5"}},
         german,
         "Row 1, b: \"1.5\" is not a number"},
        {"no group separator", {{at(4, 2, "c"), "1,391.25"}}, english, "Row 5, c: \"1,391.25\" is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CellFault> fault = FirstUnreadableCell(c.cells, c.locale);
        // An empty message string means no fault is expected.
        if (!*c.message) {
            EXPECT_FALSE(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, QString::fromUtf8(c.message));
    }
}
