#pragma once
// Every float-to-integer conversion truncates toward zero and saturates: NaN gives 0, values
// beyond the range give its ends, so a damaged file never leads to undefined behaviour.
#include <cmath>
#include <limits>

namespace qx {

inline int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace qx
