#include "link/port_choice_actions.h"

#include "link/exchange_frame.h"
#include "link/port_choice_file.h"

namespace qx {

namespace {

void MarkSelected(ComPort &port, PortSeenFlags &seen)
{
    const int index = port.listView().selectedIndex();
    seen[index >= 0 && index < kPortListEntries ? index : 0] = port.com_handle() ? 1 : 0;
}

} // namespace

bool ActivatePortWindow(ComPort &port, PortSeenFlags &seen)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return false;
    if (const auto index = ReadPortChoiceFile(port.programFolder())) {
        port.listView().setSelectedIndex(*index);
        port.set_com_choice_loaded(true);
    }
    port.com_open();
    if (port.com_handle())
        MarkSelected(port, seen);
    seen[0] = 1;
    return true;
}

bool ClickPortEntry(ComPort &port, PortSeenFlags &seen)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return false;
    port.com_close();
    port.com_open();
    MarkSelected(port, seen);
    return true;
}

bool ConfirmPortChoice(ComPort &port)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return false;
    port.com_save_port();
    if (port.com_handle()) {
        port.com_close();
        port.set_com_choice_loaded(false);
    }
    port.com_open();
    return true;
}

bool FindComPorts(ComPort &port, PortSeenFlags &seen)
{
    ExchangeFrame frame(port);
    if (!frame.owned())
        return false;
    PortListView &list = port.listView();
    port.set_com_choice_loaded(true);
    list.setSelectedIndex(0);
    port.com_close();
    int last = 0;
    for (int i = 1; i <= 99; ++i) {
        list.setSelectedIndex(i);
        port.com_open();
        seen[i] = port.com_handle() ? 1 : 0;
        if (port.com_handle())
            last = i;
        port.com_close();
    }
    seen[0] = 1;
    if (last > 0) {
        list.setSelectedIndex(last);
        port.com_open();
    }
    return true;
}

} // namespace qx
