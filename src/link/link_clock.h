#pragma once
// The time every bound of an exchange goes by: the deadlines of the drains and acknowledgements,
// the transfer pauses and the pacing of the runs. The byte link gives it, so that a scripted
// link runs all of them in virtual time and the real line in steady real time.
#include <QtGlobal>

#include <functional>

namespace qx {

class TLinkClock {
public:
    virtual ~TLinkClock() = default;
    // Milliseconds on a steady scale that never goes back.
    virtual qint64 NowMs() const = 0;
    // Returns after `ms` milliseconds (at once for 0 or less). Only exchanges wait here, never
    // the window thread.
    virtual void WaitMs(qint64 ms) = 0;

    void WaitUntilMs(qint64 when) { WaitMs(when - NowMs()); }
};

// The steady clock of the machine.
TLinkClock &SteadyClock();

// Calls `tick` every `intervalMs` on `clock` as a precise window timer would, the first time one
// interval from now: a tick that overruns its interval is followed at once by the next, and that
// one by the others an interval apart. Ends when `tick` returns false.
void RunTicks(TLinkClock &clock, int intervalMs, const std::function<bool()> &tick);

} // namespace qx
