#pragma once
// An exchange pump that runs no events and does not wait: it counts the calls, and lets a test
// act where the events would run or in the middle of a transfer pause.
#include "setup/exchange_pump.h"

#include <functional>

namespace qxtest {

class CountingPump : public qx::TExchangePump {
public:
    void ProcessEvents() override
    {
        ++events;
        if (duringEvents)
            duringEvents();
    }
    void TransferPause() override
    {
        ++pauses;
        if (duringPause)
            duringPause();
    }
    int events = 0;
    int pauses = 0;
    std::function<void()> duringPause;
    std::function<void()> duringEvents;
};

} // namespace qxtest
