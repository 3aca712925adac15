#pragma once
// The device under the port state: a serial line that opens by path, reads with timed waits and
// writes. The program's serial port and the scripted test link both implement it.
#include "link/link_clock.h"
#include "link/port_open_failure.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QThread>

namespace qx {

// Read time-outs in milliseconds. A read of n bytes returns when n bytes are in, when
// `interval` passes between two received bytes, or when perByte * n + constant has run out.
// Writes never time out on the line itself.
struct TLinkTimeouts {
    int Interval;
    int PerByte;
    int Constant;

    int Total(int count) const { return PerByte * count + Constant; }
};

// The set of every exchange: a silent one-byte read gives up after 700 ms.
inline constexpr TLinkTimeouts NormalTimeouts{800, 300, 400};
// The set around the calibration memory write: 70 ms for a silent byte.
inline constexpr TLinkTimeouts ShortTimeouts{80, 30, 40};

class TByteLink {
public:
    virtual ~TByteLink() = default;

    // Opens the device exclusively at 19200 Bd, 8N1, no flow control, DTR and RTS off, both
    // queues empty. False when the device is absent or in use; the link is then closed.
    virtual bool Open(const QString &devicePath, const TLinkTimeouts &timeouts) = 0;
    // Why the last Open failed; Kind None after one that succeeded.
    virtual TPortOpenFailure OpenFailure() const = 0;
    // The names under which the system lists its serial ports (device paths, port names): a
    // device that opens but is not among them is no serial port, such as a ttyS with no UART.
    virtual QStringList SerialPortNames() const = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // One read of at most `count` bytes under the time-outs given at open. Returns the number
    // stored (0 on a closed link or a silent line); `buffer` beyond them is left as it was.
    virtual int Read(char *buffer, int count) = 0;
    // True when every byte went out.
    virtual bool Write(QByteArrayView bytes) = 0;
    // Discards what has arrived and not been read, and what waits to be sent.
    virtual void Purge() = 0;
    // The time the exchanges over this line go by: steady real time unless a link plays its
    // line in a time of its own.
    virtual TLinkClock &Clock() { return SteadyClock(); }
    // Hands the line to `thread`, called from the thread that has it now (see TExchangeWorker);
    // a line that is no thread's object has nothing to hand over.
    virtual void MoveToThread(QThread * /*thread*/) {}
};

} // namespace qx
