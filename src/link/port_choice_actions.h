#pragma once
// What the serial port window does with the port: activation, a click on an entry, "OK" and
// "Find COM". Each leaves the port alone and does nothing (false, no search) while an exchange
// owns it.
#include "link/com_port.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qx {

// One flag per port list entry: 1 when the last open of that entry succeeded (drawn lime),
// 0 when it failed (purple). Held by the window for the whole run; initially all 0.
using TPortSeenFlags = std::array<quint8, PortListEntries>;

// Window activated: INICom.ini selects its entry when present, the port is reopened; an entry
// that opened is marked seen, and so is "OFF".
bool ActivatePortWindow(TComPort &port, TPortSeenFlags &seen);
// Click on an entry: the port is closed and opened again (only once a choice is loaded); the
// selected entry (0 when none) is marked by the outcome. The choice is not saved.
bool ClickPortEntry(TComPort &port, TPortSeenFlags &seen);
// "OK": saves the choice and reopens the port; an open port is closed first and the choice read
// back from the file. The window closes itself afterwards.
bool ConfirmPortChoice(TComPort &port);
// One COM number as "Find COM" tried it.
struct TPortSearchEntry {
    int Port = 0;
    QString Device;      // "" when the number names no device
    bool Named = false;  // through QX4718_COM<n> or INICom.map
    bool Listed = false; // the system lists the device as a serial port
    bool Opened = false;
    TPortOpenFailure Failure; // why it did not open
    // The identity exchange on a found port; tried from the highest found down until the
    // instrument answers on one.
    enum class TAnswer { NotTried, Silent, Answered } Answer = TAnswer::NotTried;
    QByteArray Identity; // 8-bit text, when it answered

    // A device that merely opens is not enough: a ttyS with no UART behind it opens too.
    bool Found() const { return Opened && (Named || Listed); }
};
using TPortSearchReport = std::vector<TPortSearchEntry>;

// What "Find COM" did: the 99 entries in order and the port it chose, 0 when none was found.
struct TPortSearch {
    TPortSearchReport Entries;
    int Chosen = 0;
};

// "Find COM": opens COM 1 to COM 99 in turn (see TPortSearchEntry), then runs the link test on
// the found ports from the highest down, each opened with the short time-outs, until the
// instrument answers. The choice (not saved), opened again, is the port that answered, else the
// highest found. When none was found, COM 99 stays selected and the port closed. Nothing while
// an exchange owns the port. `stopRequested`, when given, is asked before each port: the search
// then ends with the port closed and nothing chosen.
std::optional<TPortSearch> FindComPorts(TComPort &port,
                                        const std::function<bool()> &stopRequested = {});
// The search in the port list: each searched entry drawn by whether it was found, "OFF" as seen.
void MarkSearchedPorts(const TPortSearch &search, TPortSeenFlags &seen);

} // namespace qx
