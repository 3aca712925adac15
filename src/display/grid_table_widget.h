#pragma once
// A text grid on screen: both tables (the values table and the record list) show theirs in a
// QTableWidget the same way.
#include "common/text_grid.h"

class QTableWidget;

namespace qx {

// Gives the table the grid's size and texts; cells whose text is already right are left alone, so
// a redraw of a large table costs only what changed.
void ShowTextGrid(QTableWidget &table, const TTextGrid &grid);

} // namespace qx
