#pragma once
// The three exchanges of the calibration memory, each in one exchange frame:
//
//   read memory:  'T' (three reads), 'U', one read of up to 2000 bytes, 'Q'
//   read report:  'T' (three reads), 'K', one read of up to 1000 bytes, 'Q'
//   write memory: port reopened with the short time-outs, 'T' (three reads), then for every
//                 address "Waaaa\nvvv\r\n" and replies until one begins with 'w' (the command
//                 sent again, twice at most, when none came), 'Q', port reopened with the normal
//                 time-outs.
#include "link/com_port.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace qx {

enum class TCalibOutcome {
    Done,
    PortBusy,        // another exchange holds the port; nothing was touched
    PortClosed,      // the port did not open; the serial port window was shown
    NoAnswer,        // no attention answer in three reads; nothing more was sent
    NotAcknowledged, // a byte sent three times got no 'w' within the bound; the write stopped there
    ShortImage,      // fewer than the memory's 1024 bytes were given; nothing was touched
    Incomplete,      // the report came without all its values, each ended by its line end
    Stopped,         // a stop was asked for: the write ended after a whole byte, with 'Q'
};

// The 11 bytes that write `value` at `address`: 'W', four digits, LF, three digits, CR LF.
QByteArray CalibWriteCommand(int address, quint8 value);

// How long a written byte may wait for its acknowledgement: at most this many reply reads
// (each ends after one short read time-out of silence) and this much time.
inline constexpr int AckReads = 14;
inline constexpr int AckWaitMs = 1000;
// Sends of one byte's command before the write stops.
inline constexpr int WriteSends = 3;

// The memory as the instrument sends it (up to 2000 bytes; fewer when the reply came short).
TCalibOutcome ReadCalibMemory(TComPort &port, QByteArray &reply);
// The report text as received (up to 1000 bytes). Done only when it holds all 27 values, each
// with its line end; Incomplete otherwise (silence after 'K' included), `text` then holding what
// came, which is no report to keep.
TCalibOutcome ReadCalibReport(TComPort &port, QByteArray &text);

// What the write shows while it runs: the count label and the progress bar. Called on the thread
// the write runs on.
class TCalibWriteView {
public:
    virtual ~TCalibWriteView() = default;
    // The attention answer came: progress bar and count label are shown.
    virtual void WriteStarted() {}
    // Address `address` is being sent.
    virtual void ByteSent(int address) { Q_UNUSED(address); }
    // The write ended (done or stopped): both are hidden again.
    virtual void WriteEnded() {}
};

struct TCalibWriteResult {
    TCalibOutcome Outcome = TCalibOutcome::Done;
    // The byte that was not acknowledged, or the first one not sent after a stop: the bytes
    // before it are written.
    int FailedAddress = -1;
};

// What a write that stopped says, in the language chosen: "Calibration memory partly written:
// N of 1024 bytes", N the bytes acknowledged before it stopped.
QString CalibPartlyWrittenText(const TCalibWriteResult &result);

// Writes the first 1024 bytes of `memory` byte by byte; a shorter array is refused before the
// port is touched. The port is reopened with the short time-outs first and with the normal ones
// at the end, also when the write stopped early. `stopRequested` (the program's exit) is looked
// at before each byte: a byte under way is finished, acknowledgement included, then 'Q' ends
// the exchange.
TCalibWriteResult WriteCalibMemory(TComPort &port, const QByteArray &memory, TCalibWriteView &view,
                                   const std::function<bool()> &stopRequested = {});

} // namespace qx
