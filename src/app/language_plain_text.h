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

// The lines are views into the text the object keeps, so a load makes no copy of each line; they
// stay valid as long as the object (or a copy of it) lives.
class TLanguagePlainText {
public:
    explicit TLanguagePlainText(QByteArrayView plain);

    // Non-empty lines after comment removal; every character 1..31 ends a line.
    const QList<QByteArrayView> &Lines() const { return m_lines; }
    // The lines joined by line feeds: the text without comments and empty lines.
    QByteArray Compact() const;
    // Sections are numbered from 1 by their headers: a line holding '$'.
    int SectionCount() const { return int(m_headers.size()); }
    // Lines between a section's header and the next header (or the end).
    int SectionLineCount(int section) const;
    // The text of an entry (from 1) in a language (0 English, 1 Czech, 2 Slovak), or nothing when
    // the section or the entry is not there; a section never reads into the next one.
    std::optional<QByteArrayView> Entry(int section, int entry, int language) const;

private:
    QByteArray m_text; // never changed after construction: the lines point into it
    QList<QByteArrayView> m_lines;
    QList<int> m_headers; // line index of each section header
};

} // namespace qx
