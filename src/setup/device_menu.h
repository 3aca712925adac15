#pragma once
// The instrument's settings block ("menu"): four header lines and seven values, and their form on
// the line. The device setup window holds it in its controls; exchanges and files use this record.
#include <QByteArray>
#include <QByteArrayView>

#include <array>

namespace qx {

inline constexpr int HeaderLineCount = 4;
// A header line as written: 44 characters and 0x0A; as read: 47 bytes.
inline constexpr int HeaderLineWritten = 45;
inline constexpr int HeaderLineRead = 47;
// The seven values as read: 36 bytes, of which the first 35 hold the values.
inline constexpr int ValueBlockRead = 36;
inline constexpr int ValueBlockUsed = 35;
inline constexpr int MenuValueCount = 7;
// One value as written: three digits and two 0x00.
inline constexpr int ValueWritten = 5;

// A radio group with no selection.
inline constexpr int NoSelection = -1;

struct TDeviceMenu {
    // 8-bit text in the program's code page, as typed.
    std::array<QByteArray, HeaderLineCount> TextLines;
    int Timestore = 1;           // recording time, 1..50 s
    int Condition = NoSelection; // start definition, 0..5
    int Startlimit = 0;          // start threshold, 0..100 %
    int Contrast = 0;            // display contrast, 0..100 %
    int Light = NoSelection;     // backlight, 0 or 1
    int Beep = NoSelection;      // beeper, 0 or 1
    int Filter = NoSelection;    // filter degree, 0..10

    // The values in the order they travel in both directions.
    std::array<int, MenuValueCount> Values() const;

    bool operator==(const TDeviceMenu &other) const;
    bool operator!=(const TDeviceMenu &other) const { return !(*this == other); }
};

// The block "New" gives: empty lines, 5 s, "Internal button M", 20 %, 75 %, light and beep on,
// filter 0.
TDeviceMenu NewDeviceMenu();

// The radio groups, in the order a refusal names the first that has no selection.
enum class TMenuGroup { None, Condition, Filter, Light, Beep };
// The first radio group without a selection; None when every group has one. The value of such
// a group has no form on the line, so the menu is not written while one is found.
TMenuGroup UnselectedGroup(const TDeviceMenu &menu);

// Each value as three digits (hundreds, tens, units) and two 0x00, in block order: 35 bytes.
QByteArray MenuValueBlock(const TDeviceMenu &menu);

// Takes the seven values from the block as read: the low four bits of each of a value's first
// three bytes are its digits. Each value is held to its control's range, backlight and beep keep
// their lowest bit. A block shorter than 35 bytes holds no whole set of values: it changes
// nothing and gives false.
bool ReadMenuValues(QByteArrayView block, TDeviceMenu &menu);

// A header line as written: its text in the instrument's form, 44 characters, then 0x0A.
QByteArray HeaderLineBytes(QByteArrayView text);
// The text of a header line as read: the bytes before the first control character among the
// first 45 (at most 44), back in the code page.
QByteArray HeaderLineText(QByteArrayView received);

} // namespace qx
