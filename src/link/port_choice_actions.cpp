#include "link/port_choice_actions.h"

#include "link/exchange_frame.h"
#include "link/port_choice_file.h"
#include "link/port_names.h"

namespace qx {

namespace {

void MarkSelected(TComPort &port, TPortSeenFlags &seen)
{
    const int index = port.ListView().SelectedIndex();
    seen[index >= 0 && index < PortListEntries ? index : 0] = port.com_handle() ? 1 : 0;
}

} // namespace

bool ActivatePortWindow(TComPort &port, TPortSeenFlags &seen)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return false;
    if (const auto index = ReadPortChoiceFile(port.ProgramFolder())) {
        port.ListView().SetSelectedIndex(*index);
        port.set_com_choice_loaded(true);
    }
    port.com_open();
    if (port.com_handle())
        MarkSelected(port, seen);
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
    if (port.com_handle()) {
        port.com_close();
        port.set_com_choice_loaded(false);
    }
    port.com_open();
    return true;
}

bool FindComPorts(TComPort &port, TPortSeenFlags &seen, TPortSearchReport *report)
{
    TExchangeFrame frame(port);
    if (!frame.Owned())
        return false;
    TPortListView &list = port.ListView();
    port.set_com_choice_loaded(true);
    list.SetSelectedIndex(0);
    port.com_close();
    const QStringList listed = port.SerialPortNames();
    if (report)
        report->clear();
    int last = 0;
    for (int i = 1; i <= 99; ++i) {
        list.SetSelectedIndex(i);
        port.com_open();
        TPortSearchEntry entry;
        entry.Port = i;
        entry.Device = port.com_device_path();
        entry.Named = port.DeviceNamed();
        entry.Listed = ListedAsSerialPort(entry.Device, listed);
        entry.Opened = port.com_handle();
        entry.Failure = port.OpenFailure();
        seen[i] = entry.Found() ? 1 : 0;
        if (entry.Found())
            last = i;
        port.com_close();
        if (report)
            report->push_back(entry);
    }
    seen[0] = 1;
    if (last > 0) {
        list.SetSelectedIndex(last);
        port.com_open();
    }
    return true;
}

} // namespace qx
