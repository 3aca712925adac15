// "QX4718R1.ini" from outside: any bytes give settings the program can show, and the settings it
// writes back read as the same settings.
#include "app/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qx::TSettings settings = qx::ParseSettingsBytes(bytes);
    if (settings.Language < 0 || settings.Language > 7)
        std::abort();
    const QByteArray written = qx::SettingsBytes(settings);
    const qx::TSettings again = qx::ParseSettingsBytes(written);
    if (written.size() != 5 || written[1] != '0' || again.Language != settings.Language ||
        again.ViewSlope != settings.ViewSlope || again.ViewResults != settings.ViewResults ||
        again.ViewAnalysis != settings.ViewAnalysis)
        std::abort();
    return 0;
}
