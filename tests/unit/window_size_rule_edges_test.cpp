/*
 * Checks the boundaries of LimitTallWindow and RestoreFromMaximized, one pixel on each side of
 * each limit.
 */
#include "common/window_size_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeRuleEdges, HeightAtMostTwiceTheWidth)
{
    struct Case {
        QSize size, limited;
    } cases[] = {
        {{400, 800}, {400, 800}},
        {{400, 801}, {400, 400}},
        {{100, 1000}, {100, 100}},
        {{800, 400}, {800, 400}},
    };
    // A height of 800 is exactly twice 400 and stays; at 801 the height drops to the width.
    for (const auto &c : cases)
        EXPECT_EQ(qx::LimitTallWindow(c.size), c.limited);
}

TEST(SizeRuleEdges, RestoredWindowShrinksBelowMostOfTheScreen)
{
    const QSize screen(1920, 1080);
    struct Case {
        QSize size, shrunk;
    } cases[] = {
        {{1900, 1026}, {1900, 1026}}, // 99 % of 1920 is 1900, 95 % of 1080 is 1026
        {{1901, 1027}, {1881, 975}},
        {{1920, 1080}, {1900, 1026}},
        {{800, 600}, {800, 600}},
    };
    // Sizes at or under 99 % of the screen width and 95 % of its height are kept as they are.
    for (const auto &c : cases)
        EXPECT_EQ(qx::RestoreFromMaximized(c.size, screen), c.shrunk);
}

} // namespace
