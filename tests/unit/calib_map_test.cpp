/*
 * Checks the memory map and the table's fixed columns. CalibRows lists the rows, each with an
 * address and a kind whose KindSize gives its byte count. RowLabel gives each row a 26-character
 * label, and TCalibTable splits these labels into its number, address, bank and description
 * columns. Row 0 holds the headings.
 */
#include "calib/calib_map.h"
#include "calib/calib_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CalibMap, RowsCoverTheMemoryExceptTheCarriedBytes)
{
    const auto &rows = qx::CalibRows();
    ASSERT_EQ(int(rows.size()), qx::CalibRowCount);
    // A set records each address once, so overlapping rows still count only once.
    std::set<int> covered;
    for (const qx::TCalibRow &row : rows)
        for (int i = 0; i < qx::KindSize(row.Kind); ++i)
            covered.insert(row.Address + i);
    for (int a = 0; a < 1024; ++a)
        EXPECT_EQ(covered.count(a) == 1, a < 774 || a > 783) << "address " << a;
    for (const qx::TCalibRow &row : rows)
        EXPECT_EQ(qx::RowLabel(row).size(), 26) << row.Address;
}

TEST(CalibMap, TableColumnsComeFromTheLabels)
{
    const qx::TCalibTable table;
    struct Case {
        int row;
        // Each expected cell keeps its padding: the address is right-aligned in 4 characters, the
        // bank is "#n" or two blanks, and the description is 17 characters wide.
        const char *address, *bank, *description;
    } cases[] = {
        {1, "   0", "  ", "Undef            "},   {12, "  17", "#1", "Chksum dec.      "},
        {49, " 304", "#3", "Decel.adc  0     "},  {50, " 308", "#3", "Decel.adc -1     "},
        {51, " 312", "#3", "Decel.adc  1     "},  {81, " 381", "  ", "Undef            "},
        {84, " 384", "#2", "H.pressure lo.adc"},  {166, " 544", "#1", "Sens num 3       "},
        {167, " 545", "  ", "Undef            "}, {199, " 621", "#2", "Text line 2      "},
        {200, " 666", "#2", "Text line 3      "}, {201, " 711", "#2", "Text line 4      "},
        {220, " 784", "  ", "V.force add      "}, {228, " 804", "#1", "Sens num 4       "},
        {271, "1023", "  ", "Pressure.add     "},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(table.Cell(0, c.row), QString::number(c.row));
        EXPECT_EQ(table.Cell(1, c.row), QLatin1String(c.address)) << c.row;
        EXPECT_EQ(table.Cell(2, c.row), QLatin1String(c.bank)) << c.row;
        EXPECT_EQ(table.Cell(3, c.row), QLatin1String(c.description)) << c.row;
        EXPECT_EQ(table.Cell(4, c.row), QLatin1String("???")) << c.row;
    }
    const char *headings[] = {"No", "EE addr", "Bank No", "Description", "Value", "Check"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(table.Cell(c, 0), QLatin1String(headings[c]));
}

} // namespace
