/*
 * Ignoring SIGPIPE turns a closed pipe into a write error, and the check flushes Qt's stream
 * before the C stream underneath it.
 */
#include "common/standard_output.h"

#include <csignal>
#include <cstdio>

namespace qx {

void ReportBrokenPipes()
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StandardOutputWritten(QTextStream &out)
{
    out.flush();
    return out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

} // namespace qx
