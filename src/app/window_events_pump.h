#pragma once
// The desktop program's hand-over during the line's waits: pending window events run (repaints,
// the desktop's questions, timers), user input waits until the exchange step is over. A timer
// tick that comes meanwhile finds the port busy and leaves it alone.
#include "link/line_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace qx {

class TWindowEventsPump : public TLinePump {
public:
    void Pump() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
};

} // namespace qx
