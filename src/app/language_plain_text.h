#pragma once
// The plain form of the language file: comments, lines, sections and their text triples.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace qx {

// Removes every comment from "/*" to the next "*/" (or to the end) with its markers, and every
// "*/" that closes none. The text ends at its first zero byte.
QByteArray RemoveLanguageComments(QByteArrayView plain);

class TLanguagePlainText {
public:
    explicit TLanguagePlainText(QByteArrayView plain);

    // Non-empty lines after comment removal; every character 1..31 ends a line.
    const QList<QByteArray> &Lines() const { return m_lines; }
    // Sections are numbered from 1 by their headers: a line holding '$'.
    int SectionCount() const { return int(m_headers.size()); }
    // Lines between a section's header and the next header (or the end).
    int SectionLineCount(int section) const;
    // The text of an entry (from 1) in a language (0 English, 1 Czech, 2 Slovak), or nothing when
    // the section or the entry is not there; a section never reads into the next one.
    std::optional<QByteArray> Entry(int section, int entry, int language) const;

private:
    QList<QByteArray> m_lines;
    QList<int> m_headers; // line index of each section header
};

} // namespace qx
