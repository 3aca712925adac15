#pragma once
// The file side of "Save table" / "Read table", shared by the values table and the record list:
// the same dialogs, titles, filter, overwrite question and encoding.
#include "common/text_grid.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QWidget;

namespace qx {

class TWindowSet;

// The save dialog; the chosen file as an absolute path, or "" when none was chosen.
QString ChooseTableSavePath(TWindowSet &windows);
// Asks before overwriting an existing file, then writes the text as a table file; a file that
// cannot be written shows the path error. `asker` is the window that saves.
void WriteTableFile(TWindowSet &windows, QWidget *asker, const QString &path, const QString &text);
// The open dialog; false when no file was chosen. A chosen file that cannot be read leaves
// `text` as it was.
bool ReadChosenTableFile(TWindowSet &windows, QString &text);

// "Save table" and "Read table" of a window's grid. The text last built or read is kept as it is:
// a file that cannot be read has it read again, and the window's hidden ED only shows it, because
// the plain text of an edit turns no-break spaces into blanks.
class TTableFile {
public:
    // `tabButton` is the window's "Tab HT"; `readRows` the rows a read takes at most;
    // `convertMarks` gives the grid the decimal marks "EU Format" asks for and shows the grid.
    TTableFile(TWindowSet &windows, TTextGrid &grid, QPlainTextEdit &ed,
               const QAbstractButton &tabButton, int readRows, std::function<void()> convertMarks);

    // A tab with "Tab HT" checked, else ';'.
    QChar ChosenSeparator() const;
    // The grid as table text, kept and shown in ED.
    QString BuildText(QChar separator);
    const QString &Text() const { return m_text; }
    // The chosen file, then the decimal marks, then the text with the chosen separator written.
    void Save();
    // The chosen file (or the kept text when it cannot be read) into the grid from its top left
    // cell, then the decimal marks.
    void Read();

private:
    void Keep(const QString &text);

    TWindowSet &m_windows;
    TTextGrid &m_grid;
    QPlainTextEdit &m_ed;
    const QAbstractButton &m_tabButton;
    int m_readRows;
    std::function<void()> m_convertMarks;
    QString m_text; // lines ended by CR LF
};

} // namespace qx
