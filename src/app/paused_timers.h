#pragma once
// Timers stood still for a while: each one that ran is started again on Resume, in the order
// it was stopped. One that did not run stays stopped.
#include <QList>

class QTimer;

namespace qx {

class TPausedTimers {
public:
    void Pause(QTimer &timer);
    void Resume();

private:
    QList<QTimer *> m_running;
};

} // namespace qx
