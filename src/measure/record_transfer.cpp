/*
 * Reads one record from the instrument, then applies it to the measurement set and the screen as a
 * separate step. ReceiveRecord holds the port through an exchange frame and sends the header
 * command, then the deceleration command, then the external command if the channel needs it. It
 * checks ExitRequested before each step, then parses the replies into a fresh measurement and
 * reports an outcome. TakeRecordReply alone touches the set and the windows, storing a read record
 * in the next slot with its lines, notice and name before redrawing and archiving. ReadRecord runs
 * the two in order.
 */
#include "measure/record_transfer.h"

#include "link/commands.h"
#include "link/exchange_frame.h"

#include <algorithm>
#include <memory>

namespace qx {

QByteArray RecordNumberBytes(int entry)
{
    const char bytes[2] = {char('0' + entry / 10), char('0' + entry % 10)};
    return QByteArray(bytes, 2);
}

QString DeviceRecordName(int entry)
{
    // entry + 1: the name counts from one while list entries count from zero.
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
    // HeaderLength records how much of the field the reply actually filled.
    m.HeaderLength = std::uint32_t(header.size());
    return !header.isEmpty();
}

// False, with the shortfall filled in, when the block held fewer than 250 whole samples.
bool ReadSamples(TExchangeFrame &frame, char letter, const QByteArray &number,
                 std::array<char, SampleTextSize> &text, std::uint32_t &length,
                 TSampleShortfall &shortfall)
{
    frame.Command(letter, number);
    length = std::uint32_t(frame.ReadBlock(text.data(), SampleTextSize));
    const int samples = CompleteSampleCount(text.data(), length);
    // The block passes only when the count equals SampleCount; any other count is stored in
    // shortfall together with the command letter.
    if (samples == SampleCount)
        return true;
    shortfall = TSampleShortfall{letter, samples};
    return false;
}

} // namespace

TRecordReply ReceiveRecord(TComPort &port, int entry, TRecordScreen &screen)
{
    TRecordReply reply;
    TExchangeFrame frame(port);
    // Another exchange holds the port, so the function returns before anything is sent.
    if (!frame.Owned()) {
        reply.Outcome = TRecordOutcome::PortBusy;
        return reply;
    }
    if (screen.ExitRequested()) {
        reply.Outcome = TRecordOutcome::Cancelled;
        return reply;
    }
    // If the port cannot be opened or attention gets no answer, the outcome stays at the default
    // NoAnswer and Finish is never reached.
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::GiveUp) || !frame.Attention(AttentionReads))
        return reply;

    // A fresh measurement behind a shared pointer, handed out later as a pointer to const in the
    // reply.
    auto received = std::make_shared<TMeasurement>();
    TMeasurement &m = *received;

    // Each step first looks whether the program is ending; the exchange then stops there.
    const QByteArray number = RecordNumberBytes(entry);
    bool cancelled = false;
    // Wraps each transfer so that an exit request between steps sets cancelled and stops the &&
    // chain before the next command goes out.
    const auto step = [&](auto &&transfer) {
        if (screen.ExitRequested()) {
            cancelled = true;
            return false;
        }
        return transfer();
    };
    const bool read = step([&] {
                          if (!ReadHeader(frame, number, m))
                              return false;
                          ParseHeaderText(m);
                          return true;
                      }) &&
                      step([&] {
                          return ReadSamples(frame, cmd::Deceleration, number, m.DecelText,
                                             m.DecelLength, reply.Shortfall);
                      }) &&
                      step([&] {
                          // A record of deceleration only has no external block to ask for.
                          return ChannelCode(m) == ctDeceleration ||
                                 ReadSamples(frame, cmd::External, number, m.ExtText, m.ExtLength,
                                             reply.Shortfall);
                      });
    // Reached whether the steps succeeded or not, as long as attention succeeded.
    frame.Finish();

    if (!read) {
        // cancelled tells an exit request apart from a step that itself returned false.
        reply.Outcome = cancelled ? TRecordOutcome::Cancelled : TRecordOutcome::Failed;
        return reply;
    }
    // The sample texts are parsed only after every block has arrived whole.
    ParseDecelText(m);
    if (ChannelCode(m) != ctDeceleration)
        ParseExtText(m);
    reply.Outcome = TRecordOutcome::Read;
    reply.Record = std::move(received);
    return reply;
}

void TakeRecordReply(TMeasurementSet &set, int entry, const TRecordReply &reply,
                     TRecordScreen &screen)
{
    if (reply.Outcome == TRecordOutcome::Failed) {
        screen.ShowMainWindow();
        screen.Redraw();
        return;
    }
    if (reply.Outcome != TRecordOutcome::Read || !reply.Record)
        return;
    // A slot is claimed only for a Read outcome with a record, so failed and cancelled reads use
    // none.
    const int slot = set.BeginFill();
    TMeasurement &filled = set.Slot(slot);
    filled = *reply.Record;
    // The setup window's header lines and the notice overwrite whatever the received record
    // carried in those fields.
    const std::array<QByteArray, 4> lines = screen.HeaderLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetFieldText(filled.TextLines[i], lines[i]);
    SetFieldText(filled.NoticeText, "***");
    screen.SetNoticeField("***");
    screen.ShowMainWindow();
    const QString name = DeviceRecordName(entry);
    SetFieldText(filled.RecordName, name.toLatin1());
    screen.SetFileLabel(name);
    // Present is set only once all fields are filled, just before the draw and the archive.
    filled.Present = true;
    screen.Redraw();
    screen.AutoArchive();
}

TRecordOutcome ReadRecord(TComPort &port, TMeasurementSet &set, int entry, TRecordScreen &screen,
                          TSampleShortfall *shortfall)
{
    const TRecordReply reply = ReceiveRecord(port, entry, screen);
    TakeRecordReply(set, entry, reply, screen);
    // The caller's shortfall is written only when a block came short and is otherwise left
    // untouched.
    if (shortfall && reply.Shortfall.Block)
        *shortfall = reply.Shortfall;
    return reply.Outcome;
}

} // namespace qx
