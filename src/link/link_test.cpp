/*
 * Runs the attention and identity exchange on a frame and wraps it for the two buttons. ComTest
 * takes a frame and opens the port first. OnLineTest saves the choice, reopens from it and may run
 * the test twice on one frame. MakeLinkTestMessage turns a result into the text to show.
 */
#include "link/link_test.h"

#include "common/cp1250.h"
#include "link/commands.h"
#include "link/link_replies.h"

namespace qx {

TLinkTestResult RunLinkTest(TExchangeFrame &frame)
{
    if (!frame.Owned())
        return {TLinkTestOutcome::PortBusy, {}};
    // 'T' is sent here directly rather than through the frame's Attention, and whether it went out
    // is not checked.
    frame.Command(cmd::Attention);
    for (int attempt = 1; attempt <= AttentionReads; ++attempt) {
        if (!AttentionAnswerMatches(frame.ReadBlock(ReplyBlock)))
            continue;
        frame.Command(cmd::Identity);
        const QByteArray reply = frame.ReadBlock(ReplyBlock);
        if (!reply.isEmpty()) {
            frame.Finish();
            return {TLinkTestOutcome::Connected, IdentityText(reply)};
        }
        // After the loop's increment this is the second read. For example, a match on read 3 with
        // an empty 'V' reply gives two more reads, not zero. The loop ends only when matching
        // answers stop coming.
        attempt = 1;
    }
    return {TLinkTestOutcome::NotConnected, {}};
}

TLinkTestResult ComTest(TComPort &port)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return {TLinkTestOutcome::PortBusy, {}};
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::ShowPortWindow))
        return {TLinkTestOutcome::PortClosed, {}};
    return RunLinkTest(frame);
}

TLinkTestResult OnLineTest(TComPort &port, const std::function<void()> &hideOnLine)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return {TLinkTestOutcome::PortBusy, {}};
    port.com_save_port();
    port.com_close();
    // The choice is marked not loaded before opening, so com_open takes the port from what
    // com_save_port just wrote.
    port.set_com_choice_loaded(false);
    port.com_open();
    if (port.com_handle()) {
        if (hideOnLine)
            hideOnLine();
        const TLinkTestResult first = RunLinkTest(frame);
        if (first.Outcome == TLinkTestOutcome::Connected)
            return first;
    }
    // This also runs when the port did not open. The 'T' write inside it is the second try to open
    // the port.
    return RunLinkTest(frame);
}

TLinkTestMessage MakeLinkTestMessage(const TLinkTestResult &result, const QString &deviceName,
                                     const QString &devicePath, const QString &connectOk,
                                     const QString &cantConnect)
{
    TLinkTestMessage message;
    // With a device name of four characters or fewer the caption starts empty.
    message.Caption = deviceName.mid(4);
    if (!devicePath.isEmpty() && devicePath != message.Caption)
        message.Caption += QStringLiteral(" (%1)").arg(devicePath);
    message.Success = result.Outcome == TLinkTestOutcome::Connected;
    // The identity bytes are decoded as code page 1250.
    message.Text = message.Success ? connectOk + QStringLiteral(":\n") + FromCp1250(result.Identity)
                                   : cantConnect;
    return message;
}

} // namespace qx
