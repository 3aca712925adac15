/*
 * Holds the fixed descriptions of the primary data rows and makes their value texts.
 * PrimaryDataValues fills row 1 from the given time text, row 2 from the channel name, and the
 * rest from header values through GeneralNumberText. GeneralNumberText rounds to six significant
 * digits and then chooses fixed or exponent notation, with the separator it is given and a
 * three-digit exponent.
 */
#include "display/primary_data.h"

#include "common/own_texts.h"
#include "common/truncate.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qx {

const char *const PrimaryRowTexts[PrimaryDataRows] = {
    "Time of meas.",
    "Identification",
    "Sample setting time",
    "Threshold set value",
    "Start definition",
    "Decel. offset",
    "Force offset",
    "Pressure offset",
    "Position max.decel",
    "Position max. f./p.",
    "Cursor position 1 ",
    "Cursor position 2 ",
    "Maximum deceler. ",
    "Maximum f./p. ",
    "Medium  deceler. ",
    "Medium f./p. ",
    "Offset hydro p.",
    "Offset dynam. f.",
    "Hydro pressure",
    "Dynamom. force",
    "Offset dif.len",
    "Dif.len",
    "Slope",
    "Reserve",
};

QString GeneralNumberText(double value, const QString &decimalPoint)
{
    constexpr int Precision = 6;
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Rounded to six significant digits first: "d.ddddde+X".
    char buf[64];
    // The rounding happens here, so a carry moves the exponent: 999999.7 becomes "1.00000e+06" and
    // then prints as "1E+006".
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, Precision - 1);
    const std::string_view s(buf, std::size_t(r.ptr - buf));
    const std::size_t e = s.find('e');
    const bool negative = s.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (s[i] != '.')
            digits += s[i];
    const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    // Trailing zeros are dropped but one digit always stays; a zero of either sign becomes "0"
    // without a sign.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out = negative ? QStringLiteral("-") : QString();
    const bool zero = digits == "0";
    // Example: 1234567 gives digits "123457" and exponent 6, printed as "1.23457E+006". 0.00012
    // gives digits "12" and exponent -4, which stays fixed.
    if (!zero && (exponent >= Precision || exponent < -5)) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += decimalPoint;
            out += QLatin1String(digits.data() + 1, qsizetype(digits.size() - 1));
        }
        out += exponent < 0 ? QLatin1String("E-") : QLatin1String("E+");
        out += QString::number(std::abs(exponent)).rightJustified(3, QLatin1Char('0'));
        return out;
    }
    if (zero)
        return QStringLiteral("0");
    if (exponent >= 0) {
        // Exponent 2 with digits "12" needs three whole digits, so a zero is padded on to give
        // "120".
        const std::size_t whole = std::size_t(exponent) + 1;
        const std::string intPart = digits.size() >= whole
                                        ? digits.substr(0, whole)
                                        : digits + std::string(whole - digits.size(), '0');
        out += QLatin1String(intPart.data(), qsizetype(intPart.size()));
        if (digits.size() > whole) {
            out += decimalPoint;
            out += QLatin1String(digits.data() + whole, qsizetype(digits.size() - whole));
        }
    } else {
        // Exponent -4 with digits "12" gives "0", the separator, three zeros, then "12":
        // "0.00012".
        out += QLatin1Char('0');
        out += decimalPoint;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QLatin1String(digits.data(), qsizetype(digits.size()));
    }
    return out;
}

std::array<QString, PrimaryDataRows>
PrimaryDataValues(const TMeasurement &record, const QString &timeText, const QString &decimalPoint)
{
    std::array<QString, PrimaryDataRows> values;
    values[0] = timeText;
    // The channel's name in the chosen language (English on the command line).
    values[1] = OwnText(ChannelName(TruncToInt(record.HeaderValues[hvIdentification]) & 0xFF));
    // Row 3 reads header value 7 and row 24 reads header value 28.
    for (int row = 3; row <= PrimaryDataRows; ++row)
        values[std::size_t(row - 1)] =
            GeneralNumberText(record.HeaderValues[std::size_t(row + 4)], decimalPoint);
    return values;
}

} // namespace qx
