#include "commands.h"
#include "record_session.h"

#include "display/results_texts.h"
#include "display/table_text.h"
#include "display/values_table.h"

namespace qxcli {
namespace {

// The bytes "Save table" of the values table writes for the record: a fresh table filled once by
// the redraw after loading, and again after each cursor click.
QByteArray TableFileFor(const TRecordOptions &options, TRecordSession &session)
{
    qx::TTextGrid grid = qx::NewValuesTableGrid();
    const qx::TResultPairs pairs = qx::EnglishResultPairs(
        qx::ResultsTextsForDraw(session.Record(), session.Draw, options.Slope));
    qx::FillValuesTable(grid, session.Record(), pairs, options.Eu);
    const QChar separator =
        options.Separator == QLatin1String("tab") ? QLatin1Char('\t') : QLatin1Char(';');
    return qx::TableFileBytes(qx::BuildTableText(grid, separator));
}

} // namespace

int RunTable(const TCliCall &call)
{
    TRecordOptions options;
    TRecordSession session;
    if (const int code = OpenRecord(call, options, session))
        return code;
    return WriteRawOutput(call, TableFileFor(options, session));
}

} // namespace qxcli
