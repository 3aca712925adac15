// Reading and writing archive files from the main window.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "common/cp1250.h"
#include "common/file_write.h"
#include "display/results_window.h"
#include "measure/archive_file.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// The read buttons stay hidden from the start of the read until the records are drawn. The path
// goes into the label before reading. show() brings the window up when this runs from Timer4 at
// start. Setup header lines are replaced only when the archive holds them, while the notice is
// always replaced, possibly by an empty one.
void TForm2::ReadArchiveFile(const QString &path)
{
    ShowReadButtons(false);
    ui.File->setText(path);
    const qx::TArchiveContent content = qx::ReadArchiveContent(path);
    show();
    qx::FillFromArchive(m_windows.Records(), content, path);
    Redraw();
    ShowReadButtons(true);
    if (const auto lines = qx::SetupLinesFromArchive(content))
        m_windows.Form3()->SetHeaderLines(*lines);
    SetNoticeField(qx::NoticeFromArchive(content));
}

void TForm2::go_readfile()
{
    const QString path = m_windows.Dialogs().OpenFileName(
        m_windows.MessageText("Mlabel5"), QStringLiteral("*.dec"), QStringLiteral("dec"));
    if (!path.isEmpty())
        ReadArchiveFile(QFileInfo(path).absoluteFilePath());
}

void TForm2::ShowPathError(QWidget *asker, const QString &path)
{
    m_windows.Dialogs().ShowMessage(asker, m_windows.MessageText("Mlabel1"),
                                    QStringLiteral("Path ") + QDir::toNativeSeparators(path) +
                                        QStringLiteral(" Error"),
                                    qx::TBoxIcon::Warning);
}

void TForm2::go_savefile()
{
    const QString chosen = m_windows.Dialogs().SaveFileName(
        m_windows.MessageText("Mlabel6"), QStringLiteral("*.dec"), QStringLiteral("dec"));
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    qx::TMeasurement &record = m_windows.Records().Current();
    // The lines and notice go into the record before the question, whatever the answer.
    qx::TakeLinesAndNotice(record, m_windows.Form3()->HeaderLines(), NoticeFieldText());
    // When the answer is no, nothing is written, but the lines and notice taken above stay in the
    // record.
    if (!m_windows.MayWriteFile(this, path, qx::TBoxIcon::Question))
        return;
    if (!qx::WriteWholeFile(path, qx::ArchiveBytes(record))) {
        ShowPathError(this, path);
        return;
    }
    ui.File->setText(path);
    // The record keeps its path in CP1250, cut by SetFieldText to 199 bytes.
    qx::SetFieldText(record.RecordName, qx::ToCp1250(path));
}

bool TForm2::AutoArchive()
{
    const qx::TAutoArchive archive = qx::AutoArchiveRecord(
        m_windows.Records().Current(), m_windows.State().DefaultFolder,
        m_windows.Form3()->HeaderLines(), NoticeFieldText(), QDateTime::currentDateTime());
    if (!archive.Written) {
        // The warning box waits until no exchange holds the port. The path is captured by value,
        // because archive is gone by then.
        m_windows.WhenPortFree([this, path = archive.Path] { ShowPathError(this, path); });
        return false;
    }
    ui.File->setText(archive.Name);
    return true;
}
