/*
 * Runs the settings block read and write over an exchange frame. The read clears the lines,
 * pauses, checks the frame, then a lambda reads the lines, the values and the clock, stopping at
 * the first short read. Finish follows whatever the lambda returned. The write checks the radio
 * groups, sends the clock text, then the 'S' command, each line and the value block, each followed
 * by a pause. It counts as done only when a closing attention exchange is answered. `paused` hears
 * of each pause's end, and `sending` hears the part number before each part goes out.
 */
#include "setup/menu_exchange.h"

#include "link/commands.h"
#include "setup/device_clock.h"
#include "setup/transfer_pause.h"

namespace qx {

namespace {

void PauseThenTell(TLinkClock &clock, const std::function<void()> &paused)
{
    TransferPause(clock);
    if (paused)
        paused();
}

} // namespace

TMenuRead ReadDeviceMenu(TComPort &port, TDeviceMenu &menu, QByteArray &clockText,
                         const std::function<void()> &paused)
{
    TExchangeFrame frame(port);
    // This overload builds a frame of its own for a single read.
    return ReadDeviceMenu(frame, menu, clockText, paused);
}

TMenuRead ReadDeviceMenu(TExchangeFrame &frame, TDeviceMenu &menu, QByteArray &clockText,
                         const std::function<void()> &paused)
{
    // A frame that is not owned returns before the lines are cleared, so `menu` is untouched in
    // that case.
    if (!frame.Owned())
        return TMenuRead::NotRead;
    // Clearing comes before the pause and the port checks, so a NotRead from a closed port or a
    // silent instrument leaves the lines empty.
    for (QByteArray &line : menu.TextLines)
        line.clear();
    PauseThenTell(frame.Port().Clock(), paused);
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
            // The line takes whatever bytes came before the length test, so a short line keeps its
            // partial text.
            line = HeaderLineText(bytes);
            if (bytes.size() < HeaderLineRead)
                return TMenuRead::Cut;
        }
        const QByteArray values = frame.ReadFixed(ValueBlockRead);
        // Handed the values before the length test, like the lines above.
        ReadMenuValues(values, menu);
        if (values.size() < ValueBlockRead)
            return TMenuRead::Cut;
        frame.Command(cmd::ReadClock);
        // The clock answer's length does not change the outcome: a short clock still returns
        // Whole.
        ClockAnswerText(frame.ReadFixed(ClockAnswerRead), clockText);
        return TMenuRead::Whole;
    };
    const TMenuRead outcome = readAll();
    // Finish runs after both Whole and Cut, so a cut read still ends the exchange.
    frame.Finish();
    return outcome;
}

// Ties the part count to one clock text, HeaderLineCount lines and one value block.
static_assert(MenuWriteParts == HeaderLineCount + 2, "the clock, the lines, the values");

bool WriteDeviceMenu(TComPort &port, const TDeviceMenu &menu,
                     const std::function<QDateTime()> &localTime,
                     const std::function<void(int part)> &sending,
                     const std::function<void()> &paused)
{
    const auto tell = [&sending](int part) {
        if (sending)
            sending(part);
    };
    // Checked before any port work, so nothing is sent while a group has no selection.
    if (UnselectedGroup(menu) != TMenuGroup::None)
        return false;
    TExchangeFrame frame(port);
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp))
        return false;
    if (!frame.Attention(AttentionReads))
        return false;
    // A line that is gone fails the write at once: nothing after it would arrive either.
    tell(1);
    // With no `localTime` given, the current time is used.
    if (!frame.Send(ClockSettingText(localTime ? localTime() : QDateTime::currentDateTime())))
        return false;
    PauseThenTell(port.Clock(), paused);

    using EmptyRead = TExchangeFrame::TEmptyRead;
    // The second attention also fails if the clock text's send was recorded as failed.
    if (!frame.Attention(AttentionReads, EmptyRead::RepeatsLastAnswer) || frame.SendFailed())
        return false;
    if (!frame.Command(cmd::WriteMenu))
        return false;
    // Starts at 1 so the lines are told as parts 2 onwards and the value block as the part after
    // the last line.
    int part = 1;
    for (const QByteArray &line : menu.TextLines) {
        tell(++part);
        if (!frame.Send(HeaderLineBytes(line)))
            return false;
        PauseThenTell(port.Clock(), paused);
    }
    tell(++part);
    if (!frame.Send(MenuValueBlock(menu)))
        return false;
    PauseThenTell(port.Clock(), paused);
    // Only an instrument that answers after the block has taken it: silence here is no answer,
    // whatever came before.
    const bool answered = frame.Attention(AttentionReads);
    // Finish comes only on this path: every earlier `return false` leaves without it.
    frame.Finish();
    return answered && !frame.SendFailed();
}

} // namespace qx
