#pragma once
// The serial port window as the port state sees it during a job of the exchange worker: the
// choice as it stood when the job began (the window's controls that change it are disabled
// meanwhile), and every refresh and request handed to the window's thread in order.
#include "link/port_list_view.h"

#include <QObject>

#include <atomic>

namespace qx {

class TQueuedPortListView : public TPortListView {
public:
    // `context` lives on the thread of `view` and outlives the job.
    TQueuedPortListView(TPortListView &view, QObject *context);

    int SelectedIndex() const override { return m_index.load(); }
    void SetSelectedIndex(int index) override;
    void RefreshOnLine(bool portOpen) override;
    void RefreshCircles(bool portOpen) override;
    void RefreshOpenFailure(const TPortOpenFailure &failure) override;
    void ShowPortWindow() override;

private:
    template <typename TCall>
    void Post(TCall call);

    TPortListView &m_view;
    QObject *m_context;
    std::atomic<int> m_index;
};

} // namespace qx
