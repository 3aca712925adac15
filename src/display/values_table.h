#pragma once
// The values table of the current record: one row per sample with its time, deceleration and
// external value, then the sixteen caption/value pairs of the results window.
#include "common/text_grid.h"
#include "measure/measurement_set.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace qx {

constexpr int ValuesTableColumns = 4;
constexpr int ValuesTableRows = 267;     // heading, 250 samples, 16 results
constexpr int ValuesTableReadRows = 271; // rows "Read table" fills at most
constexpr int ValuesTableFirstResultRow = 251;

// A results window row the table copies: caption label, value label and the caption's English text.
struct TResultRow {
    const char *CaptionLabel;
    const char *ValueLabel;
    const char *EnglishCaption;
};
extern const TResultRow ValuesTableResultRows[16];

// Caption and value of each result row, in table order.
using TResultPairs = std::array<std::pair<QString, QString>, 16>;

// The pairs with English captions and the value labels a draw wrote (ResultsTextsForDraw); a
// label the draw did not write is empty, as in a results window that never showed it.
TResultPairs EnglishResultPairs(const std::vector<std::pair<const char *, QString>> &labelTexts);

TTextGrid NewValuesTableGrid();

// Fills the grid for a record: the row count goes back to 267; columns 1 ... 3 of rows 1 ... 266
// are emptied; for a record "#" and the row numbers 1 ... 250; for a usable record the headings,
// in row k the time (k - 1) x T / 250 beside sample k - 1, the results in rows 251 ... 266; then
// the decimal marks of eu.
void FillValuesTable(TTextGrid &grid, const TMeasurement &record, const TResultPairs &results,
                     bool eu);

// Decimal commas (eu) or points in the deceleration and external columns, rows 1 and below, except
// the time-and-date row 251.
void ConvertDecimalMarks(TTextGrid &grid, bool eu);

} // namespace qx
