/*
 * Checks the table of nine axis captions: their texts in quantity order, how numbers outside the
 * table are mapped back into it, and that the two non-ASCII characters become single Windows-1252
 * bytes when a caption goes to a file.
 */
#include "platform/Cp1252.h"
#include "rivermodel/GeogConst.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ParameterCaption, HoldsTheNineCaptionsInNumberOrder)
{
    const QStringList expected = {
        "Distance downstream (km)",
        QString::fromUtf16(u"Cross-section area (m\u00B2)"),
        "Hydraulic radius (m)",
        "Average velocity x 0.85 (m/s)",
        "Average depth (m)",
        "Discharge (cumecs)",
        QString::fromUtf16(u"Gradient (\u00BA)"),
        "Width (m)",
        "Wetted perimeter (m)",
    };
    ASSERT_EQ(expected.size(), QuantityCount);
    for (int n = 0; n < QuantityCount; ++n)
        EXPECT_EQ(ParameterCaption(n), expected[n]) << n;
}

// Each case pairs a number with the caption it must give. The number is masked with 127, and
// anything still above 8 falls back to caption 0. For example, 131 & 127 = 3 and 136 & 127 = 8,
// while 255 & 127 = 127 and 128 & 127 = 0 both end up at distance.
TEST(ParameterCaption, MasksWith127AndFallsBackToDistance)
{
    struct Case {
        int n, caption;
    };
    for (const Case &c : {Case{9, 0}, Case{127, 0}, Case{128, 0}, Case{131, 3}, Case{136, 8}, Case{255, 0}})
        EXPECT_EQ(ParameterCaption(c.n), ParameterCaption(c.caption)) << c.n;
}

TEST(ParameterCaption, GoesToFilesAsWindows1252)
{
    // The superscript two in the area caption must become the single byte b2 before the closing
    // parenthesis, and the ordinal sign in the gradient caption must become ba. No multi-byte
    // UTF-8 may reach the file.
    EXPECT_TRUE(UnicodeToCp1252(ParameterCaption(1)).endsWith(QByteArray::fromHex("b2 29")));
    EXPECT_TRUE(UnicodeToCp1252(ParameterCaption(6)).contains('\xba'));
}

} // namespace
