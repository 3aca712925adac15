#include "display/table_file_dialogs.h"

#include "app/window_set.h"
#include "common/file_write.h"
#include "display/table_text.h"
#include "measure/main_window.h"

#include <QFile>
#include <QFileInfo>

namespace qx {
namespace {

const QString TableFilter =
    QStringLiteral("Txt files (*.txt);;Excel files (*.csv);;All files (*.*)");

} // namespace

QString ChooseTableSavePath(TWindowSet &windows)
{
    const QString chosen = windows.Dialogs().SaveFileName(QStringLiteral("Save File"), TableFilter,
                                                          QStringLiteral("txt"));
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

void WriteTableFile(TWindowSet &windows, const QString &path, const QString &text)
{
    if (QFileInfo::exists(path) &&
        !windows.Dialogs().AskYesNo(windows.MessageText("Mlabel1"), windows.MessageText("Mlabel2"),
                                    TBoxIcon::Question))
        return;
    if (!WriteWholeFile(path, TableFileBytes(text)))
        windows.Form2()->ShowPathError(path);
}

bool ReadChosenTableFile(TWindowSet &windows, QString &text)
{
    const QString chosen = windows.Dialogs().OpenFileName(QStringLiteral("Read File"), TableFilter,
                                                          QStringLiteral("txt"));
    if (chosen.isEmpty())
        return false;
    QFile file(chosen);
    if (file.open(QIODevice::ReadOnly))
        text = TableTextFromFile(file.readAll());
    return true;
}

} // namespace qx
