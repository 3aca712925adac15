#include "setup/menu_exchange.h"

#include "link/commands.h"
#include "setup/device_clock.h"

namespace qx {

bool ReadDeviceMenu(TComPort &port, TExchangePump &pump, TDeviceMenu &menu, QByteArray &clockText)
{
    TExchangeFrame frame(port);
    return ReadDeviceMenu(frame, pump, menu, clockText);
}

bool ReadDeviceMenu(TExchangeFrame &frame, TExchangePump &pump, TDeviceMenu &menu,
                    QByteArray &clockText)
{
    if (!frame.Owned())
        return false;
    for (QByteArray &line : menu.TextLines)
        line.clear();
    pump.ProcessEvents();
    pump.TransferPause();
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp))
        return false;
    if (!frame.Attention(MenuAttentionReads))
        return false;

    frame.Command(cmd::ReadMenu);
    for (QByteArray &line : menu.TextLines)
        line = HeaderLineText(frame.ReadFixed(kHeaderLineRead));
    ReadMenuValues(frame.ReadFixed(kValueBlockRead), menu);

    frame.Command(cmd::ReadClock);
    ClockAnswerText(frame.ReadFixed(kClockAnswerRead), clockText);
    frame.Finish();
    return true;
}

bool WriteDeviceMenu(TComPort &port, TExchangePump &pump, const TDeviceMenu &menu,
                     const std::function<QDateTime()> &localTime)
{
    if (UnselectedGroup(menu) != TMenuGroup::None)
        return false;
    TExchangeFrame frame(port);
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp))
        return false;
    if (!frame.Attention(AttentionReads))
        return false;
    frame.Send(ClockSettingText(localTime ? localTime() : QDateTime::currentDateTime()));
    pump.TransferPause();

    using EmptyRead = TExchangeFrame::TEmptyRead;
    if (!frame.Attention(AttentionReads, EmptyRead::RepeatsLastAnswer))
        return false;
    frame.Command(cmd::WriteMenu);
    for (const QByteArray &line : menu.TextLines) {
        frame.Send(HeaderLineBytes(line));
        pump.TransferPause();
    }
    frame.Send(MenuValueBlock(menu));
    pump.TransferPause();
    frame.Attention(AttentionReads, EmptyRead::RepeatsLastAnswer);
    frame.Finish();
    return true;
}

} // namespace qx
