/*
 * Checks how a float shown in a cell is read back. ShownValue keeps the exact value beside its
 * rounded text. ReadCell parses typed text in the locale's notation, and it returns the kept value
 * when the text is still the shown one.
 */
#include "platform/ShownCell.h"

#include <gtest/gtest.h>

namespace {
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);
} // namespace

TEST(ShownCell, AnUntouchedCellKeepsTheExactValueBehindItsRoundedText)
{
    // 480.125 is shown with two decimals as "480.13", but the exact value is kept.
    const ShownCell shown = ShownValue("%f", 480.125f, english);
    EXPECT_EQ(shown.text, "480.13");
    float value = 0;
    ASSERT_EQ(ReadCell(shown.text, shown, value, english), CellRead::Value);
    EXPECT_EQ(value, 480.125f);
}

TEST(ShownCell, ReadsTypedTextInTheLocaleNotation)
{
    const ShownCell shown = ShownValue("%f", 480.125f, german);
    struct Case {
        const char *typed;
        CellRead read;
        float value;
    };
    // In German the comma is the decimal mark, so "391.5" is not a number. "480,13" matches the
    // shown text and gives back 480.125, while "480,130" differs from it and is parsed as 480.13.
    const Case cases[] = {
        {"", CellRead::Empty, 0},
        {"  ", CellRead::Empty, 0},
        {"391,5", CellRead::Value, 391.5f},
        {"391.5", CellRead::NotNumeric, 0},
        {",", CellRead::NotNumeric, 0},
        {"480,13", CellRead::Value, 480.125f},
        {"480,130", CellRead::Value, 480.13f},
    };
    for (const Case &c : cases) {
        float value = 0;
        EXPECT_EQ(ReadCell(QString::fromUtf8(c.typed), shown, value, german), c.read) << c.typed;
        if (c.read == CellRead::Value) {
            EXPECT_EQ(value, c.value) << c.typed;
        }
    }
}

TEST(ShownCell, ACellShownWithoutAValueIsAlwaysParsed)
{
    // A cell with no kept value has its text parsed even when it is unchanged.
    const ShownCell heading{QStringLiteral("12"), std::nullopt};
    float value = 0;
    ASSERT_EQ(ReadCell(QStringLiteral("12"), heading, value, english), CellRead::Value);
    EXPECT_EQ(value, 12.0f);
}
