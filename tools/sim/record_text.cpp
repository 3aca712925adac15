/*
 * Formats records as reply text. ValueText rounds each value to its decimals. HeaderReply writes
 * the label and the 28 header values, and SampleReply writes a fixed 20-byte prefix and the
 * samples. The empty-slot replies are built through these same two functions.
 */
#include "sim/record_text.h"

#include <cmath>

namespace qxsim {
namespace {

// Decimals of each header value.
constexpr int Decimals[HeaderValueCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // time, channel, sample time, threshold, start
    1, 1, 1,                      // offsets
    2, 2, 2, 2,                   // positions, cursors
    2, 1, 2, 1,                   // maxima and means
    2, 2, 0, 0,                   // hydraulic pressure, weight and their presence
    1, 1, 2,                      // line difference, slope
};

QByteArray Label(char letter, int recordNumber)
{
    // Record 5 under 'H' gives "H005". Numbers of four or more digits are not shortened.
    return letter + QByteArray::number(recordNumber).rightJustified(3, '0');
}

} // namespace

QByteArray ValueText(double value, int decimals)
{
    // The marks come out as "-99999" and "-1000", never as fixed-point text.
    if (value == Absent || value == NoSlope)
        return QByteArray::number(qint64(value));
    // + 0.0 turns a rounded -0 into 0
    const double scale = std::pow(10.0, decimals);
    // 7.456 with 2 decimals becomes round(745.6) / 100 = 7.46.
    return QByteArray::number(std::round(value * scale) / scale + 0.0, 'f', decimals);
}

QByteArray HeaderReply(int recordNumber, const THeaderValues &values)
{
    QByteArray text = Label('H', recordNumber) + "\r\n";
    for (int i = 0; i < HeaderValueCount; ++i)
        text += ValueText(values[size_t(i)], Decimals[i]) + "\r\n";
    return text;
}

QByteArray SampleReply(char letter, int recordNumber, int sampleTime,
                       const std::vector<double> &samples, int decimals)
{
    QByteArray text = Label(letter, recordNumber) + " n" + QByteArray::number(SampleCount) + " t" +
                      QByteArray::number(sampleTime).rightJustified(2, '0');
    // Truncating keeps the prefix at exactly 18 bytes even for long text, so with CR LF it takes
    // 20 bytes. For example "Z001 n250 t05" is padded with five blanks.
    text = text.leftJustified(SamplePrefixLength - 2, ' ', true) + "\r\n";
    for (double v : samples)
        text += ValueText(v, decimals) + "\r\n";
    return text;
}

QByteArray EmptyHeaderReply(int recordNumber)
{
    THeaderValues v;
    v.fill(Absent);
    // The indices from hSecond to hYear are consecutive in the enum, so this loop covers the whole
    // date and time.
    for (int i = hSecond; i <= hYear; ++i)
        v[size_t(i)] = 255;
    v[hChannel] = 0xAA;
    v[hSampleTime] = 255;
    v[hThreshold] = 255;
    v[hStart] = 255;
    return HeaderReply(recordNumber, v);
}

QByteArray EmptySampleReply(char letter, int recordNumber)
{
    // Sample time 0 gives the prefix "t00".
    return SampleReply(letter, recordNumber, 0, std::vector<double>(SampleCount, 0.0), 2);
}

} // namespace qxsim
