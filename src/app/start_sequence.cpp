/*
 * Each tick advances the phase, hides the side windows and shows the phase number as status.
 */
#include "app/start_sequence.h"

namespace qx {

void TStartSequence::Tick()
{
    ++StartPhase;
    m_actions.HideSideWindows();
    m_actions.SetStatus(QStringLiteral("Faze: %1").arg(StartPhase));
    if (StartPhase == SettingsPhase) {
        // The timer is stopped during the load, whose picture step processes pending events, so
        // Tick cannot run again inside it.
        m_actions.SetTimerRunning(false);
        m_actions.LoadSettingsTextsAndPicture();
        m_actions.SetTimerRunning(true);
    } else if (StartPhase == MainWindowPhase) {
        m_actions.SetTimerRunning(false);
        m_actions.ShowMainWindow();
    }
}

} // namespace qx
