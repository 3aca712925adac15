#pragma once
// What QSerialPort's error after a failed open means for the user.
#include "link/port_open_failure.h"

#include <QSerialPort>
#include <QString>

namespace qx {

// `userMayOpen`: the user has read and write access to the device file. Qt reports a port that
// another program holds (its lock file, or the exclusive mark of the open line) with the same
// PermissionError as a device the user may not open; the access right tells them apart.
TPortOpenFailure SerialOpenFailure(QSerialPort::SerialPortError error, const QString &errorText,
                                   bool userMayOpen);

// Whether the user may read and write the device at `path`. On Windows the ports carry no
// per-user rights, so a refused open there means another program holds the port.
bool UserMayOpenDevice(const QString &path);

} // namespace qx
