// page: the printed page of a record as "Save to bmp" writes it, or as "Print all" prints it on an
// A4 printer, after the draws the record options cause.
#include "commands.h"
#include "raw_output.h"
#include "record_session.h"

#include "app/program_state.h"
#include "display/page_render.h"
#include "measure/archive_file.h"

namespace qxcli {
namespace {

// The setup window's header lines after "Read file" of the archive in a fresh program: the file's
// lines, or the window's empty fields for an older file without lines.
std::array<QByteArray, 4> HeaderLinesAfterReading(const qx::TArchiveContent &content)
{
    const auto lines = qx::SetupLinesFromArchive(content);
    return lines ? *lines : std::array<QByteArray, 4>{};
}

} // namespace

int RunPage(const TCliCall &call)
{
    const bool bmp = call.IsSet(BmpOption());
    if (bmp == call.IsSet(PdfOption()))
        return call.UsageError(QStringLiteral("give one of --bmp OUT.bmp and --pdf OUT.pdf"));
    int dpi = 600;
    if (call.IsSet(DpiOption())) {
        bool ok = false;
        dpi = call.Value(DpiOption()).toInt(&ok);
        if (!ok || dpi < 72 || dpi > 2400)
            return call.UsageError(QStringLiteral("--dpi takes a whole number from 72 to 2400"));
    }
    TRecordOptions options;
    TRecordSession session;
    if (const int code = OpenRecord(call, options, session))
        return code;

    qx::TPageTexts texts;
    texts.HeaderLines = HeaderLinesAfterReading(session.Content);
    qx::TProgramState state;
    qx::SetDefaultProgramTexts(state);
    for (int i = 0; i < qx::PageCaptionCount; ++i)
        texts.Captions[std::size_t(i)] = state.ProgramTexts[std::size_t(i)];
    texts.ViewSlope = options.Slope;

    QByteArray bytes;
    const QString out = call.Value(bmp ? BmpOption() : PdfOption());
    if (bmp) {
        const qx::TPageGeometry geometry = qx::PageGeometry(qx::PageScale(qx::pmBitmap));
        bytes = qx::PageBitmapFile(
            qx::RenderPageImage(qx::BuildPageScene(session.Record(), geometry, texts)));
    } else {
        bytes = qx::PagePdf(session.Record(), texts, dpi);
    }
    if (bytes.isEmpty())
        return call.Failure(QStringLiteral("cannot write %1").arg(out));
    // "-" is standard output, for a pipe; a file is written whole.
    if (out == QLatin1String("-"))
        return WriteRawOutput(call, bytes);
    return WriteOutputFile(call, out, bytes);
}

} // namespace qxcli
