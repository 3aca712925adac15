/*
 * Builds the text that sets the instrument's clock and turns the instrument's clock answer into
 * display text. ClockSettingText writes each field of a local time as two digits. ClockAnswerText
 * checks the answer's separators, works on a 20-byte copy and may rewrite its tail into a
 * four-digit year.
 */
#include "setup/device_clock.h"

#include <cstring>

namespace qx {

namespace {

void AppendTwoDigits(QByteArray &text, int value)
{
    // Keeps only the tens and units digits: 7 gives "07" and 123 gives "23".
    text += char('0' + value / 10 % 10);
    text += char('0' + value % 10);
}

} // namespace

QByteArray ClockSettingText(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    QByteArray text("I=");
    AppendTwoDigits(text, time.hour());
    text += ':';
    AppendTwoDigits(text, time.minute());
    text += ':';
    AppendTwoDigits(text, time.second());
    text += '=';
    AppendTwoDigits(text, date.day());
    text += '.';
    AppendTwoDigits(text, date.month());
    text += '.';
    // Adding 100 before the second modulo keeps the result in 0..99 also for negative years, where
    // C++ % is negative: -1 % 100 is -1, and (-1 + 100) % 100 is 99.
    AppendTwoDigits(text, ((date.year() % 100) + 100) % 100);
    return text;
}

bool ClockAnswerText(QByteArrayView answer, QByteArray &text)
{
    if (answer.size() < ClockAnswerUsed)
        return false;
    if (answer[2] != ':' || answer[5] != ':' || answer[12] != '.' || answer[15] != '.')
        return false;
    char shown[ClockAnswerUsed];
    std::memcpy(shown, answer.data(), ClockAnswerUsed);
    // CR LF in the last two of the 20 places means the year came with two digits. "24\r\n" becomes
    // "2024" and "98\r\n" becomes "1998"; a tens digit of 7 or 8 leaves the bytes as they are.
    if (shown[18] == '\r' && shown[19] == '\n') {
        const char tens = shown[16];
        const char units = shown[17];
        if ((tens >= '0' && tens <= '6') || tens == '9') {
            shown[16] = tens == '9' ? '1' : '2';
            shown[17] = tens == '9' ? '9' : '0';
            shown[18] = tens;
            shown[19] = units;
        }
    }
    // A 0x00 inside the 20 bytes cuts the text there, so zero padding is not shown.
    const auto *end = static_cast<const char *>(std::memchr(shown, '\0', ClockAnswerUsed));
    text = QByteArray(shown, end ? int(end - shown) : ClockAnswerUsed);
    return true;
}

} // namespace qx
