#pragma once
// The instrument's clock: the setting text the program sends with every menu write, and the
// answer to 'A' that every menu read shows in the device setup window.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

namespace qx {

// "I=hh:mm:ss=dd.mm.yy", 19 bytes, the year modulo 100.
QByteArray ClockSettingText(const QDateTime &localTime);

// The answer as read: 21 bytes, "hh:mm:ss", two bytes shown as they come, "dd.mm.yy", CR LF and
// one more byte.
inline constexpr int ClockAnswerRead = 21;
inline constexpr int ClockAnswerUsed = 20;

// The text to show for an answer: its first 20 bytes, ending earlier at a 0x00. An answer that
// ends in CR LF gets a four-digit year in their place: "20" before a year that begins with 0..6,
// "19" before one that begins with 9; others stay two-digit with the CR LF. False, and `text`
// untouched, when the answer is shorter than 20 bytes or its separators (':' at 2 and 5, '.' at
// 12 and 15) are not in place.
bool ClockAnswerText(QByteArrayView answer, QByteArray &text);

} // namespace qx
