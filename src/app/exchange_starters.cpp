/*
 * Disables the registered widgets and actions while the exchange worker runs a job, and restores
 * them afterwards. Each starter remembers the state it had when the job began. While a control is
 * held off, SetEnabled writes into that memory instead of the control, so a change made during the
 * job shows only at its end. Widgets and actions share one template loop.
 */
#include "app/exchange_starters.h"

#include <QAction>
#include <QWidget>

namespace qx {

namespace {

template <typename TStarters>
void SetRunning(TStarters &starters, bool running, bool jobGivesWay)
{
    for (auto &starter : starters) {
        // A QPointer that reads null means its control was destroyed; it is skipped both when a
        // job starts and when it ends.
        if (!starter.Control)
            continue;
        if (running) {
            // Only a transfer starter, during a job that gives way, is neither touched nor marked,
            // so the job's end leaves it alone too.
            starter.Disabled = !(jobGivesWay && starter.Transfer);
            if (!starter.Disabled)
                continue;
            starter.WasEnabled = starter.Control->isEnabled();
            starter.Control->setEnabled(false);
        } else if (starter.Disabled) {
            starter.Disabled = false;
            starter.Control->setEnabled(starter.WasEnabled);
        }
    }
}

} // namespace

void TExchangeStarters::Add(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        m_controls.append({control, control->isEnabled()});
}

void TExchangeStarters::AddTransfer(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        m_controls.append({control, control->isEnabled(), true});
}

void TExchangeStarters::Add(std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions)
        m_actions.append({action, action->isEnabled()});
}

void TExchangeStarters::SetEnabled(QWidget *control, bool enabled)
{
    if (m_jobRunning) {
        for (auto &starter : m_controls) {
            // A starter left usable during a job that gives way is not Disabled, so it falls
            // through and is set at once.
            if (starter.Control == control && starter.Disabled) {
                starter.WasEnabled = enabled;
                return;
            }
        }
    }
    control->setEnabled(enabled);
}

void TExchangeStarters::SetJobRunning(bool running, bool jobGivesWay)
{
    // A repeated call with the same state returns here, so a second "running" cannot save the
    // already disabled state as the one to restore.
    if (running == m_jobRunning)
        return;
    m_jobRunning = running;
    SetRunning(m_controls, running, jobGivesWay);
    SetRunning(m_actions, running, jobGivesWay);
}

} // namespace qx
