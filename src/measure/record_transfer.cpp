#include "measure/record_transfer.h"

#include "link/commands.h"
#include "link/exchange_frame.h"

#include <algorithm>

namespace qx {

QByteArray RecordNumberBytes(int entry)
{
    const char bytes[2] = {char('0' + entry / 10), char('0' + entry % 10)};
    return QByteArray(bytes, 2);
}

QString DeviceRecordName(int entry)
{
    return QStringLiteral("QX4718 ==%1==").arg(entry + 1);
}

namespace {

// One step of the transfer: the command with the record number, then its reply straight into
// the record's field. False when the reply brought nothing.
bool ReadHeader(TExchangeFrame &frame, const QByteArray &number, TMeasurement &m)
{
    frame.Command(cmd::Header, number);
    // Reads of 100 bytes until silence, never asking for more than the field has room for.
    const QByteArray header = frame.Collect(HeaderTextSize);
    std::copy(header.begin(), header.end(), m.HeaderText.begin());
    m.HeaderLength = std::uint32_t(header.size());
    if (header.isEmpty())
        return false;
    ParseHeaderText(m);
    return true;
}

bool ReadSamples(TExchangeFrame &frame, char letter, const QByteArray &number,
                 std::array<char, SampleTextSize> &text, std::uint32_t &length)
{
    frame.Command(letter, number);
    length = std::uint32_t(frame.ReadBlock(text.data(), SampleTextSize));
    return length > 0;
}

} // namespace

TRecordOutcome ReadRecord(TComPort &port, TMeasurementSet &set, int entry, TRecordScreen &screen)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return TRecordOutcome::PortBusy;
    if (screen.ExitRequested())
        return TRecordOutcome::Cancelled;
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp) || !frame.Attention(AttentionReads))
        return TRecordOutcome::NoAnswer;

    const int slot = set.BeginFill();
    TMeasurement &m = set.Slot(slot);
    const std::array<QByteArray, 4> lines = screen.HeaderLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetFieldText(m.TextLines[i], lines[i]);
    SetFieldText(m.NoticeText, "***");
    screen.SetNoticeField("***");
    screen.StopMenuSequencer();

    // Each step first looks whether the program is ending; the exchange then stops there.
    const QByteArray number = RecordNumberBytes(entry);
    bool cancelled = false;
    const auto step = [&](auto &&transfer) {
        if (screen.ExitRequested()) {
            cancelled = true;
            return false;
        }
        return transfer();
    };
    const bool read =
        step([&] { return ReadHeader(frame, number, m); }) && step([&] {
            if (!ReadSamples(frame, cmd::Deceleration, number, m.DecelText, m.DecelLength))
                return false;
            ParseDecelText(m);
            return true;
        }) &&
        step([&] {
            // A record of deceleration only has no external block to ask for.
            if (ChannelCode(m) == ctDeceleration)
                return true;
            if (!ReadSamples(frame, cmd::External, number, m.ExtText, m.ExtLength))
                return false;
            ParseExtText(m);
            return true;
        });

    TRecordOutcome outcome = TRecordOutcome::Read;
    if (read) {
        screen.ShowMainWindow();
        const QString name = DeviceRecordName(entry);
        SetFieldText(m.RecordName, name.toLatin1());
        screen.SetFileLabel(name);
        m.Present = true;
        screen.Redraw();
        screen.AutoArchive();
    } else {
        set.AbandonFill(slot);
        if (!cancelled) {
            screen.ShowMainWindow();
            screen.Redraw();
        }
        outcome = cancelled ? TRecordOutcome::Cancelled : TRecordOutcome::Failed;
    }
    frame.Finish();
    return outcome;
}

} // namespace qx
