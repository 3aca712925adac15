/*
 * Tests FillValuesTable. It fills a four-column TTextGrid with one row per sample of a record,
 * followed by the result captions and values. The same file also covers the decimal-mark switch
 * and the file bytes of the filled table. The fixture builds records through qxtest::RecordSet
 * with ramps that make each sample distinct, and Pairs runs the draw evaluation and the result
 * texts, so the result rows match the English results texts.
 */
#include "display/results_texts.h"
#include "display/table_text.h"
#include "display/values_table.h"
#include "measure/results.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <clocale>
#include <string>

using namespace qx;

namespace {

// A fresh fixture, and with it a fresh grid from NewValuesTableGrid, is made for each test.
struct ValuesTable : ::testing::Test, qxtest::RecordSet {
    TTextGrid grid = NewValuesTableGrid();

    // Deceleration k / 100 + 3.25 and external 100 + k at sample k, so each sample is told apart.
    TMeasurement &Record(double t, double force = -99999, double pressure = -99999)
    {
        // Each channel gets 250 samples; with t = 5 the rows tested below show a time step of 0.02
        // s.
        return Add(qxtest::HeaderValues(t, 1, force, pressure), qxtest::Ramp(250, 3.25, 0.01),
                   qxtest::Ramp(250, 100, 1));
    }
    TResultPairs Pairs(TMeasurement &m)
    {
        const TDrawEvaluation draw = EvaluateForDraw(m, 870, 400);
        return EnglishResultPairs(ResultsTextsForDraw(m, draw, false));
    }
    void Fill(TMeasurement &m, bool eu = false) { FillValuesTable(grid, m, Pairs(m), eu); }
};

TEST_F(ValuesTable, RowKShowsSampleKMinusOneBesideItsTime)
{
    TMeasurement &m = Record(5, 3.5);
    Fill(m);
    struct Case {
        int row;
        const char *time, *decel, *ext;
    } cases[] = {
        {1, "0.00", "3.25", "100.00"}, // sample 0 is listed
        {2, "0.02", "3.26", "101.00"},
        {126, "2.50", "4.50", "225.00"},
        {250, "4.98", "5.74", "349.00"}, // the last sample, not the unused padding after it
    };
    // Row k shows sample k - 1. For row 250 the time is 249 × 0.02 = 4.98, the deceleration is
    // 3.25 + 249 × 0.01 = 5.74 and the external value is 100 + 249 = 349.
    for (const auto &c : cases) {
        EXPECT_EQ(grid.Cell(0, c.row), QString::number(c.row));
        EXPECT_EQ(grid.Cell(1, c.row), QLatin1String(c.time)) << c.row;
        EXPECT_EQ(grid.Cell(2, c.row), QLatin1String(c.decel)) << c.row;
        EXPECT_EQ(grid.Cell(3, c.row), QLatin1String(c.ext)) << c.row;
    }
}

TEST_F(ValuesTable, HeadingsAndExternalColumnFollowTheChannel)
{
    struct Case {
        double force, pressure;
        const char *heading;
        bool external;
    } cases[] = {
        {-99999, -99999, "", false},
        {3.5, -99999, "Ext [N]", true},
        {-99999, 12, "Ext [kPa]", true},
    };
    // A force of 3.5 gives the N heading and a pressure of 12 gives the kPa heading. With both at
    // -99999, the heading and the external column stay empty.
    for (const auto &c : cases) {
        Fill(Record(5, c.force, c.pressure));
        EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("#"));
        EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("Time [sec]"));
        EXPECT_EQ(grid.Cell(2, 0), QStringLiteral("Dec [m/s^2]"));
        EXPECT_EQ(grid.Cell(3, 0), QLatin1String(c.heading));
        EXPECT_EQ(grid.Cell(3, 1).isEmpty(), !c.external) << c.heading;
    }
}

TEST_F(ValuesTable, ResultRowsCopyTheResultsWindowInItsOrder)
{
    TMeasurement &m = Record(5, 3.5);
    TResultPairs pairs;
    for (int i = 0; i < 16; ++i)
        pairs[std::size_t(i)] = {QStringLiteral("caption %1").arg(i),
                                 QStringLiteral("value %1").arg(i)};
    FillValuesTable(grid, m, pairs, false);
    // The 16 result pairs land in rows 251 to 266, with the caption in column 1 and the value in
    // column 2, in the order of the pairs.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(grid.Cell(1, 251 + i), pairs[std::size_t(i)].first);
        EXPECT_EQ(grid.Cell(2, 251 + i), pairs[std::size_t(i)].second);
    }
    const TResultPairs english =
        EnglishResultPairs({{"Label29", QStringLiteral("09:05:03 / 01.02.2024")}});
    EXPECT_EQ(english[0], std::make_pair(QStringLiteral("Time of meas."),
                                         QStringLiteral("09:05:03 / 01.02.2024")));
    EXPECT_EQ(english[15], std::make_pair(QStringLiteral("Slope"), QString())); // never written
}

TEST_F(ValuesTable, EveryFillShowsAll267RowsAgainAfterAShortTableWasRead)
{
    TMeasurement &m = Record(5, 3.5);
    ParseTableText(grid, u"#;a;\r\n1;b;\r\n", ValuesTableReadRows);
    ASSERT_EQ(grid.RowCount(), 2);
    Fill(m);
    EXPECT_EQ(grid.RowCount(), 267);
    const QStringList lines = BuildTableText(grid, QLatin1Char(';')).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 268); // 267 lines and the empty rest after the last line end
    EXPECT_TRUE(lines[266].startsWith(QStringLiteral(";Slope;"))) << lines[266].toStdString();
}

TEST_F(ValuesTable, EuFormatUsesCommasInTheValueColumnsOnly)
{
    TMeasurement &m = Record(5, 3.5);
    Fill(m, true);
    // With eu set, the time column keeps its point while deceleration, external and numeric result
    // values get commas; the time-and-date result keeps its points.
    EXPECT_EQ(grid.Cell(1, 2), QStringLiteral("0.02"));
    EXPECT_EQ(grid.Cell(2, 1), QStringLiteral("3,25"));
    EXPECT_EQ(grid.Cell(3, 1), QStringLiteral("100,00"));
    EXPECT_EQ(grid.Cell(2, 251),
              QStringLiteral("09:05:03 / 01.02.2024")); // time and date keep points
    EXPECT_EQ(grid.Cell(2, 252), QStringLiteral("7,25"));
    ConvertDecimalMarks(grid, false);
    EXPECT_EQ(grid.Cell(2, 1), QStringLiteral("3.25"));
    EXPECT_EQ(grid.Cell(3, 1), QStringLiteral("100.00"));
}

TEST_F(ValuesTable, WithoutAUsableRecordTheDataColumnsAreEmpty)
{
    TMeasurement &m = Record(5, 3.5);
    Fill(m);
    m.HeaderValues[hvSampleTime] = 255; // as a draw marks an unusable record
    Fill(m);
    // With sample time 255, the row numbers in column 0 stay while every data cell from row 1 to
    // 266 is emptied.
    EXPECT_EQ(grid.Cell(0, 250), QStringLiteral("250"));
    for (int r = 1; r < 267; ++r)
        for (int c = 1; c < 4; ++c)
            ASSERT_TRUE(grid.Cell(c, r).isEmpty()) << c << "," << r;
    grid.SetCell(0, 0, QStringLiteral("x"));
    m.Present = false;
    Fill(m);
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("x")); // no record: only the data cells are emptied
}

TEST_F(ValuesTable, TheSameBytesUnderACommaDecimalLocale)
{
    TMeasurement &m = Record(12, -99999, 12);
    const auto bytes = [&] {
        Fill(m, false);
        return TableFileBytes(BuildTableText(grid, QLatin1Char(';')));
    };
    const QByteArray inC = bytes();
    // The current locale is saved so it can be restored; if cs_CZ.UTF-8 cannot be set, setlocale
    // changes nothing and the test is skipped.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8"))
        GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
    const QByteArray inCzech = bytes();
    std::setlocale(LC_ALL, previous.c_str());
    // Equal bytes show that the table's number formatting does not follow the C library's decimal
    // point.
    EXPECT_EQ(inC, inCzech);
    EXPECT_TRUE(inC.contains("0.00;3.25;100.00;"));
}

} // namespace
