/*
 * Keeps the default archive folder in a small file in the program folder, and turns typed folder
 * paths into checked, created folders. Reading goes through ReadInputFile, then
 * FolderFromFileBytes, which trims the end and decodes Windows-1250. Writing checks
 * FolderFileCanHold before ToCp1250 and WriteWholeFile. WorkFolderPath only reshapes text;
 * CheckAndCreateFolder runs it first and then touches the disk. The volume-root helpers give the
 * folder window its drive list and the root of its tree.
 */
#include "app/default_folder.h"

#include "common/cp1250.h"
#include "common/file_read.h"
#include "common/file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace qx {
namespace {

const char *const FolderFileName = "QX4718R2.ini";
// Far more than any path; a stored path is read whole, never cut.
constexpr qint64 MaxFolderFileBytes = 64 * 1024;

// Only lower-case drive letters pass, so callers lower the path first, as WorkFolderPath does with
// LowerAsciiLetters.
bool HasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[0] >= QLatin1Char('a') && path[0] <= QLatin1Char('z') &&
           path[1] == QLatin1Char(':');
}

// Only A to Z change; other letters, accented ones for example, keep their case. "C:\Data" becomes
// "c:\data".
QString LowerAsciiLetters(QString path)
{
    for (QChar &ch : path)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return path;
}

} // namespace

QString ReadDefaultFolderFile(const QString &programFolder)
{
    return FolderFromFileBytes(
        ReadInputFile(programFolder + QLatin1String(FolderFileName), MaxFolderFileBytes).Bytes);
}

QString FolderFromFileBytes(QByteArray bytes)
{
    // A line end that an editor or `echo` left would otherwise become part of a new folder's name.
    while (!bytes.isEmpty() && quint8(bytes.back()) <= 32)
        bytes.chop(1);
    // Only bytes 0 to 32 were cut; any byte above 32 stays, whatever character it decodes to.
    return FromCp1250(bytes);
}

bool FolderFileCanHold(const QString &folder)
{
    // A negative Cp1250Byte marks a character with no byte in the code page, and one such
    // character rejects the whole path; an empty path passes.
    for (const QChar ch : folder)
        if (Cp1250Byte(ch.unicode()) < 0)
            return false;
    return true;
}

bool WriteDefaultFolderFile(const QString &programFolder, const QString &folder)
{
    // The check comes first, so a path that cannot be held leaves the old file as it was.
    return FolderFileCanHold(folder) &&
           WriteWholeFile(programFolder + QLatin1String(FolderFileName), ToCp1250(folder));
}

QString JoinFolderName(const QString &folder, const QString &name, TPathStyle style)
{
    const QChar separator = style == TPathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
    // A Posix root or a folder shown with its separator gets no second one.
    if (style == TPathStyle::Posix && folder.endsWith(separator))
        return folder + name;
    return folder + separator + name;
}

TFolderCheck WorkFolderPath(const QString &typed, TPathStyle style)
{
    TFolderCheck check;
    const bool windows = style == TPathStyle::Windows;
    QString path = windows ? LowerAsciiLetters(typed) : typed;
    // The drive or root test runs on the text before trailing blanks go, and the error names the
    // text as typed, not the lowered one.
    if (windows ? !HasDriveLetter(path) : !path.startsWith(QLatin1Char('/'))) {
        check.ErrorPath = typed;
        return check;
    }
    if (windows)
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (!path.isEmpty() && path.back().unicode() <= 32)
        path.chop(1);
    // A root ("c:\", "/") keeps its separator.
    const QChar separator = windows ? QLatin1Char('\\') : QLatin1Char('/');
    // "c:\" is three characters and "/" is one; a path no longer than its root keeps its trailing
    // separator.
    const int rootLength = windows ? 3 : 1;
    if (path.size() > rootLength && path.endsWith(separator))
        path.chop(1);
    check.Ok = true;
    check.Path = path;
    return check;
}

TFolderCheck CheckAndCreateFolder(const QString &typed, TPathStyle style)
{
    TFolderCheck check = WorkFolderPath(typed, style);
    if (!check.Ok)
        return check;
    // A root never reaches mkpath, and an existing folder is left as it is; only a failed mkpath
    // turns the check into an error that names the worked path.
    const int rootLength = style == TPathStyle::Windows ? 3 : 1;
    // QDir and QFileInfo get '/' separators, so the worked backslash path is converted first.
    const QString folder = QDir::fromNativeSeparators(check.Path);
    if (check.Path.size() > rootLength && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        check.Ok = false;
        check.ErrorPath = check.Path;
    }
    return check;
}

QStringList VolumeRoots()
{
    QStringList roots;
    // Volumes that are not valid or not ready, an empty removable drive for example, are left out.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    roots << QDir::rootPath(); // there even when the mount table names no volume
    // Sorting puts equal roots next to each other, so the system root, often also a mounted
    // volume's root, appears once.
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

QString VolumeRootOr(const QString &systemRoot, const QString &path)
{
    if (!systemRoot.isEmpty())
        return systemRoot;
    // The path is made absolute and cleaned, then walked up with QFileInfo::path until a step
    // changes nothing: "/home/a/b" goes to "/home/a", then "/home", then "/", whose parent is
    // itself.
    QString root = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (QString up = QFileInfo(root).path(); up != root; up = QFileInfo(root).path())
        root = up;
    return root;
}

QString VolumeRootOf(const QString &path)
{
    const QStorageInfo volume(path);
    // An invalid QStorageInfo gives an empty system root, which makes VolumeRootOr walk the path
    // instead.
    return VolumeRootOr(volume.isValid() ? volume.rootPath() : QString(), path);
}

} // namespace qx
