#pragma once
// The one conversion between the program's 8-bit texts (Windows-1250) and Unicode.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qx {

// Bytes 0x00..0x7F are ASCII; the five bytes the code page leaves undefined map to U+0081 etc.,
// so every byte string survives a round trip.
QString FromCp1250(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray ToCp1250(const QString &text);
// The code page byte of one character, or -1 when it has none.
int Cp1250Byte(char16_t ch);

} // namespace qx
