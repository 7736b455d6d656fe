/*
 * Checks that a WinRect's right and bottom edges lie outside it. 54 to 66 is 12 wide, so QRect's
 * right() is 65.
 */
#include "platform/WinRect.h"

#include <gtest/gtest.h>

TEST(WinRect, RightAndBottomLieOutside)
{
    const WinRect r(54, 4, 66, 16);
    EXPECT_TRUE(r.contains(54, 4));
    EXPECT_TRUE(r.contains(65, 15));
    EXPECT_FALSE(r.contains(66, 10));
    EXPECT_FALSE(r.contains(60, 16));
    EXPECT_EQ(r.toQRect(), QRect(54, 4, 12, 12));
    EXPECT_EQ(r.toQRect().right(), 65);
    EXPECT_EQ(WinRect::fromQRect(r.toQRect()), r);
}
