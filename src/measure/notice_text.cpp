/*
 * Converts the notice between record bytes and field text in both directions, and turns a text
 * document's raw separators and frame marks into '\n'.
 */
#include "measure/notice_text.h"

#include "common/cp1250.h"

namespace qx {

QString NoticeToField(const QByteArray &notice)
{
    QString plain = FromCp1250(notice);
    // Only CR LF pairs become '\n'; a lone CR stays in the field.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

QByteArray NoticeFromField(const QString &plain)
{
    QString crlf = plain;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToCp1250(crlf);
}

QString PlainTextOfRaw(QString raw)
{
    constexpr char16_t BeginningOfFrame = 0xFDD0;
    constexpr char16_t EndOfFrame = 0xFDD1;
    for (QChar &c : raw)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
            c == QChar(BeginningOfFrame) || c == QChar(EndOfFrame))
            c = QLatin1Char('\n');
    return raw;
}

} // namespace qx
