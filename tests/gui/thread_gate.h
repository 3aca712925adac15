#pragma once
// A test's hand-over between the window thread and the exchange worker.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qxtest {

// A one-way signal between two threads on the standard library's lock, whose ordering a
// thread-sanitizer build sees (it does not see inside a Qt built without it).
class ThreadGate {
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++opened_;
        }
        changed_.notify_all();
    }
    // Waits at most `ms` for one opening, and takes it.
    bool Pass(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return opened_ > 0; }))
            return false;
        --opened_;
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int opened_ = 0;
};

} // namespace qxtest
