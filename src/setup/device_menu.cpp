/*
 * Fixes the settings record's value order and defaults, and the byte forms of its values and
 * header lines. Values() gives the one order that MenuValueBlock writes and ReadMenuValues reads
 * back, and equality compares the text lines and that list. Header lines go through
 * EncodeDeviceText and DecodeDeviceText.
 */
#include "setup/device_menu.h"

#include "setup/device_text.h"

#include <algorithm>

namespace qx {

std::array<int, MenuValueCount> TDeviceMenu::Values() const
{
    return {Timestore, Condition, Startlimit, Contrast, Light, Beep, Filter};
}

bool TDeviceMenu::operator==(const TDeviceMenu &other) const
{
    // Equality goes through Values(), so a field left out of that list would not count.
    return TextLines == other.TextLines && Values() == other.Values();
}

TDeviceMenu NewDeviceMenu()
{
    TDeviceMenu menu;
    menu.Timestore = 5;
    menu.Condition = 0;
    menu.Startlimit = 20;
    menu.Contrast = 75;
    menu.Light = 1;
    menu.Beep = 1;
    menu.Filter = 0;
    return menu;
}

TMenuGroup UnselectedGroup(const TDeviceMenu &menu)
{
    // Checked in TMenuGroup's order, so the first group without a selection is the one returned.
    // Timestore, Startlimit and Contrast are not checked.
    if (menu.Condition < 0)
        return TMenuGroup::Condition;
    if (menu.Filter < 0)
        return TMenuGroup::Filter;
    if (menu.Light < 0)
        return TMenuGroup::Light;
    if (menu.Beep < 0)
        return TMenuGroup::Beep;
    return TMenuGroup::None;
}

QByteArray MenuValueBlock(const TDeviceMenu &menu)
{
    QByteArray block;
    block.reserve(MenuValueCount * ValueWritten);
    for (const int value : menu.Values()) {
        // Holding to 0..999 keeps every value to three digits; a -1 would go out as "000".
        const int v = std::clamp(value, 0, 999);
        block += char('0' + v / 100);
        block += char('0' + v / 10 % 10);
        block += char('0' + v % 10);
        // Each value takes ValueWritten (5) bytes: 75 becomes '0', '7', '5', 0x00, 0x00.
        block.append(2, '\0');
    }
    return block;
}

bool ReadMenuValues(QByteArrayView block, TDeviceMenu &menu)
{
    if (block.size() < ValueBlockUsed)
        return false;
    std::array<int, MenuValueCount> v{};
    for (int k = 0; k < MenuValueCount; ++k) {
        // Only the low four bits count, so '7' (0x37) gives 7, while ':' (0x3A) gives 10; the
        // clamps below then hold the result in range.
        const auto digit = [&](int i) { return quint8(block[ValueWritten * k + i]) & 0x0F; };
        v[k] = digit(0) * 100 + digit(1) * 10 + digit(2);
    }
    menu.Timestore = std::clamp(v[0], 1, 50);
    menu.Condition = std::clamp(v[1], 0, 5);
    menu.Startlimit = std::clamp(v[2], 0, 100);
    menu.Contrast = std::clamp(v[3], 0, 100);
    // Only the lowest bit is kept: 3 gives 1 and 2 gives 0.
    menu.Light = v[4] & 1;
    menu.Beep = v[5] & 1;
    menu.Filter = std::clamp(v[6], 0, 10);
    return true;
}

QByteArray HeaderLineBytes(QByteArrayView text)
{
    return EncodeDeviceText(text) + '\n';
}

QByteArray HeaderLineText(QByteArrayView received)
{
    // At most HeaderLineWritten (45) bytes are looked at; a shorter reply is taken whole.
    const QByteArrayView head =
        received.first(std::min<qsizetype>(received.size(), HeaderLineWritten));
    const auto end =
        std::find_if(head.begin(), head.end(), [](char c) { return quint8(c) < 0x20; });
    // Any control byte, the 0x0A line end included, stops the text, and at most 44 characters are
    // kept even when 45 printable bytes came.
    const qsizetype length = std::min<qsizetype>(end - head.begin(), DeviceTextLength);
    return DecodeDeviceText(head.first(length));
}

} // namespace qx
