/*
 * Builds a record's values table grid and matches result captions and values to its rows.
 * ValuesTableResultRows fixes the order of the sixteen result rows. EnglishResultPairs looks up
 * value labels a draw wrote, in that order. The window reads the same labels from the results
 * window. FillValuesTable resets and fills the grid, then converts the marks of the deceleration
 * and external columns.
 */
#include "display/values_table.h"

#include "common/cformat.h"
#include "common/truncate.h"
#include "display/table_text.h"

#include <map>

namespace qx {

const TResultRow ValuesTableResultRows[16] = {
    {"Label28", "Label29", "Time of meas."}, {"Label16", "Label18", "Max.decel."},
    {"Label20", "Label22", "Pos.max.dec."},  {"Label17", "Label19", "Med.dec."},
    {"Label21", "Label23", "Max.ext."},      {"Label24", "Label25", "Pos.max.ext."},
    {"Label26", "Label27", "Med.ext."},      {"Label13", "Label14", "Hydro"},
    {"Label31", "Label32", "Weight"},        {"Label1", "Label5", "Start cursor"},
    {"Label2", "Label6", "Value dec."},      {"Label9", "Label11", "Value ext."},
    {"Label3", "Label7", "End cursor"},      {"Label4", "Label8", "Value dec."},
    {"Label10", "Label12", "Value ext."},    {"Label33", "Label34", "Slope"},
};

namespace {

QString Cell2f(float v)
{
    return QString::fromLatin1(FormatFixed(v, 1, 2));
}

} // namespace

TResultPairs EnglishResultPairs(const std::vector<std::pair<const char *, QString>> &labelTexts)
{
    // When a label is written twice, the later text wins, because each entry overwrites the map
    // slot.
    std::map<QByteArray, QString> written;
    for (const auto &[name, text] : labelTexts)
        written[QByteArray(name)] = text;
    TResultPairs pairs;
    // pairs and ValuesTableResultRows both have sixteen entries, so index i reads the result row
    // at the same position.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const TResultRow &row = ValuesTableResultRows[i];
        const auto it = written.find(QByteArray(row.ValueLabel));
        pairs[i] = {QString::fromLatin1(row.EnglishCaption),
                    it == written.end() ? QString() : it->second};
    }
    return pairs;
}

TTextGrid NewValuesTableGrid()
{
    return TTextGrid(ValuesTableColumns, ValuesTableRows);
}

void FillValuesTable(TTextGrid &grid, const TMeasurement &record, const TResultPairs &results,
                     bool eu)
{
    // A table read from a file may have left fewer rows; every fill shows all of them again.
    grid.SetRowCount(ValuesTableRows);
    // Row 0 and column 0 keep their text unless a present record writes them again below.
    grid.ClearFrom(1, 1);
    if (record.Present) {
        grid.SetCell(0, 0, QStringLiteral("#"));
        for (int k = 1; k <= SampleCount; ++k)
            grid.SetCell(0, k, QString::number(k));
        const int t = TruncToInt(record.HeaderValues[hvSampleTime]);
        const int code = ShownChannelCode(record);
        const bool external = code == ctPedalForce || code == ctAirPressure;
        // Samples and results are written only for a sample time of 1 to 1200 and a shown channel
        // of deceleration, pedal force or air pressure; in every other case the data cells stay
        // empty.
        if (t >= 1 && t <= 1200 && (code == ctDeceleration || external)) {
            grid.SetCell(1, 0, QStringLiteral("Time [sec]"));
            grid.SetCell(2, 0, QStringLiteral("Dec [m/s^2]"));
            grid.SetCell(3, 0,
                         code == ctPedalForce    ? QStringLiteral("Ext [N]")
                         : code == ctAirPressure ? QStringLiteral("Ext [kPa]")
                                                 : QString());
            // The time is a single-precision sum, as the table has always shown it.
            const float step = float(t) / float(SampleCount);
            // Time starts at 0, so row k shows (k - 1) x step. With T = 10 and 250 samples, step
            // is 0.04: row 1 shows 0.00 and row 3 shows 0.08.
            float time = 0.0f;
            for (int k = 1; k <= SampleCount; ++k) {
                const auto sample = std::size_t(k - 1);
                grid.SetCell(1, k, Cell2f(time));
                grid.SetCell(2, k, Cell2f(record.DecelSamples[sample]));
                if (external)
                    grid.SetCell(3, k, Cell2f(record.ExtSamples[sample]));
                time += step;
            }
            for (int i = 0; i < 16; ++i) {
                grid.SetCell(1, ValuesTableFirstResultRow + i, results[std::size_t(i)].first);
                grid.SetCell(2, ValuesTableFirstResultRow + i, results[std::size_t(i)].second);
            }
        }
    }
    ConvertDecimalMarks(grid, eu);
}

void ConvertDecimalMarks(TTextGrid &grid, bool eu)
{
    // Only columns 2 and 3 are converted, so the time column keeps its points. Row 251, the time
    // of measurement, is skipped.
    ConvertDecimalMarksIn(grid, eu, 2, 3, ValuesTableFirstResultRow);
}

} // namespace qx
