#pragma once
// The program's serial line: QSerialPort driven by blocking waits with exact deadlines. The port
// belongs to the window thread between exchanges and to the exchange worker's thread during a
// job, so a wait never holds up the windows.
#include "link/byte_link.h"

#include <QDeadlineTimer>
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
    QSerialPort m_port;
    TLinkTimeouts m_timeouts = NormalTimeouts;
    TPortOpenFailure m_openFailure;
};

} // namespace qx
