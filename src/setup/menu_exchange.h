#pragma once
// Reading and writing the instrument's settings block, with its clock, over the exchange frame.
//
// Read:  (lines emptied, pause) 'T' x5 reads, 'E', four 47-byte lines, 36-byte value
//        block, 'A', 21-byte clock answer, 'Q'.
// Write: 'T', clock setting text, pause, 'T', 'S', four 45-byte lines each followed by a pause,
//        35 bytes of values, pause, 'T' (its answer says the block arrived), 'Q'.
#include "link/com_port.h"
#include "link/exchange_frame.h"
#include "setup/device_menu.h"

#include <QByteArray>
#include <QDateTime>
#include <functional>

namespace qx {

enum class TMenuRead {
    Whole,   // the four lines and the value block came at full length (the clock may not have)
    Cut,     // a line or the value block came short: the instrument stopped answering part-way
    NotRead, // another exchange holds the port, the port is closed or no attention answer
};

// Reads the block into `menu` and the clock text into `clockText` (8-bit, what the device
// setup window shows). The lines are emptied first, whatever follows. A line that comes short
// holds what came; a value block shorter than 35 bytes leaves the seven values as they were,
// and a clock answer that is short or out of form leaves `clockText` as it was. After a read
// that came back short the rest of the block and the clock are not asked for ('Q' still ends
// the exchange). Each part is read into a cleared buffer, so nothing of an earlier read is
// taken for an answer. NotRead sends nothing more after the attention exchange.
// `paused`, if given, is told when each transfer pause has ended (a window timer that the pause
// stood still starts again then).
TMenuRead ReadDeviceMenu(TComPort &port, TDeviceMenu &menu, QByteArray &clockText,
                         const std::function<void()> &paused = {});
// The same within a frame the caller holds.
TMenuRead ReadDeviceMenu(TExchangeFrame &frame, TDeviceMenu &menu, QByteArray &clockText,
                         const std::function<void()> &paused = {});

// Sets the instrument's clock to `localTime()` (taken when the clock text goes out) and writes
// the block. True only when every byte went out and the instrument answered the closing
// attention exchange; a write that fails stops there (no 'Q' after a send that did not go out).
// Nothing is sent while a radio group has no selection, another exchange holds the port or the
// port is closed. The second attention exchange takes an empty read as the answer before it (the
// instrument may stay silent after the clock text); the closing one needs an answer of its own.
// `sending`, if given, is told before each part goes out: the clock text (1), the four header
// lines (2 to 5) and the value block (6) of MenuWriteParts; `paused` as for the read.
inline constexpr int MenuWriteParts = 6;
bool WriteDeviceMenu(TComPort &port, const TDeviceMenu &menu,
                     const std::function<QDateTime()> &localTime = &QDateTime::currentDateTime,
                     const std::function<void(int part)> &sending = {},
                     const std::function<void()> &paused = {});

} // namespace qx
