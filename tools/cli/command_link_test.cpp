#include "cli_port.h"
#include "commands.h"

#include "common/cp1250.h"
#include "link/link_test.h"

namespace qxcli {

int RunLinkTest(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int number = 0;
    QString error;
    if (args.size() != 2 || args[0] != QLatin1String("--port")) {
        err << "qx4718r-cli link-test: usage: link-test --port N\n";
        return 2;
    }
    if (!ParsePortNumber(args[1], number, error)) {
        err << "qx4718r-cli link-test: " << error << '\n';
        return 2;
    }
    qx::ComPort &port = CliPort(number);
    const qx::LinkTestResult result = qx::ComTest(port);
    switch (result.outcome) {
    case qx::LinkTestOutcome::Connected:
        out << qx::FromCp1250(result.identity) << '\n';
        return 0;
    case qx::LinkTestOutcome::NotConnected: {
        const qx::LinkTestMessage message =
            qx::MakeLinkTestMessage(result, port.com_device_name(), port.com_device_path(), {},
                                    QStringLiteral("Can't connect"));
        err << message.caption << ": " << message.text << '\n';
        return 1;
    }
    default:
        err << "qx4718r-cli link-test: cannot open " << PortText(port) << '\n';
        return 1;
    }
}

} // namespace qxcli
