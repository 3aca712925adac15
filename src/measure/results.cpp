/*
 * Turns a record and a graph size into what a draw needs. That covers margins as fixed percentages
 * of the image, a usability check, removal of start-up spikes, and cursor sample indices taken
 * from the user's fractions or the instrument's mark times. It also covers the values and times at
 * those indices and, when wanted, the means between them. EvaluateForDraw changes the record it is
 * given: spikes are replaced, an unusable record gets recording length 255, and means and cursor
 * times go into the header values. PlaceUserCursor switches a record to user cursors, and
 * SlopeText formats an angle as text.
 */
#include "measure/results.h"

#include "common/cformat.h"
#include "common/truncate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qx {
namespace {

constexpr int LastSample = SampleCount - 1;

// Index of a user cursor at pixel x of the image.
int UserCursorIndex(int x, const TGraphLayout &g)
{
    if (x <= g.MarginLeft || g.PlotWidth <= 0)
        return 0;
    // Example: MarginLeft 60, PlotWidth 860 and x 490 give 430 * 250 / 860 = 125; 64-bit
    // arithmetic keeps the product from overflowing, and the result is capped at the last sample.
    const std::int64_t index = (std::int64_t(x) - g.MarginLeft) * SampleCount / g.PlotWidth;
    return int(std::min<std::int64_t>(index, LastSample));
}

// Index of an instrument mark: taken from the mark whenever it lies right of the plot's left edge.
int StoredCursorIndex(float markTime, float sampleTime, int offset)
{
    // A mark at or left of the plot's left edge maps to sample 0.
    if (offset <= 0)
        return 0;
    // The mark's share of the sample time, scaled to SampleCount; for example, mark 0.5 with
    // sample time 2 gives 0.25 * 250, truncated to 62.
    return std::min(TruncToInt(markTime / sampleTime * float(SampleCount)), LastSample);
}

// Indices run to 250 (one right of the last sample); the values there are those of sample 249.
float SampleAt(const std::array<float, ValueArraySize> &samples, int index)
{
    // Clamping makes index 250, which the one-right shift can reach, read sample 249.
    return samples[static_cast<std::size_t>(std::clamp(index, 0, LastSample))];
}

} // namespace

TGraphLayout ComputeGraphLayout(int width, int height)
{
    TGraphLayout g;
    // Example: width 1000 and height 600 give margins of 60 left, 80 right, 30 top and 60 bottom,
    // a plot of 860 by 510, and a label row at 12 + 510 + 30 = 552.
    g.MarginLeft = width * 6 / 100;
    g.MarginRight = width * 8 / 100;
    g.MarginTop = height * 5 / 100;
    g.MarginBottom = height * 10 / 100;
    g.PlotWidth = width - g.MarginLeft - g.MarginRight;
    g.PlotHeight = height - g.MarginTop - g.MarginBottom;
    g.LabelTop = g.MarginBottom / 5 + g.PlotHeight + g.MarginTop;
    return g;
}

void RemoveStartupSpikes(std::array<float, ValueArraySize> &d)
{
    // The limit is the decimal 20.1, compared in double precision: a sample stored as 20.1 is
    // 20.1000004 in single precision and so lies above it.
    constexpr double SpikeLimit = 20.1;
    // Only the first five samples are checked, each against the sixth, so a sixth sample above the
    // limit leaves all five as they are.
    for (std::size_t k = 0; k < 5; ++k)
        if (double(d[k]) > SpikeLimit && double(d[5]) < SpikeLimit)
            d[k] = d[5];
}

void RemoveStartupSpikes(TMeasurement &record)
{
    RemoveStartupSpikes(record.DecelSamples);
}

TDrawChannel ReadDrawChannel(TMeasurement &record)
{
    TDrawChannel c;
    auto &hv = record.HeaderValues;
    // T is truncated before the usability check, because for an unusable record hvSampleTime is
    // overwritten just below.
    const int t = TruncToInt(hv[hvSampleTime]);
    c.ChannelCode = ShownChannelCode(record);
    c.Usable = IsUsableRecord(record);
    c.SampleTime = c.Usable ? t : -1;
    if (!c.Usable)
        hv[hvSampleTime] = 255.0f;
    return c;
}

TDrawEvaluation EvaluateForDraw(TMeasurement &record, int width, int height)
{
    TDrawEvaluation e;
    auto &hv = record.HeaderValues;
    // Two cursors placed on one spot still bound two samples; only cursors never placed (both
    // at 0) leave the instrument's means.
    bool meansWanted = record.CursorStart != record.CursorEnd || record.CursorStart != 0.0f;

    const TDrawChannel channel = ReadDrawChannel(record);
    e.Usable = channel.Usable;
    e.ChannelCode = channel.ChannelCode;
    e.SampleTime = channel.SampleTime;
    const int t = channel.SampleTime;
    e.Layout = ComputeGraphLayout(width, height);
    // Spikes are removed even from an unusable record, since this happens before the early return.
    RemoveStartupSpikes(record);
    if (!e.Usable)
        return e;

    const TGraphLayout &g = e.Layout;
    TMeasResults &r = e.Results;
    // The cursor fraction times the image width gives a pixel, which UserCursorIndex maps into the
    // plot.
    r.StartIndex = UserCursorIndex(TruncToInt(float(width) * record.CursorStart), g);
    r.EndIndex = UserCursorIndex(TruncToInt(float(width) * record.CursorEnd), g);
    if (record.StoredCursors) {
        const float sampleTime = hv[hvSampleTime];
        // These are pixel offsets from the plot's left edge; each one also decides whether its
        // mark maps to sample 0.
        e.StoredCursorX1 = TruncToInt(record.MarkTime1 / sampleTime * float(g.PlotWidth));
        e.StoredCursorX2 = TruncToInt(record.MarkTime2 / sampleTime * float(g.PlotWidth));
        r.StartIndex = StoredCursorIndex(record.MarkTime1, sampleTime, e.StoredCursorX1);
        r.EndIndex = StoredCursorIndex(record.MarkTime2, sampleTime, e.StoredCursorX2);
        meansWanted = true;
    }

    // One sample right of each cursor; the two never coincide below the last sample.
    if (r.StartIndex == r.EndIndex)
        ++r.EndIndex;
    if (r.StartIndex < LastSample)
        ++r.StartIndex;
    if (r.EndIndex < LastSample)
        ++r.EndIndex;

    r.StartDecel = SampleAt(record.DecelSamples, r.StartIndex);
    r.EndDecel = SampleAt(record.DecelSamples, r.EndIndex);
    r.StartExt = SampleAt(record.ExtSamples, r.StartIndex);
    r.EndExt = SampleAt(record.ExtSamples, r.EndIndex);
    // Each time scales an index by T over SampleCount; index 125 with T 2 gives 1.0.
    r.StartTime = float(r.StartIndex * t) / float(SampleCount);
    r.EndTime = float(r.EndIndex * t) / float(SampleCount);

    if (meansWanted) {
        // Both bounds are capped at the last sample, so an index of 250 averages only through
        // sample 249.
        const int from = std::min(std::min(r.StartIndex, r.EndIndex), LastSample);
        const int to = std::min(std::max(r.StartIndex, r.EndIndex), LastSample);
        float sumDecel = 0.0f;
        float sumExt = 0.0f;
        for (int i = from; i <= to; ++i) {
            sumDecel += record.DecelSamples[static_cast<std::size_t>(i)];
            sumExt += record.ExtSamples[static_cast<std::size_t>(i)];
        }
        const float count = float(to - from + 1);
        r.MeanDecel = sumDecel / count;
        r.MeanExt = sumExt / count;
        // The results are written back into the record's header values, in addition to the
        // returned evaluation.
        hv[hvMeanDecel] = r.MeanDecel;
        hv[hvMeanExt] = r.MeanExt;
        hv[hvCursor1] = r.StartTime;
        hv[hvCursor2] = r.EndTime;
        e.MeansComputed = true;
    }
    return e;
}

void PlaceUserCursor(TMeasurement &record, bool endCursor, float fraction)
{
    (endCursor ? record.CursorEnd : record.CursorStart) = fraction;
    // Any click turns off the instrument's marks, so the next evaluation uses CursorStart and
    // CursorEnd.
    record.StoredCursors = false;
}

QByteArray SlopeText(float degrees)
{
    const double x = degrees;
    const int d = TruncToInt(x);
    // Hundredths of a degree are taken from the magnitude and turned into minutes by the factor
    // 0.6; for example, 12.5 gives 50 hundredths and 30 minutes.
    const int hundredths = TruncToInt(std::fabs(x) * 100.0) % 100;
    const int m = TruncToInt(hundredths * 0.6);
    QByteArray s = FormatInt(d, 4);
    s.append(char(0xB0));
    s.append(FormatInt(m, 2));
    s.append('\'');
    // For a slope between -1 and 0 the integer part is 0 and carries no sign, so the blank before
    // it becomes a minus, and -0.5 reads "  -0", then the degree sign, then "30'".
    if (x < 0 && d == 0 && s.size() > 2 && s[2] == ' ')
        s[2] = '-';
    // A one-digit minute value leaves a blank at index 5, which is turned into a zero, so 5
    // minutes reads "05".
    if (s.size() > 5 && s[5] == ' ')
        s[5] = '0';
    // At most two leading blanks are removed, so "  -0" loses both while a four-digit degree value
    // has none to lose.
    for (int i = 0; i < 2 && s.startsWith(' '); ++i)
        s.remove(0, 1);
    return s;
}

} // namespace qx
