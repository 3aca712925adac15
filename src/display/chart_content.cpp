/*
 * Turns the current record and the last cursor results into a TChartContent that the chart window
 * shows as it stands. ChartContentFor chooses by the record's shown channel code. An undefined
 * code gives a fixed placeholder picture. A code other than deceleration, pedal force or air
 * pressure sets only the title. The three known codes give axis ranges taken from the samples, one
 * or two sample series and the two-point cursor line.
 */
#include "display/chart_content.h"

#include "common/cp1250.h"
#include "common/truncate.h"

#include <algorithm>

namespace qx {

TChartContent ChartContentFor(const TMeasurement &record, const TMeasResults &results,
                              const QString &title, const std::array<QByteArray, 3> &seriesTitles)
{
    TChartContent c;
    c.Title = title;
    // The sample time, truncated to whole seconds, sets the bottom axis and spreads the samples
    // over it.
    const int t = TruncToInt(record.HeaderValues[hvSampleTime]);
    const int code = ShownChannelCode(record);
    const QString notUsed = QStringLiteral("Not used");
    const QString none = QStringLiteral("[..]");
    c.BottomTitle = QStringLiteral("[s]");
    if (code == ctUndefined) {
        c.BottomMax = 1.0;
        c.LeftMax = 20.0;
        c.RightMax = 1000.0;
        c.Series1Title = c.Series2Title = notUsed;
        c.LeftTitle = c.RightTitle = none;
        c.Series3 = {QPointF(0.0, 0.0), QPointF(1.0, 20.0)};
        return c;
    }
    const bool pedal = code == ctPedalForce;
    const bool air = code == ctAirPressure;
    if (code != ctDeceleration && !pedal && !air) {
        c.TitleOnly = true;
        return c;
    }

    const auto samplesAbove = [](const std::array<float, ValueArraySize> &s, float limit) {
        return std::any_of(s.begin(), s.begin() + SampleCount,
                           [limit](float v) { return v > limit; });
    };
    c.BottomMax = double(t);
    // The left axis goes up to 20 when any sample exceeds 10.1 m/s^2. The right axis grows to 1600
    // only for air pressure above 1050, otherwise it stays at 1000.
    c.LeftMax = samplesAbove(record.DecelSamples, 10.1f) ? 20.0 : 10.0;
    c.RightMax = air && samplesAbove(record.ExtSamples, 1050.0f) ? 1600.0 : 1000.0;
    c.LeftTitle = QStringLiteral("[m/s^2]");
    c.RightTitle = pedal ? QStringLiteral("[N]") : air ? QStringLiteral("[kPa]") : none;
    c.Series1Title = FromCp1250(seriesTitles[0]);
    c.Series2Title = pedal ? FromCp1250(seriesTitles[1])
                     : air ? FromCp1250(seriesTitles[2])
                           : notUsed;

    c.Series1.reserve(SampleCount);
    if (pedal || air)
        c.Series2.reserve(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        // Sample i sits at i*t/SampleCount seconds: with t = 10 and 250 samples, sample 125 lands
        // at 5 s.
        const double x = double(i) * double(t) / double(SampleCount);
        c.Series1.append(QPointF(x, double(record.DecelSamples[std::size_t(i)])));
        // The external line lies 0.3 above its samples, as the chart has always drawn it.
        if (pedal || air)
            c.Series2.append(QPointF(x, double(record.ExtSamples[std::size_t(i)]) + 0.3));
    }
    // The cursor line joins the start and end points taken from the last draw's results.
    c.Series3 = {QPointF(double(results.StartTime), double(results.StartDecel)),
                 QPointF(double(results.EndTime), double(results.EndDecel))};
    return c;
}

} // namespace qx
