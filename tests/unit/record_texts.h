#pragma once
// Builders for the instrument's texts as tests need them.
#include <QByteArray>

#include <vector>

namespace qxtest {

// A header reply: a line feed, then the values joined by CR LF.
inline QByteArray HeaderText(const std::vector<double> &values, bool leadingSeparator = true)
{
    QByteArray text = leadingSeparator ? QByteArray("\n") : QByteArray();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            text += "\r\n";
        text += QByteArray::number(values[i], 'g', 9);
    }
    return text;
}

// The 28 header values of a usable record of T seconds with the given channel offsets.
inline std::vector<double> HeaderValues(double sampleTime, double decelOffset = 1,
                                        double forceOffset = -99999, double pressureOffset = -99999)
{
    std::vector<double> v(28, -99999);
    v[0] = 3;
    v[1] = 5;
    v[2] = 9;
    v[3] = 1;
    v[4] = 2;
    v[5] = 24; // 09:05:03 01.02.2024
    v[6] = 0;
    v[7] = sampleTime;
    v[8] = 2;
    v[9] = 1;
    v[10] = decelOffset;
    v[11] = forceOffset;
    v[12] = pressureOffset;
    v[13] = 1.5;
    v[14] = 1.6;
    v[15] = -1;
    v[16] = -1;
    v[17] = 7.25;
    v[18] = 350;
    v[19] = 6.5;
    v[20] = 300;
    v[21] = -99999;
    v[22] = -99999;
    v[23] = -99999;
    v[24] = -99999;
    v[25] = 0;
    v[26] = 0;
    v[27] = -1000;
    return v;
}

// A sample reply: a 20-byte prefix, then the values each on its own line.
inline QByteArray SampleText(const std::vector<double> &values)
{
    QByteArray text("Z\r\n0123456789012345");
    for (double v : values)
        text += "\r\n" + QByteArray::number(v, 'g', 9);
    text += "\r\n";
    return text;
}

inline std::vector<double> Ramp(int count, double start, double step)
{
    std::vector<double> v;
    for (int i = 0; i < count; ++i)
        v.push_back(start + i * step);
    return v;
}

} // namespace qxtest
