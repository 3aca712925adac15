#pragma once
// The setup file (*.des): one settings block as the device setup window holds it. Four header
// lines as typed (Windows-1250) and one line of seven numbers, lines ended by 0x0A, nothing after
// the last line:
//
//   line 1 \n line 2 \n line 3 \n line 4 \n " Startlimit Condition Contrast Filter Light Timestore Beep"
//
// The numbers are in a different order from the one on the serial line.
#include "setup/device_menu.h"

#include <QByteArray>
#include <QByteArrayView>

namespace qx {

// The reader looks at no more than this many bytes of a file.
inline constexpr int SetupFileReadLimit = 1000;

// The file's bytes; a radio group without a selection is written as -1.
QByteArray SetupFileBytes(const TDeviceMenu &menu);

// Takes what the file holds into `menu`: a header line's text ends at its first control
// character (so CR LF line ends read as LF), the numbers are separated by runs of bytes at or
// below 0x20 or at and above 0x80, and each is held to its control's range (a radio group below
// 0 has no selection); backlight and beep take the number's lowest bit. A header line or number
// the file does not reach leaves its field as it was, and the first token that is no number ends
// the numbers. Only the first SetupFileReadLimit bytes count.
void ReadSetupFile(QByteArrayView data, TDeviceMenu &menu);

} // namespace qx
