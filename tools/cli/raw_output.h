#pragma once
// What a command writes: bytes on standard output exactly as they are (Windows-1250 text, CR LF
// line ends), and files, written whole as the windows write them.
#include "cli_command.h"

#include <QByteArray>

namespace qxcli {

// 0, or the failure's exit code when the output cannot be written.
int WriteRawOutput(const TCliCall &call, const QByteArray &bytes);

// Writes the file at `path` whole; 0, or the failure's exit code after "cannot write PATH: why".
int WriteOutputFile(const TCliCall &call, const QString &path, const QByteArray &bytes);

} // namespace qxcli
