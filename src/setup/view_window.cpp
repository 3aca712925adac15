#include "setup/view_window.h"

#include "app/call_up.h"
#include "app/size_rule_filter.h"
#include "app/wait_window.h"
#include "app/window_set.h"
#include "display/grid_table_widget.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"

#include <QCoreApplication>
#include <QHeaderView>

TViewForm::TViewForm(qx::TWindowSet &windows)
    : m_windows(windows), m_grid(qx::ListColumns, 2), m_run(windows.Port(), m_grid, *this),
      m_file(windows, m_grid, *ui.ED, *ui.RadioButton2, qx::ListReadRows, [this] {
          m_run.ConvertDecimalMarks(ui.EUFormat->isChecked());
          ShowGrid();
      })
{
    // The headings of the form are the English defaults until the language texts replace them.
    for (int c = 0; c < qx::ListColumns; ++c)
        if (const QTableWidgetItem *item = ui.TBS->item(0, c))
            m_grid.SetCell(c, 0, item->text());
    if (!ViewSlope())
        m_grid.SetCell(qx::ListSlopeColumn, 0, QStringLiteral("--"));
    for (int i = 1; i <= qx::TListRun::Entries; ++i) {
        auto *item = new QListWidgetItem(QString::number(i), ui.View99);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    ui.TBS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitColumns();
    ShowGrid();
    m_windows.ExchangeStarters().Add({ui.UploadHead, ui.ReadView});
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
    m_windows.Form2()->SetListTimerRunning(false);
    ui.TBS->unsetCursor();
}

void TViewForm::UploadHeadClick()
{
    m_run.UsePort(m_windows.Port());
    m_run.Start();
}

void TViewForm::NewClick()
{
    m_run.New();
}

void TViewForm::StoprClick()
{
    m_run.RequestStop();
}

void TViewForm::EUFormatClick()
{
    m_run.ConvertDecimalMarks(ui.EUFormat->isChecked());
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

void TViewForm::ListTimerTick()
{
    m_run.Tick();
}

bool TViewForm::IsListed(int entry) const
{
    const QListWidgetItem *item = ui.View99->item(entry);
    return item && item->checkState() == Qt::Checked;
}

void TViewForm::SetListed(int entry, bool listed)
{
    if (QListWidgetItem *item = ui.View99->item(entry))
        item->setCheckState(listed ? Qt::Checked : Qt::Unchecked);
}

void TViewForm::ShowWaitPicture(int stage)
{
    m_windows.HourForm()->ShowPicture(stage);
    m_windows.HourForm()->show();
}

void TViewForm::HideWaitWindow()
{
    m_windows.HourForm()->hide();
}

void TViewForm::SetReading(bool reading)
{
    if (reading)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    ui.UploadHead->setVisible(!reading);
}

void TViewForm::SetTimerRunning(bool running)
{
    m_windows.Form2()->SetListTimerRunning(running);
}

void TViewForm::StopMenuSequencer()
{
    m_windows.Form3()->StopSequencer();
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

void TViewForm::ProcessEvents()
{
    QCoreApplication::processEvents();
}

bool TViewForm::ViewSlope() const
{
    return m_windows.State().ViewSlope;
}

bool TViewForm::EuFormat() const
{
    return ui.EUFormat->isChecked();
}

bool TViewForm::ExitRequested() const
{
    return m_windows.Form2()->ExitPending();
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
