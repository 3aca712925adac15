/*
 * Wraps ReadInputFile, passing the limit through and returning the bytes only when the read
 * succeeded.
 */
#include "calib/calib_files.h"

#include "common/file_read.h"

namespace qx {

std::optional<QByteArray> ReadCalibFile(const QString &path, int limit)
{
    TInputFile file = ReadInputFile(path, limit);
    if (!file.Ok)
        return std::nullopt;
    return std::move(file.Bytes);
}

} // namespace qx
