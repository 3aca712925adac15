#include "app/language_plain_text.h"

namespace qx {

QByteArray RemoveLanguageComments(QByteArrayView plain)
{
    const qsizetype zero = plain.indexOf('\0');
    if (zero >= 0)
        plain = plain.first(zero);
    QByteArray out;
    out.reserve(plain.size());
    qsizetype i = 0;
    while (i < plain.size()) {
        if (plain.sliced(i).startsWith("/*")) {
            const qsizetype end = plain.indexOf("*/", i + 2);
            if (end < 0)
                break;
            i = end + 2;
        } else if (plain.sliced(i).startsWith("*/")) {
            i += 2;
        } else {
            out.append(plain[i++]);
        }
    }
    return out;
}

TLanguagePlainText::TLanguagePlainText(QByteArrayView plain)
{
    const QByteArray text = RemoveLanguageComments(plain);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && static_cast<unsigned char>(text[i]) >= 32)
            continue;
        if (i > start) {
            const QByteArray line = text.sliced(start, i - start);
            if (line.contains('$'))
                m_headers.append(int(m_lines.size()));
            m_lines.append(line);
        }
        start = i + 1;
    }
}

int TLanguagePlainText::SectionLineCount(int section) const
{
    if (section < 1 || section > SectionCount())
        return 0;
    const int first = m_headers[section - 1] + 1;
    const int end = section < SectionCount() ? m_headers[section] : int(m_lines.size());
    return end - first;
}

std::optional<QByteArray> TLanguagePlainText::Entry(int section, int entry, int language) const
{
    if (entry < 1 || language < 0 || language > 2)
        return std::nullopt;
    const int offset = (entry - 1) * 3 + language;
    if (offset >= SectionLineCount(section))
        return std::nullopt;
    return m_lines[m_headers[section - 1] + 1 + offset];
}

} // namespace qx
