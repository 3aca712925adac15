#pragma once
// The instrument's 7-bit text: a Czech or Slovak letter travels as its base letter followed by a
// mark ('^' caron, '`' acute, '@' ring, '|' diaeresis); "@@" stands for one '@'. Both sides are
// 8-bit text in the program's code page.
#include <QByteArray>
#include <QByteArrayView>

namespace qx {

// Characters of a header line on the instrument.
inline constexpr int DeviceTextLength = 44;

// Each byte becomes its letter and mark, or stays as it is; a control character becomes a blank
// (a line end inside a line would end it early on the instrument). The result is cut to 44
// characters - a pair that straddles the cut keeps only its letter - and padded with blanks to 44.
QByteArray EncodeDeviceText(QByteArrayView text);
// The same without the padding, cut to `room` characters.
QByteArray EncodeDeviceLetters(QByteArrayView text, int room);

// Up to the first 0x00: control characters and bytes of 0x80 or above become blanks, a letter
// followed by its mark becomes the code page letter ('U' followed by '@' too gives the small 'ů'),
// and a mark that does not pair with the letter before it is read as a character of its own.
QByteArray DecodeDeviceText(QByteArrayView text);

} // namespace qx
