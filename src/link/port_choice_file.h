#pragma once
// INICom.ini in the program folder: the port list index as two ASCII digits, no line end
// ("00" OFF, "05" COM 5, "12" COM 12).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qx {

// The index held by the file's bytes: the low four bits of the first two as tens and units
// (0 to 165). Nothing when there are fewer than two bytes; later bytes are not read.
std::optional<int> ParsePortChoiceBytes(QByteArrayView bytes);
// The file's two digits for `index`; no selection (-1) and indexes beyond the list are OFF ("00").
QByteArray PortChoiceBytes(int index);

// The index held by the file; nothing when it is missing or too short.
std::optional<int> ReadPortChoiceFile(const QString &programFolder);

// Replaces the file with PortChoiceBytes(index). Returns false when the file could not be written; callers ignore it.
bool WritePortChoiceFile(const QString &programFolder, int index);

} // namespace qx
