#pragma once
// The file side of "Save table" / "Read table", shared by the values table and the record list:
// the same dialogs, titles, filter, overwrite question and encoding.
#include <QString>

namespace qx {

class TWindowSet;

// The save dialog; the chosen file as an absolute path, or "" when none was chosen.
QString ChooseTableSavePath(TWindowSet &windows);
// Asks before overwriting an existing file, then writes the text as a table file; a file that
// cannot be written shows the path error.
void WriteTableFile(TWindowSet &windows, const QString &path, const QString &text);
// The open dialog; false when no file was chosen. A chosen file that cannot be read leaves
// `text` as it was.
bool ReadChosenTableFile(TWindowSet &windows, QString &text);

} // namespace qx
