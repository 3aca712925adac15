// page: the printed page of a record as "Save to bmp" writes it, or as "Print all" prints it on an
// A4 printer, after the draws the record options cause.
#include "commands.h"
#include "record_session.h"

#include "app/program_state.h"
#include "common/file_write.h"
#include "display/page_render.h"
#include "measure/archive_file.h"

namespace qxcli {
namespace {

struct TPageOptions {
    QString Bmp;
    QString Pdf;
    int Dpi = 600;
};

// Takes --bmp, --pdf and --dpi out of args; the rest are the record options.
bool TakePageOptions(QStringList &args, TPageOptions &out, QString &error)
{
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a != QLatin1String("--bmp") && a != QLatin1String("--pdf") &&
            a != QLatin1String("--dpi")) {
            rest << a;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("option %1 needs a value").arg(a);
            return false;
        }
        const QString v = args[++i];
        if (a == QLatin1String("--bmp")) {
            out.Bmp = v;
        } else if (a == QLatin1String("--pdf")) {
            out.Pdf = v;
        } else {
            bool ok = false;
            out.Dpi = v.toInt(&ok);
            if (!ok || out.Dpi < 72 || out.Dpi > 2400) {
                error = QStringLiteral("--dpi takes a whole number from 72 to 2400");
                return false;
            }
        }
    }
    if (out.Bmp.isEmpty() == out.Pdf.isEmpty()) {
        error = QStringLiteral("give one of --bmp OUT.bmp and --pdf OUT.pdf");
        return false;
    }
    args = rest;
    return true;
}

// The setup window's header lines after "Read file" of the archive in a fresh program: the file's
// lines, or the window's empty fields for an older file without lines.
std::array<QByteArray, 4> HeaderLinesAfterReading(const QString &path)
{
    const auto lines = qx::SetupLinesFromArchive(qx::ReadArchiveContent(path));
    return lines ? *lines : std::array<QByteArray, 4>{};
}

} // namespace

int RunPage(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QStringList args = arguments;
    TPageOptions page;
    QString error;
    if (!TakePageOptions(args, page, error)) {
        err << "qx4718r-cli page: " << error << '\n';
        return 2;
    }
    TRecordOptions options;
    TRecordSession session;
    if (const int code = OpenRecord(
            "page", args,
            {QStringLiteral("--width"), QStringLiteral("--cursors"), QStringLiteral("--slope")},
            options, session, err))
        return code;

    qx::TPageTexts texts;
    texts.HeaderLines = HeaderLinesAfterReading(options.File);
    qx::TProgramState state;
    qx::SetDefaultProgramTexts(state);
    for (int i = 0; i < qx::PageCaptionCount; ++i)
        texts.Captions[std::size_t(i)] = state.ProgramTexts[std::size_t(i)];
    texts.ViewSlope = options.Slope;

    QByteArray bytes;
    const QString out = page.Bmp.isEmpty() ? page.Pdf : page.Bmp;
    if (!page.Bmp.isEmpty()) {
        const qx::TPageGeometry geometry = qx::PageGeometry(qx::PageScale(qx::pmBitmap));
        bytes = qx::PageBitmapFile(
            qx::RenderPageImage(qx::BuildPageScene(session.Record(), geometry, texts)));
    } else {
        bytes = qx::PagePdf(session.Record(), texts, page.Dpi);
    }
    if (bytes.isEmpty() || !qx::WriteWholeFile(out, bytes)) {
        err << "qx4718r-cli page: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}

} // namespace qxcli
