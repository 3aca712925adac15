#include "cli_port.h"

#include "app/program_state.h"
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
    return QStringLiteral("COM %1 (%2)")
        .arg(port.ListView().SelectedIndex())
        .arg(port.com_device_path());
}

} // namespace qxcli
