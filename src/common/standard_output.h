#pragma once
// Standard output of the command-line tools: a write that does not arrive (a full disk, a closed
// pipe) fails the command instead of passing for success.
#include <QTextStream>

namespace qx {

// A closed pipe then fails the write instead of ending the process without a word.
void ReportBrokenPipes();
// Flushes `out` and standard output; false when anything written to them did not arrive.
bool StandardOutputWritten(QTextStream &out);

} // namespace qx
