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
    for (const auto &c : cases)
        EXPECT_EQ(RestoreFromMaximized(c.size, screen), c.expected)
            << c.size.width() << "x" << c.size.height();
}

TEST(WindowSizeRules, OnlyTheStepFromMaximisedToNormalCounts)
{
    EXPECT_TRUE(LeftMaximized(Qt::WindowMaximized, Qt::WindowNoState));
    EXPECT_TRUE(LeftMaximized(Qt::WindowMaximized | Qt::WindowActive, Qt::WindowActive));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMaximized, Qt::WindowMinimized));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMaximized, Qt::WindowMaximized));
    EXPECT_FALSE(LeftMaximized(Qt::WindowNoState, Qt::WindowNoState));
    EXPECT_FALSE(LeftMaximized(Qt::WindowMinimized, Qt::WindowNoState));
}
