// The main window's "Setup": the device setup window, closed and shown again.
#include "app/window_set.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"

void TForm2::SetupClick()
{
    TForm3 *setup = m_windows.Form3();
    setup->close();
    setup->show();
}
