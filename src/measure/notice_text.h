#pragma once
// The notice between the record and the notice field: the record holds Windows-1250 with CR LF
// line ends, the field Unicode with '\n'. Every other character passes unchanged, a no-break space
// included.
#include <QByteArray>
#include <QString>

namespace qx {

QString NoticeToField(const QByteArray &notice);
QByteArray NoticeFromField(const QString &plain);

// The plain text of a text document's raw text: paragraph and line separators and frame marks
// become '\n', and no-break spaces stay (the document's own plain text turns them into blanks).
QString PlainTextOfRaw(QString raw);

} // namespace qx
