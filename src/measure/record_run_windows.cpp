#include "measure/record_run_windows.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"

namespace qx {

std::array<QByteArray, 4> TRecordRunWindows::HeaderLines() const
{
    return m_windows.Form3()->HeaderLines();
}

void TRecordRunWindows::SetNoticeField(const QByteArray &text)
{
    m_windows.Form2()->SetNoticeField(text);
}

void TRecordRunWindows::StopMenuSequencer()
{
    m_windows.Form3()->StopSequencer();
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

bool TRecordRunWindows::ExitRequested() const
{
    return m_windows.Form2()->ExitPending();
}

bool TRecordRunWindows::IsMarked(int entry) const
{
    return m_windows.Marks().IsMarked(entry);
}

void TRecordRunWindows::SetMarked(int entry, bool marked)
{
    m_windows.Marks().SetMarked(entry, marked);
}

void TRecordRunWindows::ShowWaitPicture(int stage)
{
    m_windows.HourForm()->ShowPicture(stage);
    m_windows.HourForm()->show();
}

void TRecordRunWindows::HideWaitWindow()
{
    m_windows.HourForm()->hide();
}

void TRecordRunWindows::SetTransferring(bool transferring)
{
    TForm2 *main = m_windows.Form2();
    if (transferring)
        main->setCursor(Qt::WaitCursor);
    else
        main->unsetCursor();
    main->ShowReadButtons(!transferring);
}

void TRecordRunWindows::EnableStopButtons()
{
    m_windows.Form2()->EnableStopButtons();
}

void TRecordRunWindows::SetTimerRunning(bool running)
{
    m_windows.Form2()->SetTransferTimerRunning(running);
}

void TRecordRunWindows::ReadDeviceMenu()
{
    m_windows.Form3()->ReadDeviceMenu();
}

void TRecordRunWindows::ReportNoAnswer()
{
    // The same "Can't connect" box as the link test's, with the port in its caption.
    TCOMForm::ShowLinkTestMessage(m_windows, TLinkTestResult{TLinkTestOutcome::NotConnected, {}});
}

} // namespace qx

namespace qx {

void TRecordRunWindows::ReportUnread(int count)
{
    m_windows.Dialogs().ShowMessage(
        m_windows.MessageText("Mlabel1"),
        OwnText("Marked records not read: %1 (they stay marked)").arg(count), TBoxIcon::Warning);
}

} // namespace qx
