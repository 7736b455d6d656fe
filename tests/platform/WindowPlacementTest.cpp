#include "WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, PlacesByScreenShape)
{
    struct Case {
        int w, h;
        WinRect work;
        WinRect expected;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1040}, {266, 0, 1653, 1040}},   // task bar below
        {1920, 1080, {0, 0, 1920, 1080}, {240, 0, 1680, 1080}},
        {1366, 768, {0, 0, 1366, 728}, {197, 0, 1168, 728}},
        {1280, 1024, {0, 0, 1280, 984}, {0, 0, 1280, 984}},       // 1.25: the work area
        {1680, 1200, {0, 0, 1680, 1160}, {0, 0, 1680, 1160}},     // exactly 1.4 is not wide
        {1681, 1200, {0, 0, 1681, 1200}, {40, 0, 1640, 1200}},     // just wider than 1.4
        // A task bar on the left: the box is still centred on the whole screen.
        {1920, 1080, {60, 0, 1920, 1080}, {300, 0, 1740, 1080}},
    };
    for (const Case &c : cases) {
        const WindowPlacement p = placeWindow(c.w, c.h, c.work);
        EXPECT_FALSE(p.maximise);
        EXPECT_EQ(p.bounds, c.expected) << c.w << "x" << c.h << " -> " << p.bounds.Left << "," << p.bounds.Top
                                        << "," << p.bounds.Right << "," << p.bounds.Bottom;
    }
}

TEST(WindowPlacement, EmptyWorkAreaMaximises)
{
    EXPECT_TRUE(placeWindow(1920, 1080, WinRect()).maximise);
    EXPECT_TRUE(placeWindow(1280, 1024, WinRect(0, 0, 1280, 0)).maximise);
}

TEST(WindowPlacement, WideTestIsExactWhereAFloatRatioIsNot)
{
    EXPECT_FALSE(IsWideScreen(1680, 1200));
    EXPECT_FALSE(IsWideScreen(7, 5));
    EXPECT_TRUE(IsWideScreen(1681, 1200));
    EXPECT_TRUE(IsWideScreen(1366, 768));
    EXPECT_FALSE(IsWideScreen(1024, 768));
    // No overflow on absurd sizes.
    EXPECT_TRUE(IsWideScreen(2000000000, 1000000000));
}
