/*
 * Runs one job at a time on its own thread. The runner object lives on that thread, so a job
 * queued to it runs there. The job's end is queued back to the worker's own thread to clear
 * m_running and emit Finished.
 */
#include "link/exchange_worker.h"

#include "link/queued_call.h"
#include "link/queued_port_view.h"

namespace qx {

TExchangeWorker::TExchangeWorker()
{
    m_thread.setObjectName(QStringLiteral("exchanges"));
    m_runner.moveToThread(&m_thread);
    m_thread.start();
}

TExchangeWorker::~TExchangeWorker()
{
    RequestStop();
    m_thread.quit();
    m_thread.wait();
}

bool TExchangeWorker::Start(TComPort &port, TJob job, bool givesWay)
{
    // When the port cannot be reserved, nothing has been changed yet, so the refusal leaves no
    // trace.
    if (m_running || m_ended || !port.Reserve(&m_thread))
        return false;
    m_running = true;
    m_givesWay = givesWay;
    m_stop = false;
    TPortListView &windowView = port.ListView();
    m_view = std::make_unique<TQueuedPortListView>(windowView, this);
    port.SetListView(m_view.get());
    port.MoveToThread(&m_thread);
    QThread *const home = thread();
    QueueCall(&m_runner, [this, &port, &windowView, home, job = std::move(job)] {
        TExchangeJob context(port, m_stop);
        job(context);
        // The port's list view and thread are handed back, and the reservation ends, before the
        // completion is queued. Finished therefore always follows the release.
        port.SetListView(&windowView);
        port.MoveToThread(home);
        port.EndReservation();
        QueueCall(this, [this] {
            m_running = false;
            m_view.reset();
            emit Finished();
        });
    });
    emit Started();
    return true;
}

} // namespace qx
