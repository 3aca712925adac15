/*
 * Builds the record list's headings, entry requests and grid rows from the header values parsed
 * out of each entry's reply. ParseListEntry fills a TEntryValues array, which FillListRow turns
 * into one row's cells. ClearListRows and ConvertListDecimalMarks act on the same 13-column grid,
 * whose row 0 holds the headings.
 */
#include "setup/list_entry.h"

#include "common/cp1250.h"
#include "common/truncate.h"
#include "display/results_texts.h"
#include "display/table_text.h"
#include "link/commands.h"
#include "measure/record_transfer.h"
#include "measure/results.h"

#include <algorithm>

namespace qx {

QStringList ListHeadings(bool viewSlope)
{
    return {QString(),
            QStringLiteral("Time of meas."),
            QStringLiteral("Max.decel."),
            QStringLiteral("Pos.max.dec."),
            QStringLiteral("Med.dec."),
            QStringLiteral("Max.ext."),
            QStringLiteral("Pos.max.ext."),
            QStringLiteral("Med.ext."),
            QStringLiteral("Hydro"),
            QStringLiteral("Weight"),
            viewSlope ? QStringLiteral("Slope") : QStringLiteral("--"),
            QStringLiteral("Start cursor"),
            QStringLiteral("End cursor")};
}

QByteArray ListEntryRequest(int entry)
{
    // The header command byte, followed by the characters RecordNumberBytes gives for the entry.
    return QByteArray(1, cmd::Header) + RecordNumberBytes(entry);
}

bool ParseListEntry(QByteArrayView text, TEntryValues &values, bool *whole)
{
    values.fill(0.0f);
    // At most ListEntryTextSize bytes are parsed, even from a longer reply.
    const auto length = std::uint32_t(std::min<qsizetype>(text.size(), ListEntryTextSize));
    const int read = ParseTokens(text.data(), length, false, values.data(), ParsedHeaderValues);
    if (whole)
        *whole = read == ParsedHeaderValues;
    // The identification is replaced only when all values came, because the offsets of a short
    // reply are not the entry's.
    if (read == ParsedHeaderValues)
        values[hvIdentification] = float(ChannelCodeFromOffsets(
            values[hvDecelOffset], values[hvForceOffset], values[hvPressureOffset]));
    const bool usable = IsUsableHeader(values[hvSampleTime], values[hvIdentification]);
    if (!usable)
        values[hvSampleTime] = 255.0f;
    return usable;
}

void FillListRow(TTextGrid &grid, int row, const TEntryValues &v, bool viewSlope)
{
    // Any identification other than the deceleration-only code counts as external; only then are
    // columns 5 to 7 filled.
    const bool external = TruncToInt(v[hvIdentification]) != ctDeceleration;
    // The number is RowCount() - 1, not `row`. It equals `row` when the last row is being filled,
    // as the list run does: with 3 rows, the number is 2.
    grid.SetCell(0, row, QString::number(grid.RowCount() - 1));
    grid.SetCell(1, row, TimeText(v.data()));
    grid.SetCell(2, row, ResultNumber(v[hvMaxDecel]));
    grid.SetCell(3, row, ResultNumber(v[hvPosMaxDecel]));
    grid.SetCell(4, row, ResultNumber(v[hvMeanDecel]));
    grid.SetCell(5, row, external ? ResultNumber(v[hvMaxExt]) : QString());
    grid.SetCell(6, row, external ? ResultNumber(v[hvPosMaxExt]) : QString());
    grid.SetCell(7, row, external ? ResultNumber(v[hvMeanExt]) : QString());
    // The hydro and weight columns show the offset values, and only when the matching pressure or
    // force value is present.
    grid.SetCell(8, row,
                 IsPresentValue(v[hvHydroPressure]) ? ResultNumber(v[hvOffsetHydro]) : QString());
    grid.SetCell(9, row,
                 IsPresentValue(v[hvDynamomForce]) ? ResultNumber(v[hvOffsetDynam]) : QString());
    if (viewSlope)
        grid.SetCell(ListSlopeColumn, row,
                     v[hvSlope] == NoCursorOrSlope ? QString() : FromCp1250(SlopeText(v[hvSlope])));
    grid.SetCell(11, row, ResultNumber(v[hvCursor1]));
    grid.SetCell(12, row, ResultNumber(v[hvCursor2]));
}

void ClearListRows(TTextGrid &grid)
{
    // Two rows remain: the headings, and the empty row the first entry is filled into.
    grid.ClearFrom(1, 1);
    grid.SetRowCount(2);
}

void ConvertListDecimalMarks(TTextGrid &grid, bool eu)
{
    // ListColumns - 1 is column 12; columns 0 and 1, the row numbers and the time and date, are
    // not converted.
    ConvertDecimalMarksIn(grid, eu, 2, ListColumns - 1);
}

} // namespace qx
