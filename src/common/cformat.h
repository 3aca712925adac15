#pragma once
// Fixed C-style number formats ("%4.2f", "%2.0f", "%4d") and the "%f" reading of tokens,
// always with the point as decimal mark, whatever the process locale.
#include <QByteArray>
#include <cstddef>

namespace qx {

// Same text as printf("%<width>.<precision>f", v) in the C locale.
QByteArray FormatFixed(double v, int width, int precision);
// Same text as printf("%<width>d", v).
QByteArray FormatInt(long long v, int width);

// Reads a decimal number at the start of [p, end) as "%f" does (leading blanks skipped, anything
// after the number ignored), but only the plain form [sign] digits [. digits] [e [sign] digits]:
// "nan", "inf" and hex floats are not numbers. Never reads at or beyond end. Returns false when
// no number begins there; out of range values become +-infinity or +-0 as strtof gives them.
bool ScanFloat(const char *p, const char *end, float &out);

} // namespace qx
