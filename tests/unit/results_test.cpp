/*
 * Checks how a drawn record is evaluated: the graph's margins, how click positions or the
 * instrument's own marks become sample indices, times and means, how start-up spikes are removed,
 * how unusable records are handled, and how slope, time and result labels are formatted.
 * ResultsFixture adds records through qxtest::RecordSet with linear ramps, so every expected mean
 * can be worked out by hand. EvaluateForDraw is called with an 870 by 400 image. Several tests
 * rely on it writing means and cursor times back into the record's HeaderValues.
 */
#include "display/results_texts.h"
#include "measure/results.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using namespace qx;
using qxtest::Fill;
using qxtest::HeaderText;
using qxtest::HeaderValues;
using qxtest::SampleText;

namespace {

// The same image size as in the GraphLayout test, so clicks are fractions of 870 pixels over a
// 52-pixel left margin and a 749-pixel plot.
constexpr int W = 870;
constexpr int H = 400;

// Deriving from RecordSet as well as Test gives each test the shared set and Add, so records pile
// up in one set within a test.
struct ResultsFixture : ::testing::Test, qxtest::RecordSet {
    // Samples k -> k / 10 m/s2 and 100 + k N, so means are easy to tell.
    TMeasurement &Record(const std::vector<double> &header)
    {
        // Sample k reads k / 10 for deceleration and 100 + k for the external channel, so index 83
        // gives 8.3 and 183.
        return Add(header, qxtest::Ramp(250, 0, 0.1), qxtest::Ramp(250, 100, 1));
    }
};

TEST(GraphLayout, MarginsAndPlotByIntegerDivision)
{
    // The parts add back up: 52 + 749 + 69 = 870 wide and 20 + 340 + 40 = 400 high.
    const TGraphLayout g = ComputeGraphLayout(870, 400);
    EXPECT_EQ(g.MarginLeft, 52);
    EXPECT_EQ(g.MarginRight, 69);
    EXPECT_EQ(g.MarginTop, 20);
    EXPECT_EQ(g.MarginBottom, 40);
    EXPECT_EQ(g.PlotWidth, 749);
    EXPECT_EQ(g.PlotHeight, 340);
    EXPECT_EQ(g.LabelTop, 368);
}

TEST_F(ResultsFixture, WithoutCursorsOrMarksTheInstrumentsMeansStay)
{
    TMeasurement &m = Record(HeaderValues(5));
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    ASSERT_TRUE(e.Usable);
    // With no cursor and no mark the indices fall back to 1 and 2. With 5 s over 250 samples each
    // sample is 0.02 s, so the times are 0.02 and 0.04.
    EXPECT_EQ(e.Results.StartIndex, 1);
    EXPECT_EQ(e.Results.EndIndex, 2);
    EXPECT_FLOAT_EQ(e.Results.StartTime, 5.0f / 250);
    EXPECT_FLOAT_EQ(e.Results.EndTime, 10.0f / 250);
    EXPECT_FALSE(e.MeansComputed);
    // 6.5 is the mean put into the header by HeaderValues, left untouched because no means were
    // computed.
    EXPECT_EQ(m.HeaderValues[hvMeanDecel], 6.5f);
}

TEST_F(ResultsFixture, UserCursorIndicesFromClickPositions)
{
    // Image 870: left margin 52, plot 749.
    struct Case {
        float start, end;
        int startIndex, endIndex;
        bool means;
    } cases[] = {
        {0.0f, 0.5f, 1, 128, true},             // left edge: index 0, then 1
        {0.5f, 0.0f, 128, 1, true},             // swapped: same samples
        {300.0f / W, 300.0f / W, 83, 84, true}, // same pixel: apart, two samples
        {300.0f / W, 301.0f / W, 83, 84, true},
        {0.999f, 1.0f, 249, 250, true}, // right end: end index 250 reads sample 249
        {1e9f, 2e9f, 249, 250, true},
    };
    // Each case gets a fresh record, so cursors from an earlier case never carry over.
    for (const auto &c : cases) {
        TMeasurement &m = Record(HeaderValues(5));
        m.CursorStart = c.start;
        m.CursorEnd = c.end;
        const TDrawEvaluation e = EvaluateForDraw(m, W, H);
        EXPECT_EQ(e.Results.StartIndex, c.startIndex) << c.start;
        EXPECT_EQ(e.Results.EndIndex, c.endIndex) << c.end;
        EXPECT_EQ(e.MeansComputed, c.means) << c.start;
    }
}

TEST_F(ResultsFixture, MeansCoverBothCursorSamplesAndAtLeastOne)
{
    TMeasurement &m = Record(HeaderValues(5));
    m.CursorStart = 300.0f / W; // indices 83, 84
    m.CursorEnd = 301.0f / W;
    EvaluateForDraw(m, W, H);
    // Indices 83 and 84 give decelerations 8.3 and 8.4 and forces 183 and 184, so both cursor
    // samples count.
    EXPECT_FLOAT_EQ(m.HeaderValues[hvMeanDecel], (8.3f + 8.4f) / 2);
    EXPECT_FLOAT_EQ(m.HeaderValues[hvMeanExt], (183.0f + 184.0f) / 2);

    TMeasurement &end = Record(HeaderValues(5));
    end.CursorStart = 0.999f;
    end.CursorEnd = 1.0f;
    const TDrawEvaluation e = EvaluateForDraw(end, W, H);
    // End index 250 is one past the last sample and reads sample 249 (24.9). A single sample is
    // its own mean, and 250 × 0.02 s gives 5.0 s.
    EXPECT_FLOAT_EQ(e.Results.EndDecel, 24.9f);
    EXPECT_FLOAT_EQ(e.Results.MeanDecel, 24.9f);
    EXPECT_FLOAT_EQ(e.Results.EndTime, 5.0f);
}

TEST_F(ResultsFixture, CursorsOnOneSpotShowTheMeanOfTheirTwoSamples)
{
    // An earlier pair's mean must not stay on show once both cursors sit on one spot.
    TMeasurement &m = Record(HeaderValues(5));
    PlaceUserCursor(m, false, 300.0f / W);
    PlaceUserCursor(m, true, 600.0f / W);
    // This first draw computes means over the wider pair, which the second draw must replace.
    EvaluateForDraw(m, W, H);
    PlaceUserCursor(m, true, 300.0f / W); // the same click position as the start cursor
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    EXPECT_EQ(e.Results.StartIndex, 83);
    EXPECT_EQ(e.Results.EndIndex, 84);
    EXPECT_TRUE(e.MeansComputed);
    EXPECT_FLOAT_EQ(m.HeaderValues[hvMeanDecel], (8.3f + 8.4f) / 2);
    EXPECT_FLOAT_EQ(m.HeaderValues[hvMeanExt], (183.0f + 184.0f) / 2);
    // The start cursor's time, 83 × 0.02 = 1.66 s, overwrites the value in the header.
    EXPECT_FLOAT_EQ(m.HeaderValues[hvCursor1], 83 * 5.0f / 250);
}

TEST_F(ResultsFixture, InstrumentMarksGiveIndicesTimesAndMeans)
{
    auto v = HeaderValues(5);
    v[hvCursor1] = 1.0;
    v[hvCursor2] = 3.0;
    TMeasurement &m = Record(v);
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    // Marks at 1.0 s and 3.0 s land on samples 50 and 150, one more after the shift, so 51 and
    // 151; 51 × 0.02 = 1.02 s.
    EXPECT_EQ(e.Results.StartIndex, 51);
    EXPECT_EQ(e.Results.EndIndex, 151);
    EXPECT_FLOAT_EQ(e.Results.StartTime, 1.02f);
    EXPECT_FLOAT_EQ(e.Results.EndTime, 3.02f);
    EXPECT_TRUE(e.MeansComputed);
    float sum = 0;
    // The mean runs over both ends inclusive: 151 − 51 + 1 = 101 samples.
    for (int k = 51; k <= 151; ++k)
        sum += m.DecelSamples[k];
    EXPECT_FLOAT_EQ(m.HeaderValues[hvMeanDecel], sum / 101);
    EXPECT_FLOAT_EQ(m.HeaderValues[hvCursor1], 1.02f);
}

TEST_F(ResultsFixture, InstrumentMarksStayPutOverRedraws)
{
    // The means overwrite the cursor times; the next draw still starts from the instrument's marks.
    auto v = HeaderValues(5);
    v[hvCursor1] = 1.0;
    v[hvCursor2] = 3.0;
    TMeasurement &m = Record(v);
    for (int draw = 0; draw < 4; ++draw) {
        const TDrawEvaluation e = EvaluateForDraw(m, W, H);
        EXPECT_EQ(e.Results.StartIndex, 51) << draw;
        EXPECT_EQ(e.Results.EndIndex, 151) << draw;
        // The same stored pixel on every pass shows that the overwritten cursor times are not read
        // back as marks.
        EXPECT_EQ(e.StoredCursorX2, 449) << draw;
    }
}

TEST_F(ResultsFixture, AnEarlyStartMarkKeepsItsSample)
{
    // 0.2 s of 10 s lies inside the plot: its sample is 5, 6 after the shift right.
    auto v = HeaderValues(10);
    v[hvCursor1] = 0.2;
    v[hvCursor2] = 5.0;
    TMeasurement &m = Record(v);
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    // At 10 s the sample step is 0.04 s, so 0.2 s is sample 5 and, after the shift, 6.
    EXPECT_EQ(e.StoredCursorX1, 14);
    EXPECT_EQ(e.Results.StartIndex, 6);
    // A mark at the very start stays at the first sample.
    v[hvCursor1] = 0.0;
    EXPECT_EQ(EvaluateForDraw(Record(v), W, H).Results.StartIndex, 1);
}

TEST_F(ResultsFixture, StartUpSpikesTakeTheSixthSample)
{
    // Samples 0, 2 and 4 are spikes of 25. Each of them is replaced by the sixth sample, 2, while
    // samples 1 and 3 keep their values.
    std::vector<double> decel = {25, 3, 25, 4, 25, 2};
    decel.resize(250, 1.0);
    int slot = Fill(*set, HeaderText(HeaderValues(5)), SampleText(decel));
    EvaluateForDraw(set->Slot(slot), W, H);
    const auto &d = set->Slot(slot).DecelSamples;
    EXPECT_EQ((std::vector<float>{d[0], d[1], d[2], d[3], d[4]}),
              (std::vector<float>{2, 3, 2, 4, 2}));
    decel[5] = 21;
    slot = Fill(*set, HeaderText(HeaderValues(5)), SampleText(decel));
    EvaluateForDraw(set->Slot(slot), W, H);
    // A sixth sample of 21 is itself over the limit, so the first spike stays.
    EXPECT_EQ(set->Slot(slot).DecelSamples[0], 25.0f);
}

TEST_F(ResultsFixture, TheSpikeLimitIsTheDecimal20Point1)
{
    // Samples as single-precision values: 20.1 is stored as 20.1000004, above the decimal 20.1.
    const float stored201 = 20.1f;
    // The largest float below 20.1f.
    const float below201 = std::nextafter(20.1f, 0.0f); // 20.0999985
    struct Case {
        float first, sixth, firstAfter;
    } cases[] = {
        {stored201, 3.0f, 3.0f},
        {below201, 3.0f, below201},
        {25.0f, stored201, 25.0f},
        {25.0f, below201, below201},
    };
    for (const auto &c : cases) {
        TMeasurement &m = Record(HeaderValues(5));
        m.DecelSamples[0] = c.first;
        m.DecelSamples[5] = c.sixth;
        // Taken together, the cases show that a first sample is replaced only if it is above 20.1
        // and the sixth sample is not.
        RemoveStartupSpikes(m);
        EXPECT_EQ(m.DecelSamples[0], c.firstAfter) << c.first << " " << c.sixth;
    }
}

TEST_F(ResultsFixture, AnUnusableRecordIsMarkedAndComputesNothing)
{
    // A deceleration offset of -99999 makes the record unusable. The sample time is then reported
    // as -1 and stored as 255, and the mean is not computed.
    TMeasurement &m = Record(HeaderValues(5, -99999));
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    EXPECT_FALSE(e.Usable);
    EXPECT_EQ(e.SampleTime, -1);
    EXPECT_EQ(m.HeaderValues[hvSampleTime], 255.0f);
    EXPECT_EQ(m.HeaderValues[hvMeanDecel], 6.5f);
}

TEST_F(ResultsFixture, ATinyImageDividesByNothing)
{
    TMeasurement &m = Record(HeaderValues(5));
    m.CursorStart = 0.2f;
    m.CursorEnd = 0.9f;
    // Widths down to 0 with a height of 1 must neither crash nor change usability.
    for (int w : {0, 1, 2, 7})
        EXPECT_TRUE(EvaluateForDraw(m, w, 1).Usable);
}

TEST(SlopeText, DegreesAndMinutes)
{
    // Each literal is split after \xB0 because a hex escape would otherwise swallow the following
    // digits. Minutes are truncated, for example 0.05° × 60 = 3'. A huge angle clamps to the int
    // maximum.
    struct Case {
        float x;
        const char *text;
    } cases[] = {
        {12.5f, "12\xB0"
                "30'"},
        {-12.5f, "-12\xB0"
                 "30'"},
        {5.25f, " 5\xB0"
                "15'"},
        {0.0f, " 0\xB0"
               "00'"},
        {-0.5f, "-0\xB0"
                "30'"},
        {0.05f, " 0\xB0"
                "03'"},
        {123.99f, "123\xB0"
                  "58'"} /* 123.9899978 in single precision */,
        {1e30f, "2147483647\xB0"
                "28'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SlopeText(c.x), QByteArray(c.text)) << c.x;
}

TEST(ResultTexts, TimeTextHasLeadingZeros)
{
    auto m = std::make_unique<TMeasurement>();
    auto &hv = m->HeaderValues;
    hv[hvHour] = 9;
    hv[hvMinute] = 5;
    hv[hvSecond] = 3;
    hv[hvDay] = 1;
    hv[hvMonth] = 2;
    hv[hvYear] = 24;
    // Fields are zero-padded to two digits, and the two-digit year 24 becomes 2024.
    EXPECT_EQ(TimeText(*m), "09:05:03 / 01.02.2024");
}

TEST(ResultTexts, TimeTextAddsTheCenturyWithoutRounding)
{
    // A float sum would make the second year 16779216; the record list has always shown 16779215.
    const struct {
        float year;
        const char *text;
    } cases[] = {{0, "00:00:00 / 00.00.2000"}, {16777215.0f, "00:00:00 / 00.00.16779215"}};
    for (const auto &c : cases) {
        auto m = std::make_unique<TMeasurement>();
        m->HeaderValues[hvYear] = c.year;
        EXPECT_EQ(TimeText(*m), c.text) << c.year;
    }
}

TEST_F(ResultsFixture, ExternalRowsAreEmptyForDecelerationOnly)
{
    auto v = HeaderValues(5);
    v[hvHydroPressure] = -99999;
    v[hvOffsetHydro] = 4;
    v[hvDynamomForce] = 1;
    v[hvOffsetDynam] = 3.5;
    v[hvSlope] = 12.5;
    TMeasurement &m = Record(v);
    const TDrawEvaluation e = EvaluateForDraw(m, W, H);
    // For deceleration only, the external rows Label23, Label11 and Label14 are written empty. The
    // offset 3.5 becomes "3.50", and the slope 12.5 becomes 12°30'.
    const auto texts = ShowResultsTexts(m, e.Results, ctDeceleration, true);
    std::map<QString, QString> byName;
    for (const auto &[name, text] : texts)
        byName[name] = text;
    EXPECT_EQ(byName["Label23"], "");
    EXPECT_EQ(byName["Label11"], "");
    EXPECT_EQ(byName["Label14"], "");
    EXPECT_EQ(byName["Label32"], "3.50");
    EXPECT_EQ(byName["Label34"], QString::fromUtf8("12°30'"));
    EXPECT_EQ(byName["Label18"], "7.25");
    EXPECT_EQ(texts.size(), 16u);
    // While the slope is not viewed its label is written empty, never left as it was.
    std::map<QString, QString> hidden;
    for (const auto &[name, text] : ShowResultsTexts(m, e.Results, ctPedalForce, false))
        hidden[name] = text;
    // All 16 labels are written in both calls. A false fourth argument empties the slope label
    // rather than skipping it.
    EXPECT_EQ(hidden.size(), 16u);
    EXPECT_EQ(hidden.count("Label34"), 1u);
    EXPECT_EQ(hidden["Label34"], "");
}

} // namespace
