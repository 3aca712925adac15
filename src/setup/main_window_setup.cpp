// The main window's "Setup" and "View": the device setup window and the record list window,
// each closed and shown again.
#include "app/call_up.h"
#include "app/window_set.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"

void TForm2::SetupClick()
{
    TForm3 *setup = m_windows.Form3();
    setup->close();
    qx::CallUp(*setup);
}

void TForm2::ViewClick()
{
    m_windows.ViewForm()->ShowList();
}
