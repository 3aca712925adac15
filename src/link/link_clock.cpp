/*
 * Gives the machine's steady clock as a TLinkClock and paces tick callbacks on any TLinkClock.
 * Because of this, RunTicks behaves the same on real and on virtual time.
 */
#include "link/link_clock.h"

#include <chrono>
#include <thread>

namespace qx {
namespace {

class TSteadyClock : public TLinkClock {
public:
    qint64 NowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void WaitMs(qint64 ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace

void RunTicks(TLinkClock &clock, int intervalMs, const std::function<bool()> &tick,
              TTickSchedule *schedule)
{
    qint64 due = clock.NowMs() + intervalMs;
    for (;;) {
        clock.WaitUntilMs(due);
        // The next tick is planned before this one runs, from the time this one came.
        const qint64 now = clock.NowMs();
        due += intervalMs;
        // For example, interval 100 and a first tick at 100 that lasts until 350. The wait for 200
        // returns at once, due becomes 300, which is behind 350, so the next is planned for 450.
        if (due < now)
            due = now + intervalMs;
        if (!tick())
            return;
        qint64 restartMs = 0;
        if (schedule && schedule->TakeRestart(restartMs))
            due = restartMs + intervalMs;
    }
}

TLinkClock &SteadyClock()
{
    // A single clock object is shared by every caller.
    static TSteadyClock clock;
    return clock;
}

} // namespace qx
