/*
 * Writes and reads the setup file's bytes for one settings block. SetupFileBytes puts out the four
 * lines and then the seven numbers, each after a space. ReadSetupFile cuts the first four lines at
 * their first control character. It then reads whitespace-separated tokens from the next line into
 * the fields in file order, through TokenNumber and SetFileValue. Each value is held to its
 * field's range, and the first missing line or non-number stops the read with earlier fields
 * already set.
 */
#include "setup/setup_file.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qx {
namespace {

// The order of the numbers in the file.
enum TFileValue { FStartlimit, FCondition, FContrast, FFilter, FLight, FTimestore, FBeep };

bool Separates(char c)
{
    // Bytes 0x80 and above separate like whitespace, so a Windows-1250 letter splits or ends a
    // token.
    const auto byte = quint8(c);
    return byte <= 0x20 || byte >= 0x80;
}

// A token's leading sign and digits as a number, saturated to int; none when it begins with
// neither.
std::optional<int> TokenNumber(QByteArrayView token)
{
    qsizetype i = 0;
    const bool negative = !token.isEmpty() && token[0] == '-';
    if (!token.isEmpty() && (token[0] == '-' || token[0] == '+'))
        ++i;
    if (i >= token.size() || token[i] < '0' || token[i] > '9')
        return std::nullopt;
    long long value = 0;
    // The cap at INT_MAX + 1 keeps the sum from overflowing and lets "-2147483648" reach INT_MIN.
    // For example, "99999999999" gives INT_MAX, "12ab" gives 12, and "+" alone gives none.
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (token[i] - '0'),
                                    std::numeric_limits<int>::max() + 1LL);
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

// A radio group's index: below 0 none, beyond the items the last.
int GroupIndex(int value, int last)
{
    // With last 5, -1 gives NoSelection, 3 stays 3 and 7 becomes 5.
    return value < 0 ? NoSelection : std::min(value, last);
}

void SetFileValue(TDeviceMenu &menu, int index, int value)
{
    switch (index) {
    case FStartlimit:
        menu.Startlimit = std::clamp(value, 0, 100);
        break;
    case FCondition:
        menu.Condition = GroupIndex(value, 5);
        break;
    case FContrast:
        menu.Contrast = std::clamp(value, 0, 100);
        break;
    case FFilter:
        menu.Filter = GroupIndex(value, 10);
        break;
    case FLight:
        // Only the lowest bit counts: 3 gives 1 and -2 gives 0.
        menu.Light = value & 1;
        break;
    case FTimestore:
        menu.Timestore = std::clamp(value, 1, 50);
        break;
    case FBeep:
        menu.Beep = value & 1;
        break;
    default:
        break;
    }
}

} // namespace

QByteArray SetupFileBytes(const TDeviceMenu &menu)
{
    QByteArray text;
    for (const QByteArray &line : menu.TextLines)
        text += line + '\n';
    // The file order, which differs from the serial line's.
    for (const int value : {menu.Startlimit, menu.Condition, menu.Contrast, menu.Filter, menu.Light,
                            menu.Timestore, menu.Beep})
        text += ' ' + QByteArray::number(value);
    return text;
}

void ReadSetupFile(QByteArrayView data, TDeviceMenu &menu)
{
    // Bytes past the limit are dropped before any parsing.
    data = data.first(std::min<qsizetype>(data.size(), SetupFileReadLimit));
    if (data.isEmpty())
        return;
    QByteArrayView rest = data;
    for (int line = 0; line < HeaderLineCount; ++line) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView whole = end < 0 ? rest : rest.first(end);
        // The text stops at the first byte below 0x20, so a CR before the LF, or a tab, ends the
        // line's text.
        const auto stop =
            std::find_if(whole.begin(), whole.end(), [](char c) { return quint8(c) < 0x20; });
        menu.TextLines[std::size_t(line)] = whole.first(stop - whole.begin()).toByteArray();
        // With no further newline, this was the last line present, and the later lines and all
        // numbers keep their values.
        if (end < 0)
            return;
        rest = rest.sliced(end + 1);
    }
    // Only the fifth line is read for numbers: anything after its newline is ignored.
    const qsizetype end = rest.indexOf('\n');
    if (end >= 0)
        rest = rest.first(end);
    int index = 0;
    qsizetype i = 0;
    while (index < MenuValueCount) {
        while (i < rest.size() && Separates(rest[i]))
            ++i;
        if (i >= rest.size())
            return;
        const qsizetype start = i;
        while (i < rest.size() && !Separates(rest[i]))
            ++i;
        const std::optional<int> number = TokenNumber(rest.sliced(start, i - start));
        // A token that is not a number ends the read; the values before it are already set and the
        // rest keep their old values.
        if (!number)
            return;
        SetFileValue(menu, index++, *number);
    }
}

} // namespace qx
