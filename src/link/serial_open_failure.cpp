/*
 * Turns QSerialPort's error after a refused open into the failure kind the user is shown. It also
 * checks the device file's read and write rights, which tell a port held by another program from
 * one the user may not open.
 */
#include "link/serial_open_failure.h"

#include <QFileInfo>

namespace qx {

TPortOpenFailure SerialOpenFailure(QSerialPort::SerialPortError error, const QString &errorText,
                                   bool userMayOpen)
{
    switch (error) {
    case QSerialPort::NoError:
        return {};
    case QSerialPort::DeviceNotFoundError:
        return {TPortOpenFailureKind::NotFound, {}};
    case QSerialPort::PermissionError:
        // A PermissionError on a device the user may read and write means another program holds
        // it; without those rights it is a lack of permission.
        return {userMayOpen ? TPortOpenFailureKind::InUse : TPortOpenFailureKind::PermissionDenied,
                {}};
    default:
        return {TPortOpenFailureKind::Other, errorText};
    }
}

bool UserMayOpenDevice(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    // QFileInfo asks the system with the user's own rights, groups included.
    const QFileInfo device(path);
    return device.isReadable() && device.isWritable();
#endif
}

} // namespace qx
