/*
 * Carries out the serial port window's actions on the port. Each action first takes an exchange
 * frame and does nothing when another exchange owns the port. The seen flags that the window draws
 * from are updated after each open. The search opens every COM number, then runs the link test
 * through the same frame, from the highest found port down.
 */
#include "link/port_choice_actions.h"

#include "link/exchange_frame.h"
#include "link/link_test.h"
#include "link/port_choice_file.h"
#include "link/port_names.h"

namespace qx {

namespace {

void MarkSelected(TComPort &port, TPortSeenFlags &seen)
{
    const int index = port.ListView().SelectedIndex();
    // A selection outside the list marks entry 0 instead. The flag records whether the handle is
    // open now.
    seen[index >= 0 && index < PortListEntries ? index : 0] = port.com_handle() ? 1 : 0;
}

// A silent port costs three reads of the short time-outs instead of three of the normal ones.
bool TryIdentity(TExchangeFrame &frame, TPortSearchEntry &entry)
{
    TComPort &port = frame.Port();
    // The entry is selected and opened fast, then always closed again. The entry stays Silent when
    // it did not open or did not answer.
    port.ListView().SetSelectedIndex(entry.Port);
    port.com_open_fast();
    entry.Answer = TPortSearchEntry::TAnswer::Silent;
    if (port.com_handle()) {
        const TLinkTestResult result = RunLinkTest(frame);
        if (result.Outcome == TLinkTestOutcome::Connected) {
            entry.Answer = TPortSearchEntry::TAnswer::Answered;
            entry.Identity = result.Identity;
        }
    }
    port.com_close();
    return entry.Answer == TPortSearchEntry::TAnswer::Answered;
}

} // namespace

bool ActivatePortWindow(TComPort &port, TPortSeenFlags &seen)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return false;
    // Without a readable choice file the current selection stays as it is.
    if (const auto index = ReadPortChoiceFile(port.ProgramFolder())) {
        port.ListView().SetSelectedIndex(*index);
        port.set_com_choice_loaded(true);
    }
    port.com_open();
    if (port.com_handle())
        MarkSelected(port, seen);
    // "OFF" is marked seen whether or not the port opened.
    seen[0] = 1;
    return true;
}

bool ClickPortEntry(TComPort &port, TPortSeenFlags &seen)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return false;
    port.com_close();
    port.com_open();
    MarkSelected(port, seen);
    return true;
}

bool ConfirmPortChoice(TComPort &port)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return false;
    port.com_save_port();
    // A closed port is just opened. An open one is closed first and marked not loaded, so the
    // reopen takes the saved choice.
    if (port.com_handle()) {
        port.com_close();
        port.set_com_choice_loaded(false);
    }
    port.com_open();
    return true;
}

std::optional<TPortSearch> FindComPorts(TComPort &port, const std::function<bool()> &stopRequested)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return std::nullopt;
    TPortListView &list = port.ListView();
    port.set_com_choice_loaded(true);
    list.SetSelectedIndex(0);
    port.com_close();
    const QStringList listed = port.SerialPortNames();
    TPortSearch search;
    // Every number from 1 to 99 is tried even after a find. Chosen ends as the highest found port,
    // and the list is left on 99.
    for (int i = 1; i <= 99; ++i) {
        if (stopRequested && stopRequested()) {
            search.Chosen = 0;
            return search;
        }
        list.SetSelectedIndex(i);
        port.com_open();
        TPortSearchEntry entry;
        entry.Port = i;
        entry.Device = port.com_device_path();
        entry.Named = port.DeviceNamed();
        entry.Listed = ListedAsSerialPort(entry.Device, listed);
        entry.Opened = port.com_handle();
        entry.Failure = port.OpenFailure();
        if (entry.Found())
            search.Chosen = i;
        port.com_close();
        search.Entries.push_back(entry);
    }
    // The entries are walked in reverse, so the highest found port is tried first. The first that
    // answers ends the search.
    for (auto entry = search.Entries.rbegin(); entry != search.Entries.rend(); ++entry) {
        if (!entry->Found())
            continue;
        if (stopRequested && stopRequested()) {
            search.Chosen = 0;
            return search;
        }
        if (TryIdentity(frame, *entry)) {
            search.Chosen = entry->Port;
            break;
        }
    }
    // With nothing found the port stays closed, because each entry was closed after its try.
    if (search.Chosen > 0) {
        list.SetSelectedIndex(search.Chosen);
        port.com_open();
    }
    return search;
}

void MarkSearchedPorts(const TPortSearch &search, TPortSeenFlags &seen)
{
    for (const TPortSearchEntry &entry : search.Entries)
        seen[std::size_t(entry.Port)] = entry.Found() ? 1 : 0;
    seen[0] = 1;
}

} // namespace qx
