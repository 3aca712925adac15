/*
 * Maps port list entries to their captions and to the program's own device names, and maps COM
 * numbers to the device to open. On Windows that is the system port name; elsewhere the first
 * non-empty one of an environment variable, a line of INICom.map and a fixed table of Linux device
 * names wins. ListedAsSerialPort checks a resolved path against the system's list of serial ports.
 */
#include "link/port_names.h"

#include "common/file_read.h"

namespace qx {

QString PortListEntryText(int index)
{
    if (index == 0)
        return QStringLiteral("OFF");
    if (index >= 1 && index <= 99)
        return QStringLiteral("COM %1").arg(index);
    return QString();
}

QString ComDeviceName(int index)
{
    if (index == 0)
        return QStringLiteral("\\\\.\\COM-OFF");
    QString name = QStringLiteral("\\\\.\\COM");
    // For 12 the tens character is '1' and the units '2', giving \\.\COM12; for 5 the '0' tens is
    // dropped, giving \\.\COM5.
    const QChar tens(ushort('0' + index / 10));
    if (tens != QLatin1Char('0'))
        name += tens;
    name += QChar(ushort('0' + index % 10));
    return name;
}

#ifndef Q_OS_WIN
namespace {

QString MappedDevice(int port, const QString &programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    return PortMapDevice(
        ReadInputFile(programFolder + QStringLiteral("INICom.map"), PortMapReadLimit).Bytes, port);
}

QString DefaultDevice(int port)
{
    // Each range numbers its devices from zero: COM 1 is /dev/ttyUSB0, COM 17 /dev/ttyACM0, COM 33
    // /dev/ttyS0.
    if (port >= 1 && port <= 16)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 17 && port <= 32)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 17);
    if (port >= 33 && port <= 64)
        return QStringLiteral("/dev/ttyS%1").arg(port - 33);
    return QString();
}

} // namespace
#endif

QString PortMapDevice(QByteArrayView map, int port)
{
    const QList<QByteArray> lines = map.toByteArray().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without '=' and lines whose '=' comes first, which carry no number.
        if (eq <= 0)
            continue;
        bool ok = false;
        const int n = line.left(eq).trimmed().toInt(&ok);
        const QString path = line.mid(eq + 1).trimmed();
        // A line whose number fails to parse, names another port or has an empty path is passed
        // over, so a later line for the same port can still match.
        if (ok && n == port && !path.isEmpty())
            return path;
    }
    return QString();
}

TComDevice ResolveComEntry(int port, const QString &programFolder)
{
    // Entry 0, entry 100 and anything outside 1..99 give an empty path that is not named.
    if (port < 1 || port > 99)
        return {};
#ifdef Q_OS_WIN
    Q_UNUSED(programFolder);
    return {QStringLiteral("COM%1").arg(port), false};
#else
    const QString fromEnv =
        qEnvironmentVariable(QStringLiteral("QX4718_COM%1").arg(port).toLatin1().constData());
    if (!fromEnv.isEmpty())
        return {fromEnv, true};
    const QString mapped = MappedDevice(port, programFolder);
    if (!mapped.isEmpty())
        return {mapped, true};
    return {DefaultDevice(port), false};
#endif
}

QString ResolveComDevice(int port, const QString &programFolder)
{
    return ResolveComEntry(port, programFolder).Path;
}

bool ListedAsSerialPort(const QString &path, const QStringList &listed)
{
    // Windows port names are not case-sensitive ("com5" opens COM5).
#ifdef Q_OS_WIN
    return !path.isEmpty() && listed.contains(path, Qt::CaseInsensitive);
#else
    return !path.isEmpty() && listed.contains(path);
#endif
}

} // namespace qx
