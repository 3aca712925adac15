#include "link/link_test.h"

#include "common/cp1250.h"
#include "link/commands.h"
#include "link/link_replies.h"

namespace qx {

LinkTestResult RunLinkTest(ExchangeFrame &frame)
{
    if (!frame.owned())
        return {LinkTestOutcome::PortBusy, {}};
    frame.command(cmd::Attention);
    for (int attempt = 1; attempt <= kAttentionReads; ++attempt) {
        if (!AttentionAnswerMatches(frame.readBlock(kReplyBlock)))
            continue;
        frame.command(cmd::Identity);
        const QByteArray reply = frame.readBlock(kReplyBlock);
        if (!reply.isEmpty()) {
            frame.finish();
            return {LinkTestOutcome::Connected, IdentityText(reply)};
        }
        attempt = 1;
    }
    return {LinkTestOutcome::NotConnected, {}};
}

LinkTestResult ComTest(ComPort &port)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return {LinkTestOutcome::PortBusy, {}};
    if (!frame.ensureOpen(ExchangeFrame::IfClosed::ShowPortWindow))
        return {LinkTestOutcome::PortClosed, {}};
    return RunLinkTest(frame);
}

LinkTestResult OnLineTest(ComPort &port, const std::function<void()> &hideOnLine)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return {LinkTestOutcome::PortBusy, {}};
    port.com_save_port();
    port.com_close();
    port.set_com_choice_loaded(false);
    port.com_open();
    if (port.com_handle()) {
        if (hideOnLine)
            hideOnLine();
        const LinkTestResult first = RunLinkTest(frame);
        if (first.outcome == LinkTestOutcome::Connected)
            return first;
    }
    return RunLinkTest(frame);
}

LinkTestMessage MakeLinkTestMessage(const LinkTestResult &result, const QString &deviceName,
                                    const QString &devicePath, const QString &connectOk,
                                    const QString &cantConnect)
{
    LinkTestMessage message;
    message.caption = deviceName.mid(4);
    if (!devicePath.isEmpty() && devicePath != message.caption)
        message.caption += QStringLiteral(" (%1)").arg(devicePath);
    message.success = result.outcome == LinkTestOutcome::Connected;
    message.text = message.success ? connectOk + QStringLiteral(":\n") + FromCp1250(result.identity)
                                   : cantConnect;
    return message;
}

} // namespace qx
