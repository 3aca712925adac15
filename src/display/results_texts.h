#pragma once
// The texts of the results window's value labels, as the graph hands them over after a draw.
#include "measure/results.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace qx {

// The sixteen value labels in the order the window lists them.
extern const char *const ResultValueLabels[16];

// "hh:mm:ss / dd.mm.yyyy" from the header values, e.g. "09:05:03 / 01.02.2024": each part two
// places wide with blanks made zeros. `headerValues` is indexed by hvSecond ... hvYear.
QString TimeText(const float *headerValues);
QString TimeText(const TMeasurement &record);

// A result as the windows, tables and lists show it: "%4.2f".
QString ResultNumber(float v);

// Label name and text for each of the sixteen labels after a usable draw. The slope label is
// empty while the slope is not shown; the external rows are empty for a deceleration-only record.
std::vector<std::pair<const char *, QString>> ShowResultsTexts(const TMeasurement &record,
                                                               const TMeasResults &results,
                                                               int channelCode, bool viewSlope);

// The sixteen labels with empty text, as an unusable record leaves them.
std::vector<std::pair<const char *, QString>> ClearResultsTexts();

// What a draw hands to the results window: the results of a usable record, else empty labels.
std::vector<std::pair<const char *, QString>>
ResultsTextsForDraw(const TMeasurement &record, const TDrawEvaluation &draw, bool viewSlope);

} // namespace qx
