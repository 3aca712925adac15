#include "display/grid_table_widget.h"

#include <QTableWidget>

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

} // namespace qx
