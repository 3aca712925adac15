#pragma once
// The primary data of a record: its header values as the instrument delivered them, one row each
// with a fixed description.
#include "measure/measurement_set.h"

#include <QString>

#include <array>

namespace qx {

constexpr int PrimaryDataRows = 24;

// The descriptions of rows 1 ... 24 (blanks belong to the texts).
extern const char *const PrimaryRowTexts[PrimaryDataRows];

// Six significant digits in fixed notation, trailing zeros dropped; exponent notation ("1.23457E+006",
// "1E-007") when the value has more than six digits before the point or its magnitude is below
// 0.00001. decimalPoint is the separator shown.
QString GeneralNumberText(double value, const QString &decimalPoint);

// The value column: row 1 the time text, row 2 the channel name, rows 3 ... 24 header values 7 ... 28.
std::array<QString, PrimaryDataRows>
PrimaryDataValues(const TMeasurement &record, const QString &timeText, const QString &decimalPoint);

} // namespace qx
