#pragma once
// The serial port of the commands that talk to the instrument: COM n of the program's port
// list, resolved to a device as the program does (QX4718_COM<n>, INICom.map in the program
// folder, the default table). INICom.ini is neither read nor written.
#include "link/com_port.h"

#include <QString>
#include <QStringList>

namespace qxcli {

// "--port N" with N from 1 to 99.
bool ParsePortNumber(const QString &text, int &port, QString &error);

// The program's port; the program folder is the executable's folder or QX4718_PROGRAM_FOLDER.
qx::TComPort &CliProgramPort();
// The same with COM n chosen.
qx::TComPort &CliPort(int number);

// "COM 1 (/dev/ttyUSB0)": the port the last open tried; "COM 99 (no device)" when nothing names
// a device for it.
QString PortText(const qx::TComPort &port);
// "cannot open COM 1 (/dev/ttyUSB0): permission denied ...": the port, and why the last open
// failed, in the words of "ports".
QString CannotOpenText(const qx::TComPort &port);

} // namespace qxcli
