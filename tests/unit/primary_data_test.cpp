/*
 * Checks the primary data table: GeneralNumberText writes a value with at most six significant
 * digits, in fixed form or with a signed three-digit exponent, using the given decimal separator.
 * PrimaryDataValues fills rows with the record time, the channel name and header values; row k
 * from the third on shows header value k + 5, so header index 25 lands in rows[20].
 */
#include "display/primary_data.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace qx;

namespace {

TEST(PrimaryData, SixSignificantDigitsFixedOrWithAThreeDigitExponent)
{
    struct Case {
        double v;
        const char *text;
    } cases[] = {
        {0.0, "0"},
        {5.0, "5"},
        {double(0.12f), "0.12"},
        {double(4.98f), "4.98"},
        {-99999.0, "-99999"},
        {-1000.0, "-1000"},
        {0.000123456, "0.000123456"},
        {123456.0, "123456"},
        {1234567.0, "1.23457E+006"},
        {999999.4, "999999"},
        {999999.5, "1E+006"},
        {0.00001, "0.00001"},
        {0.0000099, "9.9E-006"},
        {1e-7, "1E-007"},
        {-2.5e-8, "-2.5E-008"},
        {1.5e300, "1.5E+300"},
        {3.14159265, "3.14159"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    // 999999.4 rounds to six digits and stays fixed, while 999999.5 carries to seven and switches
    // to 1E+006; 0.00001 stays fixed but 0.0000099 takes the exponent form.
    for (const auto &c : cases)
        EXPECT_EQ(GeneralNumberText(c.v, QStringLiteral(".")), QLatin1String(c.text)) << c.v;
    EXPECT_EQ(GeneralNumberText(4.98f, QStringLiteral(",")), QStringLiteral("4,98"));
    EXPECT_EQ(GeneralNumberText(1234567.0, QStringLiteral(",")), QStringLiteral("1,23457E+006"));
}

TEST(PrimaryData, RowsShowTheTimeTheChannelNameAndHeaderValuesSevenOn)
{
    // The set is built on the heap because it is too large for the stack.
    auto set = std::make_unique<TMeasurementSet>();
    std::vector<double> header = qxtest::HeaderValues(5, 0.12, 3.5);
    header[25] = 1234567;
    TMeasurement &m = set->Slot(qxtest::Fill(*set, qxtest::HeaderText(header)));
    const auto rows =
        PrimaryDataValues(m, QStringLiteral("09:05:03 / 01.02.2024"), QStringLiteral("."));
    EXPECT_EQ(rows[0], QStringLiteral("09:05:03 / 01.02.2024"));
    EXPECT_EQ(rows[1], QStringLiteral("Pedom. force"));
    EXPECT_EQ(rows[2], QStringLiteral("5"));             // row 3: recording length
    EXPECT_EQ(rows[5], QStringLiteral("0.12"));          // row 6: deceleration offset
    EXPECT_EQ(rows[20], QStringLiteral("1.23457E+006")); // row 21: line difference offset
    EXPECT_EQ(rows[22], QStringLiteral("-1000"));        // row 23: no slope
    EXPECT_EQ(rows[23], QStringLiteral("0"));            // row 24: never parsed
    EXPECT_EQ(QLatin1String(PrimaryRowTexts[14]), QLatin1String("Medium  deceler. "));

    header[10] = -99999; // no deceleration offset: no usable channel
    TMeasurement &undefined = set->Slot(qxtest::Fill(*set, qxtest::HeaderText(header)));
    EXPECT_EQ(PrimaryDataValues(undefined, QString(), QStringLiteral("."))[1],
              QStringLiteral("Undefined"));
}

} // namespace
