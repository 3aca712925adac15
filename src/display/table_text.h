#pragma once
// The text form of a string grid, shared by the values table and the record list: saved, copied
// and exported as lines of cells, each cell followed by the separator; read back into a grid.
#include "common/text_grid.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace qx {

constexpr int TableCellLimit = 100;       // characters a read keeps of one cell
constexpr int TableFileReadLimit = 50000; // bytes a read takes of a table file

// One line per row 0 ... RowCount - 1: for every column the cell text followed by the separator;
// every line, the last included, ends with CR LF.
QString BuildTableText(const TTextGrid &grid, QChar separator);

// The bytes of a table file: Windows-1250.
QByteArray TableFileBytes(const QString &text);
QString TableTextFromFile(QByteArrayView bytes);

// Reads a table text into the grid from cell (0, 0): tabs and ';' end a cell, ',' reads as '.',
// runs of CR and LF end a row, and the last cell of a row is stored only when it is not empty (so
// a trailing separator adds no cell). A cell keeps at most TableCellLimit characters; cells right
// of the grid's last column are dropped; reading stops after rowLimit rows. The row count becomes
// the number of rows read (at least 1); cells the text does not reach keep their text.
void ParseTableText(TTextGrid &grid, QStringView text, int rowLimit);

// eu turns '.' into ',', otherwise ',' into '.', in columns firstColumn ... lastColumn of rows
// 1 ... RowCount - 1, except skipRow.
void ConvertDecimalMarksIn(TTextGrid &grid, bool eu, int firstColumn, int lastColumn,
                           int skipRow = -1);

} // namespace qx
