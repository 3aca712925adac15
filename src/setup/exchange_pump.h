#pragma once
// What a long exchange needs of its surroundings between steps: letting pending window events
// run, and the transfer pause. The device setup window runs events and stops the transfer
// timers; the command line only waits; tests count the calls.
#include "link/link_clock.h"

namespace qx {

class TExchangePump {
public:
    virtual ~TExchangePump() = default;
    // Lets pending window events run once.
    virtual void ProcessEvents() = 0;
    // About 600 ms in which window events run while the program's transfer timers stand still.
    virtual void TransferPause() = 0;
};

// Without windows: no events to run, and the pause is a plain wait.
class TWaitingPump : public TExchangePump {
public:
    // The pause is waited on the line's clock.
    explicit TWaitingPump(TLinkClock &clock) : m_clock(clock) {}
    void ProcessEvents() override {}
    void TransferPause() override;

private:
    TLinkClock &m_clock;
};

} // namespace qx
