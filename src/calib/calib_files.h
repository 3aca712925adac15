#pragma once
// The calibration files: the memory file (*.eep, the 1024 memory bytes) and the report file
// (*.clb, the report text as received). Both are written whole or not at all, through
// WriteWholeFile.
#include <QByteArray>
#include <QString>

#include <optional>

namespace qx {

// At most `limit` bytes from the start of the file; nothing when it cannot be read or is no
// regular file.
std::optional<QByteArray> ReadCalibFile(const QString &path, int limit);

} // namespace qx
