/*
 * Converts between a TTextGrid and its table text. Building walks rows, then columns, and adds a
 * separator after every cell. Parsing walks the text one character at a time and passes each
 * finished cell to SetCell. The mark conversion swaps decimal marks in place in the grid. File
 * bytes go through the Windows-1250 helpers in both directions.
 */
#include "display/table_text.h"

#include "common/cp1250.h"

namespace qx {

QString BuildTableText(const TTextGrid &grid, QChar separator)
{
    QString text;
    // Reserves about eight characters per cell plus CR LF per row; this affects only allocation.
    text.reserve(grid.RowCount() * (grid.ColumnCount() * 8 + 2));
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            text += grid.Cell(c, r);
            text += separator;
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray TableFileBytes(const QString &text)
{
    return ToCp1250(text);
}

QString TableTextFromFile(QByteArrayView bytes)
{
    return FromCp1250(bytes);
}

void ParseTableText(TTextGrid &grid, QStringView text, int rowLimit)
{
    const auto isLineEnd = [](QChar ch) {
        return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
    };
    int column = 0;
    int row = 0;
    bool rowStarted = false;
    QString cell;
    const auto store = [&] {
        grid.SetCell(column, row, cell); // a column beyond the grid's last is ignored there
        cell.clear();
    };
    qsizetype i = 0;
    while (i < text.size() && row < rowLimit) {
        const QChar ch = text[i];
        if (isLineEnd(ch)) {
            if (!cell.isEmpty())
                store();
            // Skips the whole run of CR and LF, so "a\r\n\r\nb" puts "a" in row 0 and "b" in row
            // 1: blank lines add no row.
            while (i < text.size() && isLineEnd(text[i]))
                ++i;
            column = 0;
            ++row;
            rowStarted = false;
            continue;
        }
        rowStarted = true;
        if (ch == QLatin1Char('\t') || ch == QLatin1Char(';')) {
            store();
            ++column;
        } else if (cell.size() < TableCellLimit) {
            cell += ch == QLatin1Char(',') ? QChar(QLatin1Char('.')) : ch;
        }
        ++i;
    }
    if (!cell.isEmpty())
        store();
    // A text that ends without a line end still counts its last row; a text ending in CR LF has
    // already counted it.
    if (rowStarted)
        ++row;
    grid.SetRowCount(row);
}

void ConvertDecimalMarksIn(TTextGrid &grid, bool eu, int firstColumn, int lastColumn, int skipRow)
{
    const QChar from = eu ? QLatin1Char('.') : QLatin1Char(',');
    const QChar to = eu ? QLatin1Char(',') : QLatin1Char('.');
    // Row 0 holds the headings and is never converted.
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (r == skipRow)
            continue;
        for (int c = firstColumn; c <= lastColumn && c < grid.ColumnCount(); ++c)
            if (grid.Cell(c, r).contains(from))
                grid.SetCell(c, r, QString(grid.Cell(c, r)).replace(from, to));
    }
}

} // namespace qx
