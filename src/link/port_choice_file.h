#pragma once
// INICom.ini in the program folder: the port list index as two ASCII digits, no line end
// ("00" OFF, "05" COM 5, "12" COM 12).
#include <QString>
#include <optional>

namespace qx {

// The index held by the file: the low four bits of its first two bytes as tens and units.
// Nothing when the file is missing or shorter than two bytes; later bytes are not read.
std::optional<int> ReadPortChoiceFile(const QString &programFolder);

// Replaces the file with the two digits of `index`. No selection (-1) is stored as OFF ("00").
// Returns false when the file could not be written; callers ignore it.
bool WritePortChoiceFile(const QString &programFolder, int index);

} // namespace qx
