/*
 * Runs the link test on the --port port and reports it in one of three ways. A Connected result
 * prints the instrument's identity, decoded from CP1250, on standard output and exits 0.
 * NotConnected prints a caption and text on standard error and exits 1. Any other outcome gives
 * the cannot-open failure.
 */
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"

#include "common/cp1250.h"
#include "link/link_test.h"

namespace qxcli {

int RunLinkTest(const TCliCall &call)
{
    int number = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), number, error))
        return call.UsageError(error);
    qx::TComPort &port = CliPort(number);
    const qx::TLinkTestResult result = qx::ComTest(port);
    switch (result.Outcome) {
    case qx::TLinkTestOutcome::Connected:
        call.Out << qx::FromCp1250(result.Identity) << '\n';
        return 0;
    case qx::TLinkTestOutcome::NotConnected: {
        const qx::TLinkTestMessage message =
            qx::MakeLinkTestMessage(result, port.com_device_name(), port.com_device_path(), {},
                                    QStringLiteral("Can't connect"));
        call.Err << message.Caption << ": " << message.Text << '\n';
        return 1;
    }
    default:
        return call.Failure(CannotOpenText(port));
    }
}

} // namespace qxcli
