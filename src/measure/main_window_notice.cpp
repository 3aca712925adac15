// The notice field of the main window, its link to the record, and notice files.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "measure/notice_rtf.h"
#include "measure/notice_text.h"

#include <QFileInfo>

QString TForm2::NoticePlainText() const
{
    // Raw text keeps no-break spaces, which QTextDocument::toPlainText would turn into ordinary
    // spaces.
    return qx::PlainTextOfRaw(ui.Notice->document()->toRawText());
}

QByteArray TForm2::NoticeFieldText() const
{
    return qx::NoticeFromField(NoticePlainText());
}

void TForm2::SetNoticeField(const QByteArray &text)
{
    ui.Notice->setPlainText(qx::NoticeToField(text));
}

void TForm2::NoticeChange()
{
    qx::TMeasurementSet &set = m_windows.Records();
    // The slot is set to the visible tab before storing, so the text goes to the record on show;
    // SetFieldText cuts it to 999 bytes.
    set.CurrentRecord = ui.TabControl1->currentIndex();
    qx::SetFieldText(set.Current().NoticeText, NoticeFieldText());
}

void TForm2::NewNoticeClick()
{
    ui.Notice->selectAll();
    // Clearing emits textChanged, so NoticeChange also empties the current record's notice.
    ui.Notice->clear();
}

void TForm2::ReadnoticeClick()
{
    const QString path = m_windows.Dialogs().OpenFileName(
        m_windows.MessageText("Mlabel3"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    const qx::TInputFile file = qx::ReadInputFile(path, qx::NoticeFileReadLimit);
    // A file that is missing, too large or unreadable is passed over without any message.
    if (!file.Ok)
        return;
    ui.Notice->clear();
    ui.Notice->setPlainText(qx::ReadNoticeFile(file.Bytes));
}

void TForm2::SavenoticeClick()
{
    const QString chosen = m_windows.Dialogs().SaveFileName(
        m_windows.MessageText("Mlabel4"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    if (!m_windows.MayWriteFile(this, path, qx::TBoxIcon::Information))
        return;
    // The notice is written as RTF, although the dialog offers the *.txt filter.
    if (!qx::WriteWholeFile(path, qx::WriteNoticeRtf(NoticePlainText())))
        ShowPathError(this, path);
}
