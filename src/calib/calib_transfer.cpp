#include "calib/calib_transfer.h"

#include "calib/calib_image.h"
#include "calib/calib_report.h"
#include "common/own_texts.h"
#include "link/commands.h"
#include "link/exchange_frame.h"

#include <algorithm>

namespace qx {
namespace {

// The port check and the attention exchange every calibration exchange opens with.
TCalibOutcome OpenAndAttend(TExchangeFrame &frame)
{
    if (!frame.Owned())
        return TCalibOutcome::PortBusy;
    if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::ShowPortWindow))
        return TCalibOutcome::PortClosed;
    if (!frame.Attention(AttentionReads))
        return TCalibOutcome::NoAnswer;
    return TCalibOutcome::Done;
}

// Replies until one begins with 'w', within the bound. How many acknowledgements that reply
// held (an earlier late one may come with it); 0 when none came.
int AwaitAcknowledgement(TExchangeFrame &frame)
{
    TLinkClock &clock = frame.Port().Clock();
    const qint64 deadline = clock.NowMs() + AckWaitMs;
    for (int read = 0; read < AckReads && clock.NowMs() < deadline; ++read) {
        const QByteArray reply = frame.ReadBlock(5);
        if (!reply.isEmpty() && reply.at(0) == 'w')
            return int(reply.count('w'));
    }
    return 0;
}

// Sends the byte's command until it is acknowledged, WriteSends times at most: writing the same
// byte again is harmless, and one late acknowledgement must not stop the write half-way.
bool WriteByte(TExchangeFrame &frame, int address, quint8 value)
{
    const QByteArray command = CalibWriteCommand(address, value);
    for (int sends = 1; sends <= WriteSends; ++sends) {
        if (!frame.Send(command))
            return false;
        if (const int acknowledged = AwaitAcknowledgement(frame)) {
            frame.SkipLateAcknowledgements('w', sends - acknowledged, AckWaitMs);
            return true;
        }
    }
    return false;
}

// One command and its one reply of at most `room` bytes.
TCalibOutcome ReadOneReply(TComPort &port, char command, int room, QByteArray &reply)
{
    TExchangeFrame frame(port);
    const TCalibOutcome outcome = OpenAndAttend(frame);
    if (outcome != TCalibOutcome::Done)
        return outcome;
    frame.Command(command);
    reply = frame.ReadBlock(room);
    frame.Finish();
    return TCalibOutcome::Done;
}

} // namespace

QByteArray CalibWriteCommand(int address, quint8 value)
{
    QByteArray command(1, cmd::CalibrationWrite);
    command += QByteArray::number(address).rightJustified(4, '0');
    command += '\n';
    command += QByteArray::number(value).rightJustified(3, '0');
    command += "\r\n";
    return command;
}

QString CalibPartlyWrittenText(const TCalibWriteResult &result)
{
    return OwnText("Calibration memory partly written: %1 of %2 bytes")
        .arg(std::max(result.FailedAddress, 0))
        .arg(CalibMemorySize);
}

TCalibOutcome ReadCalibMemory(TComPort &port, QByteArray &reply)
{
    return ReadOneReply(port, cmd::CalibrationMemory, CalibReceiveRoom, reply);
}

TCalibOutcome ReadCalibReport(TComPort &port, QByteArray &text)
{
    const TCalibOutcome outcome = ReadOneReply(port, cmd::CalibrationReport, CalibReportRoom, text);
    if (outcome == TCalibOutcome::Done && WholeCalibReportValues(text) < CalibReportValueCount)
        return TCalibOutcome::Incomplete;
    return outcome;
}

TCalibWriteResult WriteCalibMemory(TComPort &port, const QByteArray &memory, TCalibWriteView &view,
                                   const std::function<bool()> &stopRequested)
{
    TCalibWriteResult result;
    if (memory.size() < CalibMemorySize) {
        result.Outcome = TCalibOutcome::ShortImage;
        return result;
    }
    TExchangeFrame frame(port);
    if (!frame.Owned()) {
        result.Outcome = TCalibOutcome::PortBusy;
        return result;
    }
    // Each acknowledgement is followed by one read time-out of silence: the short set makes
    // that 70 ms instead of 700 ms per byte.
    port.com_close();
    port.com_open_fast();
    result.Outcome = OpenAndAttend(frame);
    if (result.Outcome == TCalibOutcome::Done) {
        view.WriteStarted();
        for (int address = 0; address < CalibMemorySize; ++address) {
            if (stopRequested && stopRequested()) {
                result.Outcome = TCalibOutcome::Stopped;
                result.FailedAddress = address;
                break;
            }
            view.ByteSent(address);
            if (!WriteByte(frame, address, quint8(memory.at(address)))) {
                result.Outcome = TCalibOutcome::NotAcknowledged;
                result.FailedAddress = address;
                break;
            }
        }
        frame.Finish();
        view.WriteEnded();
    }
    port.com_close();
    port.com_open();
    return result;
}

} // namespace qx
