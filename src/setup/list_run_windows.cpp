/*
 * Adapts the record list run to the windows from the exchange worker's thread. Entry marks are
 * read and set directly on the shared marks object. Each display step (wait picture, reading
 * state, grid, incomplete-entry warning) is wrapped in a lambda and handed to QueueCall on the
 * view, so it runs on the window thread in the order it was issued. Prepare must store the row
 * choices before the job starts, and a stop is the worker's own stop flag.
 */
#include "setup/list_run_windows.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "link/exchange_worker.h"
#include "link/queued_call.h"
#include "measure/record_marks.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"

namespace qx {

TListRunWindows::TListRunWindows(TWindowSet &windows, TViewForm &view, TRecordMarks &listed,
                                 const TTextGrid &grid)
    : m_windows(windows), m_view(view), m_listed(listed), m_grid(grid)
{}

// Plain stores with no lock: the worker reads them through ViewSlope and EuFormat, so they must be
// set before the job begins.
void TListRunWindows::Prepare(bool viewSlope, bool eu)
{
    m_viewSlope = viewSlope;
    m_eu = eu;
}

void TListRunWindows::Queue(std::function<void()> call) const
{
    QueueCall(&m_view, std::move(call));
}

bool TListRunWindows::IsListed(int entry) const
{
    return m_listed.IsMarked(entry);
}

void TListRunWindows::SetListed(int entry, bool listed)
{
    m_listed.SetMarked(entry, listed);
}

void TListRunWindows::ShowWaitPicture(int stage)
{
    // HourForm is looked up inside the lambda, so the lookup happens on the window thread rather
    // than the worker's.
    Queue([this, stage] { m_windows.HourForm()->ShowStage(stage); });
}

void TListRunWindows::HideWaitWindow()
{
    Queue([this] { m_windows.HourForm()->hide(); });
}

void TListRunWindows::SetReading(bool reading)
{
    Queue([this, reading] { m_view.ShowReading(reading); });
}

void TListRunWindows::SetTimerRunning(bool /*running*/)
{
    // The job paces the run itself (TListRun::RunToEnd).
}

void TListRunWindows::StopMenuSequencer()
{
    // Nothing to stop: the setup window's menu read and write are jobs of the exchange worker,
    // which runs one job at a time.
}

void TListRunWindows::GridChanged(int row)
{
    // The init-capture copies the grid now, on the worker's thread, so the queued call shows the
    // grid as it stood at this change even if the job has filled more rows by the time it runs.
    Queue([this, grid = m_grid, row] { m_view.ShowRunGrid(grid, row); });
}

bool TListRunWindows::ExitRequested() const
{
    return m_windows.Worker().StopRequested();
}

void TListRunWindows::ReportIncomplete(int count)
{
    Queue([this, count] {
        // Once on the window thread, the warning is handed on to WhenPortFree rather than shown
        // directly.
        m_windows.WhenPortFree([this, count] {
            m_windows.Dialogs().ShowMessage(
                &m_view, m_windows.MessageText("Mlabel1"),
                OwnText("Record list entries not read: %1 (their replies came incomplete)")
                    .arg(count),
                TBoxIcon::Warning);
        });
    });
}

} // namespace qx
