#include "commands.h"
#include "record_session.h"

#include "display/results_texts.h"
#include "display/table_text.h"
#include "display/values_table.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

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
    const QByteArray bytes = TableFileFor(options, session);
    call.Out.flush();
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // the CR LF line ends go out as they are
#endif
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) !=
            std::size_t(bytes.size()) ||
        std::fflush(stdout) != 0) {
        return call.Failure(QStringLiteral("cannot write the output"));
    }
    return 0;
}

} // namespace qxcli
