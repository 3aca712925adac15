/*
 * Computes the brake figures from a record's deceleration samples. It finds the peak, walks out
 * from it to the nearest quiet sample before and after, integrates speed back from standstill and
 * distance forward from the onset, and then takes the MFDD between the crossings of 0.8 and 0.1 of
 * the initial speed. Each step that cannot go on returns at once with its failure kind, so the
 * fields past that step keep their defaults. AnalyseBraking prepares a copy of a record's samples
 * for AnalyseSamples.
 */
#include "measure/brake_analysis.h"

#include "common/cformat.h"
#include "common/truncate.h"
#include "measure/results.h"

#include <array>
#include <cmath>

namespace qx {
namespace {

using TSeries = std::array<double, SampleCount>;

// Where the speed u is passed on the way down: the time and distance, linear within the sample
// interval in which the speed first falls to u or below.
struct TCrossing {
    bool Found = false;
    double Time = 0.0;
    double Distance = 0.0;
};

TCrossing FindCrossing(const TSeries &v, const TSeries &s, int onset, int stop, double u,
                       double sampleTime, double step)
{
    TCrossing c;
    // The search ends at stop - 1, so j + 1 never passes the standstill sample, where the speed is
    // zero.
    for (int j = onset; j < stop; ++j) {
        const double vj = v[std::size_t(j)];
        const double vNext = v[std::size_t(j + 1)];
        if (vNext > u)
            continue;
        // v_j > u here: either j is the onset, where v0 > u, or the interval before it was passed.
        const double f = (vj - u) / (vj - vNext);
        c.Found = true;
        // j * sampleTime / SampleCount equals j * step: the time from the start of the recording
        // to sample j.
        c.Time = double(j) * sampleTime / SampleCount + f * step;
        // The distance added is the mean of the speeds at the interval's start and at the
        // crossing, times the time f * step.
        c.Distance = s[std::size_t(j)] + (vj + u) / 2.0 * f * step;
        return c;
    }
    return c;
}

bool AllFinite(const float *samples)
{
    for (int k = 0; k < SampleCount; ++k)
        if (!std::isfinite(samples[k]))
            return false;
    return true;
}

} // namespace

TBrakeAnalysis AnalyseSamples(const float *decel, const float *external, int sampleTime)
{
    using C = TAnalysisConstants;
    TBrakeAnalysis r;
    if (!AllFinite(decel)) {
        r.Failure = TAnalysisFailure::NotNumbers;
        return r;
    }
    TSeries a{};
    for (int k = 0; k < SampleCount; ++k)
        a[std::size_t(k)] = double(decel[k]);
    const double t = sampleTime;
    const double step = t / SampleCount;

    // The strict > keeps the first index of a tied peak.
    int peak = 0;
    for (int k = 1; k < SampleCount; ++k)
        if (a[std::size_t(k)] > a[std::size_t(peak)])
            peak = k;
    r.PeakIndex = peak;
    const double aMax = a[std::size_t(peak)];
    if (aMax < C::MinimumPeak) {
        r.Failure = TAnalysisFailure::NoBraking;
        return r;
    }
    // With a peak of 6 m/s2, any sample below 0.6 m/s2 counts as quiet.
    const double quiet = C::QuietFraction * aMax;

    int onset = -1;
    // Searching back from the peak finds the quiet sample nearest to it; none down to index 0
    // means the braking was already on when the recording began.
    for (int k = peak - 1; k >= 0 && onset < 0; --k)
        if (a[std::size_t(k)] < quiet)
            onset = k;
    if (onset < 0) {
        r.Failure = TAnalysisFailure::BrakingBeforeRecording;
        return r;
    }
    int stop = -1;
    for (int k = peak + 1; k < SampleCount && stop < 0; ++k)
        if (a[std::size_t(k)] < quiet)
            stop = k;
    if (stop < 0) {
        r.Failure = TAnalysisFailure::NoStandstill;
        return r;
    }
    r.OnsetIndex = onset;
    r.StopIndex = stop;

    // Speed back from standstill, then distance forward from the onset, both by trapezoids.
    TSeries v{};
    TSeries s{};
    // v[stop] stays zero as the standstill. Each step back adds the interval's mean deceleration
    // times step: decelerations 5 and 3 with a step of 0.04 s add 0.16 m/s.
    for (int k = stop - 1; k >= onset; --k)
        v[std::size_t(k)] =
            v[std::size_t(k + 1)] + (a[std::size_t(k)] + a[std::size_t(k + 1)]) / 2.0 * step;
    // s[onset] stays zero, so s[stop] is the distance from the onset to standstill.
    for (int k = onset; k < stop; ++k)
        s[std::size_t(k + 1)] =
            s[std::size_t(k)] + (v[std::size_t(k)] + v[std::size_t(k + 1)]) / 2.0 * step;
    const double v0 = v[std::size_t(onset)];
    r.InitialSpeed = v0;
    r.StoppingDistance = s[std::size_t(stop)];
    r.StoppingTime = double(stop - onset) * step;

    // Set before the checks so that each early return below reports TooShort; only reaching the
    // end resets it to None.
    r.Failure = TAnalysisFailure::TooShort;
    if (!(v0 > 0.0))
        return r;
    const double vb = C::MfddFromFraction * v0;
    const double ve = C::MfddToFraction * v0;
    const TCrossing b = FindCrossing(v, s, onset, stop, vb, t, step);
    const TCrossing e = FindCrossing(v, s, onset, stop, ve, t, step);
    // Distance must grow between the two crossings, or the MFDD below would divide by zero or turn
    // negative.
    if (!b.Found || !e.Found || !(e.Distance - b.Distance > 0.0))
        return r;
    r.MfddFrom = b.Time;
    r.MfddTo = e.Time;
    // vb 16 m/s, ve 2 m/s and 20 m between the crossings give (256 - 4) / 40 = 6.3 m/s2.
    r.Mfdd = (vb * vb - ve * ve) / (2.0 * (e.Distance - b.Distance));
    // 6.3 m/s2 gives 100 * 6.3 / 9.81, about 64.2 %.
    r.Efficiency = 100.0 * r.Mfdd / C::StandardGravity;

    if (external) {
        double sum = 0.0;
        int count = 0;
        for (int k = 0; k < SampleCount; ++k) {
            // Sample times use the same k * t / SampleCount as the crossing times, and the range
            // t_b to t_e includes both ends.
            const double tk = double(k) * t / SampleCount;
            if (tk >= r.MfddFrom && tk <= r.MfddTo && std::isfinite(external[k])) {
                sum += double(external[k]);
                ++count;
            }
        }
        // With no sample in range, MeanExternal stays empty rather than zero.
        if (count > 0)
            r.MeanExternal = sum / count;
    }
    r.Failure = TAnalysisFailure::None;
    return r;
}

TBrakeAnalysis AnalyseBraking(const TMeasurement &record)
{
    // The default analysis carries the UnusableRecord failure.
    if (!IsUsableRecord(record))
        return {};
    const int code = ShownChannelCode(record);
    // Working on a copy leaves the record's own samples unchanged.
    std::array<float, ValueArraySize> decel = record.DecelSamples;
    RemoveStartupSpikes(decel);
    // Only pedal force and air pressure records pass their external samples; any other channel
    // gets nullptr and so no mean.
    const bool external = code == ctPedalForce || code == ctAirPressure;
    TBrakeAnalysis r = AnalyseSamples(decel.data(), external ? record.ExtSamples.data() : nullptr,
                                      TruncToInt(record.HeaderValues[hvSampleTime]));
    r.ChannelCode = code;
    return r;
}

QString AnalysisNumber(double v)
{
    return QString::fromLatin1(FormatFixed(v, 0, 2));
}

const char *AnalysisFailureText(TAnalysisFailure failure)
{
    switch (failure) {
    case TAnalysisFailure::None:
        return "";
    case TAnalysisFailure::UnusableRecord:
        return "unusable record";
    case TAnalysisFailure::NotNumbers:
        return "the record holds samples that are not numbers";
    case TAnalysisFailure::NoBraking:
        return "no braking in the record";
    case TAnalysisFailure::BrakingBeforeRecording:
        return "the braking began before the recording";
    case TAnalysisFailure::NoStandstill:
        return "the vehicle does not stand still within the recording";
    case TAnalysisFailure::TooShort:
        return "too short a braking to compute";
    }
    // Reached only for a value outside the enum's named cases.
    return "";
}

} // namespace qx
