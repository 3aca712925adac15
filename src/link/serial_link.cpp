#include "link/serial_link.h"

#include "link/serial_open_failure.h"

#include <QDeadlineTimer>
#include <QSerialPortInfo>
#include <algorithm>

namespace qx {

namespace {

// A write is bounded although the line itself never times out: 19200 Bd carries about two
// bytes a millisecond; the rest is room for a slow adapter.
qint64 WriteBoundMs(qsizetype bytes)
{
    return 2000 + bytes;
}

} // namespace

bool TSerialLink::Open(const QString &devicePath, const TLinkTimeouts &timeouts)
{
    Close();
    m_timeouts = timeouts;
    m_port.setPortName(devicePath);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_openFailure =
            SerialOpenFailure(m_port.error(), m_port.errorString(), UserMayOpenDevice(devicePath));
        m_port.clearError();
        return false;
    }
    m_openFailure = {};
    // As the port has always behaved, an open port counts as open even when a setting is
    // refused; the exchanges then find no answer.
    m_port.setBaudRate(QSerialPort::Baud19200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    // A pseudo-terminal has no modem lines; failing to drop them there is no error.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    return true;
}

QStringList TSerialLink::SerialPortNames() const
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.systemLocation() << info.portName();
    return names;
}

void TSerialLink::Close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool TSerialLink::IsOpen() const
{
    return m_port.isOpen();
}

int TSerialLink::Read(char *buffer, int count)
{
    if (!m_port.isOpen() || count <= 0)
        return 0;
    const QDeadlineTimer total(m_timeouts.Total(count), Qt::PreciseTimer);
    QDeadlineTimer deadline = total;
    int got = 0;
    while (got < count) {
        if (m_port.bytesAvailable() > 0) {
            const qint64 n = m_port.read(buffer + got, count - got);
            if (n < 0)
                break;
            got += int(n);
            // The interval time-out runs from the last byte received.
            const QDeadlineTimer interval(m_timeouts.Interval, Qt::PreciseTimer);
            deadline = std::min(total, interval);
            continue;
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !m_port.waitForReadyRead(int(remaining)))
            break;
    }
    m_port.clearError();
    return got;
}

bool TSerialLink::Write(QByteArrayView bytes)
{
    if (!m_port.isOpen())
        return false;
    if (m_port.write(bytes.data(), bytes.size()) != bytes.size()) {
        m_port.clearError();
        return false;
    }
    const QDeadlineTimer deadline(WriteBoundMs(bytes.size()), Qt::PreciseTimer);
    while (m_port.bytesToWrite() > 0) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !m_port.waitForBytesWritten(int(remaining)))
            break;
    }
    m_port.clearError();
    return m_port.bytesToWrite() == 0;
}

void TSerialLink::Purge()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
}

} // namespace qx
