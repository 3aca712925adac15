#include "app/language_source.h"

#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "common/cp1250.h"

#include <QRegularExpression>

namespace qx {
namespace {

QString LineFault(int line, const QString &text)
{
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

// Faults of single lines: characters, comments beside texts, '$' outside a header.
void CheckLines(const QString &source, QStringList &faults)
{
    static const QRegularExpression header(QStringLiteral("^\\s*\\$+[^$]*\\$+[^$]*\\$+\\s*$"));
    const QStringList lines = source.split(QLatin1Char('\n'));
    bool inComment = false;
    int commentStart = 0;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int number = n + 1;
        for (const QChar ch : line) {
            if (ch.unicode() < 32)
                faults << LineFault(number, QStringLiteral("control character U+%1 ends a line")
                                                .arg(ch.unicode(), 4, 16, QLatin1Char('0')));
            else if (Cp1250Byte(ch.unicode()) < 0)
                faults << LineFault(number, QStringLiteral("'%1' (U+%2) has no Windows-1250 form")
                                                .arg(ch)
                                                .arg(ch.unicode(), 4, 16, QLatin1Char('0')));
        }
        // What the line holds outside comments, and whether a comment shares it with a text.
        QString text;
        bool hadComment = inComment;
        for (int i = 0; i < line.size(); ++i) {
            const QStringView rest = QStringView(line).mid(i);
            if (inComment) {
                if (rest.startsWith(QLatin1String("*/"))) {
                    inComment = false;
                    ++i;
                }
            } else if (rest.startsWith(QLatin1String("/*"))) {
                inComment = true;
                hadComment = true;
                commentStart = number;
                ++i;
            } else if (rest.startsWith(QLatin1String("*/"))) {
                faults << LineFault(number, QStringLiteral("\"*/\" outside a comment"));
                ++i;
            } else {
                text += line[i];
            }
        }
        const bool isHeader = header.match(text).hasMatch();
        if (text.contains(QLatin1Char('$')) && !isHeader)
            faults << LineFault(number,
                                QStringLiteral("text holds '$' (read as a section header)"));
        if (hadComment && !isHeader && !text.trimmed().isEmpty())
            faults << LineFault(number, QStringLiteral("text holds \"/*\" (a comment beside a text "
                                                       "changes the text)"));
    }
    if (inComment)
        faults << LineFault(commentStart, QStringLiteral("comment never closed"));
}

void CheckSections(const TLanguagePlainText &text, QStringList &faults)
{
    for (int section = 1; section <= std::max(text.SectionCount(), OwnTextsSection); ++section) {
        const QString name = QStringLiteral("section %1: ").arg(section);
        if (section > text.SectionCount()) {
            faults << name + QStringLiteral("missing");
            continue;
        }
        const int lines = text.SectionLineCount(section);
        if (section > OwnTextsSection) {
            faults << name + QStringLiteral("no list reads it");
        } else if (section == OwnTextsSection) {
            if (lines % 3 != 0)
                faults << name + QStringLiteral("%1 lines, not whole triples").arg(lines);
        } else if (const int needed = SectionEntryCounts[std::size_t(section - 1)];
                   lines != needed * 3) {
            faults << name + QStringLiteral("%1 entries%2, its list needs %3")
                                 .arg(lines / 3)
                                 .arg(lines % 3 ? QStringLiteral(" and %1 lines").arg(lines % 3)
                                                : QString())
                                 .arg(needed);
        }
    }
}

} // namespace

QByteArray LanguagePlainFromSource(const QString &source, bool compact)
{
    const QByteArray plain = ToCp1250(source);
    if (!compact)
        return plain;
    return TLanguagePlainText(plain).Lines().join('\n');
}

QStringList CheckLanguageSource(const QString &source)
{
    QStringList faults;
    CheckLines(source, faults);
    const QByteArray plain = LanguagePlainFromSource(source, true);
    CheckSections(TLanguagePlainText(plain), faults);
    const qsizetype stored = ScrambleLanguageText(plain).size();
    if (stored > LanguageFileReadLimit)
        faults << QStringLiteral("the stored form takes %1 bytes; only %2 are read")
                      .arg(stored)
                      .arg(LanguageFileReadLimit);
    return faults;
}

} // namespace qx
