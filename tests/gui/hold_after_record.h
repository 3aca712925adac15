#pragma once
// A record run on the exchange worker, held between two records.
#include "measure/record_marks.h"
#include "window_system_wait.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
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

// Holds the exchange worker once `entry` has lost its mark (its record has been read) until the
// test lets it go on, so that what the test does meanwhile comes between two records of a run.
class HoldAfterRecord {
public:
    HoldAfterRecord(qx::TRecordMarks &marks, int entry)
    {
        connection_ = QObject::connect(
            &marks, &qx::TRecordMarks::Changed, &marks,
            [this, &marks, entry] {
                if (QThread::currentThread() == QCoreApplication::instance()->thread() ||
                    marks.IsMarked(entry) || held_.exchange(true))
                    return;
                reached_.Open();
                goOn_.Pass(WindowSystemBoundMs);
            },
            Qt::DirectConnection);
    }
    ~HoldAfterRecord()
    {
        QObject::disconnect(connection_);
        GoOn();
    }
    bool Reached() { return reached_.Pass(WindowSystemBoundMs); }
    void GoOn() { goOn_.Open(); }

private:
    QMetaObject::Connection connection_;
    std::atomic<bool> held_{false};
    ThreadGate reached_;
    ThreadGate goOn_;
};

} // namespace qxtest
