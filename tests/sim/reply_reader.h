#pragma once
// Reads the instrument's record texts the way a receiver of them does: every byte below 0x20 or
// from 0x80 up separates values; a text that does not begin with a separator carries a label as
// its first token; a sample block begins with a 20-byte prefix.
#include <QByteArray>
#include <vector>

namespace simtest {

inline std::vector<double> ReadValues(QByteArray text, bool samples)
{
    if (samples)
        text.replace(0, std::min<int>(20, text.size()),
                     QByteArray(std::min<int>(20, text.size()), '\0'));
    auto separator = [](char c) { return quint8(c) < 0x20 || quint8(c) >= 0x80; };
    std::vector<double> values;
    bool skip = !text.isEmpty() && !separator(text.at(0));
    int i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text.at(i)))
            ++i;
        const int start = i;
        while (i < text.size() && !separator(text.at(i)))
            ++i;
        if (i == start)
            break;
        if (skip) {
            skip = false;
            continue;
        }
        values.push_back(text.mid(start, i - start).toDouble());
    }
    return values;
}

} // namespace simtest
