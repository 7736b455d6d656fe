/*
 * Checks that the video zoom is 90% of the screen over the natural size, capped at 2; for example
 * 768 * 0.9 / 800 = 0.864. The zoomed size is rounded half to even, so 320 * 0.864 = 276.48 gives
 * 276.
 */
#include "platform/VideoZoom.h"

#include <gtest/gtest.h>

TEST(VideoZoom, FactorIsNinetyPercentOfTheScreenAtMostTwo)
{
    const struct {
        int screen, natural;
        float factor;
    } cases[] = {{768, 240, 2.0f}, {768, 800, 0.864f}, {1000, 450, 2.0f}, {1000, 900, 1.0f}, {1024, 1200, 0.768f}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(zoomFactor(c.screen, c.natural), c.factor) << c.screen << "/" << c.natural;
}

TEST(VideoZoom, SizeRoundsHalvesToEvenAndAFactorOfOneKeepsTheNaturalSize)
{
    const struct {
        float factor;
        QSize natural, zoomed;
    } cases[] = {{2.0f, {320, 240}, {640, 480}},
                 {zoomFactor(768, 800), {320, 800}, {276, 691}},
                 {1.0f, {321, 241}, {321, 241}},
                 {1.5f, {5, 7}, {8, 10}}, // 7.5 and 10.5: halves go to the even neighbour
                 {0.5f, {5, 3}, {2, 2}}}; // 2.5 and 1.5
    for (const auto &c : cases)
        EXPECT_EQ(zoomedSize(c.factor, c.natural), c.zoomed) << c.factor;
}
