#include "link/serial_link.h"

#include <QDeadlineTimer>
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

bool SerialLink::open(const QString &devicePath, const LinkTimeouts &timeouts)
{
    close();
    timeouts_ = timeouts;
    port_.setPortName(devicePath);
    if (!port_.open(QIODevice::ReadWrite)) {
        port_.clearError();
        return false;
    }
    // As the port has always behaved, an open port counts as open even when a setting is
    // refused; the exchanges then find no answer.
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // A pseudo-terminal has no modem lines; failing to drop them there is no error.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clear(QSerialPort::AllDirections);
    port_.clearError();
    return true;
}

void SerialLink::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool SerialLink::isOpen() const
{
    return port_.isOpen();
}

int SerialLink::read(char *buffer, int count)
{
    if (!port_.isOpen() || count <= 0)
        return 0;
    const QDeadlineTimer total(timeouts_.total(count), Qt::PreciseTimer);
    QDeadlineTimer deadline = total;
    int got = 0;
    while (got < count) {
        if (port_.bytesAvailable() > 0) {
            const qint64 n = port_.read(buffer + got, count - got);
            if (n < 0)
                break;
            got += int(n);
            // The interval time-out runs from the last byte received.
            const QDeadlineTimer interval(timeouts_.interval, Qt::PreciseTimer);
            deadline = std::min(total, interval);
            continue;
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !port_.waitForReadyRead(int(remaining)))
            break;
    }
    port_.clearError();
    return got;
}

bool SerialLink::write(QByteArrayView bytes)
{
    if (!port_.isOpen())
        return false;
    if (port_.write(bytes.data(), bytes.size()) != bytes.size()) {
        port_.clearError();
        return false;
    }
    const QDeadlineTimer deadline(WriteBoundMs(bytes.size()), Qt::PreciseTimer);
    while (port_.bytesToWrite() > 0) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !port_.waitForBytesWritten(int(remaining)))
            break;
    }
    port_.clearError();
    return port_.bytesToWrite() == 0;
}

void SerialLink::purge()
{
    if (port_.isOpen())
        port_.clear(QSerialPort::AllDirections);
}

} // namespace qx
