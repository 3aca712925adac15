/*
 * Checks the calibration report's text handling. CalibReportValues turns the instrument's reply
 * into exactly 27 values, one per line. BuildCalibReport lays those values into a fixed
 * tab-separated form under a heading.
 */
#include "calib/calib_report.h"

#include <gtest/gtest.h>

namespace {

QStringList Values(const QByteArray &text)
{
    // A short name for the call, used by the table of cases below.
    return qx::CalibReportValues(text);
}

TEST(CalibReport, ValuesFromLines)
{
    struct Case {
        const char *name;
        QByteArray text;
        // Each reply must give 27 values. CR LF, LF and CR each end a line. Empty lines after the
        // first value are skipped, but a leading line break yields an empty first value. A zero
        // byte ends the text. Only the first 1000 bytes count: 998 'a' plus CR LF is exactly 1000,
        // so "B" is dropped.
        QStringList first; // the leading values; all later ones are empty
    } cases[] = {
        {"CR LF", "12\r\n34\r\n", {"12", "34"}},
        {"LF only", "12\n34\n", {"12", "34"}},
        {"CR only", "12\r34", {"12", "34"}},
        {"leading line break", "\r\n12\r\n34", {"", "12", "34"}},
        {"empty lines further on", "1\r\n\r\n\n2\r\n\r\n3", {"1", "2", "3"}},
        {"zero byte ends the text", QByteArray("1\r\n2\0\r\n3", 8), {"1", "2"}},
        {"nothing", "", {}},
        {"cut at 1000 bytes", QByteArray(998, 'a') + "\r\nB", {QString(998, QLatin1Char('a'))}},
    };
    for (const Case &c : cases) {
        const QStringList values = Values(c.text);
        ASSERT_EQ(values.size(), 27) << c.name;
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(values[i], i < c.first.size() ? c.first[i] : QString()) << c.name << i;
    }
    QByteArray many;
    // Thirty lines give only the first 27 values, so the last one is "27".
    for (int i = 1; i <= 30; ++i)
        many += QByteArray::number(i) + "\r\n";
    EXPECT_EQ(Values(many).last(), QLatin1String("27"));
}

TEST(CalibReport, LaidOutUnderTheHead)
{
    QByteArray text;
    // Values v1..v27 make each value's place in the layout visible.
    for (int i = 1; i <= 27; ++i)
        text += "v" + QByteArray::number(i) + "\r\n";
    const QString report = qx::BuildCalibReport(text);
    const QString expected = QStringLiteral(" \tDecelerometer No.       \n\t"
                                            "                         \n\t"
                                            " ------------------------\n\t"
                                            "                         \n\t"
                                            "Offset Dec   \tadc  \tv1\n\t"
                                            "Offset For   \tadc  \tv2\n\t"
                                            "Offset Pre   \tadc  \tv3\n\t"
                                            "Offset HPr   \tadc  \tv4\n\t"
                                            "Offset Wei   \tadc  \tv5\n\n\t"
                                            "Decl    \t zero   \tv6\n\t"
                                            "Decl    \t-9.81   \tv7\n\t"
                                            "Decl    \t+9.81   \tv8\n\n\t"
                                            "Force low  setpoint \tv9 kN  \tadc \tv10\n\t"
                                            "Force high setpoint \tv11 kN  \tadc \tv12\n\n\t"
                                            "Press low  setpoint \tv13 kPa  \tadc \tv14\n\t"
                                            "Press high setpoint \tv15 kPa  \tadc \tv16\n\n\t"
                                            "Battery high setpoint \t v17 V  \tadc \tv18\n\n\t"
                                            "HPress low  setpoint \t v19 MPa  \tadc \tv20\n\t"
                                            "HPress high setpoint \t v21 MPa  \tadc \tv22\n\n\t"
                                            "Weight low  setpoint \tv23 T  \tadc \tv24\n\t"
                                            "Weight high setpoint \tv25 T  \tadc \tv26\n\n\t"
                                            "Voltage level \tv27 V\n\n\t");
    EXPECT_EQ(report, expected);
    // A value that looks like a format keeps its text.
    EXPECT_TRUE(qx::BuildCalibReport("%s%n\r\n").contains(QLatin1String("\tadc  \t%s%n\n")));
}

} // namespace
