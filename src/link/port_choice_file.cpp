/*
 * Keeps the serial port choice as two digit bytes in INICom.ini. PortChoiceBytes and
 * ParsePortChoiceBytes convert between an index and those bytes, and the Read and Write functions
 * add the program folder's path and give up when that folder is empty.
 */
#include "link/port_choice_file.h"

#include "common/file_read.h"
#include "common/file_write.h"

namespace qx {

namespace {
const char FileName[] = "INICom.ini";
}

std::optional<int> ParsePortChoiceBytes(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    // Only the low four bits count, so "05" gives 5 and ":0", the bytes written for entry 100,
    // gives 10 * 10 + 0 = 100.
    return (bytes[0] & 0x0F) * 10 + (bytes[1] & 0x0F);
}

QByteArray PortChoiceBytes(int index)
{
    // Digits of an entry that does not exist would be read back as a different port.
    if (index < 0 || index > 100)
        index = 0;
    // For 100 the tens digit is '0' + 10, the character ':', which the parser reads back as 10.
    const char digits[2] = {char('0' + index / 10), char('0' + index % 10)};
    return QByteArray(digits, 2);
}

std::optional<int> ReadPortChoiceFile(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return std::nullopt;
    // The limit of two bytes leaves anything after the digits unread.
    const TInputFile file = ReadInputFile(programFolder + QLatin1String(FileName), 2);
    if (!file.Ok)
        return std::nullopt;
    return ParsePortChoiceBytes(file.Bytes);
}

bool WritePortChoiceFile(const QString &programFolder, int index)
{
    if (programFolder.isEmpty())
        return false;
    return WriteWholeFile(programFolder + QLatin1String(FileName), PortChoiceBytes(index));
}

} // namespace qx
