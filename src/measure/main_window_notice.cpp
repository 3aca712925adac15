// The notice field of the main window, its link to the record, and notice files.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "common/cp1250.h"
#include "common/file_write.h"
#include "measure/notice_rtf.h"

#include <QFile>
#include <QFileInfo>

QByteArray TForm2::NoticeFieldText() const
{
    // The field holds '\n' line ends; the record holds CR LF.
    QString crlf = ui.Notice->toPlainText();
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return qx::ToCp1250(crlf);
}

void TForm2::SetNoticeField(const QByteArray &text)
{
    QString plain = qx::FromCp1250(text);
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ui.Notice->setPlainText(plain);
}

void TForm2::NoticeChange()
{
    qx::TMeasurementSet &set = m_windows.Records();
    set.CurrentRecord = ui.TabControl1->currentIndex();
    qx::SetFieldText(set.Current().NoticeText, NoticeFieldText());
}

void TForm2::NewNoticeClick()
{
    ui.Notice->selectAll();
    ui.Notice->clear();
}

void TForm2::ReadnoticeClick()
{
    const QString path = m_windows.Dialogs().OpenFileName(
        m_windows.MessageText("Mlabel3"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    ui.Notice->clear();
    ui.Notice->setPlainText(qx::ReadNoticeFile(bytes));
}

void TForm2::SavenoticeClick()
{
    const QString chosen = m_windows.Dialogs().SaveFileName(
        m_windows.MessageText("Mlabel4"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    if (QFileInfo::exists(path) &&
        !m_windows.Dialogs().AskYesNo(m_windows.MessageText("Mlabel1"),
                                      m_windows.MessageText("Mlabel2"), qx::TBoxIcon::Information))
        return;
    if (!qx::WriteWholeFile(path, qx::WriteNoticeRtf(ui.Notice->toPlainText())))
        ShowPathError(path);
}
