#pragma once
// Notice files: the notice saved as a small rich-text document, and notice files read back,
// whether rich text or plain text.
#include <QByteArray>
#include <QString>

namespace qx {

// A rich-text document that word processors and rich edit controls open: code page 1250, one
// paragraph per line. Line ends of the text may be LF, CR LF or CR. The document is 7-bit ASCII.
QByteArray WriteNoticeRtf(const QString &text);

// Bytes a read takes of a notice file: a notice holds 999 characters, and the rich text that a
// word processor wraps around them stays far below this.
constexpr qint64 NoticeFileReadLimit = 1024 * 1024;

// The text of a notice file, with '\n' as the only line end.
// A file that begins with "{\rtf" is read as rich text: body text only, paragraphs and line breaks
// become '\n', the paragraph mark that ends the document adds no line; the document ends with its
// outer group, or where the input ends. Any other file is plain text: UTF-8 when it decodes cleanly
// (an initial byte order mark dropped), else Windows-1250.
// ReadNoticeFile(WriteNoticeRtf(t)) == t for every t whose line ends are '\n'. The result is never
// longer than the input.
QString ReadNoticeFile(const QByteArray &bytes);

} // namespace qx
