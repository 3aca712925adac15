#pragma once
// The one way the program writes a file: the folder is created when missing and the file is
// replaced only once the new content is complete, so a crash or a full disk never leaves half.
#include <QByteArrayView>
#include <QString>

namespace qx {

bool WriteWholeFile(const QString &path, QByteArrayView data);

} // namespace qx
