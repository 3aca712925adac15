// "INICom.map" from outside: any bytes give for a COM number no device or a path, without
// surrounding spaces, that a line of the map gives for that number.
#include "link/port_names.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView map(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = QString::fromUtf8(map).split(QLatin1Char('\n'));
    // The numbers the lines name, and a few no line may name.
    std::set<int> ports = {-1, 0, 1, 99, 100};
    for (const QString &line : lines)
        ports.insert(line.section(QLatin1Char('='), 0, 0).trimmed().toInt());
    for (const int port : ports) {
        const QString path = qx::PortMapDevice(map, port);
        if (path.isEmpty())
            continue;
        if (path != path.trimmed() || path.contains(QLatin1Char('\n')))
            std::abort();
        bool named = false;
        for (const QString &line : lines) {
            const QString number = line.section(QLatin1Char('='), 0, 0).trimmed();
            if (!number.isEmpty() && number.toInt() == port && line.contains(path))
                named = true;
        }
        if (!named)
            std::abort();
    }
    return 0;
}
