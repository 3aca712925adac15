#include "app/qt_user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace qx {
namespace {

QMessageBox::Icon ToIcon(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::Warning:
        return QMessageBox::Warning;
    case TBoxIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

QString RunFileDialog(QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                      const QString &defaultSuffix)
{
    QFileDialog dialog(nullptr, title, QString(), filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(defaultSuffix);
    // The open dialog does not require the file to exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool TQtUserDialogs::AskYesNo(const QString &caption, const QString &text, TBoxIcon icon)
{
    QMessageBox box(ToIcon(icon), caption, text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TQtUserDialogs::ShowMessage(const QString &caption, const QString &text, TBoxIcon icon)
{
    QMessageBox box(ToIcon(icon), caption, text, QMessageBox::Ok);
    box.exec();
}

QString TQtUserDialogs::OpenFileName(const QString &title, const QString &filter,
                                     const QString &defaultSuffix)
{
    return RunFileDialog(QFileDialog::AcceptOpen, title, filter, defaultSuffix);
}

QString TQtUserDialogs::SaveFileName(const QString &title, const QString &filter,
                                     const QString &defaultSuffix)
{
    return RunFileDialog(QFileDialog::AcceptSave, title, filter, defaultSuffix);
}

bool TQtUserDialogs::AskText(const QString &title, const QString &prompt, QString &text)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, text, &ok);
    if (ok)
        text = answer;
    return ok;
}

void TQtUserDialogs::Beep()
{
    QApplication::beep();
}

} // namespace qx
