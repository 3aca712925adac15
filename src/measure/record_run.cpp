#include "measure/record_run.h"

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
    StopRequested = false;
    m_anyAnswer = m_anyNoAnswer = false;
    m_running = true;
    m_screen.EnableStopButtons();
    m_screen.SetTimerRunning(true);
}

bool TRecordRun::FindMarked()
{
    while (ReadIndex < DeviceRecords && !m_screen.IsMarked(ReadIndex))
        ++ReadIndex;
    return ReadIndex < DeviceRecords;
}

void TRecordRun::TransferMarked()
{
    m_screen.SetTransferring(true);
    m_screen.ShowWaitPicture(1);
    m_screen.ReadDeviceMenu();
    const TRecordOutcome outcome = ReadRecord(*m_port, m_set, ReadIndex, m_screen);
    m_screen.SetMarked(ReadIndex, false);
    if (outcome == TRecordOutcome::NoAnswer)
        m_anyNoAnswer = true;
    else if (outcome == TRecordOutcome::Read || outcome == TRecordOutcome::Failed)
        m_anyAnswer = true;
    m_screen.ShowWaitPicture(2);
    m_screen.RecordDone(ReadIndex, outcome);
}

void TRecordRun::Tick()
{
    // The timer never runs a tick inside another; and while another exchange owns the port
    // (a pause of the menu exchanges lets window events run) the run waits.
    if (m_inTick || !m_running || m_port->Busy())
        return;
    m_inTick = true;
    Step();
    m_inTick = false;
}

void TRecordRun::Step()
{
    if (!m_port->com_handle()) {
        m_port->com_open();
        if (!m_port->com_handle()) {
            m_port->ListView().ShowPortWindow();
            ReadPhase = 0;
            Finish();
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
        if (m_screen.IsMarked(ReadIndex))
            TransferMarked();
        break;
    case NextSearchPhase:
        if (!m_screen.IsMarked(ReadIndex) && !FindMarked())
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
    ReadPhase = ReadPhase == 0 ? SearchPhase : ReadPhase - 1;
}

void TRecordRun::Finish()
{
    m_screen.SetTransferring(false);
    m_screen.SetTimerRunning(false);
    m_screen.HideWaitWindow();
    m_screen.EnableStopButtons();
    m_running = false;
    if (m_anyNoAnswer && !m_anyAnswer && !m_screen.ExitRequested())
        m_screen.ReportNoAnswer();
}

} // namespace qx
