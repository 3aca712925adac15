#include "common/file_write.h"

#include "common/file_read.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace qx {
namespace {

// Why the target cannot be replaced by a new regular file, or nothing when it can.
QString TargetFault(const QFileInfo &info)
{
    // QFileInfo follows a link, so a link to a device counts as the device.
    if (info.exists() && !info.isFile())
        return info.isDir() ? QStringLiteral("it is a folder")
                            : QStringLiteral("it is not a regular file");
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    return QString();
}

bool Fail(QString *fault, const QString &why)
{
    if (fault)
        *fault = why;
    return false;
}

} // namespace

bool WriteWholeFile(const QString &path, QByteArrayView data, QString *fault)
{
    const QFileInfo info(path);
    if (const QString why = TargetFault(info); !why.isEmpty())
        return Fail(fault, why);
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return Fail(fault, SystemFaultText(file.errorString()));
    if (file.write(data.data(), data.size()) != data.size()) {
        const QString why = SystemFaultText(file.errorString());
        file.cancelWriting();
        return Fail(fault, why);
    }
    if (!file.commit())
        return Fail(fault, SystemFaultText(file.errorString()));
    return true;
}

} // namespace qx
