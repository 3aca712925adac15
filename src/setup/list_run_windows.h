#pragma once
// The record list run as the windows show it, from the exchange worker's thread. The entries to
// read are the list window's entry marks (locked); the grid the run fills is the job's own and
// reaches the window as a copy after each change; everything that touches a window is queued to
// the window thread, in order.
#include "setup/list_run.h"

#include <functional>

class TViewForm;

namespace qx {

class TRecordMarks;
class TWindowSet;

class TListRunWindows : public TListRunScreen {
public:
    TListRunWindows(TWindowSet &windows, TViewForm &view, TRecordMarks &listed,
                    const TTextGrid &grid);

    // Window thread, before the job starts: the choices the rows are written with.
    void Prepare(bool viewSlope, bool eu);

    bool IsListed(int entry) const override;
    void SetListed(int entry, bool listed) override;
    void ShowWaitPicture(int stage) override;
    void HideWaitWindow() override;
    void SetReading(bool reading) override;
    void GridChanged(int row) override;
    bool ViewSlope() const override { return m_viewSlope; }
    bool EuFormat() const override { return m_eu; }
    bool ExitRequested() const override;
    void ReportIncomplete(int count) override;

private:
    // Runs `call` on the window thread, after what was queued before it.
    void Queue(std::function<void()> call) const;

    TWindowSet &m_windows;
    TViewForm &m_view;
    TRecordMarks &m_listed;
    const TTextGrid &m_grid;
    bool m_viewSlope = false;
    bool m_eu = true;
};

} // namespace qx
