#include "calib/calib_files.h"

#include <QFile>

namespace qx {

std::optional<QByteArray> ReadCalibFile(const QString &path, int limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
}

} // namespace qx
