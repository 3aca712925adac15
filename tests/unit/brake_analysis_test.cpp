#include "measure/archive_file.h"
#include "measure/brake_analysis.h"
#include "record_fill.h"
#include "sim/record_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace qx;

namespace {

constexpr int T = 10; // s: a sample every 40 ms
constexpr double Step = T / 250.0;

// Deceleration samples: 0 before `from`, the ramp up to `level` over `rise` samples, `level` up to
// `to` included, 0 after it.
std::vector<float> Braking(int from, int rise, int to, double level)
{
    std::vector<float> a(250, 0.0f);
    for (int k = from; k <= to && k < 250; ++k)
        a[std::size_t(k)] = float(k - from < rise ? level * (k - from + 1) / rise : level);
    return a;
}

TBrakeAnalysis Analyse(const std::vector<float> &decel, const std::vector<float> *ext = nullptr)
{
    return AnalyseSamples(decel.data(), ext ? ext->data() : nullptr, T);
}

// A constant deceleration of D from sample 21 to 120 (n = 100 samples), quiet before and after:
// the trapezoids give v0 = n D step, a speed that falls linearly by D step a sample between the
// half-steps of the edges, and so the figures in closed form.
TEST(BrakeAnalysis, ConstantDecelerationInClosedForm)
{
    const double d = 6.0;
    const int n = 100, onset = 20;
    const TBrakeAnalysis r = Analyse(Braking(onset + 1, 1, onset + n, d));
    ASSERT_TRUE(r.Made()) << AnalysisFailureText(r.Failure);
    EXPECT_EQ(r.OnsetIndex, onset);
    EXPECT_EQ(r.StopIndex, onset + n + 1);
    const double v0 = n * d * Step;
    EXPECT_NEAR(r.InitialSpeed, v0, 1e-12);
    EXPECT_NEAR(r.InitialSpeedKmh(), v0 * 3.6, 1e-11);
    EXPECT_NEAR(r.Mfdd, d, 1e-9);
    EXPECT_NEAR(r.Efficiency, 100 * d / 9.81, 1e-7);
    EXPECT_NEAR(r.StoppingDistance, d * Step * Step * n * (n + 1) / 2, 1e-9);
    // Against the continuous stop from v0: only the half sample of each edge differs.
    EXPECT_NEAR(r.StoppingDistance, v0 * v0 / (2 * d), v0 * Step);
    EXPECT_NEAR(r.StoppingTime, (n + 1) * Step, 1e-12);
    // v(t) = (onset + n + 1/2) D step - D t between the edges.
    EXPECT_NEAR(r.MfddFrom, (onset + n + 0.5 - 0.8 * n) * Step, 1e-9);
    EXPECT_NEAR(r.MfddTo, (onset + n + 0.5 - 0.1 * n) * Step, 1e-9);
    EXPECT_FALSE(r.MeanExternal);
}

// A rise over five samples: the speed still is the area under the samples (trapezoids are exact
// for straight pieces), while the MFDD leaves the rise out and is the plateau.
TEST(BrakeAnalysis, RampIsInTheSpeedButNotInTheMfdd)
{
    const double d = 8.0;
    const int from = 30, rise = 5, to = 130;
    const TBrakeAnalysis r = Analyse(Braking(from, rise, to, d));
    ASSERT_TRUE(r.Made()) << AnalysisFailureText(r.Failure);
    EXPECT_EQ(r.OnsetIndex, from - 1);
    EXPECT_EQ(r.StopIndex, to + 1);
    // Rise from 0 at from - 1 to d at from + rise - 1, the plateau, the drop to 0 at to + 1.
    const double area = d * (rise / 2.0 + (to - (from + rise - 1)) + 0.5) * Step;
    EXPECT_NEAR(r.InitialSpeed, area, 1e-6);
    EXPECT_NEAR(r.Mfdd, d, 1e-9);
    // The mean over the whole stop is lower: the rise counts there.
    EXPECT_LT(r.InitialSpeed * r.InitialSpeed / (2 * r.StoppingDistance), d - 0.1);
}

TEST(BrakeAnalysis, MeanExternalOverTheMfddRange)
{
    // As in the constant case: t_b / step = 40.5 and t_e / step = 110.5, so samples 41 to 110.
    const std::vector<float> decel = Braking(21, 1, 120, 6.0);
    std::vector<float> ext(250);
    for (int k = 0; k < 250; ++k)
        ext[std::size_t(k)] = float(k);
    const TBrakeAnalysis r = Analyse(decel, &ext);
    ASSERT_TRUE(r.Made());
    ASSERT_TRUE(r.MeanExternal);
    EXPECT_DOUBLE_EQ(*r.MeanExternal, (41 + 110) / 2.0);

    // A braking whose speed falls from 0.8 to 0.1 of v0 within one sample interval: no external
    // sample lies in the range, and the mean is empty.
    std::vector<float> jolt(250, 0.0f);
    jolt[100] = 10.0f;
    jolt[101] = -9.0f;
    const TBrakeAnalysis j = Analyse(jolt, &ext);
    ASSERT_TRUE(j.Made()) << AnalysisFailureText(j.Failure);
    EXPECT_GT(j.MfddFrom, 99 * Step);
    EXPECT_LT(j.MfddTo, 100 * Step);
    EXPECT_FALSE(j.MeanExternal);
}

// A force or pressure sample that is not a number neither stops the analysis nor spoils the
// mean: the mean is that of the other samples in the range, or none when none is left.
TEST(BrakeAnalysis, ExternalSamplesThatAreNotNumbersAreLeftOutOfTheMean)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> decel = Braking(21, 1, 120, 6.0); // mean over samples 41 to 110
    const auto ext = [](std::vector<int> bad, float value) {
        std::vector<float> e(250, 500.0f);
        for (int k : bad)
            e[std::size_t(k)] = value;
        return e;
    };
    std::vector<int> wholeRange;
    for (int k = 41; k <= 110; ++k)
        wholeRange.push_back(k);
    const struct {
        const char *name;
        std::vector<float> ext;
        bool mean;
    } cases[] = {
        {"not a number outside the range", ext({3}, nan), true},
        {"not a number inside the range", ext({60}, nan), true},
        {"infinite inside the range", ext({41, 110}, -inf), true},
        {"none left in the range", ext(wholeRange, nan), false},
    };
    for (const auto &c : cases) {
        const TBrakeAnalysis r = Analyse(decel, &c.ext);
        ASSERT_TRUE(r.Made()) << c.name << ": " << AnalysisFailureText(r.Failure);
        EXPECT_NEAR(r.Mfdd, 6.0, 1e-9) << c.name;
        ASSERT_EQ(bool(r.MeanExternal), c.mean) << c.name;
        if (c.mean) {
            EXPECT_DOUBLE_EQ(*r.MeanExternal, 500.0) << c.name;
        }
    }
}

TEST(BrakeAnalysis, RecordsThatCannotBeAnalysed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto with = [](std::vector<float> a, int k, float v) {
        a[std::size_t(k)] = v;
        return a;
    };
    // A spike of 2 whose quiet sample before it is so negative that the speed comes out below 0.
    std::vector<float> backwards(250, 0.0f);
    backwards[99] = -10.0f;
    backwards[100] = 2.0f;
    const struct {
        const char *name;
        std::vector<float> decel;
        TAnalysisFailure failure;
    } cases[] = {
        {"no standstill", Braking(30, 5, 249, 7.0), TAnalysisFailure::NoStandstill},
        {"braking from sample 0", Braking(0, 1, 100, 7.0),
         TAnalysisFailure::BrakingBeforeRecording},
        {"peak below 1 m/s2", Braking(30, 5, 100, 0.99), TAnalysisFailure::NoBraking},
        {"peak of 1 m/s2", Braking(30, 5, 100, 1.0), TAnalysisFailure::None},
        {"not a number", with(Braking(30, 5, 100, 7.0), 200, nan), TAnalysisFailure::NotNumbers},
        {"infinite", with(Braking(30, 5, 100, 7.0), 3, inf), TAnalysisFailure::NotNumbers},
        {"negative speed", backwards, TAnalysisFailure::TooShort},
        // One quiet sample inside the braking ends it there.
        {"quiet sample after the peak", with(Braking(30, 1, 100, 7.0), 60, 0.5f),
         TAnalysisFailure::None},
    };
    for (const auto &c : cases) {
        const TBrakeAnalysis r = Analyse(c.decel);
        EXPECT_EQ(r.Failure, c.failure) << c.name;
    }
    EXPECT_EQ(Analyse(with(Braking(30, 1, 100, 7.0), 60, 0.5f)).StopIndex, 60);
    EXPECT_STREQ(AnalysisFailureText(TAnalysisFailure::NoStandstill),
                 "the vehicle does not stand still within the recording");
}

struct BrakeAnalysisRecords : ::testing::Test, qxtest::RecordSet {
    TMeasurement &Record(const std::vector<double> &header, const std::vector<float> &decel,
                         const std::vector<double> &ext = std::vector<double>(250, 0.0))
    {
        return Add(header, std::vector<double>(decel.begin(), decel.end()), ext);
    }
};

TEST_F(BrakeAnalysisRecords, StartupSpikesAreRemovedFromACopy)
{
    std::vector<float> decel = Braking(30, 5, 100, 7.0);
    for (int k = 0; k < 5; ++k)
        decel[std::size_t(k)] = 25.0f;
    TMeasurement &m = Record(qxtest::HeaderValues(T), decel);
    const TBrakeAnalysis r = AnalyseBraking(m);
    ASSERT_TRUE(r.Made()) << AnalysisFailureText(r.Failure);
    EXPECT_EQ(r.PeakIndex, 34);
    EXPECT_EQ(r.ChannelCode, ctDeceleration);
    EXPECT_EQ(m.DecelSamples[0], 25.0f);
}

TEST_F(BrakeAnalysisRecords, ExternalChannelOnlyForForceAndPressure)
{
    const std::vector<float> decel = Braking(21, 1, 120, 6.0);
    const std::vector<double> ext(250, 420.0);
    const struct {
        double force, pressure;
        bool mean;
    } cases[] = {{-99999, -99999, false}, {3.5, -99999, true}, {-99999, 12.0, true}};
    for (const auto &c : cases) {
        const TBrakeAnalysis r =
            AnalyseBraking(Record(qxtest::HeaderValues(T, 1, c.force, c.pressure), decel, ext));
        ASSERT_TRUE(r.Made());
        EXPECT_EQ(bool(r.MeanExternal), c.mean);
        if (c.mean) {
            EXPECT_NEAR(*r.MeanExternal, 420.0, 1e-9);
        }
    }
    EXPECT_EQ(AnalyseBraking(Record(qxtest::HeaderValues(1201), decel)).Failure,
              TAnalysisFailure::UnusableRecord);
}

TEST_F(BrakeAnalysisRecords, TestRecords)
{
    const auto analyse = [this](const char *name) {
        const QString path = QStringLiteral(QX_TEST_DATA "/records/") + QLatin1String(name);
        return AnalyseBraking(set->Slot(FillFromArchive(*set, ReadArchiveContent(path), path)));
    };
    // Air pressure: 0.5 m/s2, 6.5 from sample 25 to 150, 0.5 again; 20 s, a sample every 80 ms.
    const TBrakeAnalysis air = analyse("air_pressure.dec");
    ASSERT_TRUE(air.Made());
    EXPECT_EQ(air.OnsetIndex, 24);
    EXPECT_EQ(air.StopIndex, 151);
    EXPECT_NEAR(air.InitialSpeed, 0.08 * (3.5 + 6.5 * 125 + 3.5), 1e-9);
    EXPECT_NEAR(air.Mfdd, 6.5, 1e-9);
    ASSERT_TRUE(air.MeanExternal);
    EXPECT_NEAR(*air.MeanExternal, 1100.0, 1e-9);
    // The ramps of the other records never come back down.
    EXPECT_EQ(analyse("pedal_force.dec").Failure, TAnalysisFailure::NoStandstill);
    EXPECT_EQ(analyse("deceleration_only.dec").Failure, TAnalysisFailure::NoStandstill);
    EXPECT_EQ(analyse("legacy_5250.dec").Failure, TAnalysisFailure::NoStandstill);
    EXPECT_EQ(analyse("unusable.dec").Failure, TAnalysisFailure::UnusableRecord);
}

// The simulator's brake tests against the motion they were made from: the regulation allows a
// decelerometer 3 % on the MFDD; the speed is held to 2 %. (The samples' noise can put a quiet
// sample into the rise of a slow stop and cost the speed a little more: over the seeds 1 to 199,
// 11 of 11,512 stops were off by 2 to 3 %, the MFDD never by more than 2.5 %.)
TEST_F(BrakeAnalysisRecords, SimulatedBrakeTestsGiveTheirSpeedAndMfdd)
{
    int judged = 0;
    for (quint32 seed : {1u, 4718u, 99991u}) {
        for (const qxsim::TGeneratedRecord &g : qxsim::GenerateBrakeTests(60, seed)) {
            const TMeasurement &m =
                set->Slot(qxtest::Fill(*set, g.Record.Header, g.Record.Decel, g.Record.Ext));
            const TBrakeAnalysis r = AnalyseBraking(m);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " " << g.Record.Header.left(4).constData() << " T "
                         << m.HeaderValues[hvSampleTime]);
            if (!g.Stops) {
                EXPECT_EQ(r.Failure, TAnalysisFailure::NoStandstill);
                continue;
            }
            ASSERT_TRUE(r.Made()) << AnalysisFailureText(r.Failure);
            EXPECT_NEAR(r.InitialSpeed / g.InitialSpeed, 1.0, 0.02);
            EXPECT_NEAR(r.Mfdd / g.Mfdd, 1.0, 0.03);
            ++judged;
        }
    }
    EXPECT_GT(judged, 90);
}

} // namespace
