#include "common/file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace qx {

bool WriteWholeFile(const QString &path, QByteArrayView data)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data.data(), data.size()) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace qx
