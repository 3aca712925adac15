#include "setup/logo_transfer.h"

#include "link/commands.h"
#include "link/exchange_frame.h"
#include "setup/logo_image.h"

#include <algorithm>

namespace qx {
namespace {

QByteArray Digits(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

// Waits for 'a' then 'l': a read whose first byte is 'a' and second 'l' acknowledges at once,
// otherwise 'l' must begin a later read. How many acknowledgements the reads taken held (an
// earlier late one may come with it); 0 once the bound has passed.
int WaitForAcknowledge(TExchangeFrame &frame, const TLogoTransferOptions &options)
{
    TLinkClock &clock = frame.Port().Clock();
    const auto now = [&clock] { return clock.NowMs(); };
    const qint64 deadline = now() + options.AcknowledgeBoundMs;
    char buffer[5];
    int ends = 0; // the 'l's of the reads taken
    const auto readStartingWith = [&](char wanted) {
        for (;;) {
            buffer[0] = buffer[1] = 0;
            const int got = frame.ReadBlock(buffer, sizeof buffer);
            if (got >= 1 && buffer[0] == wanted) {
                ends += int(std::count(buffer, buffer + got, 'l'));
                return true;
            }
            if (now() >= deadline)
                return false;
        }
    };
    if (!readStartingWith('a'))
        return 0;
    return buffer[1] == 'l' || readStartingWith('l') ? std::max(ends, 1) : 0;
}

// Sends a block (`send`) until it is acknowledged, LogoBlockSends times at most: the same block
// written again is harmless, and one late acknowledgement must not stop the write half-way.
template <typename TSend>
bool SendAcknowledged(TExchangeFrame &frame, const TLogoTransferOptions &options, TSend send)
{
    for (int sends = 1; sends <= LogoBlockSends; ++sends) {
        if (!send())
            return false;
        if (const int acknowledged = WaitForAcknowledge(frame, options)) {
            frame.SkipLateAcknowledgements('l', sends - acknowledged, options.AcknowledgeBoundMs);
            return true;
        }
    }
    return false;
}

// One block of the image from `first` on; the progress counts the bytes of each send.
bool SendImageBlock(TExchangeFrame &frame, TLogoScreen &screen, const QByteArray &image, int first)
{
    if (!frame.Command(cmd::Logo, LogoBlockHeader(first, LogoBlockSize)))
        return false;
    for (int n = first; n < first + LogoBlockSize;) {
        if (!frame.Send(LogoByteText(quint8(n < image.size() ? image[n] : char(0xFF)))))
            return false;
        ++n;
        screen.SetProgress(n, n, LogoImageSize);
        if (n % LogoBlockSize == 0 && n < 960)
            screen.ShowWaitPicture(1);
        if (n % LogoBlockSize == 16)
            screen.ShowWaitPicture(2);
    }
    return true;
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

// 'Q', and the progress display and the wait window hidden.
TLogoOutcome End(TExchangeFrame &frame, TLogoScreen &screen, TLogoOutcome outcome)
{
    frame.Finish();
    screen.ShowProgress(false);
    screen.HideWaitWindow();
    return outcome;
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
                       const TLogoTransferOptions &options,
                       const std::function<bool()> &stopRequested)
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
    for (int first = 0; first < LogoImageSize; first += LogoBlockSize) {
        if (stopRequested && stopRequested())
            return End(frame, screen, TLogoOutcome::Stopped);
        if (!SendAcknowledged(frame, options,
                              [&] { return SendImageBlock(frame, screen, image, first); }))
            return End(frame, screen, TLogoOutcome::NoAcknowledge);
    }
    return End(frame, screen, TLogoOutcome::Done);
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
    const bool erased = SendAcknowledged(frame, options, [&] {
        if (!frame.Command(cmd::Logo, LogoBlockHeader(LogoImageSize - 1, 1) + LogoByteText(255)))
            return false;
        screen.SetProgress(LogoImageSize - 1, 1, 1);
        screen.ShowWaitPicture(1);
        return true;
    });
    if (!erased)
        return End(frame, screen, TLogoOutcome::NoAcknowledge);
    screen.ShowWaitPicture(2);
    return End(frame, screen, TLogoOutcome::Done);
}

} // namespace qx
