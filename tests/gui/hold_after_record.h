#pragma once
// A record run on the exchange worker, held between two records.
#include "measure/record_marks.h"
#include "window_system_wait.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>

namespace qxtest {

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
                reached_.release();
                goOn_.tryAcquire(1, WindowSystemBoundMs);
            },
            Qt::DirectConnection);
    }
    ~HoldAfterRecord()
    {
        QObject::disconnect(connection_);
        GoOn();
    }
    bool Reached() { return reached_.tryAcquire(1, WindowSystemBoundMs); }
    void GoOn() { goOn_.release(); }

private:
    QMetaObject::Connection connection_;
    std::atomic<bool> held_{false};
    QSemaphore reached_;
    QSemaphore goOn_;
};

} // namespace qxtest
