#pragma once
// The spreadsheet export of the values table: a dated .csv file in a temporary folder, replaced
// whole, then opened with the desktop's program for .csv files.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace qx {

// "Dec_15_12_2026_11_40_00.csv".
QString ExcelExportName(const QDateTime &when);

// The folder of the export. On Windows "c:\temp", created when missing. Elsewhere the user's own
// folder "qx4718r-<uid>" under tempRoot: created with mode 0700; an existing one is used only when it
// is a real folder (not a link) owned by the user, and is then set to 0700. folder is set in any
// case; false when it cannot be used.
bool PrepareExportFolder(const QString &tempRoot, QString &folder);

// Removes what the path names (a link itself, never its target) and writes the file anew.
bool WriteExportFile(const QString &path, QByteArrayView bytes);

} // namespace qx
