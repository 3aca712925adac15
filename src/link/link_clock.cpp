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

TLinkClock &SteadyClock()
{
    static TSteadyClock clock;
    return clock;
}

} // namespace qx
