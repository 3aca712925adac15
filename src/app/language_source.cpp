/*
 * Checks the readable language source and turns it into the Windows-1250 plain form.
 * CheckLanguageSource runs three passes in a fixed order. CheckLines walks the source line by line
 * and follows comments across lines, pairing markers the way RemoveLanguageComments does.
 * CheckSections reads the compacted plain form through TLanguagePlainText and compares each
 * section's line count with SectionEntryCounts. Last, the compacted size goes through
 * StoredLanguageSize and is compared with LanguageFileReadLimit. All faults are added to one list
 * in that order.
 */
#include "app/language_source.h"

#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "common/cp1250.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <array>

namespace qx {
namespace {

// "line 12: ", which begins every fault of a line.
QString LineStart(int line)
{
    return QLatin1String("line ") % QString::number(line) % QLatin1String(": ");
}

// A character's code as the faults give it: "U+00e9".
std::array<char, 6> CharCode(char16_t ch)
{
    // Four hex digits, taken from the high nibble down. A char16_t has 16 bits, so each index lies
    // in 0..15. For example, 0x00E9 gives "U+00e9".
    static constexpr char digits[] = "0123456789abcdef";
    return {'U',
            '+',
            digits[ch >> 12],
            digits[(ch >> 8) & 15],
            digits[(ch >> 4) & 15],
            digits[ch & 15]};
}

// Faults of single lines: characters, comments beside texts, '$' outside a header.
void CheckLines(const QString &source, QStringList &faults)
{
    // Three runs of '$' with text between them that holds no '$', and only white space around the
    // whole, such as "$1$x$".
    static const QRegularExpression header(QStringLiteral("^\\s*\\$+[^$]*\\$+[^$]*\\$+\\s*$"));
    const QList<QStringView> lines = QStringView(source).split(QLatin1Char('\n'));
    bool inComment = false;
    int commentStart = 0;
    for (int n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        // With CR LF line ends the CR is dropped, so it is not reported as a control character.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int number = n + 1;
        // Made at the line's first fault: most lines have none.
        QString start;
        // The prefix is built only when the first fault of the line needs it, and then reused for
        // any later fault.
        const auto lineStart = [&start, number]() -> const QString & {
            if (start.isEmpty())
                start = LineStart(number);
            return start;
        };
        for (const QChar ch : line) {
            // A character passes only when it is not a control character and Cp1250Byte gives it a
            // non-negative byte.
            if (ch.unicode() >= 32 && Cp1250Byte(ch.unicode()) >= 0)
                continue;
            const std::array<char, 6> code = CharCode(ch.unicode());
            const QLatin1String codeText(code.data(), qsizetype(code.size()));
            if (ch.unicode() < 32)
                faults << lineStart() % QLatin1String("control character ") % codeText %
                              QLatin1String(" ends a line");
            else
                faults << lineStart() % QLatin1Char('\'') % ch % QLatin1String("' (") % codeText %
                              QLatin1String(") has no Windows-1250 form");
        }
        // What the line holds outside comments, and whether a comment shares it with a text. A
        // line that no comment touches is its own text.
        QStringView text = line;
        QString outside;
        bool hadComment = inComment;
        // inComment is carried over from earlier lines, so a line inside a comment that spans
        // several lines is scanned even when it holds no marker.
        if (inComment || line.contains(u"/*") || line.contains(u"*/")) {
            outside.reserve(line.size());
            for (qsizetype i = 0; i < line.size(); ++i) {
                const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
                const bool opens = line[i] == QLatin1Char('/') && next == QLatin1Char('*');
                const bool closes = line[i] == QLatin1Char('*') && next == QLatin1Char('/');
                if (inComment) {
                    if (closes) {
                        inComment = false;
                        ++i;
                    }
                } else if (opens) {
                    inComment = true;
                    hadComment = true;
                    commentStart = number;
                    ++i;
                } else if (closes) {
                    faults << lineStart() % QLatin1String("\"*/\" outside a comment");
                    ++i;
                } else {
                    outside += line[i];
                }
            }
            // outside lives to the end of this pass of the loop, so the view stays valid for the
            // checks below.
            text = outside;
        }
        // A header holds '$': the pattern is matched only then.
        const bool hasDollar = text.contains(QLatin1Char('$'));
        const bool isHeader = hasDollar && header.match(text).hasMatch();
        if (hasDollar && !isHeader)
            faults << lineStart() % QLatin1String("text holds '$' (read as a section header)");
        // hadComment starts as inComment, so a line that begins inside a comment counts as well. A
        // header beside a comment is not reported.
        if (hadComment && !isHeader && !text.trimmed().isEmpty())
            faults << lineStart() % QLatin1String("text holds \"/*\" (a comment beside a text "
                                                  "changes the text)");
    }
    // commentStart holds the line of the last comment opened, which is the one still open.
    if (inComment)
        faults << LineStart(commentStart) % QLatin1String("comment never closed");
}

void CheckSections(const TLanguagePlainText &text, QStringList &faults)
{
    // The loop runs to at least section 14, so each missing section is reported on its own.
    // Sections after 14 are reported as unread.
    for (int section = 1; section <= std::max(text.SectionCount(), OwnTextsSection); ++section) {
        const auto fault = [&faults, section](const QString &what) {
            faults << QLatin1String("section ") % QString::number(section) % QLatin1String(": ") %
                          what;
        };
        if (section > text.SectionCount()) {
            fault(QStringLiteral("missing"));
            continue;
        }
        const int lines = text.SectionLineCount(section);
        if (section > OwnTextsSection) {
            fault(QStringLiteral("no list reads it"));
        } else if (section == OwnTextsSection) {
            if (lines % 3 != 0)
                fault(QStringLiteral("%1 lines, not whole triples").arg(lines));
        } else if (const int needed = SectionEntryCounts[std::size_t(section - 1)];
                   lines != needed * 3) {
            fault(QStringLiteral("%1 entries%2, its list needs %3")
                      .arg(lines / 3)
                      .arg(lines % 3 ? QStringLiteral(" and %1 lines").arg(lines % 3) : QString())
                      .arg(needed));
        }
    }
}

} // namespace

QByteArray LanguagePlainFromSource(const QString &source, bool compact)
{
    const QByteArray plain = ToCp1250(source);
    if (!compact)
        return plain;
    // Compacting removes comments and empty lines by going through TLanguagePlainText, the same
    // split the loader uses.
    return TLanguagePlainText(plain).Compact();
}

QStringList CheckLanguageSource(const QString &source)
{
    QStringList faults;
    CheckLines(source, faults);
    // Sections are checked on the compacted form, so a line count here is the count the loader
    // sees.
    const QByteArray plain = LanguagePlainFromSource(source, true);
    CheckSections(TLanguagePlainText(plain), faults);
    // The read limit is checked against the stored size of the compacted form, not against the
    // source length.
    const qsizetype stored = StoredLanguageSize(plain.size());
    if (stored > LanguageFileReadLimit)
        faults << QStringLiteral("the stored form takes %1 bytes; only %2 are read")
                      .arg(stored)
                      .arg(LanguageFileReadLimit);
    return faults;
}

} // namespace qx
