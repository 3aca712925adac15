/*
 * Runs the record read as a countdown: Start resets the per-run state, Tick calls Step whenever
 * the port is free, and Step acts only at phases 40/30, 15 and 2. Marks live on the screen, while
 * m_worked records which entries this run has tried, so an entry that keeps its mark is passed
 * over until the next Start.
 */
#include "measure/record_run.h"

#include "measure/results.h"

namespace qx {

TRecordRun::TRecordRun(TComPort &port, TMeasurementSet &set, TRecordRunScreen &screen)
    : m_port(&port), m_set(set), m_screen(screen)
{}

void TRecordRun::Start()
{
    bool anyMarked = false;
    for (int i = 0; i < DeviceRecords && !anyMarked; ++i)
        anyMarked = m_screen.IsMarked(i);
    if (!anyMarked)
        m_screen.SetMarked(0, true);
    ReadIndex = 0;
    ReadPhase = StartPhase;
    m_anyAnswer = m_anyNoAnswer = false;
    m_silentInRow = 0;
    // Cleared for each run, so entries that an earlier run left marked are tried again.
    m_worked.reset();
    m_running = true;
    m_screen.EnableStopButtons();
}

bool TRecordRun::IsPending(int entry) const
{
    return m_screen.IsMarked(entry) && !m_worked.test(std::size_t(entry));
}

bool TRecordRun::FindMarked()
{
    while (ReadIndex < DeviceRecords && !IsPending(ReadIndex))
        ++ReadIndex;
    return ReadIndex < DeviceRecords;
}

void TRecordRun::TransferMarked()
{
    m_screen.SetTransferring(true);
    m_screen.ShowWaitPicture(1);
    m_screen.ReadDeviceMenu();
    const int entry = ReadIndex;
    const TRecordReply reply = ReceiveRecord(*m_port, entry, m_screen);
    const TRecordOutcome outcome = reply.Outcome;
    if (outcome == TRecordOutcome::Read && !IsUsableRecord(*reply.Record))
        m_screen.ClearMarks();
    // The reply is captured by value because ApplyReply may run the effects later, elsewhere,
    // while the run goes on.
    m_screen.ApplyReply([set = &m_set, entry, reply](TRecordScreen &screen) {
        TakeRecordReply(*set, entry, reply, screen);
    });
    // Set whatever the outcome, so FindMarked passes over this entry for the rest of the run even
    // when it keeps its mark.
    m_worked.set(std::size_t(ReadIndex));
    if (outcome == TRecordOutcome::Read)
        m_screen.SetMarked(ReadIndex, false);
    // Only NoAnswer extends the silent streak; any other outcome resets it, but only Read and
    // Failed count as an answer.
    if (outcome == TRecordOutcome::NoAnswer) {
        m_anyNoAnswer = true;
        ++m_silentInRow;
    } else {
        m_silentInRow = 0;
        if (outcome == TRecordOutcome::Read || outcome == TRecordOutcome::Failed)
            m_anyAnswer = true;
    }
    m_screen.ShowWaitPicture(2);
    if (reply.Shortfall.Block)
        m_screen.RecordShort(ReadIndex, reply.Shortfall);
    m_screen.RecordDone(ReadIndex, outcome);
}

void TRecordRun::Tick()
{
    // While another exchange owns the port the run waits.
    if (!m_running || m_port->Busy())
        return;
    Step();
}

void TRecordRun::RunToEnd(TLinkClock &clock)
{
    Start();
    TickToEnd(clock);
}

void TRecordRun::TickToEnd(TLinkClock &clock, const std::function<void()> &afterTick)
{
    RunTicks(clock, TickMs, [this, &afterTick] {
        Tick();
        if (afterTick)
            afterTick();
        return m_running;
    });
}

void TRecordRun::Step()
{
    if (!m_port->com_handle()) {
        m_port->com_open();
        if (!m_port->com_handle()) {
            m_port->ListView().ShowPortWindow();
            ReadPhase = 0;
            // The port window says enough; no message follows it.
            Finish(false);
            return;
        }
    }
    switch (ReadPhase) {
    case StartPhase:
    case SearchPhase:
        if (!FindMarked())
            return Finish();
        m_screen.ShowWaitPicture(0);
        break;
    case TransferPhase:
        if (IsPending(ReadIndex))
            TransferMarked();
        if (m_silentInRow >= SilentEntriesToGiveUp)
            return Finish();
        break;
    case NextSearchPhase:
        if (!IsPending(ReadIndex) && !FindMarked())
            return Finish();
        break;
    default:
        break;
    }
    if (StopRequested || m_screen.ExitRequested()) {
        ReadPhase = SearchPhase;
        m_screen.ShowWaitPicture(2);
        return Finish();
    }
    // From 15 the phase runs 14 down to 0, wraps to 30 and reaches 15 again 31 ticks after the
    // previous transfer.
    ReadPhase = ReadPhase == 0 ? SearchPhase : ReadPhase - 1;
}

void TRecordRun::Finish(bool report)
{
    m_screen.SetTransferring(false);
    m_screen.HideWaitWindow();
    m_screen.EnableStopButtons();
    m_running = false;
    if (!report || m_screen.ExitRequested())
        return;
    // Reported after two silent entries in a row, or when some entry went silent and none was Read
    // or Failed.
    if (m_silentInRow >= SilentEntriesToGiveUp || (m_anyNoAnswer && !m_anyAnswer))
        m_screen.ReportNoAnswer();
    // Counted from the screen's marks at the end, so marks cleared by an unusable record are not
    // counted.
    int unread = 0;
    for (int entry = 0; entry < DeviceRecords; ++entry)
        unread += m_screen.IsMarked(entry) ? 1 : 0;
    if (unread > 0)
        m_screen.ReportUnread(unread);
}

} // namespace qx
