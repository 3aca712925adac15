#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs) in the program's
// language, from Qt's translation catalogue "qtbase".
#include <QString>

namespace qx {

// Installs the catalogue of language 1 (Czech) or 2 (Slovak), or none for any other value; the
// one installed before is removed. Looked for in Qt's translations folder, then in the folder
// "translations" of the program folder (a Windows installation carries it there). False when the
// language has a catalogue and none was found.
bool UseQtTranslations(int language, const QString &programFolder);

} // namespace qx
