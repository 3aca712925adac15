#pragma once
// The run timer of a command without windows: the record and list runs are ticked by a timer, as
// the main window's timers tick them, and the command waits in an event loop until the run stops
// its timer.
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace qxcli {

class TRunTimer {
public:
    TRunTimer()
    {
        m_timer.setInterval(50);
        m_timer.setTimerType(Qt::PreciseTimer);
    }
    // Calls `tick` at every timeout until the timer is stopped through SetRunning(false).
    void Exec(const std::function<void()> &tick)
    {
        QObject::connect(&m_timer, &QTimer::timeout, tick);
        m_loop.exec();
    }
    void SetRunning(bool running)
    {
        if (running) {
            m_timer.start();
            return;
        }
        m_timer.stop();
        m_loop.quit();
    }

private:
    QTimer m_timer;
    QEventLoop m_loop;
};

} // namespace qxcli
