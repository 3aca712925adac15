#include "setup/menu_exchange.h"

#include "link/commands.h"
#include "setup/device_clock.h"

namespace qx {

bool ReadDeviceMenu(ComPort &port, TExchangePump &pump, TDeviceMenu &menu, QByteArray &clockText)
{
    ExchangeFrame frame(port);
    return ReadDeviceMenu(frame, pump, menu, clockText);
}

bool ReadDeviceMenu(ExchangeFrame &frame, TExchangePump &pump, TDeviceMenu &menu,
                    QByteArray &clockText)
{
    if (!frame.owned())
        return false;
    for (QByteArray &line : menu.TextLines)
        line.clear();
    pump.ProcessEvents();
    pump.TransferPause();
    if (!frame.ensureOpen(ExchangeFrame::IfClosed::GiveUp))
        return false;
    if (!frame.attention(kMenuAttentionReads))
        return false;

    frame.command(cmd::ReadMenu);
    for (QByteArray &line : menu.TextLines)
        line = HeaderLineText(frame.readFixed(kHeaderLineRead));
    ReadMenuValues(frame.readFixed(kValueBlockRead), menu);

    frame.command(cmd::ReadClock);
    ClockAnswerText(frame.readFixed(kClockAnswerRead), clockText);
    frame.finish();
    return true;
}

bool WriteDeviceMenu(ComPort &port, TExchangePump &pump, const TDeviceMenu &menu,
                     const std::function<QDateTime()> &localTime)
{
    if (UnselectedGroup(menu) != TMenuGroup::None)
        return false;
    ExchangeFrame frame(port);
    if (!frame.ensureOpen(ExchangeFrame::IfClosed::GiveUp))
        return false;
    if (!frame.attention(kAttentionReads))
        return false;
    frame.send(ClockSettingText(localTime ? localTime() : QDateTime::currentDateTime()));
    pump.TransferPause();

    using EmptyRead = ExchangeFrame::EmptyRead;
    if (!frame.attention(kAttentionReads, EmptyRead::RepeatsLastAnswer))
        return false;
    frame.command(cmd::WriteMenu);
    for (const QByteArray &line : menu.TextLines) {
        frame.send(HeaderLineBytes(line));
        pump.TransferPause();
    }
    frame.send(MenuValueBlock(menu));
    pump.TransferPause();
    frame.attention(kAttentionReads, EmptyRead::RepeatsLastAnswer);
    frame.finish();
    return true;
}

} // namespace qx
