/*
 * Reads the instrument's menu into a setup file and writes a setup file's menu back to it. Both
 * actions get the --port port through OpenPort, which returns 0 or the exit code of the failure,
 * so callers return any nonzero value at once. Reading emits the setup file on standard output
 * unless --des names a file. Writing checks that no menu group lacks a value before the port is
 * opened.
 */
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"
#include "raw_output.h"

#include "common/file_read.h"
#include "setup/menu_exchange.h"
#include "setup/setup_file.h"

namespace qxcli {
namespace {

// The port of --port, open; 0, or the exit code of the failure.
int OpenPort(const TCliCall &call, qx::TComPort *&port)
{
    int number = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), number, error))
        return call.UsageError(error);
    port = &CliPort(number);
    // The port is opened here and tested, so a port that cannot be opened fails before any
    // exchange starts.
    port->com_open();
    if (!port->com_handle())
        return call.Failure(CannotOpenText(*port));
    return 0;
}

// Names the group for the failure message in RunMenuWrite; None and any group not listed give an
// empty name.
const char *GroupName(qx::TMenuGroup group)
{
    switch (group) {
    case qx::TMenuGroup::Condition:
        return "start definition";
    case qx::TMenuGroup::Filter:
        return "filter degree";
    case qx::TMenuGroup::Light:
        return "backlight";
    case qx::TMenuGroup::Beep:
        return "beep";
    default:
        return "";
    }
}

} // namespace

int RunMenuRead(const TCliCall &call)
{
    qx::TComPort *port = nullptr;
    if (const int code = OpenPort(call, port))
        return code;
    qx::TDeviceMenu menu;
    QByteArray clock;
    switch (qx::ReadDeviceMenu(*port, menu, clock)) {
    case qx::TMenuRead::NotRead:
        return call.Failure(
            QStringLiteral("no answer from the instrument on %1").arg(PortText(*port)));
    case qx::TMenuRead::Cut:
        // What came is no setup file the user would want: no output, --des left as it was.
        return call.Failure(QStringLiteral("the instrument on %1 stopped answering the menu read")
                                .arg(PortText(*port)));
    case qx::TMenuRead::Whole:
        break;
    }
    const QByteArray file = qx::SetupFileBytes(menu);
    // Without --des, the file's bytes alone go to standard output. With --des, a summary line
    // follows, giving the device clock read as Latin-1.
    if (!call.IsSet(DesOption()))
        return WriteRawOutput(call, file);
    const QString path = call.Value(DesOption());
    if (const int code = WriteOutputFile(call, path, file))
        return code;
    call.Out << "menu of " << PortText(*port) << " written to " << path << "; device time "
             << QString::fromLatin1(clock) << '\n';
    return 0;
}

int RunMenuWrite(const TCliCall &call)
{
    const QString path = call.Arguments().constFirst();
    // File errors are reported here, before the port is touched; the read is limited to
    // SetupFileReadLimit bytes.
    const qx::TInputFile file = qx::ReadInputFile(path, qx::SetupFileReadLimit);
    if (!file.Ok)
        return call.Failure(QStringLiteral("cannot read %1: %2").arg(path, file.Fault));
    qx::TDeviceMenu menu;
    qx::ReadSetupFile(file.Bytes, menu);
    if (const qx::TMenuGroup group = qx::UnselectedGroup(menu); group != qx::TMenuGroup::None)
        return call.Failure(QStringLiteral("%1 gives the %2 no value").arg(path, GroupName(group)));
    qx::TComPort *port = nullptr;
    if (const int code = OpenPort(call, port))
        return code;
    // Also when the instrument went away part-way: what it holds now is not known.
    if (!qx::WriteDeviceMenu(*port, menu))
        return call.Failure(
            QStringLiteral("Can't connect to %1: the menu was not written").arg(PortText(*port)));
    call.Out << "menu of " << path << " and the clock written to " << PortText(*port) << '\n';
    return 0;
}

} // namespace qxcli
