#pragma once
// Bytes on standard output exactly as they are (Windows-1250 text, CR LF line ends).
#include "cli_command.h"

#include <QByteArray>

namespace qxcli {

// 0, or the failure's exit code when the output cannot be written.
int WriteRawOutput(const TCliCall &call, const QByteArray &bytes);

} // namespace qxcli
