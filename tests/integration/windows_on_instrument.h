#pragma once
// The window set in the simulated instrument's folder, on a recording serial line to it with
// COM 1 chosen. No test framework here: the transfer benchmark uses it too.
#include "simulated_instrument.h"

#include "../gui/scripted_dialogs.h"

#include "app/program_state.h"
#include "app/window_set.h"
#include "link/port_window.h"

#include <memory>

namespace qxtest {

struct WindowsOnInstrument {
    explicit WindowsOnInstrument(const SimulatedInstrument &instrument)
    {
        state.ProgramFolder = instrument.Folder() + QLatin1Char('/');
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
        windows->UsePort(port);
        ChooseCom1(port, instrument.Folder());
        windows->COMForm()->SetSelectedIndex(1);
    }

    qx::TProgramState state;
    ScriptedDialogs dialogs;
    RecordingLink link;
    qx::TComPort port{link};
    std::unique_ptr<qx::TWindowSet> windows;
};

} // namespace qxtest
