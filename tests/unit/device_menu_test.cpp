/*
 * Tests the instrument menu block and header line. MenuValueBlock sends seven settings as three
 * digits and two zero bytes each, 35 bytes in all. ReadMenuValues parses a received block of three
 * digits and CR LF per value and holds each value to its control's range. HeaderLineBytes and
 * HeaderLineText convert the 44-character header line. NewDeviceMenu gives the defaults, and
 * UnselectedGroup names the first group still at -1.
 */
#include "setup/device_menu.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const char *text, int size)
{
    // The explicit size keeps embedded zero bytes, which the one-argument QByteArray constructor
    // would stop at.
    return QByteArray(text, size);
}

// A value block as the instrument sends it: three digits and CR LF per value, then 0x00.
QByteArray ValueBlock(std::initializer_list<const char *> digits)
{
    QByteArray block;
    for (const char *d : digits)
        block += QByteArray(d) + "\r\n";
    // The closing zero makes a block 7 * 5 + 1 = 36 bytes long.
    return block + '\0';
}

TEST(MenuValueBlock, ThreeDigitsAndTwoZerosEach)
{
    qx::TDeviceMenu menu = qx::NewDeviceMenu();
    // Two values differ from the defaults and show their places in the block: Startlimit third as
    // "100" and Filter seventh as "010".
    menu.Startlimit = 100;
    menu.Filter = 10;
    EXPECT_EQ(qx::MenuValueBlock(menu), Bytes("005\0\0"
                                              "000\0\0"
                                              "100\0\0"
                                              "075\0\0"
                                              "001\0\0"
                                              "001\0\0"
                                              "010\0\0",
                                              35));
}

TEST(ReadMenuValues, DigitsHeldToTheControlsRanges)
{
    struct Case {
        QByteArray block;
        // The rows pin the ranges: the first value goes from 1 to 50, so 0 gives 1 and 70 gives
        // 50, and the seventh goes up to 10, so 11 gives 10. A digit counts by its low four bits,
        // so "0:1" gives 0 * 100 + 10 * 10 + 1 = 101, held at 50.
        std::array<int, 7> values;
    } cases[] = {
        {ValueBlock({"005", "002", "020", "075", "001", "001", "000"}), {5, 2, 20, 75, 1, 1, 0}},
        {ValueBlock({"070", "009", "101", "999", "003", "002", "011"}),
         {50, 5, 100, 100, 1, 0, 10}},
        {ValueBlock({"000", "000", "000", "000", "000", "000", "000"}), {1, 0, 0, 0, 0, 0, 0}},
        // Only the low four bits of a digit count.
        {ValueBlock({"0:1", "p0p", "0 5",
                     "\xB0"
                     "12",
                     "0\x01"
                     "1",
                     "00!", "01\x30"}),
         {50, 0, 5, 12, 1, 1, 10}},
        // 35 bytes hold every value; the last byte of the block is not looked at.
        {ValueBlock({"012", "001", "030", "040", "000", "001", "005"}).left(35),
         {12, 1, 30, 40, 0, 1, 5}},
    };
    for (const auto &c : cases) {
        qx::TDeviceMenu menu;
        ASSERT_TRUE(qx::ReadMenuValues(c.block, menu)) << c.block.toHex().constData();
        EXPECT_EQ(menu.Values(), c.values) << c.block.toHex().constData();
    }
}

TEST(ReadMenuValues, AShortBlockChangesNothing)
{
    const QByteArray whole = ValueBlock({"012", "001", "030", "040", "000", "001", "005"});
    // Any block shorter than 35 bytes is refused and leaves the menu equal to NewDeviceMenu().
    for (const int size : {0, 5, 30, 34}) {
        qx::TDeviceMenu menu = qx::NewDeviceMenu();
        EXPECT_FALSE(qx::ReadMenuValues(whole.left(size), menu));
        EXPECT_EQ(menu, qx::NewDeviceMenu()) << size;
    }
}

TEST(HeaderLine, WrittenAsFortyFourCharactersAndALineEnd)
{
    // Text longer than 44 is cut. A code-page letter is sent as a letter and mark pair, and a line
    // feed inside becomes a space. The rest is padded with spaces to 44, then a line feed follows.
    EXPECT_EQ(qx::HeaderLineBytes(QByteArray(50, 'x')), QByteArray(44, 'x') + '\n');
    EXPECT_EQ(qx::HeaderLineBytes("\xF8"), "r^" + QByteArray(42, ' ') + '\n');
    EXPECT_EQ(qx::HeaderLineBytes("one\ntwo"), "one two" + QByteArray(37, ' ') + '\n');
}

TEST(HeaderLine, ReadUpToItsFirstControlCharacter)
{
    // Reading stops at the first control byte (CR, 0x01 or zero) or after 44 characters, whichever
    // comes first. Letter and mark pairs turn back into code-page letters, and a short line is
    // returned as it is.
    struct Case {
        QByteArray received;
        QByteArray text;
    } cases[] = {
        {Bytes("Test\r\nmore bytes", 16), "Test"},
        {"Zkus^ebni` stanice" + QByteArray(26, ' ') + "\r\n\0", "Zku\x9A"
                                                                "ebn\xED stanice" +
                                                                    QByteArray(26, ' ')},
        {QByteArray(47, 'a'), QByteArray(44, 'a')}, // at most 44 characters
        {QByteArray(44, 'a') + "\x01"
                               "bb",
         QByteArray(44, 'a')},
        {"Short", "Short"}, // a line that came short
        {QByteArray(), QByteArray()},
        {Bytes("\0abc", 4), QByteArray()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::HeaderLineText(c.received), c.text) << c.received.toHex().constData();
}

TEST(DeviceMenu, NewBlockAndTheFirstGroupWithoutSelection)
{
    EXPECT_EQ(qx::NewDeviceMenu().Values(), (std::array<int, 7>{5, 0, 20, 75, 1, 1, 0}));
    EXPECT_EQ(qx::UnselectedGroup(qx::NewDeviceMenu()), qx::TMenuGroup::None);

    // The groups are checked in the order Condition, Filter, Light, Beep, and the first one at -1
    // is returned. So filter 10 with light -1 gives Light even though beep is also set.
    struct Case {
        int condition, filter, light, beep;
        qx::TMenuGroup first;
    } cases[] = {
        {-1, -1, -1, -1, qx::TMenuGroup::Condition},
        {0, -1, -1, -1, qx::TMenuGroup::Filter},
        {5, 10, -1, 0, qx::TMenuGroup::Light},
        {5, 10, 0, -1, qx::TMenuGroup::Beep},
    };
    for (const auto &c : cases) {
        qx::TDeviceMenu menu;
        menu.Condition = c.condition;
        menu.Filter = c.filter;
        menu.Light = c.light;
        menu.Beep = c.beep;
        EXPECT_EQ(qx::UnselectedGroup(menu), c.first);
    }
}

} // namespace
