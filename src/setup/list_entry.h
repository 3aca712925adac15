#pragma once
// One entry of the instrument's record list: the record's header text read on its own, parsed
// into the 28 header values, and the list row it makes.
#include "common/text_grid.h"
#include "measure/measurement_set.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <array>

namespace qx {

using TEntryValues = std::array<float, ParsedHeaderValues>;

// Columns of the record list's grid; row 0 holds the headings.
inline constexpr int ListColumns = 13;
// The slope column, written only while the slope is shown.
inline constexpr int ListSlopeColumn = 10;
// Rows "Read View" reads at most, headings included.
inline constexpr int ListReadRows = 151;
// An entry's answer is collected up to this many bytes.
inline constexpr int ListEntryTextSize = 1000;

// The English headings of row 0 (column 0 has none); the slope column's while the slope is not
// shown is "--".
QStringList ListHeadings(bool viewSlope);

// "H" and the two characters of entry n (entries 100 to 127 go out as ':' to '<' and a digit).
QByteArray ListEntryRequest(int entry);

// Parses an entry's answer into values, every one of the 28 cleared first so that nothing is
// left over from the entry before. With all 28 read, value 6 becomes the channel code made from
// the offsets (values 10, 11, 12). True when the entry is a usable record: a recording length
// of 1 to 1200 and a deceleration, pedal force or air pressure code; otherwise value 7 becomes
// 255 and the entry ends the list. `whole`, when given, tells whether all 28 values came: a reply
// cut short holds fewer, and its values are not the entry's.
bool ParseListEntry(QByteArrayView text, TEntryValues &values, bool *whole = nullptr);

// Fills `row` of the grid from a parsed entry: the row number in column 0, the time and date,
// the results and the cursors. Columns 5 to 7 stay empty for a deceleration-only record; the
// slope column is written only when `viewSlope`.
void FillListRow(TTextGrid &grid, int row, const TEntryValues &values, bool viewSlope);

// Empties columns 1 to 12 of rows 1 and below and leaves two rows.
void ClearListRows(TTextGrid &grid);
// Decimal commas (eu) or points in columns 2 to 12 of rows 1 and below.
void ConvertListDecimalMarks(TTextGrid &grid, bool eu);

} // namespace qx
