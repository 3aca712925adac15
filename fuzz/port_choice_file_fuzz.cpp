// "INICom.ini" from outside: any bytes give no choice or an index the port list copes with, and a
// list entry written back reads as the same entry.
#include "link/port_choice_file.h"
#include "link/port_list_view.h"
#include "link/port_names.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> index = qx::ParsePortChoiceBytes(bytes);
    if (index.has_value() != (size >= 2))
        std::abort();
    if (!index)
        return 0;
    if (*index < 0 || *index > 165)
        std::abort();
    // What the port does with the choice: select it, name its device and find its path.
    qx::THeldPortChoice list;
    list.SetSelectedIndex(*index);
    const int selected = list.SelectedIndex();
    if (selected != (*index < qx::PortListEntries ? *index : -1))
        std::abort();
    if (!qx::ComDeviceName(selected).startsWith(QLatin1String("\\\\.\\COM")))
        std::abort();
    if ((selected < 1 || selected > 99) && !qx::ResolveComDevice(selected, QString()).isEmpty())
        std::abort();
    // No selection is written as OFF.
    const QByteArray written = qx::PortChoiceBytes(selected);
    if (written.size() != 2 || qx::ParsePortChoiceBytes(written) != (selected < 0 ? 0 : selected))
        std::abort();
    return 0;
}
