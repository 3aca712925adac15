/*
 * Tests the separated table text. BuildTableText writes a TTextGrid, TableFileBytes and
 * TableTextFromFile convert that text for files, ParseTableText reads text back into a grid within
 * a row limit, and ConvertDecimalMarksIn switches points and commas in chosen cells. Parsing sets
 * the grid's row count but leaves the cells it does not reach untouched, which several tests prove
 * by filling cells first.
 */
#include "display/table_text.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

// Sizes the grid to the number of given rows; a cell that a row does not list stays as the new
// grid left it.
TTextGrid Grid(int columns, const std::vector<std::vector<QString>> &rows)
{
    TTextGrid g(columns, int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c)
            g.SetCell(c, r, rows[std::size_t(r)][std::size_t(c)]);
    return g;
}

TEST(TableText, EveryCellIsFollowedByTheSeparatorAndEveryLineEndsWithCrLf)
{
    const TTextGrid g = Grid(3, {{"#", "a", ""}, {"1", "", "2.5"}});
    // The separator also follows the last cell, so a row of three cells carries three separators
    // before its CR LF.
    EXPECT_EQ(BuildTableText(g, QLatin1Char(';')), QStringLiteral("#;a;;\r\n1;;2.5;\r\n"));
    EXPECT_EQ(BuildTableText(g, QLatin1Char('\t')), QStringLiteral("#\ta\t\t\r\n1\t\t2.5\t\r\n"));
}

TEST(TableText, FilesAreWindows1250)
{
    EXPECT_EQ(TableFileBytes(QStringLiteral(" 2\u00b030'; \u010d")), QByteArray(" 2\xb0"
                                                                                "30'; \xe8"));
    EXPECT_EQ(TableTextFromFile(QByteArray("\xb0\x8a")), QStringLiteral("\u00b0\u0160"));
}

TEST(TableText, ASavedTableReadsBackIntoTheSameCells)
{
    const TTextGrid saved = Grid(4, {{"#", "Time [sec]", "Dec [m/s^2]", ""},
                                     {"1", "0.00", "3,25", ""},
                                     {"", "Slope", " 2\u00b030'", ""}});
    // Both separators read back; the saved comma in 3,25 returns as 3.25, which is why the
    // expected text has its commas replaced.
    for (QChar sep : {QLatin1Char(';'), QLatin1Char('\t')}) {
        // The grid starts with 267 rows; parsing brings its row count down to the three rows of
        // the text.
        TTextGrid read(4, 267);
        ParseTableText(read, BuildTableText(saved, sep), 271);
        ASSERT_EQ(read.RowCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(read.Cell(c, r),
                          QString(saved.Cell(c, r)).replace(QLatin1Char(','), QLatin1Char('.')))
                    << c << "," << r;
    }
}

TEST(TableText, ReadingCases)
{
    struct Case {
        const char *name;
        QString text;
        int rows;                                         // row count afterwards
        std::vector<std::tuple<int, int, QString>> cells; // column, row, text
    } cases[] = {
        {"commas read as points", "1;2,5;3,75", 1, {{0, 0, "1"}, {1, 0, "2.5"}, {2, 0, "3.75"}}},
        {"CR, LF and blank lines each end one row",
         "a\rb\nc\r\n\r\n\nd;",
         4,
         {{0, 0, "a"}, {0, 1, "b"}, {0, 2, "c"}, {0, 3, "d"}}},
        {"the last line needs no line end", "a;b\r\nc;d", 2, {{1, 1, "d"}}},
        {"consecutive separators store empty cells",
         "x;;;z",
         1,
         {{0, 0, "x"}, {1, 0, ""}, {2, 0, ""}, {3, 0, "z"}}},
        {"cells right of the last column are dropped",
         "0;1;2;3;4;5;6\r\n7;8",
         2,
         {{3, 0, "3"}, {0, 1, "7"}, {1, 1, "8"}}},
        {"a cell keeps at most 100 characters",
         QString(150, QLatin1Char('x')) + ";y",
         1,
         {{0, 0, QString(100, QLatin1Char('x'))}, {1, 0, "y"}}},
        {"an empty text leaves one row", "", 1, {{0, 0, "old"}}},
    };
    for (const auto &c : cases) {
        // Every cell starts as old, so the cells a case's text does not reach can be told apart
        // from emptied ones.
        TTextGrid g(4, 3);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                g.SetCell(col, r, QStringLiteral("old"));
        ParseTableText(g, c.text, 271);
        EXPECT_EQ(g.RowCount(), c.rows) << c.name;
        for (const auto &[col, row, text] : c.cells)
            EXPECT_EQ(g.Cell(col, row), text) << c.name << " cell " << col << "," << row;
    }
}

TEST(TableText, CellsTheTextDoesNotReachKeepTheirText)
{
    TTextGrid g(4, 3);
    g.SetCell(3, 0, QStringLiteral("kept"));
    g.SetCell(0, 2, QStringLiteral("out of view"));
    ParseTableText(g, u"a;b\r\n", 271);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Cell(3, 0), QStringLiteral("kept"));
    // Raising the row count again shows that the cell in row 2, hidden by the parse, kept its
    // text.
    g.SetRowCount(3);
    EXPECT_EQ(g.Cell(0, 2), QStringLiteral("out of view"));
}

TEST(TableText, ReadingStopsAtTheRowLimit)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QString::number(i) + QStringLiteral(";x\r\n");
    // The text has 300 lines, so a limit of 271 grows the 267-row grid and a limit of 151 shrinks
    // it. Either way the row count equals the limit and the last stored row is limit - 1.
    for (int limit : {271, 151}) {
        TTextGrid g(4, 267);
        ParseTableText(g, text, limit);
        EXPECT_EQ(g.RowCount(), limit);
        EXPECT_EQ(g.Cell(0, limit - 1), QString::number(limit - 1));
        g.SetRowCount(300);
        EXPECT_EQ(g.Cell(0, limit), QString()) << "row beyond the limit was stored";
    }
}

TEST(TableText, NothingBeyondTheGivenTextIsRead)
{
    const QString whole = QStringLiteral("1;2;3;4");
    TTextGrid g(4, 1);
    // Only the first three characters, 1;2, are passed, so the third cell stays empty even though
    // the underlying string goes on.
    ParseTableText(g, QStringView(whole).left(3), 271);
    EXPECT_EQ(g.Cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(g.Cell(2, 0), QString());
}

TEST(TableText, DecimalMarksChangeOnlyInTheGivenColumnsBelowTheHeading)
{
    TTextGrid g = Grid(
        4,
        {{"a.b", "0.5", "0.5", "0.5"}, {"1.5", "2.5", "3.5", "4.5"}, {"x", "1.5", "1.5", "1.5"}});
    // Only the cells of row 1 in columns 2 and 3 change; column 1, the heading row and row 2 keep
    // their points, and the call with false turns the commas back.
    ConvertDecimalMarksIn(g, true, 2, 3, 2);
    EXPECT_EQ(g.Cell(2, 0), QStringLiteral("0.5"));
    EXPECT_EQ(g.Cell(1, 1), QStringLiteral("2.5"));
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("3,5"));
    EXPECT_EQ(g.Cell(3, 1), QStringLiteral("4,5"));
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("1.5")); // the skipped row
    ConvertDecimalMarksIn(g, false, 2, 3, 2);
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("3.5"));
    EXPECT_EQ(g.Cell(3, 1), QStringLiteral("4.5"));
}

} // namespace
