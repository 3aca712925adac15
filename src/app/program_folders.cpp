#include "app/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qx {
namespace {

QString WithSlash(const QString &folder)
{
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString ShippedFolderOf(const QString &applicationDir)
{
    const QDir bin(applicationDir);
    if (applicationDir.isEmpty() || bin.dirName() != QLatin1String("bin"))
        return {};
    const QString shipped =
        QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/qx4718r")));
    // The language file marks the folder as the program's: a share/qx4718r left by something
    // else does not turn a build into an installation.
    if (!QFileInfo(shipped + QStringLiteral("/QX4718R.QXx")).isFile())
        return {};
    return WithSlash(shipped);
}

QString ProgramFolderOf(const QString &applicationDir, const QString &userDataFolder)
{
    const QByteArray overridden = qgetenv("QX4718_PROGRAM_FOLDER");
    if (!overridden.isEmpty())
        return WithSlash(QString::fromLocal8Bit(overridden));
    if (ShippedFolderOf(applicationDir).isEmpty())
        return WithSlash(applicationDir);
    // A folder that cannot be made leaves every write to fail as it would in a read-only program
    // folder; reading still finds the shipped files.
    QDir().mkpath(userDataFolder);
    return WithSlash(userDataFolder);
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/qx4718r");
}

QString DetermineProgramFolder(const QString &applicationDir)
{
    return ProgramFolderOf(applicationDir, UserDataFolder());
}

QString ShippedFolder()
{
    if (!QCoreApplication::instance())
        return {};
    static const QString folder = ShippedFolderOf(QCoreApplication::applicationDirPath());
    return folder;
}

QString ReadableFileIn(const QString &programFolder, const QString &shippedFolder,
                       const QString &name)
{
    const QString own = programFolder + name;
    if (shippedFolder.isEmpty() || QFileInfo::exists(own))
        return own;
    const QString shipped = shippedFolder + name;
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString ReadableFile(const QString &programFolder, const QString &name)
{
    return ReadableFileIn(programFolder, ShippedFolder(), name);
}

} // namespace qx
