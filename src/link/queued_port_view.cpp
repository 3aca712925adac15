/*
 * Stands in for the port window during a worker job. The selection is kept in an atomic copy read
 * on the job's thread, and every change is wrapped in a call queued to the window's thread, where
 * the real view applies the calls in order.
 */
#include "link/queued_port_view.h"

#include "link/queued_call.h"

namespace qx {

TQueuedPortListView::TQueuedPortListView(TPortListView &view, QObject *context)
    : m_view(view), m_context(context), m_index(view.SelectedIndex())
{}

template <typename TCall>
void TQueuedPortListView::Post(TCall call)
{
    QueueCall(m_context, [view = &m_view, call] { call(*view); });
}

void TQueuedPortListView::SetSelectedIndex(int index)
{
    // The copy is clamped the way the window clamps, so SelectedIndex in the same job sees the new
    // value at once, before the queued call reaches the window.
    m_index = index >= 0 && index < PortListEntries ? index : -1;
    Post([index](TPortListView &view) { view.SetSelectedIndex(index); });
}

void TQueuedPortListView::RefreshOnLine(bool portOpen)
{
    Post([portOpen](TPortListView &view) { view.RefreshOnLine(portOpen); });
}

void TQueuedPortListView::RefreshCircles(bool portOpen)
{
    Post([portOpen](TPortListView &view) { view.RefreshCircles(portOpen); });
}

void TQueuedPortListView::RefreshOpenFailure(const TPortOpenFailure &failure)
{
    Post([failure](TPortListView &view) { view.RefreshOpenFailure(failure); });
}

void TQueuedPortListView::ShowPortWindow()
{
    Post([](TPortListView &view) { view.ShowPortWindow(); });
}

} // namespace qx
