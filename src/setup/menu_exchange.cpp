#include "setup/menu_exchange.h"

#include "link/commands.h"
#include "setup/device_clock.h"
#include "setup/transfer_pause.h"

namespace qx {

TMenuRead ReadDeviceMenu(TComPort &port, TDeviceMenu &menu, QByteArray &clockText)
{
    TExchangeFrame frame(port);
    return ReadDeviceMenu(frame, menu, clockText);
}

TMenuRead ReadDeviceMenu(TExchangeFrame &frame, TDeviceMenu &menu, QByteArray &clockText)
{
    if (!frame.Owned())
        return TMenuRead::NotRead;
    for (QByteArray &line : menu.TextLines)
        line.clear();
    TransferPause(frame.Port().Clock());
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp))
        return TMenuRead::NotRead;
    if (!frame.Attention(MenuAttentionReads))
        return TMenuRead::NotRead;

    // Once a read comes back short the instrument has stopped answering this command: the
    // reads after it would only wait out their whole time-outs, so they are skipped.
    const auto readAll = [&]() -> TMenuRead {
        frame.Command(cmd::ReadMenu);
        for (QByteArray &line : menu.TextLines) {
            const QByteArray bytes = frame.ReadFixed(HeaderLineRead);
            line = HeaderLineText(bytes);
            if (bytes.size() < HeaderLineRead)
                return TMenuRead::Cut;
        }
        const QByteArray values = frame.ReadFixed(ValueBlockRead);
        ReadMenuValues(values, menu);
        if (values.size() < ValueBlockRead)
            return TMenuRead::Cut;
        frame.Command(cmd::ReadClock);
        ClockAnswerText(frame.ReadFixed(ClockAnswerRead), clockText);
        return TMenuRead::Whole;
    };
    const TMenuRead outcome = readAll();
    frame.Finish();
    return outcome;
}

bool WriteDeviceMenu(TComPort &port, const TDeviceMenu &menu,
                     const std::function<QDateTime()> &localTime)
{
    if (UnselectedGroup(menu) != TMenuGroup::None)
        return false;
    TExchangeFrame frame(port);
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp))
        return false;
    if (!frame.Attention(AttentionReads))
        return false;
    // A line that is gone fails the write at once: nothing after it would arrive either.
    if (!frame.Send(ClockSettingText(localTime ? localTime() : QDateTime::currentDateTime())))
        return false;
    TransferPause(port.Clock());

    using EmptyRead = TExchangeFrame::TEmptyRead;
    if (!frame.Attention(AttentionReads, EmptyRead::RepeatsLastAnswer) || frame.SendFailed())
        return false;
    if (!frame.Command(cmd::WriteMenu))
        return false;
    for (const QByteArray &line : menu.TextLines) {
        if (!frame.Send(HeaderLineBytes(line)))
            return false;
        TransferPause(port.Clock());
    }
    if (!frame.Send(MenuValueBlock(menu)))
        return false;
    TransferPause(port.Clock());
    // Only an instrument that answers after the block has taken it: silence here is no answer,
    // whatever came before.
    const bool answered = frame.Attention(AttentionReads);
    frame.Finish();
    return answered && !frame.SendFailed();
}

} // namespace qx
