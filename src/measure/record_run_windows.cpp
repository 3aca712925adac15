/*
 * Connects a record run to the windows. Calls that the run makes on the exchange worker's thread
 * are wrapped as closures and queued to the main window's thread in order, while the marks and the
 * device menu read are handled on the calling thread. Prepare must run first, because
 * ReadDeviceMenu uses the port, menu and clock that it stores. Message boxes go through
 * WhenPortFree, so they appear only once the port is no longer held.
 */
#include "measure/record_run_windows.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "link/queued_call.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/menu_exchange.h"
#include "setup/setup_window.h"

namespace qx {

TRecordRunWindows::TRecordRunWindows(TWindowSet &windows) : m_windows(windows) {}

void TRecordRunWindows::Prepare(TComPort &port)
{
    // Kept as a pointer that ReadDeviceMenu dereferences, so Prepare must come before any read.
    m_port = &port;
    // The menu and clock are copied on the window thread, so the worker never reads the setup
    // window while the run is going.
    m_menu = m_windows.Form3()->Menu();
    m_clock = m_windows.Form3()->ClockText();
}

void TRecordRunWindows::Queue(std::function<void()> call) const
{
    // Every queued call goes through this one path to the main window's thread, so the calls run
    // in the order they were queued.
    QueueCall(m_windows.Form2(), std::move(call));
}

std::array<QByteArray, 4> TRecordRunWindows::HeaderLines() const
{
    return m_windows.Form3()->HeaderLines();
}

void TRecordRunWindows::SetNoticeField(const QByteArray &text)
{
    m_windows.Form2()->SetNoticeField(text);
}

void TRecordRunWindows::ShowMainWindow()
{
    m_windows.Form2()->show();
}

void TRecordRunWindows::SetFileLabel(const QString &text)
{
    m_windows.Form2()->SetFileLabel(text);
}

void TRecordRunWindows::Redraw()
{
    m_windows.Form2()->Redraw();
}

void TRecordRunWindows::AutoArchive()
{
    m_windows.Form2()->AutoArchive();
}

void TRecordRunWindows::StopMenuSequencer()
{
    // Nothing to stop: the setup window's menu read and write are jobs of the exchange worker,
    // which runs one job at a time.
}

bool TRecordRunWindows::ExitRequested() const
{
    return m_windows.Worker().StopRequested();
}

bool TRecordRunWindows::IsMarked(int entry) const
{
    return m_windows.Marks().IsMarked(entry);
}

void TRecordRunWindows::SetMarked(int entry, bool marked)
{
    m_windows.Marks().SetMarked(entry, marked);
}

void TRecordRunWindows::ClearMarks()
{
    m_windows.Marks().Clear();
}

void TRecordRunWindows::ApplyReply(const std::function<void(TRecordScreen &)> &effects)
{
    // Captures this and a copy of effects; the effects then call the other screen methods on the
    // window thread, which is why those methods reach the windows directly.
    Queue([this, effects] { effects(*this); });
}

void TRecordRunWindows::ShowWaitPicture(int stage)
{
    Queue([this, stage] { m_windows.HourForm()->ShowStage(stage); });
}

void TRecordRunWindows::HideWaitWindow()
{
    Queue([this] { m_windows.HourForm()->hide(); });
}

void TRecordRunWindows::SetTransferring(bool transferring)
{
    // The cursor and the read buttons change together: while transferring, the wait cursor shows
    // and the read buttons are hidden.
    Queue([this, transferring] {
        TForm2 *main = m_windows.Form2();
        if (transferring)
            main->setCursor(Qt::WaitCursor);
        else
            main->unsetCursor();
        main->ShowReadButtons(!transferring);
    });
}

void TRecordRunWindows::EnableStopButtons()
{
    Queue([this] { m_windows.Form2()->EnableStopButtons(); });
}

void TRecordRunWindows::SetTimerRunning(bool /*running*/)
{
    // The job paces the run itself (TRecordRun::RunToEnd).
}

void TRecordRunWindows::ReadDeviceMenu()
{
    // The same read the setup window makes, on this thread; the window shows what came.
    TDeviceMenu menu = m_menu;
    QByteArray clock = m_clock;
    const TMenuRead read = qx::ReadDeviceMenu(*m_port, menu, clock);
    // The window gets the copies whatever the outcome, so it can also show a NotRead result.
    Queue([this, menu, clock, read] { m_windows.Form3()->ShowDeviceMenu(menu, clock, read); });
    // Only a read that brought something becomes the starting point of the next read.
    if (read != TMenuRead::NotRead) {
        m_menu = menu;
        m_clock = clock;
    }
}

void TRecordRunWindows::ReportNoAnswer()
{
    // The same "Can't connect" box as the link test's, with the port in its caption.
    Queue([this] {
        // Queued first, then deferred until the port is free, so the box does not appear while the
        // exchange still holds the port.
        m_windows.WhenPortFree([this] {
            TCOMForm::ShowLinkTestMessage(m_windows.Form2(), m_windows,
                                          TLinkTestResult{TLinkTestOutcome::NotConnected, {}});
        });
    });
}

void TRecordRunWindows::ReportUnread(int count)
{
    Queue([this, count] {
        m_windows.WhenPortFree([this, count] {
            // count is captured by value because the box is shown later, on the window thread.
            m_windows.Dialogs().ShowMessage(
                m_windows.Form2(), m_windows.MessageText("Mlabel1"),
                OwnText("Marked records not read: %1 (they stay marked)").arg(count),
                TBoxIcon::Warning);
        });
    });
}

} // namespace qx
