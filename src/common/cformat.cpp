/*
 * Produces printf-style fixed and integer text and reads "%f"-style floats, with no dependence on
 * the process locale, through std::to_chars and std::from_chars. FormatFixed and FormatInt write
 * into a stack buffer and right-align the result through PadLeft. ScanFloat scans the longest
 * plain decimal form itself, passes exactly that span to from_chars and applies the sign
 * afterwards. When from_chars reports out of range, OverflowsUpward chooses between infinity and
 * zero from the digits and the exponent.
 */
#include "common/cformat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qx {
namespace {

// Right-aligns n bytes in at least width characters by putting spaces in front; text already as
// wide or wider is kept whole, as printf keeps it.
QByteArray PadLeft(const char *s, std::size_t n, int width)
{
    QByteArray out;
    if (static_cast<int>(n) < width)
        out.fill(' ', width - static_cast<int>(n));
    out.append(s, static_cast<qsizetype>(n));
    return out;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// For a number out of float range: true when it is too large (strtof gives infinity), false when
// too small (strtof gives zero). Decided by the power of ten of its leading significant digit.
bool OverflowsUpward(const char *p, const char *end)
{
    // magnitude ends as the power of ten of the first nonzero digit: each integer digit after it
    // adds one, and each fraction zero before it subtracts one. Example: "0.005" gives -3, "1234"
    // gives 3.
    long magnitude = 0;
    bool seenSignificant = false;
    bool afterPoint = false;
    for (; p < end && (IsDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (!seenSignificant) {
            if (*p != '0') {
                seenSignificant = true;
                if (afterPoint)
                    --magnitude;
            } else if (afterPoint) {
                --magnitude;
            }
        } else if (!afterPoint) {
            ++magnitude;
        }
    }
    long exponent = 0;
    bool negativeExponent = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        // Exponent digits stop adding once the exponent reaches 100000, so a very long exponent
        // cannot overflow long, and the sign test below still sees a value far beyond any float
        // range.
        for (; p < end && IsDigit(*p); ++p)
            exponent = exponent < 100000 ? exponent * 10 + (*p - '0') : exponent;
    }
    // Example: "5e-50" gives 0 + -50, which is negative, so zero; "12e39" gives 1 + 39 = 40, so
    // infinity.
    return magnitude + (negativeExponent ? -exponent : exponent) >= 0;
}

} // namespace

QByteArray FormatFixed(double v, int width, int precision)
{
    // In fixed form the largest double has 309 integer digits, so the buffer leaves room for the
    // sign, the point and a fraction beside them.
    char buf[400];
    // NaN is spelled by hand the way printf spells it, with a minus for a set sign bit; infinity
    // goes through to_chars, which writes "inf" or "-inf".
    if (std::isnan(v)) {
        const char *t = std::signbit(v) ? "-nan" : "nan";
        return PadLeft(t, std::char_traits<char>::length(t), width);
    }
    // to_chars in fixed form with a precision gives exactly the printf digits, locale-free.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    return PadLeft(buf, static_cast<std::size_t>(r.ptr - buf), width);
}

QByteArray FormatInt(long long v, int width)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return PadLeft(buf, static_cast<std::size_t>(r.ptr - buf), width);
}

bool ScanFloat(const char *p, const char *end, float &out)
{
    // Skips the C locale's whitespace set, and never passes end.
    while (p < end &&
           (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r'))
        ++p;
    bool negative = false;
    // The sign is taken here and applied last, so from_chars, which refuses a leading '+', sees
    // only digits.
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char *start = p;
    // digits counts integer and fraction digits together, so "." or "-." alone is no number, while
    // ".5" and "5." are numbers.
    int digits = 0;
    while (p < end && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // An exponent is taken only when at least one digit follows the e and its optional sign; "2e"
    // or "2e+" reads as 2 and leaves the e unread, as strtof does.
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        if (q < end && IsDigit(*q)) {
            while (q < end && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    float value = 0.0f;
    // [start, p) is exactly the scanned span, so from_chars never reads past it, and the general
    // format accepts both the plain form and the exponent form.
    const auto r = std::from_chars(start, p, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        value = OverflowsUpward(start, p) ? std::numeric_limits<float>::infinity() : 0.0f;
    else if (r.ec != std::errc())
        return false;
    out = negative ? -value : value;
    return true;
}

} // namespace qx
