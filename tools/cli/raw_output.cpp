/*
 * Writes a command's result either as bytes straight to standard output or whole into a file. Any
 * write failure is turned into the call's failure exit code. Raw output first flushes the text
 * stream, so that earlier text stays ahead of the bytes.
 */
#include "raw_output.h"

#include "common/file_write.h"
#include "common/standard_output.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace qxcli {

int WriteRawOutput(const TCliCall &call, const QByteArray &bytes)
{
    call.Out.flush();
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // the CR LF line ends go out as they are
#endif
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) !=
            std::size_t(bytes.size()) ||
        !qx::StandardOutputWritten(call.Out)) {
        return call.Failure(QStringLiteral("cannot write the output"));
    }
    return 0;
}

int WriteOutputFile(const TCliCall &call, const QString &path, const QByteArray &bytes)
{
    QString fault;
    if (!qx::WriteWholeFile(path, bytes, &fault))
        return call.Failure(QStringLiteral("cannot write %1: %2").arg(path, fault));
    return 0;
}

} // namespace qxcli
