// Table files read back into the values table (4 columns, 271 rows; inputs of even size) or the
// record list (13 columns, 151 rows; odd size): any bytes give a grid within its limits.
#include "display/table_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = qx::TableTextFromFile(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    struct {
        int columns, rows, limit;
    } grids[] = {{4, 267, 271}, {13, 2, 151}};
    const auto &g = grids[size % 2];
    qx::TTextGrid grid(g.columns, g.rows);
    qx::ParseTableText(grid, text, g.limit);
    if (grid.RowCount() < 1 || grid.RowCount() > g.limit || grid.ColumnCount() != g.columns)
        std::abort();
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < g.columns; ++c)
            if (grid.Cell(c, r).size() > qx::TableCellLimit)
                std::abort();
    // What is read is saved again as a table of the same shape.
    qx::ConvertDecimalMarksIn(grid, true, 2, g.columns - 1, 251);
    const QString saved = qx::BuildTableText(grid, QLatin1Char(';'));
    if (saved.count(QLatin1String("\r\n")) != grid.RowCount())
        std::abort();
    return 0;
}
