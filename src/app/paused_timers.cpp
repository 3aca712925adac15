/*
 * Pause notes a timer only when it is running and then stops it; Resume starts the noted timers
 * again and empties the list.
 */
#include "app/paused_timers.h"

#include <QTimer>

namespace qx {

void TPausedTimers::Pause(QTimer &timer)
{
    if (timer.isActive())
        m_running.append(&timer);
    timer.stop();
}

void TPausedTimers::Resume()
{
    for (QTimer *timer : std::as_const(m_running))
        timer->start();
    m_running.clear();
}

} // namespace qx
