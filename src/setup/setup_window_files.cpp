// The device setup window's setup files.
#include "setup/setup_window.h"

#include "app/window_set.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "measure/main_window.h"
#include "setup/setup_file.h"

#include <QFileInfo>

void TForm3::ReadSetupClick()
{
    const QString path = m_windows.Dialogs().OpenFileName(
        ui.Mlabel1->text(), QStringLiteral("*.des"), QStringLiteral("des"));
    if (path.isEmpty())
        return;
    // A name that does not exist is not created; it simply gives nothing to read.
    const qx::TInputFile file = qx::ReadInputFile(path, qx::SetupFileReadLimit);
    if (!file.Ok)
        return;
    // The read starts from the window's current block, so any field that ReadSetupFile leaves
    // untouched keeps its present value.
    qx::TDeviceMenu menu = Menu();
    qx::ReadSetupFile(file.Bytes, menu);
    SetMenu(menu);
    RefreshValueLabels();
}

void TForm3::WriteSetupClick()
{
    const QString chosen = m_windows.Dialogs().SaveFileName(
        ui.Mlabel2->text(), QStringLiteral("*.des"), QStringLiteral("des"));
    if (chosen.isEmpty())
        return;
    // The absolute path is the one passed to MayWriteFile and named in the error message.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    if (!m_windows.MayWriteFile(this, path, qx::TBoxIcon::Information))
        return;
    // A failed write is reported through the main window's path error.
    if (!qx::WriteWholeFile(path, qx::SetupFileBytes(Menu())))
        m_windows.Form2()->ShowPathError(this, path);
}
