#include "common/file_read.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qx {
namespace {

constexpr qint64 ChunkSize = 64 * 1024;

void NotRegular(bool folder, QString &fault, TInputFault &kind)
{
    fault = folder ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    kind = folder ? TInputFault::Folder : TInputFault::NotRegular;
}

// Opens the file for reading, or says why not.
bool OpenRegular(const QString &path, QFile &file, QString &fault, TInputFault &kind)
{
    kind = TInputFault::Unreadable;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists()) {
        fault = QStringLiteral("no such file");
        kind = TInputFault::Missing;
        return false;
    }
    if (!info.isFile()) {
        NotRegular(info.isDir(), fault, kind);
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = SystemFaultText(file.errorString());
        return false;
    }
    return true;
#else
    // Opened without waiting for a writer, so that a pipe answers at once instead of hanging;
    // the type is then asked of what was opened, not of the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        fault = missing ? QStringLiteral("no such file") : SystemFaultText(qt_error_string(errno));
        if (missing)
            kind = TInputFault::Missing;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        NotRegular(S_ISDIR(st.st_mode), fault, kind);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        fault = SystemFaultText(file.errorString());
        ::close(fd);
        return false;
    }
    return true;
#endif
}

} // namespace

QString SystemFaultText(const QString &systemText)
{
    return systemText.left(1).toLower() + systemText.mid(1);
}

TInputFile ReadInputFile(const QString &path, qint64 limit)
{
    TInputFile in;
    QFile file;
    if (!OpenRegular(path, file, in.Fault, in.Kind))
        return in;
    in.Kind = TInputFault::None;
    in.Size = file.size();
    // In chunks: a file that grows, or one that reports no size, still stops at the limit.
    while (in.Bytes.size() < limit) {
        const QByteArray chunk = file.read(std::min(ChunkSize, limit - in.Bytes.size()));
        if (chunk.isEmpty())
            break;
        in.Bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        in.Fault = SystemFaultText(file.errorString());
        in.Kind = TInputFault::Unreadable;
        in.Bytes.clear();
        return in;
    }
    in.Ok = true;
    return in;
}

} // namespace qx
