#pragma once
// Small language files for the tests: every section with as many entries as its list needs, each
// text naming its language, section and entry ("E2.42", "C2.42", "S2.42").
#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/language_source.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qxtest {

inline QStringList FixtureEntry(int section, int entry)
{
    const QString id = QStringLiteral("%1.%2").arg(section).arg(entry);
    return {QLatin1Char('E') + id, QLatin1Char('C') + id, QLatin1Char('S') + id};
}

// The lines of each section (index 0 is section 1), own texts section included.
inline QList<QStringList> FixtureSections()
{
    QList<QStringList> sections;
    for (std::size_t s = 0; s < qx::SectionEntryCounts.size(); ++s) {
        QStringList lines;
        for (int e = 1; e <= qx::SectionEntryCounts[s]; ++e)
            lines += FixtureEntry(int(s) + 1, e);
        sections.append(lines);
    }
    sections.append({QStringLiteral("Cannot read"), QStringLiteral("Nelze číst"),
                     QStringLiteral("Nedá sa čítať")});
    return sections;
}

inline QString FixtureSource(const QList<QStringList> &sections)
{
    QString source = QStringLiteral("/* test texts */\n");
    for (int s = 0; s < sections.size(); ++s)
        source += QStringLiteral("$$ section %1 $$ texts $$\n").arg(s + 1) +
                  sections[s].join(QLatin1Char('\n')) + QLatin1Char('\n');
    return source;
}

inline QByteArray StoredLanguageFile(const QString &source)
{
    return qx::ScrambleLanguageText(qx::LanguagePlainFromSource(source, false));
}

} // namespace qxtest
