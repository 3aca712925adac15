#pragma once
// The brake analysis of a record: the speed at which braking began, the mean fully developed
// deceleration (MFDD) between 0.8 and 0.1 of that speed, the efficiency in % of g, the stopping
// distance and time, and the mean pedal force or air pressure over the MFDD range. Every window,
// the page and the command line take their figures from AnalyseBraking.
//
// The speed comes from integrating the deceleration back from standstill, so the analysis assumes
// a stop to standstill on a level road, measured by an instrument that does not pitch with the
// body; a braking that is not a stop cannot be judged by it.
#include "measure/measurement_set.h"

#include <QString>

#include <optional>

namespace qx {

// The thresholds and g the analysis works with.
struct TAnalysisConstants {
    static constexpr double StandardGravity = 9.81; // m/s2, for the efficiency
    static constexpr double MinimumPeak = 1.0;      // m/s2: a smaller peak is no braking
    static constexpr double QuietFraction = 0.1;    // of the peak: below it the brakes are off
    static constexpr double MfddFromFraction = 0.8; // of the initial speed: v_b
    static constexpr double MfddToFraction = 0.1;   // of the initial speed: v_e
    static constexpr double KmhPerMetrePerSecond = 3.6;
};

enum class TAnalysisFailure {
    None,
    UnusableRecord,
    NotNumbers,
    NoBraking,
    BrakingBeforeRecording,
    NoStandstill,
    TooShort,
};

struct TBrakeAnalysis {
    TAnalysisFailure Failure = TAnalysisFailure::UnusableRecord;
    int ChannelCode = ctUndefined;
    int PeakIndex = 0;             // first index of the largest deceleration
    int OnsetIndex = 0;            // last quiet sample before the peak
    int StopIndex = 0;             // first quiet sample after the peak
    double InitialSpeed = 0.0;     // v0, m/s
    double Mfdd = 0.0;             // d_m, m/s2
    double Efficiency = 0.0;       // % of g
    double StoppingDistance = 0.0; // m
    double StoppingTime = 0.0;     // s
    double MfddFrom = 0.0;         // t_b, s from the start of the recording
    double MfddTo = 0.0;           // t_e
    // Mean of the stored force or pressure samples with t_b <= t_k <= t_e that are numbers; none
    // for a deceleration-only record or when no such sample lies in that range.
    std::optional<double> MeanExternal;

    bool Made() const { return Failure == TAnalysisFailure::None; }
    double InitialSpeedKmh() const
    {
        return InitialSpeed * TAnalysisConstants::KmhPerMetrePerSecond;
    }
};

// The analysis of the record as it stands; the record itself is not changed (the start-up spike
// rule of the results is applied to a copy of the samples).
TBrakeAnalysis AnalyseBraking(const TMeasurement &record);

// The analysis of 250 deceleration samples over a recording of sampleTime whole seconds, with the
// external samples of a pedal force or air pressure record (nullptr for deceleration only). The
// samples are taken as they are: AnalyseBraking applies the start-up spike rule before. Only a
// deceleration sample that is not a number stops the analysis; an external one is left out of the
// mean.
TBrakeAnalysis AnalyseSamples(const float *decel, const float *external, int sampleTime);

// A figure of the analysis as every face shows it: two decimals and a decimal point, "58.00".
QString AnalysisNumber(double v);

// Why the analysis cannot be made, in English: "no braking in the record", ...
const char *AnalysisFailureText(TAnalysisFailure failure);

} // namespace qx
