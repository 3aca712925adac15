/*
 * Lists the serial-port search that runs on the program port. Each entry worth showing appears
 * with its port number, device and status, followed by the port the search chose. A search that
 * gives no value is treated as an empty one, and the command exits 1 when the program port ends up
 * without a handle.
 */
#include "cli_port.h"
#include "commands.h"

#include "common/cp1250.h"
#include "link/port_choice_actions.h"

namespace qxcli {

namespace {

// The tests run in order from most to least found: answered, silent, plain found, opened but not
// found as "not a serial port", and otherwise the open failure's reason.
QString Status(const qx::TPortSearchEntry &entry)
{
    using TAnswer = qx::TPortSearchEntry::TAnswer;
    if (entry.Found() && entry.Answer == TAnswer::Answered)
        return QStringLiteral("found, the instrument answers: ") + qx::FromCp1250(entry.Identity);
    if (entry.Found() && entry.Answer == TAnswer::Silent)
        return QStringLiteral("found, no answer");
    if (entry.Found())
        return QStringLiteral("found");
    if (entry.Opened)
        return QStringLiteral("not a serial port");
    return qx::PortOpenReason(entry.Failure);
}

// A device neither there nor named by the user is no news: the default table names 64 of them.
bool Worth(const qx::TPortSearchEntry &entry)
{
    return !entry.Device.isEmpty() &&
           (entry.Named || entry.Failure.Kind != qx::TPortOpenFailureKind::NotFound);
}

} // namespace

int RunPorts(const TCliCall &call)
{
    qx::TComPort &port = CliProgramPort();
    const qx::TPortSearch search = qx::FindComPorts(port).value_or(qx::TPortSearch{});
    for (const qx::TPortSearchEntry &entry : search.Entries) {
        if (Worth(entry))
            call.Out << "COM " << entry.Port << '\t' << entry.Device << '\t' << Status(entry)
                     << '\n';
    }
    if (!port.com_handle()) {
        call.Out << "Find COM\tnone\n";
        return 1;
    }
    call.Out << "Find COM\tCOM " << port.ListView().SelectedIndex() << '\n';
    return 0;
}

} // namespace qxcli
