/*
 * Tests the window size rules. LimitTallWindow caps a window taller than twice its width,
 * RestoreFromMaximized shrinks a size that would nearly fill the screen, LeftMaximized detects
 * leaving the maximised state, and FrameInsideArea moves and cuts a frame so it fits the available
 * area.
 */
#include "common/window_size_rules.h"

#include <gtest/gtest.h>

using namespace qx;

TEST(WindowSizeRules, ATallWindowBecomesAsTallAsItIsWide)
{
    EXPECT_EQ(LimitTallWindow({400, 801}), QSize(400, 400));
    EXPECT_EQ(LimitTallWindow({400, 800}), QSize(400, 800));
    EXPECT_EQ(LimitTallWindow({1000, 700}), QSize(1000, 700));
}

TEST(WindowSizeRules, LeavingMaximisedShrinksWhatWouldFillTheScreen)
{
    const QSize screen(1920, 1080);
    struct Case {
        QSize size;
        QSize expected;
    } cases[] = {
        {{1910, 1040}, {1890, 988}},
        {{1900, 1026}, {1900, 1026}}, // exactly 99 % and 95 %: kept
        {{1901, 900}, {1881, 900}},
        {{800, 1027}, {800, 975}},
    };
    // Width and height are judged separately: 1901 × 900 shrinks only in width, and 800 × 1027
    // only in height.
    for (const auto &c : cases)
        EXPECT_EQ(RestoreFromMaximized(c.size, screen), c.expected)
            << c.size.width() << "x" << c.size.height();
}

TEST(WindowSizeRules, OnlyTheStepFromMaximisedToNormalCounts)
{
    // Other flags such as WindowActive do not matter; going to minimised or staying maximised is
    // not counted.
    EXPECT_TRUE(LeftMaximized(Qt::WindowMaximized, Qt::WindowNoState));
    EXPECT_TRUE(LeftMaximized(Qt::WindowMaximized | Qt::WindowActive, Qt::WindowActive));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMaximized, Qt::WindowMinimized));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMaximized, Qt::WindowMaximized));
    EXPECT_FALSE(LeftMaximized(Qt::WindowNoState, Qt::WindowNoState));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMinimized, Qt::WindowNoState));
}

TEST(WindowSizeRules, AFrameIsKeptInsideTheAvailableArea)
{
    const QRect area(0, 0, 1600, 960); // a 1600 x 1000 screen less a panel
    const QSize least(300, 200);
    struct Case {
        const char *name;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"inside stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"below the screen moves up", {200, 500, 960, 830}, {200, 130, 960, 830}},
        {"right of the screen moves left", {1200, 10, 600, 400}, {1000, 10, 600, 400}},
        {"above and left moves in", {-50, -20, 600, 400}, {0, 0, 600, 400}},
        {"taller than the area is cut", {0, 100, 800, 1200}, {0, 0, 800, 960}},
        {"wider than the area is cut", {-10, 0, 2000, 500}, {0, 0, 1600, 500}},
    };
    // A frame that fits is moved inside the area, and a frame larger than the area is cut to the
    // area's width or height at its edge.
    for (const auto &c : cases)
        EXPECT_EQ(FrameInsideArea(c.frame, area, least), c.expected) << c.name;
    // A minimum that does not fit keeps the top left corner in the area.
    EXPECT_EQ(FrameInsideArea({500, 500, 400, 400}, QRect(0, 0, 250, 150), least),
              QRect(0, 0, 300, 200));
}
