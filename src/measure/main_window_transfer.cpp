// The main window's record list, the record run it starts on the exchange worker, and the way
// out during an exchange.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "link/exchange_worker.h"
#include "measure/record_select_window.h"

void TForm2::SetUpRecordRun()
{
    qx::SetUpRecordList(ui.Banky99, m_windows.Marks());
    m_windows.ExchangeStarters().AddTransfer({ui.ReadRec});
    m_windows.ExchangeStarters().Add({ui.BitBtn3});
    m_windows.ExchangeStarters().Add({ui.COMTest});
    connect(&m_windows.Worker(), &qx::TExchangeWorker::Finished, this,
            [this] { m_runActive = false; });
    connect(ui.ReadRec, &QPushButton::clicked, this, &TForm2::ReadRecClick);
    connect(ui.Stopp, &QPushButton::clicked, this, &TForm2::StoppClick);
    connect(ui.All, &QPushButton::clicked, this, &TForm2::AllClick);
    connect(ui.Invert, &QPushButton::clicked, this, &TForm2::InvertClick);
    connect(ui.Banky99, &QListWidget::itemClicked, this, &TForm2::Banky99Click);
    connect(ui.Read_he, &QAction::triggered, this, &TForm2::Read_heClick);
}

void TForm2::ReadRecClick()
{
    // Cleared at the click, not when the job starts, so that a Stop between the click and the
    // job holds, also while the click waits for the menu sequence to give way.
    m_run.StopRequested = false;
    if (m_windows.TransferMustWait([this] { StartRecordRun(); }))
        return;
    StartRecordRun();
}

void TForm2::StartRecordRun()
{
    qx::TComPort &port = m_windows.Port();
    m_run.UsePort(port);
    m_runWindows.Prepare(port);
    // Refused while another exchange has the port: "Read" then does nothing.
    m_runActive = m_windows.Worker().Start(
        port, [this](qx::TExchangeJob &job) { m_run.RunToEnd(job.Clock()); });
}

void TForm2::StoppClick()
{
    m_run.RequestStop();
    ui.Stopp->setEnabled(false);
}

void TForm2::AllClick()
{
    m_windows.ReadForm()->close();
    m_windows.Marks().MarkAll();
}

void TForm2::InvertClick()
{
    m_windows.ReadForm()->close();
    m_windows.Marks().InvertAll();
}

void TForm2::Banky99Click(QListWidgetItem *item)
{
    m_windows.ReadForm()->close();
    m_windows.Marks().Invert(ui.Banky99->row(item));
    ui.Banky99->clearSelection();
}

void TForm2::Read_heClick()
{
    TReadForm *dialog = m_windows.ReadForm();
    dialog->close();
    dialog->show();
}

bool TForm2::IsMarked(int entry) const
{
    return m_windows.Marks().IsMarked(entry);
}

void TForm2::SetMarked(int entry, bool on)
{
    m_windows.Marks().SetMarked(entry, on);
}

void TForm2::ShowReadButtons(bool on)
{
    ui.ReadRec->setVisible(on);
    m_windows.ReadForm()->ShowReadButton(on);
}

void TForm2::EnableStopButtons()
{
    ui.Stopp->setEnabled(true);
    m_windows.ReadForm()->EnableStopButton();
}

void TForm2::EndProgram()
{
    // An exchange under way first stops at its next safe point; the program ends once the port
    // is free again.
    if (m_exitPending)
        return;
    m_exitPending = true;
    m_windows.Worker().EndJobs();
    // After the messages the exchange left, which wait for the port in the same way.
    m_windows.WhenPortFree([this] { EndNow(); });
}

void TForm2::EndNow()
{
    m_windows.Port().com_close();
    m_exitPending = false;
    m_windows.EndProgram(0);
}
