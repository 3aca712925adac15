#pragma once
// The program's serial line: QSerialPort driven by blocking waits with exact deadlines. The port
// belongs to the window thread between exchanges and to the exchange worker's thread during a
// job; on the window thread the waits hand over to the line's pump.
#include "link/byte_link.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSerialPort>

namespace qx {

class TSerialLink : public TByteLink {
public:
    bool Open(const QString &devicePath, const TLinkTimeouts &timeouts) override;
    TPortOpenFailure OpenFailure() const override { return m_openFailure; }
    // QSerialPortInfo's ports, each by its device path and its port name.
    QStringList SerialPortNames() const override;
    void Close() override;
    bool IsOpen() const override;
    int Read(char *buffer, int count) override;
    bool Write(QByteArrayView bytes) override;
    void Purge() override;
    void MoveToThread(QThread *thread) override { m_port.moveToThread(thread); }

private:
    // Waits for the port until `deadline`, until `wait` (one wait of at most the given ms)
    // succeeds, or until `done` holds after a hand-over to the pump, which comes at least every
    // LinePumpEveryMs.
    template <typename TDone, typename TWait>
    bool WaitInSlices(const QDeadlineTimer &deadline, TDone done, TWait wait);

    QSerialPort m_port;
    QElapsedTimer m_sincePump;
    TLinkTimeouts m_timeouts = NormalTimeouts;
    TPortOpenFailure m_openFailure;
};

} // namespace qx
