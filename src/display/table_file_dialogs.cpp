/*
 * Links the table dialogs to a grid. Save asks for a path, converts the decimal marks, rebuilds
 * the text from the grid, asks before overwriting, and writes the text as Windows-1250 bytes. Read
 * decodes the chosen file, keeps it and parses it into the grid. TTableFile keeps the last text in
 * m_text with CR LF line ends; ED gets a copy with LF ends that is only shown.
 */
#include "display/table_file_dialogs.h"

#include "app/window_set.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "display/table_text.h"
#include "measure/main_window.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <utility>

namespace qx {
namespace {

const QString TableFilter =
    QStringLiteral("Txt files (*.txt);;Excel files (*.csv);;All files (*.*)");

} // namespace

QString ChooseTableSavePath(TWindowSet &windows)
{
    const QString chosen = windows.Dialogs().SaveFileName(QStringLiteral("Save File"), TableFilter,
                                                          QStringLiteral("txt"));
    // A cancelled dialog returns an empty string, so callers can test isEmpty to see that no file
    // was chosen.
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

void WriteTableFile(TWindowSet &windows, QWidget *asker, const QString &path, const QString &text)
{
    if (!windows.MayWriteFile(asker, path, TBoxIcon::Question))
        return;
    if (!WriteWholeFile(path, TableFileBytes(text)))
        windows.Form2()->ShowPathError(asker, path);
}

bool ReadChosenTableFile(TWindowSet &windows, QString &text)
{
    const QString chosen = windows.Dialogs().OpenFileName(QStringLiteral("Read File"), TableFilter,
                                                          QStringLiteral("txt"));
    if (chosen.isEmpty())
        return false;
    // A file that cannot be read still returns true with `text` unchanged, so the caller parses
    // its old text again.
    if (const TInputFile file = ReadInputFile(chosen, TableFileReadLimit); file.Ok)
        text = TableTextFromFile(file.Bytes);
    return true;
}

TTableFile::TTableFile(TWindowSet &windows, TTextGrid &grid, QPlainTextEdit &ed,
                       const QAbstractButton &tabButton, int readRows,
                       std::function<void()> convertMarks)
    : m_windows(windows), m_grid(grid), m_ed(ed), m_tabButton(tabButton), m_readRows(readRows),
      m_convertMarks(std::move(convertMarks))
{}

QChar TTableFile::ChosenSeparator() const
{
    return m_tabButton.isChecked() ? QLatin1Char('\t') : QLatin1Char(';');
}

void TTableFile::Keep(const QString &text)
{
    m_text = text;
    // Only the copy shown in ED loses the CR of each CR LF; m_text keeps the line ends that Save
    // writes.
    m_ed.setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QString TTableFile::BuildText(QChar separator)
{
    Keep(BuildTableText(m_grid, separator));
    return m_text;
}

void TTableFile::Save()
{
    const QString path = ChooseTableSavePath(m_windows);
    if (path.isEmpty())
        return;
    // The marks are converted before the text is built, so the file carries the marks "EU Format"
    // asks for.
    m_convertMarks();
    WriteTableFile(m_windows, m_ed.window(), path, BuildText(ChosenSeparator()));
}

void TTableFile::Read()
{
    // Starting from the kept text means a failed read leaves it in place to be parsed again.
    QString text = m_text;
    if (!ReadChosenTableFile(m_windows, text))
        return;
    Keep(text);
    ParseTableText(m_grid, m_text, m_readRows);
    m_convertMarks();
}

} // namespace qx
