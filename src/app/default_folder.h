#pragma once
// The default folder for archive files: its file "QX4718R2.ini" in the program folder (the path as
// 8-bit text, no line end) and the rules a folder typed for creation must meet.
#include <QString>
#include <QStringList>

namespace qx {

// The path stored in the program folder without trailing blanks and control characters, or an
// empty text when there is no readable file.
QString ReadDefaultFolderFile(const QString &programFolder);
// The path in the file's bytes: Windows-1250, trailing blanks and control characters left out.
QString FolderFromFileBytes(QByteArray bytes);
// Whether the file's code page (Windows-1250) holds every character of the path.
bool FolderFileCanHold(const QString &folder);
// Replaces the file with the path; false when the path cannot be held or the file not written.
bool WriteDefaultFolderFile(const QString &programFolder, const QString &folder);

// Drive letters, lower case and backslashes, or absolute paths with '/' that keep their case.
enum class TPathStyle { Windows, Posix };
constexpr TPathStyle NativePathStyle =
#ifdef Q_OS_WIN
    TPathStyle::Windows;
#else
    TPathStyle::Posix;
#endif

// The path of a new folder typed below `folder`: the folder, a separator, the name.
QString JoinFolderName(const QString &folder, const QString &name, TPathStyle style);

// The outcome of checking (and creating) a typed folder path.
struct TFolderCheck {
    bool Ok = false;
    QString Path;      // the worked path; the folder to show when Ok
    QString ErrorPath; // the path the error message names when not Ok
};

// Works a typed path into the folder it names without touching the disk: Windows paths need a
// drive letter and colon and are lower-cased with backslashes; Posix paths must be absolute.
// Trailing blanks and control characters go, and one trailing separator unless it is the root.
TFolderCheck WorkFolderPath(const QString &typed, TPathStyle style);

// WorkFolderPath, then the folder is created with every missing folder above it (a root never is).
TFolderCheck CheckAndCreateFolder(const QString &typed, TPathStyle style = NativePathStyle);

// The roots of the mounted volumes (the drives on Windows) and the system's root, sorted, each
// once.
QStringList VolumeRoots();
// The root of the volume that holds `path`. A system that does not know the path's volume (a
// container or a chroot whose mount table names none) gives the root of the path itself.
QString VolumeRootOf(const QString &path);
// The rule behind it: the volume root the system gave, or when it gave none, the path's root.
QString VolumeRootOr(const QString &systemRoot, const QString &path);

} // namespace qx
