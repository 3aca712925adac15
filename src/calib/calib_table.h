#pragma once
// The calibration table as text: a heading row and 271 value rows of six columns ("No",
// "EE addr", "Bank No", "Description", "Value", "Check"). The window mirrors it cell for cell.
//
// The table remembers what ShowCalibImage put into each value cell, so that TakeCalibTable
// changes only the rows a technician edited: an untouched cell of erased memory ("nan") or of a
// text with bytes after its end would otherwise rewrite bytes a checksum covers.
#include "calib/calib_image.h"
#include "calib/calib_map.h"
#include "common/text_grid.h"

#include <QString>

#include <array>

namespace qx {

inline constexpr int CalibTableColumns = 6;
inline constexpr int CalibTableRows = CalibRowCount + 1;
inline constexpr int ValueColumn = 4;
inline constexpr int CheckColumn = 5;

// The text of one row's value: "%1u" for a byte, "%1.3f" for a real, a text up to its first
// zero byte (Windows-1250).
QString CalibValueText(const TCalibRow &row, const TCalibImage &image);
// Parses one value cell into the image: a byte keeps the low eight bits of an unsigned decimal
// number; a real replaces the stored one only when it differs by 0.005 or more; a text is cut to
// its field and the rest of the field zeroed. A byte or real cell that holds no number changes
// nothing.
void TakeCalibValue(const TCalibRow &row, const QString &text, TCalibImage &image);

class TCalibTable {
public:
    // Headings, the row labels and "???" in every value cell.
    TCalibTable();

    const TTextGrid &Grid() const { return m_grid; }
    const QString &Cell(int column, int row) const { return m_grid.Cell(column, row); }
    // What the technician types (row 1 is the first value row).
    void SetValue(int row, const QString &text) { m_grid.SetCell(ValueColumn, row, text); }
    void SetCheck(int row, const QString &text) { m_grid.SetCell(CheckColumn, row, text); }

    // Every value of the image into its row's value cell.
    void ShowCalibImage(const TCalibImage &image);
    // The value cells back into the image, in row order, leaving the rows that still hold what
    // ShowCalibImage put there (or that "Clearing values" emptied) untouched.
    void TakeCalibTable(TCalibImage &image) const;
    // A value cell differs from what ShowCalibImage last put there.
    bool Edited() const;
    // Empties the value and check cells below the heading.
    void ClearValues();

private:
    bool Untouched(int row) const;

    TTextGrid m_grid{CalibTableColumns, CalibTableRows};
    std::array<QString, CalibTableRows> m_shown;
    bool m_cleared = false;
};

} // namespace qx
