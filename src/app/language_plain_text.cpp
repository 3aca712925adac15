/*
 * Turns the language file's plain bytes into lines and section headers. RemoveLanguageComments
 * strips the comments first. The constructor then splits what is left into non-empty lines and
 * records each line holding '$' as a header. Entry finds a text by counting triples of lines after
 * its section's header, and Compact joins the same lines back together with line feeds.
 */
#include "app/language_plain_text.h"

#include <algorithm>

namespace qx {

QByteArray RemoveLanguageComments(QByteArrayView plain)
{
    // Everything from the first zero byte on is cut off before any marker is looked at, so a
    // marker after it never counts.
    const qsizetype zero = plain.indexOf('\0');
    if (zero >= 0)
        plain = plain.first(zero);
    const char *const p = plain.data();
    const qsizetype n = plain.size();
    const auto markerAt = [p, n](qsizetype k) {
        return k + 1 < n && ((p[k] == '/' && p[k + 1] == '*') || (p[k] == '*' && p[k + 1] == '/'));
    };
    QByteArray out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        // The text up to the next marker goes over in one piece.
        qsizetype end = i;
        while (end < n && !markerAt(end))
            ++end;
        out.append(p + i, end - i);
        if (end == n)
            break;
        if (p[end] == '/') {
            const qsizetype close = plain.indexOf("*/", end + 2);
            if (close < 0)
                break;
            i = close + 2;
        } else {
            i = end + 2;
        }
    }
    return out;
}

TLanguagePlainText::TLanguagePlainText(QByteArrayView plain) : m_text(RemoveLanguageComments(plain))
{
    const char *const p = m_text.constData();
    const qsizetype n = m_text.size();
    // Room for every line at once: each ends at a control character or at the end.
    m_lines.reserve(
        1 + std::count_if(p, p + n, [](char c) { return static_cast<unsigned char>(c) < 32; }));
    qsizetype start = 0;
    // The loop goes on to i == n so that the last line, which has no control character after it,
    // is still taken.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && static_cast<unsigned char>(p[i]) >= 32)
            continue;
        // Two control characters in a row, such as CR LF, give no empty line, because then i
        // equals start.
        if (i > start) {
            const QByteArrayView line(p + start, i - start);
            if (line.contains('$'))
                m_headers.append(int(m_lines.size()));
            m_lines.append(line);
        }
        start = i + 1;
    }
}

QByteArray TLanguagePlainText::Compact() const
{
    QByteArray compact;
    compact.reserve(m_text.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            compact.append('\n');
        compact.append(m_lines[i]);
    }
    return compact;
}

int TLanguagePlainText::SectionLineCount(int section) const
{
    if (section < 1 || section > SectionCount())
        return 0;
    const int first = m_headers[section - 1] + 1;
    const int end = section < SectionCount() ? m_headers[section] : int(m_lines.size());
    return end - first;
}

std::optional<QByteArrayView> TLanguagePlainText::Entry(int section, int entry, int language) const
{
    if (entry < 1 || language < 0 || language > 2)
        return std::nullopt;
    // Each entry is three lines: English, Czech, Slovak. Entry 2 in language 1 gives offset 3 + 1
    // = 4, the fifth line after the header.
    const int offset = (entry - 1) * 3 + language;
    // SectionLineCount gives 0 for a section that is out of range, so this check also keeps
    // m_headers from being indexed with a bad section.
    if (offset >= SectionLineCount(section))
        return std::nullopt;
    return m_lines[m_headers[section - 1] + 1 + offset];
}

} // namespace qx
