/*
 * Connects the commands to the program's single shared port object and words the port in messages.
 * CliProgramPort points that port at the program folder on every call. CliPort then selects COM n
 * and marks the choice as loaded. PortText and CannotOpenText describe whichever port is currently
 * selected.
 */
#include "cli_port.h"

#include "app/program_state.h"
#include "link/port_open_failure.h"
#include "link/program_port.h"

#include <QCoreApplication>

namespace qxcli {

bool ParsePortNumber(const QString &text, int &port, QString &error)
{
    bool ok = false;
    port = text.toInt(&ok);
    if (!ok || port < 1 || port > 99) {
        error = QStringLiteral("--port takes a port number from 1 to 99");
        return false;
    }
    return true;
}

qx::TComPort &CliProgramPort()
{
    // The same object on every call, so the folder and choice set here persist for later users of
    // ProgramPort.
    qx::TComPort &port = qx::ProgramPort();
    port.SetProgramFolder(qx::DetermineProgramFolder(QCoreApplication::applicationDirPath()));
    return port;
}

qx::TComPort &CliPort(int number)
{
    qx::TComPort &port = CliProgramPort();
    port.ListView().SetSelectedIndex(number);
    port.set_com_choice_loaded(true);
    return port;
}

QString PortText(const qx::TComPort &port)
{
    const QString device = port.com_device_path();
    return QStringLiteral("COM %1 (%2)")
        .arg(port.ListView().SelectedIndex())
        .arg(device.isEmpty() ? QStringLiteral("no device") : device);
}

QString CannotOpenText(const qx::TComPort &port)
{
    const int number = port.ListView().SelectedIndex();
    // With no device path the message names where a device would come from; otherwise it gives the
    // reason for the last failed open.
    const QString why =
        port.com_device_path().isEmpty()
            ? QStringLiteral("nothing names a device for it (QX4718_COM%1, INICom.map)").arg(number)
            : qx::PortOpenReason(port.OpenFailure());
    // An empty reason gives the message with no colon, such as "cannot open COM 3 (/dev/ttyS2)".
    if (why.isEmpty())
        return QStringLiteral("cannot open %1").arg(PortText(port));
    return QStringLiteral("cannot open %1: %2").arg(PortText(port), why);
}

} // namespace qxcli
