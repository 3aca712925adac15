// The main window's "COM Setup" and "COM Test".
#include "app/window_set.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "measure/main_window.h"

void TForm2::SetCOMPortClick()
{
    m_windows.Port().ListView().ShowPortWindow();
}

void TForm2::COMTestClick()
{
    // Refused while another exchange has the port: "COM Test" then does nothing.
    m_windows.Worker().Start(m_windows.Port(), [this](qx::TExchangeJob &job) {
        const qx::TLinkTestResult result = qx::ComTest(job.Port());
        m_windows.QueueWhenPortFree(
            [this, result] { TCOMForm::ShowLinkTestMessage(this, m_windows, result); });
    });
}
