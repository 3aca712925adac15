// The main window's "COM Setup" and "COM Test".
#include "app/window_set.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "measure/main_window.h"

void TForm2::SetCOMPortClick()
{
    m_windows.Port().ListView().ShowPortWindow();
}

void TForm2::COMTestClick()
{
    TCOMForm::ShowLinkTestMessage(m_windows, qx::ComTest(m_windows.Port()));
}
