#pragma once
// The record list window: the headers of the records stored in the instrument, one row each,
// read by the list run on the main window's Timer2; rows selected here mark records for transfer.
#include "app/designed_window.h"
#include "common/text_grid.h"
#include "display/table_file_dialogs.h"
#include "setup/list_run.h"

#include "ui_tviewform.h"

namespace qx {
class TWindowSet;
}

class TViewForm : public qx::TDesignedWindow<Ui::TViewForm>, public qx::TListRunScreen {
    Q_OBJECT
public:
    explicit TViewForm(qx::TWindowSet &windows);

    void UploadHeadClick();
    void NewClick();
    void StoprClick();
    void SaveViewClick();
    void ReadViewClick();
    void EUFormatClick();
    // A row the user selects marks entry row - 1 for transfer in both record selection lists.
    void TBSSelectCell(int row);
    // The main window's "View" / "View data".
    void ShowList();
    // A tick of the main window's Timer2.
    void ListTimerTick();

    qx::TListRun &Run() { return m_run; }
    const qx::TTextGrid &Grid() const { return m_grid; }

    // TListRunScreen
    bool IsListed(int entry) const override;
    void SetListed(int entry, bool listed) override;
    void ShowWaitPicture(int stage) override;
    void HideWaitWindow() override;
    void SetReading(bool reading) override;
    void SetTimerRunning(bool running) override;
    void StopMenuSequencer() override;
    void GridChanged(int row) override;
    void ProcessEvents() override;
    bool ViewSlope() const override;
    bool EuFormat() const override;
    bool ExitRequested() const override;

private:
    void ShowGrid();
    void FitColumns();

    qx::TWindowSet &m_windows;
    qx::TTextGrid m_grid;
    qx::TListRun m_run;
    qx::TTableFile m_file;
    bool m_showing = false; // the grid is being refilled or selected by the program
};
