/*
 * Tests the two clock texts used with the instrument. ClockSettingText builds the set command
 * "I=hh:mm:ss=dd.MM.yy" from a QDateTime. ClockAnswerText checks a received answer and writes the
 * text to show into its out parameter. The table shows that a rejected answer leaves that
 * parameter as it was.
 */
#include "setup/device_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockSettingText, TimeThenDateWithTwoDigitYear)
{
    EXPECT_EQ(qx::ClockSettingText(QDateTime(QDate(2024, 3, 3), QTime(7, 5, 9))),
              "I=07:05:09=03.03.24");
    EXPECT_EQ(qx::ClockSettingText(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))),
              "I=23:59:58=31.12.99");
    // Only the last two digits of the year are sent, so 2100 becomes "00".
    EXPECT_EQ(qx::ClockSettingText(QDateTime(QDate(2100, 1, 1), QTime(0, 0, 0))),
              "I=00:00:00=01.01.00");
}

TEST(ClockAnswerText, ShownWithAFourDigitYearWhereItCan)
{
    // Every case starts from this value, so a refusal is visible as "earlier" left untouched.
    const QByteArray stale("earlier");
    // The answer must hold at least 20 bytes, with ':' at offsets 2 and 5 and '.' at 12 and 15.
    // The year widens where it can: 24 and 69 become 20xx and 99 becomes 1999. With 75 or 80, or
    // without CR LF, the text is shown as received, and a zero byte ends the text early.
    struct Case {
        QByteArray answer;
        bool accepted;
        QByteArray shown;
    } cases[] = {
        {QByteArray("14:05:09  21.03.24\r\n\0", 21), true, "14:05:09  21.03.2024"},
        {QByteArray("14:05:09\xA7#21.03.24\r\n\0", 21), true,
         "14:05:09\xA7#21.03.2024"}, // bytes 8, 9 as they come
        {QByteArray("00:00:00  01.01.99\r\nx", 21), true, "00:00:00  01.01.1999"},
        {QByteArray("00:00:00  01.01.69\r\n\0", 21), true, "00:00:00  01.01.2069"},
        {QByteArray("00:00:00  01.01.75\r\n\0", 21), true,
         "00:00:00  01.01.75\r\n"}, // 7x and 8x stay
        {QByteArray("00:00:00  01.01.80\r\n\0", 21), true, "00:00:00  01.01.80\r\n"},
        {QByteArray("14:05:09  21.03.24xy\0", 21), true,
         "14:05:09  21.03.24xy"}, // no CR LF: as it is
        {QByteArray("14:05:09  21.03.24\r\n", 20), true,
         "14:05:09  21.03.2024"}, // byte 20 is not needed
        {QByteArray("14:05:09\0\0"
                    "21.03.24\r\n\0",
                    21),
         true, "14:05:09"}, // ends at a zero
        {QByteArray("14-05:09  21.03.24\r\n\0", 21), false, stale},
        {QByteArray("14:05-09  21.03.24\r\n\0", 21), false, stale},
        {QByteArray("14:05:09  21,03.24\r\n\0", 21), false, stale},
        {QByteArray("14:05:09  21.03,24\r\n\0", 21), false, stale},
        {QByteArray("14:05:09  21.03.24\r", 19), false, stale}, // short
        {QByteArray(), false, stale},
    };
    for (const auto &c : cases) {
        QByteArray shown = stale;
        EXPECT_EQ(qx::ClockAnswerText(c.answer, shown), c.accepted) << c.answer.toHex().constData();
        EXPECT_EQ(shown, c.shown) << c.answer.toHex().constData();
    }
}

} // namespace
