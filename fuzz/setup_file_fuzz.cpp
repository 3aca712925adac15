// A setup file (*.des) from outside: any bytes leave every value within its control's range and
// header lines without line ends, and the file written from what was read reads back the same.
#include "setup/device_menu.h"
#include "setup/setup_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool Holdable(const qx::TDeviceMenu &menu)
{
    for (const QByteArray &line : menu.TextLines)
        for (const char c : line)
            if (quint8(c) < 0x20)
                return false;
    return InRange(menu.Timestore, 1, 50) && InRange(menu.Condition, qx::NoSelection, 5) &&
           InRange(menu.Startlimit, 0, 100) && InRange(menu.Contrast, 0, 100) &&
           InRange(menu.Light, qx::NoSelection, 1) && InRange(menu.Beep, qx::NoSelection, 1) &&
           InRange(menu.Filter, qx::NoSelection, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Both a block after "New" and one with no selections: what the file does not reach stays.
    for (const qx::TDeviceMenu &start : {qx::NewDeviceMenu(), qx::TDeviceMenu{}}) {
        qx::TDeviceMenu menu = start;
        qx::ReadSetupFile(bytes, menu);
        if (!Holdable(menu))
            std::abort();
        const QByteArray written = qx::SetupFileBytes(menu);
        // Header lines longer than the window's fields can make a file the reader cuts short.
        if (written.size() > qx::SetupFileReadLimit)
            continue;
        qx::TDeviceMenu again = qx::NewDeviceMenu();
        again.TextLines = {"x", "y", "z", "w"};
        qx::ReadSetupFile(written, again);
        // A light or beep group without a selection is written as -1, whose lowest bit is set.
        qx::TDeviceMenu expected = menu;
        expected.Light = menu.Light & 1;
        expected.Beep = menu.Beep & 1;
        if (again != expected)
            std::abort();
    }
    return 0;
}
