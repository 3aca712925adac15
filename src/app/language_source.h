#pragma once
// The readable source of the language file (UTF-8, comments naming the controls) and what turns it
// into the stored form: the tool that writes language files and the tests use it alike.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qx {

// The Windows-1250 plain form of the source. Compact drops comments and empty lines, which the
// loader ignores anyway, so that more texts fit the part of the file that is read.
QByteArray LanguagePlainFromSource(const QString &source, bool compact);
// Every fault of the source, one message a fault ("line 12: ...", "section 3: ..."): characters
// Windows-1250 cannot hold, control characters that would end a line, texts holding '$' or a
// comment, sections whose entry count differs from what their list needs, and a stored form
// longer than the loader reads.
QStringList CheckLanguageSource(const QString &source);

} // namespace qx
