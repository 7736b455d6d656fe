/*
 * Tests FormatNumber with the printf-like formats in use, and ParseNumber and ParseInt, all in a
 * given locale. Plain "%f" keeps two decimals, and "%n.nf" for n from 1 to 4 keeps n decimals. No
 * group separator is written, and the decimal mark follows the locale. Parsing accepts only a
 * whole number in that locale's notation, with surrounding spaces allowed. On refusal the output
 * variable is left untouched.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

namespace {
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);
} // namespace

TEST(NumberFormat, FormatsEachSystemFormat)
{
    EXPECT_EQ(FormatNumber("%f", 3.14159, english), "3.14");
    EXPECT_EQ(FormatNumber("%1.1f", 3.14159, english), "3.1");
    EXPECT_EQ(FormatNumber("%2.2f", 3.14159, english), "3.14");
    EXPECT_EQ(FormatNumber("%3.3f", 3.14159, english), "3.142");
    EXPECT_EQ(FormatNumber("%4.4f", 3.14159, english), "3.1416");
    EXPECT_EQ(FormatNumber("%d", 42, english), "42");
    EXPECT_EQ(FormatNumber("%f", 12345.678, english), "12345.68"); // no group separator
    // A format outside the known set throws instead of being formatted.
    EXPECT_THROW(FormatNumber("%5.2f", 1, english), std::invalid_argument);
}

TEST(NumberFormat, FollowsTheLocaleDecimalComma)
{
    EXPECT_EQ(FormatNumber("%f", 1234.5, german), "1234,50");
    EXPECT_EQ(FormatNumber("%3.3f", -0.25, german), "-0,250");
    double v = 0;
    ASSERT_TRUE(ParseNumber(" 2,75 ", v, german));
    EXPECT_DOUBLE_EQ(v, 2.75);
}

TEST(NumberFormat, ParsesOnlyWholeNumbersInTheLocaleNotation)
{
    double v = -1;
    EXPECT_TRUE(ParseNumber("0.35", v, english));
    EXPECT_DOUBLE_EQ(v, 0.35);
    for (const char *bad : {"", "abc", "1.2.3", "1,234.5", "3 m", "0,35"}) {
        v = -1;
        EXPECT_FALSE(ParseNumber(QString::fromLatin1(bad), v, english)) << bad;
        EXPECT_EQ(v, -1) << "a refused text leaves the value alone";
    }
    int i = 0;
    EXPECT_TRUE(ParseInt("17", i, english));
    EXPECT_EQ(i, 17);
    EXPECT_FALSE(ParseInt("1.5", i, english));
}
