#include "setup/list_entry.h"

#include "common/cformat.h"
#include "common/cp1250.h"
#include "common/truncate.h"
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
    return QByteArray(1, cmd::Header) + RecordNumberBytes(entry);
}

bool ParseListEntry(QByteArrayView text, TEntryValues &values)
{
    values.fill(0.0f);
    const auto length = std::uint32_t(std::min<qsizetype>(text.size(), ListEntryTextSize));
    const int read = ParseTokens(text.data(), length, false, values.data(), ParsedHeaderValues);
    if (read == ParsedHeaderValues) {
        int code = ctUndefined;
        if (IsPresentValue(values[hvDecelOffset])) {
            code = ctDeceleration;
            if (IsPresentValue(values[hvForceOffset]))
                code = ctPedalForce;
            if (IsPresentValue(values[hvPressureOffset]))
                code = ctAirPressure;
        }
        values[hvIdentification] = float(code);
    }
    const int n = TruncToInt(values[hvSampleTime]);
    const int code = n == 255 ? ctUndefined : (TruncToInt(values[hvIdentification]) & 0xFF);
    const bool usable = n >= 1 && n <= 1200 &&
                        (code == ctDeceleration || code == ctPedalForce || code == ctAirPressure);
    if (!usable)
        values[hvSampleTime] = 255.0f;
    return usable;
}

namespace {

QString Number(float v)
{
    return QString::fromLatin1(FormatFixed(v, 4, 2));
}

// "07:05:09 / 03.03.2024": each part two places wide with blanks made zeros.
QString TimeAndDate(const TEntryValues &v)
{
    QByteArray text = FormatFixed(v[hvHour], 2, 0) + ':' + FormatFixed(v[hvMinute], 2, 0) + ':' +
                      FormatFixed(v[hvSecond], 2, 0) + "_/_" + FormatFixed(v[hvDay], 2, 0) + '.' +
                      FormatFixed(v[hvMonth], 2, 0) + '.' +
                      FormatFixed(double(v[hvYear]) + 2000.0, 2, 0);
    text.replace(' ', '0').replace('_', ' ');
    return QString::fromLatin1(text);
}

} // namespace

void FillListRow(TTextGrid &grid, int row, const TEntryValues &v, bool viewSlope)
{
    const bool external = TruncToInt(v[hvIdentification]) != ctDeceleration;
    grid.SetCell(0, row, QString::number(grid.RowCount() - 1));
    grid.SetCell(1, row, TimeAndDate(v));
    grid.SetCell(2, row, Number(v[hvMaxDecel]));
    grid.SetCell(3, row, Number(v[hvPosMaxDecel]));
    grid.SetCell(4, row, Number(v[hvMeanDecel]));
    grid.SetCell(5, row, external ? Number(v[hvMaxExt]) : QString());
    grid.SetCell(6, row, external ? Number(v[hvPosMaxExt]) : QString());
    grid.SetCell(7, row, external ? Number(v[hvMeanExt]) : QString());
    grid.SetCell(8, row, IsPresentValue(v[hvHydroPressure]) ? Number(v[hvOffsetHydro]) : QString());
    grid.SetCell(9, row, IsPresentValue(v[hvDynamomForce]) ? Number(v[hvOffsetDynam]) : QString());
    if (viewSlope)
        grid.SetCell(ListSlopeColumn, row,
                     v[hvSlope] == NoCursorOrSlope ? QString() : FromCp1250(SlopeText(v[hvSlope])));
    grid.SetCell(11, row, Number(v[hvCursor1]));
    grid.SetCell(12, row, Number(v[hvCursor2]));
}

} // namespace qx
