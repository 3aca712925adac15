#pragma once
// Names of the port list entries and the device each COM number opens.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace qx {

// Text of a port list entry: "OFF", "COM 1" ... "COM 99", and "" for the last entry (100).
QString PortListEntryText(int index);

// The program's own name of the device of a list entry, shown in captions from its fifth
// character on: "\\.\COM5" for COM 5, "\\.\COM-OFF" for entry 0. The digits are built as
// '0' + index / 10 (left out when it is '0') and '0' + index % 10, so the empty entry 100 gives
// "\\.\COM:0", a name of no port.
QString ComDeviceName(int index);

// The device of a COM number and whether the user named it.
struct TComDevice {
    QString Path;       // "" when the number names no device
    bool Named = false; // through QX4718_COM<n> or INICom.map, not the default table
};

// The device that COM n (1..99) opens. On Windows "COMn".
// Elsewhere the environment variable QX4718_COM<n> when set and not empty, else the line
// "n=<path>" of INICom.map in the program folder (both named), else COM 1-16 /dev/ttyUSB0-15,
// COM 17-32 /dev/ttyACM0-15, COM 33-64 /dev/ttyS0-31; COM 65-99 only through the map.
// `programFolder` ends with '/'; when empty, no map is read.
TComDevice ResolveComEntry(int port, const QString &programFolder);
// Its path alone.
QString ResolveComDevice(int port, const QString &programFolder);

// `path` is one of the names under which the system lists its serial ports (device paths such
// as "/dev/ttyUSB0", or port names such as "COM5").
bool ListedAsSerialPort(const QString &path, const QStringList &listed);

// INICom.map is read up to this size: lines for all 99 ports with long paths fit many times.
inline constexpr qint64 PortMapReadLimit = 64 * 1024;

// The device of COM n in the bytes of INICom.map: the path of its first line "n=<path>" (UTF-8,
// spaces around the number and the path ignored), "" when no line names it.
QString PortMapDevice(QByteArrayView map, int port);

} // namespace qx
