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

// What a tick may do to the pacing of RunTicks: a window timer stopped and started again (as a
// transfer pause does to the timers) fires next one whole interval after it was started.
class TTickSchedule {
public:
    void RestartedAt(qint64 ms)
    {
        m_restartMs = ms;
        m_restarted = true;
    }
    // The time of the last restart since the last call, if there was one.
    bool TakeRestart(qint64 &ms)
    {
        ms = m_restartMs;
        const bool restarted = m_restarted;
        m_restarted = false;
        return restarted;
    }

private:
    qint64 m_restartMs = 0;
    bool m_restarted = false;
};

// Calls `tick` every `intervalMs` on `clock` as a precise window timer would, the first time one
// interval from now: a tick that overruns its interval is followed at once by the next, and that
// one by the others an interval apart. A restart noted on `schedule` during a tick plans the
// next tick one interval after it. Ends when `tick` returns false.
void RunTicks(TLinkClock &clock, int intervalMs, const std::function<bool()> &tick,
              TTickSchedule *schedule = nullptr);

} // namespace qx
