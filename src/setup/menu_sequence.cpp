/*
 * Drives the setup window's read and write through a step counter that Tick lowers by one each
 * time. Tick acts only at the named steps, and the ticks in between are idle. Start sets the step
 * and starts the timer. End also restores the controls and hides the wait window, and Stop
 * restores the controls only if a sequence was running.
 */
#include "setup/menu_sequence.h"

namespace qx {

void TMenuSequence::StartRead()
{
    Start(ReadStart);
}

void TMenuSequence::StartWrite()
{
    Start(WriteStart);
}

void TMenuSequence::Start(quint8 step)
{
    Step = step;
    m_actions.SetTimerRunning(true);
}

void TMenuSequence::Tick()
{
    if (!m_actions.PortOpen()) {
        m_actions.ShowPortWindow();
        return End();
    }
    // Returns before the decrement, so the same exchange step is tried again on the next tick.
    if ((Step == WriteExchange || Step == ReadExchange) && m_actions.PortBusy())
        return;
    switch (Step) {
    case WriteStart:
        m_actions.BeginWrite();
        break;
    case WriteExchange:
        if (!m_actions.WriteMenu()) {
            End();
            // End runs first, so the step is already 0 when the failure is reported.
            return m_actions.ReportWriteFailed();
        }
        break;
    case ReadStart:
        m_actions.BeginRead();
        break;
    case ReadExchange:
        m_actions.ReadMenu();
        break;
    case LastStep:
        m_actions.RestoreControls();
        m_actions.HideWaitWindow();
        break;
    default:
        break;
    }
    // A read runs like this: 5 starts it, 4 reads, 3 and 2 are idle, 1 restores the controls, then
    // reaching 0 stops the timer.
    if (Step > 0)
        --Step;
    if (Step == 0)
        m_actions.SetTimerRunning(false);
}

void TMenuSequence::End()
{
    Step = 0;
    m_actions.SetTimerRunning(false);
    m_actions.RestoreControls();
    m_actions.HideWaitWindow();
}

void TMenuSequence::Stop()
{
    const bool running = Step != 0;
    Step = 0;
    m_actions.SetTimerRunning(false);
    if (running)
        m_actions.RestoreControls();
}

} // namespace qx
