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
    qx::TComPort &port = CliPort(number);
    const qx::TLinkTestResult result = qx::ComTest(port);
    switch (result.Outcome) {
    case qx::TLinkTestOutcome::Connected:
        out << qx::FromCp1250(result.Identity) << '\n';
        return 0;
    case qx::TLinkTestOutcome::NotConnected: {
        const qx::TLinkTestMessage message =
            qx::MakeLinkTestMessage(result, port.com_device_name(), port.com_device_path(), {},
                                    QStringLiteral("Can't connect"));
        err << message.Caption << ": " << message.Text << '\n';
        return 1;
    }
    default:
        err << "qx4718r-cli link-test: cannot open " << PortText(port) << '\n';
        return 1;
    }
}

} // namespace qxcli
