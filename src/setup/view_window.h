#pragma once
// The record list window: the headers of the records stored in the instrument, one row each,
// read by the list run as a job on the exchange worker; rows selected here mark records for
// transfer.
#include "app/designed_window.h"
#include "common/text_grid.h"
#include "display/table_file_dialogs.h"
#include "measure/record_marks.h"
#include "setup/list_run.h"
#include "setup/list_run_windows.h"

#include "ui_tviewform.h"

namespace qx {
class TWindowSet;
}

class TViewForm : public qx::TDesignedWindow<Ui::TViewForm> {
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

    const qx::TTextGrid &Grid() const { return m_grid; }
    // From "Read" until the list run's job has ended and the port is free again.
    bool Reading() const { return m_listJob; }

    // Item p of View99: entry p is to be read.
    bool IsListed(int entry) const;
    // Hourglass and "Read" hidden, or the normal cursor and "Read" shown.
    void ShowReading(bool reading);
    // Shows the grid and, when `row` is 0 or more, selects that row without marking anything.
    void GridChanged(int row);
    // The run's grid as it stands, with the row to select (-1: none).
    void ShowRunGrid(const qx::TTextGrid &grid, int row);

private:
    // The record list read's job, once the port is free.
    void StartListRead();
    bool ViewSlope() const;
    void ShowGrid();
    void FitColumns();

    qx::TWindowSet &m_windows;
    qx::TTextGrid m_grid;
    qx::TRecordMarks m_listed;
    // The grid the run fills on the exchange worker; the window's is a copy of it.
    qx::TTextGrid m_runGrid;
    qx::TListRunWindows m_runWindows;
    qx::TListRun m_run;
    qx::TTableFile m_file;
    bool m_showing = false;     // the grid is being refilled or selected by the program
    bool m_listJob = false;     // the list run's job is on the exchange worker
    bool m_dropRunGrid = false; // "New" has emptied the list: the stopping run's rows stay away
};
