#pragma once
// The one way the program reads an input file: from a regular file only, and never more than its
// format can hold, so that a device, a pipe, a folder or a huge file can neither hang the program
// nor fill its memory.
#include <QByteArray>
#include <QString>

namespace qx {

// Why an input file was not read, for texts in other languages than Fault's.
enum class TInputFault { None, Missing, Folder, NotRegular, Unreadable };

struct TInputFile {
    bool Ok = false;
    QByteArray Bytes; // the file's first bytes, at most the limit asked for
    qint64 Size = 0;  // the whole file's size
    QString Fault;    // why it was not read: "no such file", "it is a folder", ...
    TInputFault Kind = TInputFault::None;
};

// A system error text as the file faults say it: "Permission denied" -> "permission denied".
QString SystemFaultText(const QString &systemText);

// Reads at most `limit` bytes from the start of the file at `path`.
TInputFile ReadInputFile(const QString &path, qint64 limit);

} // namespace qx
