#pragma once
// An exchange on the exchange worker, held right after a write.
#include "support/scripted_link.h"
#include "thread_gate.h"
#include "window_system_wait.h"

#include <atomic>
#include <functional>
#include <memory>

namespace qxtest {

// Holds the writing thread after the first write that `matches` until the test lets it go on,
// so that what the test does meanwhile comes in the middle of the exchange. The hook stays on
// the link (harmless once used), so a job that outlives the hold never calls into a dead one.
class HoldOnWrite {
public:
    HoldOnWrite(qx::TScriptedLink &link, std::function<bool(const QByteArray &)> matches)
        : state_(std::make_shared<TState>())
    {
        link.afterWrite = [state = state_, matches](const QByteArray &written) {
            if (!matches(written) || state->held.exchange(true))
                return;
            state->reached.Open();
            state->goOn.Pass(WindowSystemBoundMs);
        };
    }
    ~HoldOnWrite() { GoOn(); }
    HoldOnWrite(const HoldOnWrite &) = delete;
    HoldOnWrite &operator=(const HoldOnWrite &) = delete;

    bool Reached() { return state_->reached.Pass(WindowSystemBoundMs); }
    void GoOn() { state_->goOn.Open(); }

private:
    struct TState {
        std::atomic<bool> held{false};
        ThreadGate reached;
        ThreadGate goOn;
    };
    std::shared_ptr<TState> state_;
};

} // namespace qxtest
