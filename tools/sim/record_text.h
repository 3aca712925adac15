#pragma once
// The texts in which the instrument sends a record: its header (28 values) and its two sample
// blocks (a 20-byte prefix and 250 values), every value followed by CR LF.
#include <QByteArray>
#include <array>
#include <vector>

namespace qxsim {

constexpr int HeaderValueCount = 28;
constexpr int SampleCount = 250;
constexpr int SamplePrefixLength = 20;
constexpr double Absent = -99999; // a value the instrument does not have
constexpr double NoSlope = -1000;

// Header value indices, in the order the header carries them.
enum THeaderIndex {
    hSecond,
    hMinute,
    hHour,
    hDay,
    hMonth,
    hYear,
    hChannel,
    hSampleTime,
    hThreshold,
    hStart,
    hDecelOffset,
    hForceOffset,
    hPressureOffset,
    hPosMaxDecel,
    hPosMaxExt,
    hCursor1,
    hCursor2,
    hMaxDecel,
    hMaxExt,
    hMeanDecel,
    hMeanExt,
    hHydro,
    hWeight,
    hHydroPresent,
    hWeightPresent,
    hDifLenOffset,
    hDifLen,
    hSlope,
};

using THeaderValues = std::array<double, HeaderValueCount>;

// "H" and the three-digit record number (1..128), CR LF, then each value and CR LF. The label is
// one token ahead of the values, so that a reader skips it as the first token.
QByteArray HeaderReply(int recordNumber, const THeaderValues &values);

// Letter ('Z' or 'C'), record number, sample count and recording time, padded with blanks to 18
// bytes and ended by CR LF; then each sample with the given decimals and CR LF.
QByteArray SampleReply(char letter, int recordNumber, int sampleTime,
                       const std::vector<double> &samples, int decimals);

// What an empty record slot gives: dates and the recording time of erased memory (255), channel
// code 0xAA and every other value absent. It is not a usable record.
QByteArray EmptyHeaderReply(int recordNumber);
// 250 zero samples.
QByteArray EmptySampleReply(char letter, int recordNumber);

// The value as its text: the absent and no-slope marks as whole numbers, others fixed-point.
QByteArray ValueText(double value, int decimals);

} // namespace qxsim
