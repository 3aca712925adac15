#pragma once
// The data check of the calibration memory: one checksum byte per bank of eight groups, three
// banks each, and whether the three banks of a group agree.
#include "calib/calib_image.h"

#include <array>

namespace qx {

class TCalibTable;

inline constexpr int CalibGroupCount = 8;
inline constexpr int CalibBankCount = CalibGroupCount * 3;
inline constexpr int CalibCheckBoxCount = CalibGroupCount * 4;

struct TCalibBankLine {
    int First, Last;   // covered bytes, both included
    int ChecksumByte;  // where the bank's checksum is stored
    int Row;           // the table row of that byte
    const char *Box;   // the bank's check box
    const char *Group; // the group's name on the command line
};

// Menu, text, deceleration, force, pressure, battery, hydraulic pressure, vertical force; banks
// #1 to #3 within each.
const std::array<TCalibBankLine, CalibBankCount> &CalibBankLines();
// The agreement box of each group, in the same order.
const std::array<const char *, CalibGroupCount> &CalibAgreementBoxes();

// 255 minus the byte sum modulo 256 of the covered bytes.
quint8 BankChecksum(const TCalibImage &image, int first, int last);

enum class TBoxColour { None, Green, Red };

// The 32 boxes of the check: per group its three banks then its agreement box, in the order of
// CalibBankLines. Ticks are cleared whenever a new image is shown; colours stay until the next
// check.
struct TCalibBoxes {
    std::array<bool, CalibCheckBoxCount> Ticked{};
    std::array<TBoxColour, CalibCheckBoxCount> Colour{};

    void Untick() { Ticked.fill(false); }
    bool AllTicked() const;
};

// The object name of box i (0..31): "CHB91", "CHB92", "CHB93", "CHB94", "CHB81", ...
const char *CalibBoxName(int box);

// Checks every bank: "OK" or "XX" into the check cell of its checksum row, ticks and colours
// the boxes. With `correct`, each bank's computed checksum is stored into the image afterwards,
// right or not; agreement is judged on the bytes as they were before.
void CheckCalibImage(TCalibImage &image, bool correct, TCalibTable &table, TCalibBoxes &boxes);

} // namespace qx
