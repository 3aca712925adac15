#include "setup/view_window.h"

#include "app/call_up.h"
#include "app/size_rule_filter.h"
#include "app/wait_window.h"
#include "app/window_set.h"
#include "display/grid_table_widget.h"
#include "link/exchange_worker.h"
#include "measure/record_select_window.h"

#include <QHeaderView>

TViewForm::TViewForm(qx::TWindowSet &windows)
    : m_windows(windows), m_grid(qx::ListColumns, 2), m_runGrid(qx::ListColumns, 2),
      m_runWindows(windows, *this, m_listed, m_runGrid),
      m_run(windows.Port(), m_runGrid, m_runWindows),
      m_file(windows, m_grid, *ui.ED, *ui.RadioButton2, qx::ListReadRows, [this] {
          qx::ConvertListDecimalMarks(m_grid, ui.EUFormat->isChecked());
          ShowGrid();
      })
{
    // The headings of the form are the English defaults until the language texts replace them.
    for (int c = 0; c < qx::ListColumns; ++c)
        if (const QTableWidgetItem *item = ui.TBS->item(0, c))
            m_grid.SetCell(c, 0, item->text());
    if (!ViewSlope())
        m_grid.SetCell(qx::ListSlopeColumn, 0, QStringLiteral("--"));
    qx::SetUpMarksList(ui.View99, m_listed, Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    ui.TBS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitColumns();
    ShowGrid();
    // "EU Format" would change the rows a read is filling.
    m_windows.ExchangeStarters().AddTransfer({ui.UploadHead});
    m_windows.ExchangeStarters().Add({ui.ReadView, ui.EUFormat});
    connect(&m_windows.Worker(), &qx::TExchangeWorker::Finished, this, [this] {
        m_listJob = false;
        m_dropRunGrid = false;
    });
    connect(ui.UploadHead, &QPushButton::clicked, this, &TViewForm::UploadHeadClick);
    connect(ui.New, &QPushButton::clicked, this, &TViewForm::NewClick);
    connect(ui.Stopr, &QPushButton::clicked, this, &TViewForm::StoprClick);
    connect(ui.SaveView, &QPushButton::clicked, this, &TViewForm::SaveViewClick);
    connect(ui.ReadView, &QPushButton::clicked, this, &TViewForm::ReadViewClick);
    connect(ui.EUFormat, &QCheckBox::clicked, this, &TViewForm::EUFormatClick);
    connect(ui.TBS, &QTableWidget::cellPressed, this, [this](int row, int) { TBSSelectCell(row); });
    connect(ui.TBS, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_showing)
            TBSSelectCell(row);
    });
    // The language texts write the headings into the grid's cells: the list keeps them.
    connect(ui.TBS, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_showing && item->row() == 0) {
            m_grid.SetCell(item->column(), 0, item->text());
            FitColumns();
        }
    });
    new qx::TSizeRuleFilter(this);
}

void TViewForm::ShowList()
{
    close();
    qx::CallUp(*this);
    // The read stops, as it always stopped here.
    if (m_listJob)
        m_run.RequestStop();
    ui.TBS->unsetCursor();
}

void TViewForm::UploadHeadClick()
{
    // Cleared at the click, not when the job starts, so that a Stop or "New" between the click
    // and the job holds, also while the click waits for the menu sequence to give way.
    m_run.StopRequested = false;
    m_dropRunGrid = false;
    // The run's grid belongs to a job under way.
    const bool waits = m_windows.Worker().GivesWay();
    if (m_windows.TransferMustWait([this] { StartListRead(); })) {
        // A read that waits is stopped by "New" and by closing the window as a running one is.
        m_listJob = waits;
        return;
    }
    StartListRead();
}

void TViewForm::StartListRead()
{
    qx::TComPort &port = m_windows.Port();
    m_run.UsePort(port);
    m_runGrid = m_grid;
    m_runWindows.Prepare(ViewSlope(), ui.EUFormat->isChecked());
    // Refused while another exchange has the port: "Read" then does nothing.
    m_listJob = m_windows.Worker().Start(
        port, [this](qx::TExchangeJob &job) { m_run.RunToEnd(job.Clock()); });
}

void TViewForm::NewClick()
{
    // A read under way stops after its current entry; the rows it still sends stay away.
    if (m_listJob) {
        m_run.RequestStop();
        m_dropRunGrid = true;
    }
    qx::ClearListRows(m_grid);
    ShowGrid();
    ShowReading(false);
    m_windows.HourForm()->hide();
}

void TViewForm::StoprClick()
{
    m_run.RequestStop();
}

void TViewForm::EUFormatClick()
{
    qx::ConvertListDecimalMarks(m_grid, ui.EUFormat->isChecked());
    ShowGrid();
}

void TViewForm::SaveViewClick()
{
    m_file.Save();
}

void TViewForm::ReadViewClick()
{
    m_file.Read();
}

void TViewForm::TBSSelectCell(int row)
{
    // The selection lists hold entries 0 to 127; a list read from a file can be longer.
    const int entry = row - 1;
    if (row < 1 || row >= m_grid.RowCount() || entry >= qx::TListRun::Entries)
        return;
    m_windows.Marks().SetMarked(entry, true);
}

bool TViewForm::IsListed(int entry) const
{
    return m_listed.IsMarked(entry);
}

void TViewForm::ShowReading(bool reading)
{
    if (reading)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    ui.UploadHead->setVisible(!reading);
}

void TViewForm::GridChanged(int row)
{
    ShowGrid();
    if (row >= 0 && row < ui.TBS->rowCount()) {
        m_showing = true;
        ui.TBS->selectRow(row);
        m_showing = false;
    }
}

void TViewForm::ShowRunGrid(const qx::TTextGrid &grid, int row)
{
    if (m_dropRunGrid)
        return;
    m_grid = grid;
    GridChanged(row);
}

bool TViewForm::ViewSlope() const
{
    return m_windows.State().ViewSlope;
}

void TViewForm::ShowGrid()
{
    m_showing = true;
    qx::ShowTextGrid(*ui.TBS, m_grid);
    m_showing = false;
}

void TViewForm::FitColumns()
{
    // Every heading whole, the time with its date, the row numbers and the end mark; the columns
    // keep at least their design widths.
    QTableWidget &table = *ui.TBS;
    for (int c = 0; c < qx::ListColumns; ++c) {
        QStringList texts = {m_grid.Cell(c, 0)};
        int least = table.horizontalHeader()->defaultSectionSize();
        if (c == 0) {
            texts << QStringLiteral("128") << QStringLiteral("##");
            least = 25;
        } else if (c == 1) {
            texts << QStringLiteral("00:00:00 / 00.00.0000");
            least = 137;
        }
        qx::FitColumn(table, c, least, texts);
    }
}
