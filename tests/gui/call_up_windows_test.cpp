// A window called up by its button or menu item comes to the front, restored when it was
// minimised or hidden behind another window.
#include "program_fixture.h"
#include "window_system_wait.h"

#include "calib/calib_window.h"
#include "display/preview_window.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"

#include <QApplication>

#include <functional>

using qxtest::ProgramFixture;

namespace {

class CallUpWindows : public ProgramFixture {
protected:
    // The window in front and active, not minimised.
    static bool InFront(QWidget *window)
    {
        // Polls with WaitUntil rather than checking once, because restoring, raising and
        // activating take effect only after the window system processes them; all three conditions
        // must hold together.
        return qxtest::WaitUntil([window] {
            return window->isVisible() && !window->isMinimized() &&
                   QApplication::activeWindow() == window;
        });
    }
    void MainInFront()
    {
        // Showing and then activating the main window puts it over the called-up window and takes
        // activation from it, so the second call-up has to raise that window again.
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(InFront(&Main()));
    }
};

TEST_F(CallUpWindows, ButtonsAndMenuItemsBringTheirWindowsToTheFront)
{
    Load("pedal_force.dec");
    TForm3 *setup = windows->Form3();
    TCalibForm *calib = windows->CalibForm();
    QWidget *preview = windows->PreviewForm();
    const struct {
        const char *Name;
        QWidget *Window;
        std::function<void()> CallUp;
    } cases[] = {
        {"Preview", preview, [this] { Ui().Preview_po->trigger(); }},
        {"Setup", setup, [this] { Ui().BitBtn1->click(); }},
        {"Setup menu", setup, [this] { Ui().Setup->trigger(); }},
        {"Calib", calib, [this] { Ui().Calib->click(); }},
        {"Calib of the setup window", calib, [setup] { setup->ui.Calib->click(); }},
    };
    for (const auto &c : cases) {
        // Each case runs twice: first the window is left open behind the main window, then it is
        // minimised before the main window comes forward.
        for (const bool minimised : {false, true}) {
            // The first call-up opens the window, so the second one tests bringing back a window
            // that is already open.
            c.CallUp();
            ASSERT_TRUE(InFront(c.Window)) << c.Name;
            if (minimised)
                c.Window->showMinimized();
            MainInFront();
            c.CallUp();
            // The failure message names the case and says whether the window was minimised or only
            // behind.
            EXPECT_TRUE(InFront(c.Window)) << c.Name << (minimised ? " minimised" : " behind");
        }
    }
}

} // namespace
