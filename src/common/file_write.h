#pragma once
// The one way the program writes a file: the file is replaced only once the new content is
// complete, so a crash or a full disk never leaves half. Only a regular file is ever replaced: a
// device, a pipe or a folder in the target's place is refused, and so is a folder that does not
// exist (a caller that may create its folder does so itself).
#include <QByteArrayView>
#include <QString>

namespace qx {

// False when the file was not written; `fault` (when given) then says why.
bool WriteWholeFile(const QString &path, QByteArrayView data, QString *fault = nullptr);

} // namespace qx
