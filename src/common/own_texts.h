#pragma once
// The program's own user-visible texts beyond the windows' design (new messages, captions of new
// controls). Each lives in the language source's last section as a triple: English, Czech,
// Slovak. Code names a text by its English form; the language loader hands over the table of the
// chosen language, and a text the table does not hold stays English.
#include <QHash>
#include <QString>

namespace qx {

// The chosen language's form of `english` (UTF-8 literal), or `english` itself.
QString OwnText(const char *english);

// Replaces the table: English form -> form in the chosen language. An empty table means English.
void SetOwnTexts(QHash<QString, QString> table);

} // namespace qx
