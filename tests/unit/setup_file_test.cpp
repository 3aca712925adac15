#include "setup/setup_file.h"

#include <gtest/gtest.h>

namespace {

qx::TDeviceMenu Filled()
{
    qx::TDeviceMenu menu;
    menu.TextLines = {"a", "b", "c", "d"};
    menu.Timestore = 9;
    menu.Condition = 2;
    menu.Startlimit = 30;
    menu.Contrast = 40;
    menu.Light = 0;
    menu.Beep = 0;
    menu.Filter = 3;
    return menu;
}

TEST(SetupFile, BytesAfterNewAndOfAFilledBlock)
{
    EXPECT_EQ(qx::SetupFileBytes(qx::NewDeviceMenu()), QByteArray("\n\n\n\n 20 0 75 0 1 5 1"));
    qx::TDeviceMenu menu = Filled();
    menu.TextLines[0] = "\xd8"
                        "ada " +
                        QByteArray(50, 'x'); // stays whole and in the code page
    EXPECT_EQ(qx::SetupFileBytes(menu), "\xd8"
                                        "ada " +
                                            QByteArray(50, 'x') + "\nb\nc\nd\n 30 2 40 3 0 9 0");
    EXPECT_EQ(qx::SetupFileBytes(qx::TDeviceMenu{}), QByteArray("\n\n\n\n 0 -1 0 -1 -1 1 -1"));
}

TEST(SetupFile, WrittenFilesReadBackTheSame)
{
    qx::TDeviceMenu unselected; // condition and filter without a selection
    unselected.Light = 1;
    unselected.Beep = 0;
    for (const qx::TDeviceMenu &menu : {qx::NewDeviceMenu(), Filled(), unselected}) {
        qx::TDeviceMenu read = Filled();
        read.TextLines = {"x", "y", "z", "w"};
        qx::ReadSetupFile(qx::SetupFileBytes(menu), read);
        EXPECT_EQ(read, menu) << qx::SetupFileBytes(menu).constData();
    }
}

TEST(SetupFile, ReadingRules)
{
    const struct {
        QByteArray file;
        std::array<QByteArray, 4> lines;
        std::array<int, 7>
            values; // block order: time, condition, limit, contrast, light, beep, filter
    } cases[] = {
        // CR LF line ends read as LF alone
        {"one\r\ntwo\r\nthree\r\nfour\r\n 20 0 75 0 1 5 1\r\n",
         {"one", "two", "three", "four"},
         {5, 0, 20, 75, 1, 1, 0}},
        // an empty line 2, the rest in place
        {"one\n\nthree\nfour\n 20 0 75 0 1 5 1",
         {"one", "", "three", "four"},
         {5, 0, 20, 75, 1, 1, 0}},
        // light 3 is ON, beep 2 OFF, time 99 is held to 50, limit -5 to 0, condition 9 to 5
        {"\n\n\n\n -5 9 150 12 3 99 2", {"", "", "", ""}, {50, 5, 0, 100, 1, 0, 10}},
        // condition and filter below 0 have no selection; light and beep take the lowest bit
        // of -1, as written for a group without one
        {"\n\n\n\n 1 -1 1 -7 -1 1 -2", {"", "", "", ""}, {1, -1, 1, 1, 1, 0, -1}},
        // tabs, several blanks and high bytes separate; a sign is read
        {"\n\n\n\n\t+7  4\xa0"
         "8 \xff 2 1 3 1",
         {"", "", "", ""},
         {3, 4, 7, 8, 1, 1, 2}},
        // a line ends at its first control character
        {"ab\x01"
         "cd\nx\ty\n\n\n 1 1 1 1 1 1 1",
         {"ab", "x", "", ""},
         {1, 1, 1, 1, 1, 1, 1}},
        // huge numbers saturate before they are held to the range
        {"\n\n\n\n 99999999999 0 -99999999999 0 0 1 0", {"", "", "", ""}, {1, 0, 100, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        qx::TDeviceMenu menu = Filled();
        qx::ReadSetupFile(c.file, menu);
        EXPECT_EQ(menu.TextLines, c.lines) << c.file.constData();
        EXPECT_EQ(menu.Values(), c.values) << c.file.constData();
    }
}

TEST(SetupFile, WhatAShortFileDoesNotReachStaysAsItWas)
{
    const struct {
        QByteArray file;
        std::array<QByteArray, 4> lines;
        std::array<int, 7> values;
    } cases[] = {
        {"", {"a", "b", "c", "d"}, {9, 2, 30, 40, 0, 0, 3}},
        {"one", {"one", "b", "c", "d"}, {9, 2, 30, 40, 0, 0, 3}},
        {"one\ntwo\n", {"one", "two", "", "d"}, {9, 2, 30, 40, 0, 0, 3}},
        {"1\n2\n3\n4", {"1", "2", "3", "4"}, {9, 2, 30, 40, 0, 0, 3}},
        // three numbers: limit, condition, contrast
        {"1\n2\n3\n4\n 50 1 60", {"1", "2", "3", "4"}, {9, 1, 50, 60, 0, 0, 3}},
        // a token that is no number ends the numbers
        {"1\n2\n3\n4\n 50 x 60 1 1 1 1", {"1", "2", "3", "4"}, {9, 2, 50, 40, 0, 0, 3}},
        // a sixth line is not read
        {"1\n2\n3\n4\n 50\n 1", {"1", "2", "3", "4"}, {9, 2, 50, 40, 0, 0, 3}},
    };
    for (const auto &c : cases) {
        qx::TDeviceMenu menu = Filled();
        qx::ReadSetupFile(c.file, menu);
        EXPECT_EQ(menu.TextLines, c.lines) << c.file.constData();
        EXPECT_EQ(menu.Values(), c.values) << c.file.constData();
    }
}

TEST(SetupFile, OnlyTheFirstThousandBytesCount)
{
    const QByteArray head = QByteArray(992, 'x') + "\n\n\n\n 1 2"; // 1000 bytes
    qx::TDeviceMenu menu = Filled();
    qx::ReadSetupFile(head + "3 4 5 6 7", menu);
    EXPECT_EQ(menu.TextLines[0], QByteArray(992, 'x'));
    EXPECT_EQ(menu.Startlimit, 1);
    EXPECT_EQ(menu.Condition, 2); // "23..." lies beyond byte 1000
    EXPECT_EQ(menu.Contrast, 40);
}

} // namespace
