#pragma once
// The desktop program's hand-over during the line's waits on the window thread: pending window
// events run (repaints, the desktop's questions, timers), user input waits until the exchange
// step is over. A timer tick that comes meanwhile finds the port busy and leaves it alone. The
// waits of the exchange worker's thread hand over nothing.
#include "link/line_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace qx {

class TWindowEventsPump : public TLinePump {
public:
    void Pump() override
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace qx
