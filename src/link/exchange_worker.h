#pragma once
// The thread the exchanges with the instrument run on, so that the windows never wait on the
// line. One job at a time:
//
//   worker.Start(port, [](TExchangeJob &job) { ... job.Port() ... job.StopRequested() ... });
//
// Start (on the window thread) reserves the port for the job's thread, so that frames on any
// other thread own nothing meanwhile, hands the serial line over to that thread, and gives the
// port a list view that passes the serial port window's refreshes back to the window thread.
// When the job returns, its thread hands the line back, ends the reservation, and only then
// sends Finished, queued to the window thread: what the job's screen posted before it arrives
// first, and a message shown on Finished comes after the port was released.
//
// A job talks to the windows only through queued calls and thread-safe data (the record marks);
// it never touches a widget. RequestStop asks it to stop at its next safe point: a record run
// stops between the steps of its record and ends with 'Q', as the program's exit has always
// stopped it.
#include "link/com_port.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace qx {

class TQueuedPortListView;

class TExchangeJob {
public:
    TExchangeJob(TComPort &port, const std::atomic<bool> &stop) : m_port(port), m_stop(stop) {}
    TComPort &Port() { return m_port; }
    TLinkClock &Clock() { return m_port.Clock(); }
    // The job is to stop at its next safe point.
    bool StopRequested() const { return m_stop.load(); }

private:
    TComPort &m_port;
    const std::atomic<bool> &m_stop;
};

class TExchangeWorker : public QObject {
    Q_OBJECT
public:
    using TJob = std::function<void(TExchangeJob &)>;

    TExchangeWorker();
    // Asks a running job to stop and waits for its thread, which each step of a job bounds.
    ~TExchangeWorker() override;
    TExchangeWorker(const TExchangeWorker &) = delete;
    TExchangeWorker &operator=(const TExchangeWorker &) = delete;

    // Window thread: runs `job` on the worker's thread. False, with nothing started, while a
    // job runs or an exchange on this thread owns the port. A job that `givesWay` (the setup
    // window's menu sequence) is one a record or list transfer may stop to take the port.
    bool Start(TComPort &port, TJob job, bool givesWay = false);
    // From a Start that succeeded until its Finished has been sent (window thread).
    bool Running() const { return m_running; }
    // A job started to give way is running (window thread).
    bool GivesWay() const { return m_running && m_givesWay; }
    // Any thread: the running job stops at its next safe point.
    void RequestStop() { m_stop = true; }
    // Program exit: the running job stops at its next safe point and no job starts any more, so
    // a click that comes while the program waits for the port cannot start a whole new run.
    void EndJobs()
    {
        m_ended = true;
        m_stop = true;
    }
    bool StopRequested() const { return m_stop.load(); }

signals:
    void Started();
    // The job has returned and the port is free again.
    void Finished();

private:
    QThread m_thread;
    QObject m_runner; // lives on m_thread: jobs are queued to it
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    bool m_running = false;
    bool m_givesWay = false;
    std::unique_ptr<TQueuedPortListView> m_view;
};

} // namespace qx
