// Text to numbers: the instrument's header and sample replies are decimal tokens separated by
// control characters (and, as the instrument sends them, bytes from 0x80 up).
#include "common/cformat.h"
#include "common/truncate.h"
#include "measure/measurement_set.h"

#include <algorithm>

namespace qx {
namespace {

constexpr int SampleReplyPrefix = 20;

} // namespace

int ParseTokens(const char *text, std::uint32_t length, bool skipPrefix, float *values,
                int maxValues)
{
    // Work on a copy: the raw text stays as received, it is what archive files store.
    std::array<char, SampleTextSize> buf;
    const std::size_t end = std::min<std::size_t>(length, buf.size());
    for (std::size_t i = 0; i < end; ++i)
        buf[i] = static_cast<signed char>(text[i]) < 32 ? 0 : text[i];
    if (skipPrefix)
        std::fill(buf.begin(), buf.begin() + std::min<std::size_t>(end, SampleReplyPrefix), 0);
    std::size_t pos = 0;
    int index = 0;
    while (index < maxValues) {
        // The run at the current position is passed over first: a text that begins with a
        // non-separator has its first token skipped.
        while (pos < end && buf[pos] != 0)
            ++pos;
        while (pos < end && buf[pos] == 0)
            ++pos;
        if (pos >= end)
            break;
        std::size_t tokenEnd = pos;
        while (tokenEnd < end && buf[tokenEnd] != 0)
            ++tokenEnd;
        float v = 0.0f;
        if (ScanFloat(buf.data() + pos, buf.data() + tokenEnd, v))
            values[index] = v;
        ++index;
    }
    return index;
}

namespace {

void ParseSamples(const char *text, std::uint32_t length,
                  std::array<float, ValueArraySize> &samples, float lowerLimit)
{
    samples.fill(0.0f);
    const int read = ParseTokens(text, std::min<std::uint32_t>(length, SampleTextSize), true,
                                 samples.data(), SampleCount);
    if (read < SampleCount)
        return;
    for (int k = 0; k < SampleCount; ++k)
        samples[static_cast<std::size_t>(k)] =
            std::max(samples[static_cast<std::size_t>(k)], lowerLimit);
}

} // namespace

int CompleteSampleCount(const char *text, std::uint32_t length)
{
    // A value is whole once the separator after it has come: a reply that stops inside its last
    // value (or just after it) leaves that value out.
    std::uint32_t end = std::min<std::uint32_t>(length, SampleTextSize);
    while (end > 0 && static_cast<signed char>(text[end - 1]) >= 32)
        --end;
    std::array<float, ValueArraySize> scratch{};
    return ParseTokens(text, end, true, scratch.data(), SampleCount);
}

int ChannelCode(const TMeasurement &record)
{
    return TruncToInt(record.HeaderValues[hvIdentification]) & 0xFF;
}

int ShownChannelCode(const TMeasurement &record)
{
    return TruncToInt(record.HeaderValues[hvSampleTime]) == 255 ? int(ctUndefined)
                                                                : ChannelCode(record);
}

bool IsUsableHeader(float sampleTime, float identification)
{
    const int t = TruncToInt(sampleTime);
    if (t < 1 || t > 1200 || t == 255)
        return false;
    const int code = TruncToInt(identification) & 0xFF;
    return code == ctDeceleration || code == ctPedalForce || code == ctAirPressure;
}

bool IsUsableRecord(const TMeasurement &record)
{
    return IsUsableHeader(record.HeaderValues[hvSampleTime], record.HeaderValues[hvIdentification]);
}

int ChannelCodeFromOffsets(float decelOffset, float forceOffset, float pressureOffset)
{
    if (!IsPresentValue(decelOffset))
        return ctUndefined;
    int code = ctDeceleration;
    if (IsPresentValue(forceOffset))
        code = ctPedalForce;
    if (IsPresentValue(pressureOffset))
        code = ctAirPressure;
    return code;
}

const char *ChannelName(int code)
{
    switch (code) {
    case ctDeceleration:
        return "Deceleration";
    case ctPedalForce:
        return "Pedom. force";
    case ctAirPressure:
        return "Air pressure";
    case ctHydroPressure:
        return "Hydro pressure";
    case ctDynamometer:
        return "Dynamometer";
    case ctLineDifference:
        return "Line difference";
    default:
        return "Undefined";
    }
}

void ParseHeaderText(TMeasurement &record)
{
    auto &hv = record.HeaderValues;
    hv[hvIdentification] = 0.0f;
    hv[hvSampleTime] = 0.0f;
    ParseTokens(record.HeaderText.data(),
                std::min<std::uint32_t>(record.HeaderLength, HeaderTextSize), false, hv.data(),
                ParsedHeaderValues);

    hv[hvIdentification] =
        float(ChannelCodeFromOffsets(hv[hvDecelOffset], hv[hvForceOffset], hv[hvPressureOffset]));
    if (!IsUsableRecord(record))
        hv[hvSampleTime] = 255.0f;

    record.StoredCursors = true;
    for (int i : {hvCursor1, hvCursor2}) {
        if (hv[i] < 0.0f) {
            hv[i] = NoCursorOrSlope;
            record.StoredCursors = false;
        }
    }
    record.MarkTime1 = hv[hvCursor1];
    record.MarkTime2 = hv[hvCursor2];
}

void ParseDecelText(TMeasurement &record)
{
    ParseSamples(record.DecelText.data(), record.DecelLength, record.DecelSamples, -0.1f);
}

void ParseExtText(TMeasurement &record)
{
    ParseSamples(record.ExtText.data(), record.ExtLength, record.ExtSamples, -10.0f);
}

} // namespace qx
