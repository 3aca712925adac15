#pragma once
// The layout of the calibration memory: 271 named values, each a row of the calibration table.
// Bytes 774 to 783 belong to no row; the 5-byte texts at 544 and 804 overlap the byte rows that
// follow them.
#include <QString>

#include <vector>

namespace qx {

enum class TCalibKind { Byte, Real, Text45, Text5 };

struct TCalibRow {
    int Address = 0;
    TCalibKind Kind = TCalibKind::Byte;
    int Bank = 0; // 1 to 3, or 0 for an unbanked value
    const char *Description = "";
};

inline constexpr int CalibRowCount = 271;

// Rows 1 to 271 as elements 0 to 270.
const std::vector<TCalibRow> &CalibRows();

// Bytes a value of that kind takes.
int KindSize(TCalibKind kind);

// The row's 26-character label: address right-aligned in 4, a blank, bank ("#1" or two blanks),
// a blank, the description left-aligned in 17, a blank. The table's columns 1 to 3 are cut
// from it.
QString RowLabel(const TCalibRow &row);

} // namespace qx
