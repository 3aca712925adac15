/*
 * Opens the archive record that a command works on and brings it to the state left by a redraw
 * after loading. The options are parsed, the file is read and parsed into the session's set, and
 * the record is evaluated for drawing at the requested size. OpenRecord returns 0, or the exit
 * code of the usage error or read failure.
 */
#include "record_session.h"

#include "common/file_read.h"
#include "measure/archive_file.h"

#include <QFileInfo>

namespace qxcli {

namespace {

// False with a message naming the file and the reason when it cannot be read.
bool LoadAndDraw(const TRecordOptions &options, TRecordSession &session, QString &error)
{
    const qx::TInputFile file = qx::ReadInputFile(options.File, qx::ArchiveFileSize);
    if (!file.Ok) {
        error = QStringLiteral("cannot read %1: %2").arg(options.File, file.Fault);
        return false;
    }
    session.Content = qx::ParseArchiveBytes(file.Bytes);
    qx::FillFromArchive(*session.Set, session.Content, QFileInfo(options.File).absoluteFilePath());
    qx::TMeasurement &m = session.Record();
    session.Draw = qx::EvaluateForDraw(m, options.Width, options.Height);
    // Cursors are placed only when both are given, A first and then B. Each placement is followed
    // by a fresh evaluation, so B is placed on the drawing as it stands after A.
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
