#include "record_session.h"

#include "measure/archive_file.h"

#include <QFileInfo>

namespace qxcli {

namespace {

// False with a message when the file does not exist.
bool LoadAndDraw(const TRecordOptions &options, TRecordSession &session, QString &error)
{
    const QFileInfo info(options.File);
    if (!info.isFile()) {
        error = QStringLiteral("cannot read %1: no such file").arg(options.File);
        return false;
    }
    const QString path = info.absoluteFilePath();
    qx::FillFromArchive(*session.Set, qx::ReadArchiveContent(path), path);
    qx::TMeasurement &m = session.Record();
    session.Draw = qx::EvaluateForDraw(m, options.Width, options.Height);
    if (options.CursorA && options.CursorB) {
        qx::PlaceUserCursor(m, false, options.CursorA->Fraction);
        session.Draw = qx::EvaluateForDraw(m, options.Width, options.Height);
        qx::PlaceUserCursor(m, true, options.CursorB->Fraction);
        session.Draw = qx::EvaluateForDraw(m, options.Width, options.Height);
    }
    return true;
}

} // namespace

int OpenRecord(const TCliCall &call, TRecordOptions &options, TRecordSession &session)
{
    QString error;
    if (!ParseRecordOptions(call, options, error))
        return call.UsageError(error);
    if (!LoadAndDraw(options, session, error))
        return call.Failure(error);
    return 0;
}

} // namespace qxcli
