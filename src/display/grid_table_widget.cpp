#include "display/grid_table_widget.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace qx {

void ShowTextGrid(QTableWidget &table, const TTextGrid &grid)
{
    table.setUpdatesEnabled(false);
    table.setColumnCount(grid.ColumnCount());
    table.setRowCount(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            QTableWidgetItem *item = table.item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table.setItem(r, c, item);
            }
            if (item->text() != grid.Cell(c, r))
                item->setText(grid.Cell(c, r));
        }
    table.setUpdatesEnabled(true);
}

int CellWidthFor(const QTableWidget &table, const QString &text)
{
    // The item text keeps a focus-frame margin on each side, the grid line takes one pixel and the
    // laid-out text may run a fraction of a pixel past its rounded advance.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const qreal advance = QFontMetricsF(table.font()).horizontalAdvance(text);
    return int(std::ceil(advance)) + 2 * margin + 2;
}

void FitColumn(QTableWidget &table, int column, int least, const QStringList &texts)
{
    int width = least;
    for (const QString &text : texts)
        width = std::max(width, CellWidthFor(table, text));
    if (table.columnWidth(column) != width)
        table.setColumnWidth(column, width);
}

} // namespace qx
