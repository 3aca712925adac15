// The main window's record list, the record run it drives, and the way out during a run.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "measure/record_select_window.h"

void TForm2::SetUpRecordRun()
{
    Timer1.setTimerType(Qt::PreciseTimer);
    m_exitWatch.setInterval(20);
    qx::SetUpRecordList(ui.Banky99, m_windows.Marks());
    connect(&Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    connect(&m_exitWatch, &QTimer::timeout, this, &TForm2::EndWhenPortFree);
    connect(ui.ReadRec, &QPushButton::clicked, this, &TForm2::ReadRecClick);
    connect(ui.Stopp, &QPushButton::clicked, this, &TForm2::StoppClick);
    connect(ui.All, &QPushButton::clicked, this, &TForm2::AllClick);
    connect(ui.Invert, &QPushButton::clicked, this, &TForm2::InvertClick);
    connect(ui.Banky99, &QListWidget::itemClicked, this, &TForm2::Banky99Click);
    connect(ui.Read_he, &QAction::triggered, this, &TForm2::Read_heClick);
}

void TForm2::ReadRecClick()
{
    m_run.UsePort(m_windows.Port());
    m_run.Start();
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

void TForm2::SetTransferTimerRunning(bool running)
{
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}

void TForm2::Timer1Timer()
{
    m_run.Tick();
}

void TForm2::EndProgram()
{
    // An exchange under way (the pauses of the menu exchanges let this click through) first
    // stops at its next step; the program ends once the port is free again.
    m_exitPending = true;
    EndWhenPortFree();
    if (m_exitPending)
        m_exitWatch.start();
}

void TForm2::EndWhenPortFree()
{
    if (m_windows.Port().Busy() || m_run.InTick())
        return;
    m_exitWatch.stop();
    Timer1.stop();
    Timer2.stop();
    m_windows.Port().com_close();
    m_exitPending = false;
    m_windows.EndProgram(0);
}
