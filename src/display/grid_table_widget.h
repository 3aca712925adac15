#pragma once
// A text grid on screen: both tables (the values table and the record list) show theirs in a
// QTableWidget the same way.
#include "common/text_grid.h"

#include <QStringList>

class QTableWidget;

namespace qx {

// Gives the table the grid's size and texts; cells whose text is already right are left alone, so
// a redraw of a large table costs only what changed.
void ShowTextGrid(QTableWidget &table, const TTextGrid &grid);

// The width a column of the table needs to show `text` whole in its cells.
int CellWidthFor(const QTableWidget &table, const QString &text);
// Widens the column, never below `least`, until every one of `texts` shows whole.
void FitColumn(QTableWidget &table, int column, int least, const QStringList &texts);

} // namespace qx
