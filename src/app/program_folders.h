#pragma once
// Where the program keeps its files. Started from a build folder (or any folder of its own), the
// program folder is the executable's folder and holds everything, as it always has. An installed
// program - its executable in PREFIX/bin and the language file it ships in PREFIX/share/qx4718r -
// cannot write beside its executable: its program folder is then the user's data folder, and the
// read-only files it ships are read from PREFIX/share/qx4718r whenever the user's folder has none.
#include <QString>

namespace qx {

// The folder of the files an installed program ships, with a trailing '/', for an executable in
// `applicationDir`: PREFIX/share/qx4718r/ when `applicationDir` is PREFIX/bin and that folder
// holds the language file; empty for a program that is not installed.
QString ShippedFolderOf(const QString &applicationDir);

// The program folder, absolute with a trailing '/': QX4718_PROGRAM_FOLDER when set; else
// `userDataFolder` (created when missing) for an installed program; else `applicationDir`.
QString ProgramFolderOf(const QString &applicationDir, const QString &userDataFolder);

// The user's data folder: "qx4718r" in the system's folder for application data
// (~/.local/share/qx4718r on Linux), the same for the program and its command-line tools.
QString UserDataFolder();

// ProgramFolderOf the executable's folder with the user's data folder.
QString DetermineProgramFolder(const QString &applicationDir);
// ShippedFolderOf this process's executable; empty before the application object exists.
QString ShippedFolder();

// The path the program reads the file `name` from: the program folder's when it is there, else
// the shipped one when it is there, else the program folder's (which then does not exist).
QString ReadableFileIn(const QString &programFolder, const QString &shippedFolder,
                       const QString &name);
// The same with this process's shipped folder.
QString ReadableFile(const QString &programFolder, const QString &name);

} // namespace qx
