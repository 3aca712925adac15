#include "calib/calib_transfer.h"

#include "calib/calib_image.h"
#include "calib/calib_report.h"
#include "link/commands.h"
#include "link/exchange_frame.h"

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

// Replies until one begins with 'w', within the bound.
bool AwaitAcknowledgement(TExchangeFrame &frame)
{
    TLinkClock &clock = frame.Port().Clock();
    const qint64 deadline = clock.NowMs() + AckWaitMs;
    for (int read = 0; read < AckReads && clock.NowMs() < deadline; ++read) {
        const QByteArray reply = frame.ReadBlock(5);
        if (!reply.isEmpty() && reply.at(0) == 'w')
            return true;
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

TCalibWriteResult WriteCalibMemory(TComPort &port, const QByteArray &memory, TCalibWriteView &view)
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
            frame.Send(CalibWriteCommand(address, quint8(memory.at(address))));
            view.ByteSent(address);
            if (!AwaitAcknowledgement(frame)) {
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
