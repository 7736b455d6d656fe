/*
 * Checks Windows-1252 conversion in both directions. One byte is checked at a time, covering plain
 * ASCII, Latin-1 and the 0x80–0x9F range, where the bytes that have no symbol come back as the
 * same code point. All 256 bytes must round trip, and characters with no byte must be replaced.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, MapsTheSpecialRange)
{
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, u'A'},   {0xB2, 0x00B2}, {0xA3, 0x00A3}, {0xFF, 0x00FF}, {0x80, 0x20AC}, {0x82, 0x201A}, {0x85, 0x2026},
        {0x8A, 0x0160}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122},
        {0x9F, 0x0178}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Cp1252ToChar(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(QString(QChar(c.unicode))), QByteArray(1, char(c.byte))) << int(c.byte);
    }
}

TEST(Cp1252, RoundTripsEveryByteAndReplacesTheRest)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(all)), all);
    EXPECT_EQ(Cp1252ToUnicode("Cross-section area (m\xB2)"), QString::fromUtf8("Cross-section area (m²)"));
    // The euro sign maps back to 0x80, while the summation sign and the CJK character each become
    // a single '?'.
    EXPECT_EQ(UnicodeToCp1252(QString::fromUtf8("€ ∑ 中")), QByteArray("\x80 ? ?"));
}
