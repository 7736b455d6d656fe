#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, PlacesByScreenShape)
{
    struct Case {
        int w, h;
        WinRect work;
        WinRect expected;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1040}, {266, 0, 1653, 1040}}, // task bar below
        {1920, 1080, {0, 0, 1920, 1080}, {240, 0, 1680, 1080}},
        {1366, 768, {0, 0, 1366, 728}, {197, 0, 1168, 728}},
        {1280, 1024, {0, 0, 1280, 984}, {0, 0, 1280, 984}},    // 1.25: the work area
        {1680, 1200, {0, 0, 1680, 1160}, {0, 0, 1680, 1160}},  // exactly 1.4 is not wide
        {1681, 1200, {0, 0, 1681, 1200}, {40, 0, 1640, 1200}}, // just wider than 1.4
        // A task bar on the left: the box is still centred on the whole screen.
        {1920, 1080, {60, 0, 1920, 1080}, {300, 0, 1740, 1080}},
    };
    for (const Case &c : cases) {
        const WindowPlacement p = placeWindow(c.w, c.h, c.work);
        EXPECT_FALSE(p.maximise);
        EXPECT_EQ(p.bounds, c.expected) << c.w << "x" << c.h << " -> " << p.bounds.Left << "," << p.bounds.Top << ","
                                        << p.bounds.Right << "," << p.bounds.Bottom;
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

// A stored position is kept as it is on a screen, moved inside when it hangs
// over an edge, and left to the placement rule when it is larger than the
// screen or on none: values that would open a window of gigabytes included.
TEST(WindowPlacement, StoredPositionsAreKeptOnAScreen)
{
    const std::vector<WinRect> screens = {WinRect(0, 0, 1280, 984), WinRect(1280, 0, 3200, 1040)};
    const int32_t most = 2147483647;
    const int32_t least = -2147483647 - 1;
    struct Case {
        WinRect stored;
        std::optional<WinRect> applied;
    };
    const Case cases[] = {
        {{1, 20, 1279, 984}, WinRect(1, 20, 1279, 984)},
        {{0, 0, 1280, 984}, WinRect(0, 0, 1280, 984)},
        {{-100, -100, 100, 100}, WinRect(0, 0, 200, 200)},
        {{1180, 950, 1300, 1050}, WinRect(1160, 884, 1280, 984)},  // over the first screen's corner
        {{1200, 900, 1500, 1000}, WinRect(1280, 900, 1580, 1000)}, // mostly on the second screen
        {{3000, 100, 3400, 500}, WinRect(2800, 100, 3200, 500)},
        {{0, 0, 1282, 1049}, std::nullopt},   // a frame taller than the work area
        {{2000, 0, 4000, 500}, std::nullopt}, // wider than the screen it is on
        {{0, 0, 100000, 100000}, std::nullopt},
        {{0, 0, most, most}, std::nullopt},
        {{least, least, most, most}, std::nullopt},
        {{5000, 0, 6000, 500}, std::nullopt}, // on no screen
        {{100, 100, 100, 500}, std::nullopt},
        {{500, 500, 100, 100}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<WinRect> applied = storedBoundsOnScreen(c.stored, screens);
        EXPECT_EQ(applied.has_value(), c.applied.has_value()) << c.stored.Left << "," << c.stored.Top;
        if (applied && c.applied) {
            EXPECT_EQ(*applied, *c.applied)
                << applied->Left << "," << applied->Top << "," << applied->Right << "," << applied->Bottom;
        }
    }
    EXPECT_FALSE(storedBoundsOnScreen(WinRect(0, 0, 100, 100), {}).has_value());
}
