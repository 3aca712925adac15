#pragma once
// A record run on the exchange worker, held between two records.
#include "measure/record_marks.h"
#include "thread_gate.h"
#include "window_system_wait.h"

#include <QCoreApplication>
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
