#pragma once
// The content of a string grid: columns x rows of text, cell (column, row) as the grid addresses it.
// Rows cut off by a smaller row count keep their text, as a grid keeps cells out of view.
#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qx {

class TTextGrid {
public:
    TTextGrid(int columns, int rows) : m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1))
    {
        Reserve(m_rows);
    }

    int ColumnCount() const { return m_columns; }
    int RowCount() const { return m_rows; }
    void SetRowCount(int rows)
    {
        m_rows = std::max(rows, 1);
        Reserve(m_rows);
    }

    // An empty text for a cell outside the grid.
    const QString &Cell(int column, int row) const
    {
        static const QString empty;
        return Inside(column, row) && row < m_storedRows ? m_cells[Index(column, row)] : empty;
    }
    // Cells outside the columns are ignored; rows beyond the row count are stored out of view.
    void SetCell(int column, int row, const QString &text)
    {
        if (!Inside(column, row))
            return;
        Reserve(row + 1);
        m_cells[Index(column, row)] = text;
    }

    // Every cell of columns firstColumn ... and rows firstRow ... up to the row count becomes empty.
    void ClearFrom(int firstColumn, int firstRow)
    {
        for (int r = std::max(firstRow, 0); r < m_rows; ++r)
            for (int c = std::max(firstColumn, 0); c < m_columns; ++c)
                m_cells[Index(c, r)].clear();
    }

private:
    bool Inside(int column, int row) const { return column >= 0 && column < m_columns && row >= 0; }
    std::size_t Index(int column, int row) const
    {
        return std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    }
    void Reserve(int rows)
    {
        if (rows > m_storedRows) {
            m_cells.resize(std::size_t(rows) * std::size_t(m_columns));
            m_storedRows = rows;
        }
    }

    int m_columns;
    int m_rows;
    int m_storedRows = 0;
    std::vector<QString> m_cells;
};

} // namespace qx
