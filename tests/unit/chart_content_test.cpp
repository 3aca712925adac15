/*
 * Tests ChartContentFor, which turns a stored measurement and the start and end points of the
 * results into chart data: axis maxima, axis and series titles, and point lists. Records come from
 * qxtest::RecordSet through Record. A force or pressure offset of -99999 leaves that external
 * channel out, and Series2 is then titled "Not used". Series3 carries the start and end marks
 * taken from TMeasResults.
 */
#include "display/chart_content.h"
#include "record_fill.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

// The order matters: the deceleration, pedal-force and air-pressure titles are the ones expected
// in Series1Title and Series2Title.
const std::array<QByteArray, 3> Titles = {"Deceleration", "Pedal force", "Air pressure"};

// The results get fixed start and end points, so Series3 can be compared point for point.
struct ChartContent : ::testing::Test, qxtest::RecordSet {
    TMeasResults results;
    ChartContent()
    {
        results.StartTime = 1.02f;
        results.StartDecel = 2.5f;
        results.EndTime = 3.02f;
        results.EndDecel = 4.5f;
    }
    // t becomes the length of the time axis; each of the 250 samples is spaced t / 250 apart.
    TMeasurement &Record(double t, double force, double pressure, std::vector<double> decel,
                         std::vector<double> ext)
    {
        return Add(qxtest::HeaderValues(t, 1, force, pressure), decel, ext);
    }
};

TEST_F(ChartContent, DecelerationOnlyRecord)
{
    std::vector<double> decel(250, 8.0);
    TMeasurement &m = Record(12, -99999, -99999, decel, std::vector<double>(250, 50));
    TChartContent c = ChartContentFor(m, results, QStringLiteral("09:05:03 / 01.02.2024"), Titles);
    EXPECT_FALSE(c.TitleOnly);
    EXPECT_EQ(c.Title, QStringLiteral("09:05:03 / 01.02.2024"));
    // BottomMax equals t. The left axis stays at 10 while every sample is 8, and the right axis
    // keeps 1000 even with no external channel.
    EXPECT_EQ(c.BottomMax, 12.0);
    EXPECT_EQ(c.LeftMax, 10.0);
    EXPECT_EQ(c.RightMax, 1000.0);
    EXPECT_EQ(c.LeftTitle, QStringLiteral("[m/s^2]"));
    EXPECT_EQ(c.RightTitle, QStringLiteral("[..]"));
    EXPECT_EQ(c.BottomTitle, QStringLiteral("[s]"));
    EXPECT_EQ(c.Series1Title, QStringLiteral("Deceleration"));
    EXPECT_EQ(c.Series2Title, QStringLiteral("Not used"));
    ASSERT_EQ(c.Series1.size(), 250);
    EXPECT_TRUE(c.Series2.isEmpty());
    // The x of sample i is i * t / 250, for example 1 * 12 / 250 = 0.048.
    EXPECT_DOUBLE_EQ(c.Series1[1].x(), 12.0 / 250.0);
    EXPECT_DOUBLE_EQ(c.Series1[249].x(), 249 * 12.0 / 250.0);
    EXPECT_EQ(c.Series3,
              (QList<QPointF>{QPointF(double(1.02f), 2.5), QPointF(double(3.02f), 4.5)}));

    decel[249] = 10.5; // the chart looks at all 250 samples
    c = ChartContentFor(Record(12, -99999, -99999, decel, {}), results, QString(), Titles);
    // A single sample above 10 doubles the left axis to 20.
    EXPECT_EQ(c.LeftMax, 20.0);
}

TEST_F(ChartContent, ExternalSeriesLiesAboveItsSamplesOnItsOwnScale)
{
    struct Case {
        double force, pressure, sample;
        double rightMax;
        const char *unit, *title;
    } cases[] = {
        {3.5, -99999, 1200, 1000, "[N]", "Pedal force"},
        {-99999, 12, 1050, 1000, "[kPa]", "Air pressure"},
        {-99999, 12, 1200, 1600, "[kPa]", "Air pressure"},
    };
    // A force offset selects the pedal-force channel in N and a pressure offset the air-pressure
    // channel in kPa. Only air pressure above 1050 widens the right axis: 1050 keeps 1000 and 1200
    // gives 1600, while a force of 1200 keeps 1000.
    for (const auto &c : cases) {
        std::vector<double> ext(250, 50);
        ext[100] = c.sample;
        const TChartContent content =
            ChartContentFor(Record(5, c.force, c.pressure, std::vector<double>(250, 1), ext),
                            results, QString(), Titles);
        EXPECT_EQ(content.RightMax, c.rightMax) << c.title << c.sample;
        EXPECT_EQ(content.RightTitle, QLatin1String(c.unit));
        EXPECT_EQ(content.Series2Title, QLatin1String(c.title));
        ASSERT_EQ(content.Series2.size(), 250);
        EXPECT_DOUBLE_EQ(content.Series2[100].y(), c.sample + 0.3); // never scaled
        EXPECT_DOUBLE_EQ(content.Series2[0].y(), 50.3);
        // The x of sample 100 over a 5 s record is 100 * 5 / 250 = 2.0.
        EXPECT_DOUBLE_EQ(content.Series2[100].x(), 2.0);
    }
}

TEST_F(ChartContent, UnusableRecordShowsEmptySeriesTitledNotUsed)
{
    TMeasurement &m = Record(5, 3.5, -99999, std::vector<double>(250, 1), {});
    // A sample time of 255 makes the record unusable. Both series are then empty and titled "Not
    // used", the units read "[..]", and the axes fall back to 1, 20 and 1000.
    m.HeaderValues[hvSampleTime] = 255;
    const TChartContent c = ChartContentFor(m, results, QStringLiteral("3"), Titles);
    EXPECT_EQ(c.BottomMax, 1.0);
    EXPECT_EQ(c.LeftMax, 20.0);
    EXPECT_EQ(c.RightMax, 1000.0);
    EXPECT_EQ(c.Series1Title, QStringLiteral("Not used"));
    EXPECT_EQ(c.Series2Title, QStringLiteral("Not used"));
    EXPECT_EQ(c.LeftTitle, QStringLiteral("[..]"));
    EXPECT_EQ(c.RightTitle, QStringLiteral("[..]"));
    EXPECT_TRUE(c.Series1.isEmpty());
    EXPECT_TRUE(c.Series2.isEmpty());
    // Without a usable record, Series3 spans the default plot from (0, 0) to (1, 20) instead of
    // the result points.
    EXPECT_EQ(c.Series3, (QList<QPointF>{QPointF(0, 0), QPointF(1, 20)}));

    // The sample time is restored so that only the identification code differs from a drawable
    // record.
    m.HeaderValues[hvSampleTime] = 5;
    m.HeaderValues[hvIdentification] = ctHydroPressure; // a code without a picture: the title only
    EXPECT_TRUE(ChartContentFor(m, results, QStringLiteral("3"), Titles).TitleOnly);
}

} // namespace
