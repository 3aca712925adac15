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
    qx::ComPort &port = CliPort(number);
    const qx::LinkTestResult result = qx::ComTest(port);
    switch (result.outcome) {
    case qx::LinkTestOutcome::Connected:
        call.Out << qx::FromCp1250(result.identity) << '\n';
        return 0;
    case qx::LinkTestOutcome::NotConnected: {
        const qx::LinkTestMessage message =
            qx::MakeLinkTestMessage(result, port.com_device_name(), port.com_device_path(), {},
                                    QStringLiteral("Can't connect"));
        call.Err << message.caption << ": " << message.text << '\n';
        return 1;
    }
    default:
        return call.Failure(QStringLiteral("cannot open %1").arg(PortText(port)));
    }
}

} // namespace qxcli
