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

qx::ComPort &CliPort(int number)
{
    qx::ComPort &port = qx::ProgramPort();
    port.setProgramFolder(qx::DetermineProgramFolder(QCoreApplication::applicationDirPath()));
    port.listView().setSelectedIndex(number);
    port.set_com_choice_loaded(true);
    return port;
}

QString PortText(const qx::ComPort &port)
{
    return QStringLiteral("COM %1 (%2)")
        .arg(port.listView().selectedIndex())
        .arg(port.com_device_path());
}

} // namespace qxcli
