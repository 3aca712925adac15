#include "display/excel_export.h"

#include "common/file_write.h"
#include "measure/archive_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qx {

QString ExcelExportName(const QDateTime &when)
{
    return DatedFileName(when, QStringLiteral("csv"));
}

bool PrepareExportFolder(const QString &tempRoot, QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(tempRoot);
    folder = QStringLiteral("c:/temp");
    return QDir().mkpath(folder);
#else
    // A folder in a shared temporary folder, which another user could have made or linked away.
    folder = QDir(tempRoot).filePath(QStringLiteral("qx4718r-%1").arg(getuid()));
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    return (st.st_mode & 07777) == 0700 || chmod(native.constData(), 0700) == 0;
#endif
}

bool WriteExportFile(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
        return false;
    // The write would follow a link put in the file's place; in the user's own folder none can be.
    if (QFileInfo(path).isSymLink())
        return false;
    return WriteWholeFile(path, bytes);
}

} // namespace qx
