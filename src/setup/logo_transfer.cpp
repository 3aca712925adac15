#include "setup/logo_transfer.h"

#include "link/commands.h"
#include "link/exchange_frame.h"
#include "setup/logo_image.h"

namespace qx {
namespace {

QByteArray Digits(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

// Waits for 'a' then 'l': a read whose first byte is 'a' and second 'l' acknowledges at once,
// otherwise 'l' must begin a later read. False once the bound has passed.
bool WaitForAcknowledge(TExchangeFrame &frame, const TLogoTransferOptions &options)
{
    TLinkClock &clock = frame.Port().Clock();
    const auto now = [&clock] { return clock.NowMs(); };
    const qint64 deadline = now() + options.AcknowledgeBoundMs;
    char buffer[5];
    const auto readStartingWith = [&](char wanted) {
        for (;;) {
            buffer[0] = buffer[1] = 0;
            if (frame.ReadBlock(buffer, sizeof buffer) >= 1 && buffer[0] == wanted)
                return true;
            if (now() >= deadline)
                return false;
        }
    };
    if (!readStartingWith('a'))
        return false;
    return buffer[1] == 'l' || readStartingWith('l');
}

// The frame owned and the port open; else the outcome says why not.
bool OpenExchange(TExchangeFrame &frame, TLogoOutcome &outcome)
{
    if (!frame.Owned()) {
        outcome = TLogoOutcome::PortBusy;
        return false;
    }
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::ShowPortWindow)) {
        outcome = TLogoOutcome::PortClosed;
        return false;
    }
    return true;
}

TLogoOutcome Abandon(TExchangeFrame &frame, TLogoScreen &screen)
{
    frame.Finish();
    screen.ShowProgress(false);
    screen.HideWaitWindow();
    return TLogoOutcome::NoAcknowledge;
}

} // namespace

QByteArray LogoBlockHeader(int address, int count)
{
    return Digits(address, 4) + '\n' + Digits(count, 3) + "\r\n";
}

QByteArray LogoByteText(quint8 value)
{
    return Digits(value, 3) + "\r\n";
}

TLogoOutcome WriteLogo(TComPort &port, TLogoScreen &screen, const QByteArray &image,
                       const TLogoTransferOptions &options)
{
    screen.SetProgress(0, 0, 0);
    TExchangeFrame frame(port);
    TLogoOutcome outcome = TLogoOutcome::Done;
    if (!OpenExchange(frame, outcome))
        return outcome;
    screen.ShowWaitPicture(0);
    if (!frame.Attention(AttentionReads)) {
        screen.HideWaitWindow();
        return TLogoOutcome::NoAnswer;
    }
    screen.ShowProgress(true);
    const int total = LogoImageSize;
    for (int n = 0; n < total;) {
        if (n % LogoBlockSize == 0)
            frame.Command(cmd::Logo, LogoBlockHeader(n, LogoBlockSize));
        frame.Send(LogoByteText(quint8(n < image.size() ? image[n] : char(0xFF))));
        ++n;
        screen.SetProgress(n, n, total);
        if (n % LogoBlockSize == 0 && n < 960)
            screen.ShowWaitPicture(1);
        if (n % LogoBlockSize == 16)
            screen.ShowWaitPicture(2);
        if (n % LogoBlockSize == 0 && !WaitForAcknowledge(frame, options))
            return Abandon(frame, screen);
    }
    frame.Finish();
    screen.ShowProgress(false);
    screen.HideWaitWindow();
    return TLogoOutcome::Done;
}

TLogoOutcome EraseLogo(TComPort &port, TLogoScreen &screen, const TLogoTransferOptions &options)
{
    TExchangeFrame frame(port);
    TLogoOutcome outcome = TLogoOutcome::Done;
    if (!OpenExchange(frame, outcome))
        return outcome;
    screen.ShowWaitPicture(0);
    screen.ShowProgress(true);
    if (!frame.Attention(AttentionReads)) {
        screen.ShowProgress(false);
        screen.HideWaitWindow();
        return TLogoOutcome::NoAnswer;
    }
    frame.Command(cmd::Logo, LogoBlockHeader(LogoImageSize - 1, 1) + LogoByteText(255));
    screen.SetProgress(LogoImageSize - 1, 1, 1);
    screen.ShowWaitPicture(1);
    if (!WaitForAcknowledge(frame, options))
        return Abandon(frame, screen);
    screen.ShowWaitPicture(2);
    frame.Finish();
    screen.ShowProgress(false);
    screen.HideWaitWindow();
    return TLogoOutcome::Done;
}

} // namespace qx
