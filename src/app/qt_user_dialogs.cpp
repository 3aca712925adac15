#include "app/qt_user_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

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

// A box belongs to the window that asked: an owned window comes up in front of its owner on
// Windows, and a window manager keeps a transient window above the one it belongs to. While a
// stay-on-top window is up (the results window, the wait window during a run) the box stays on
// top itself, so that it is never hidden behind that window; with no visible asker it belongs to
// that window.
void PutInFront(QWidget &box, QWidget *asker)
{
    QWidget *owner = asker ? asker->window() : nullptr;
    // A hidden or minimised owner would take its box out of sight with it.
    if (owner && (!owner->isVisible() || owner->isMinimized()))
        owner = nullptr;
    QWidget *const onTop = StayOnTopOwner();
    if (!owner)
        owner = onTop;
    if (!owner)
        return;
    box.setParent(owner, onTop ? box.windowFlags() | Qt::WindowStaysOnTopHint : box.windowFlags());
    box.setWindowModality(Qt::ApplicationModal);
}

QString RunFileDialog(QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                      const QString &defaultSuffix)
{
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(mode, title, filter, defaultSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

} // namespace

QWidget *StayOnTopOwner()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        // A minimised window would take its boxes out of sight with it.
        if (window->isVisible() && !window->isMinimized() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
            !qobject_cast<QDialog *>(window))
            return window;
    return nullptr;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *asker, const QString &caption,
                                            const QString &text, TBoxIcon icon,
                                            QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(ToIcon(icon), caption, text, buttons);
    PutInFront(*box, asker);
    return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QFileDialog::AcceptMode mode, const QString &title,
                                            const QString &filter, const QString &defaultSuffix)
{
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, QString(), filter);
    PutInFront(*dialog, nullptr);
    dialog->setAcceptMode(mode);
    dialog->setDefaultSuffix(defaultSuffix);
    // The open dialog does not require the file to exist.
    dialog->setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

bool TQtUserDialogs::AskYesNo(QWidget *asker, const QString &caption, const QString &text,
                              TBoxIcon icon, TDefaultButton defaultButton)
{
    const auto box = MakeMessageBox(asker, caption, text, icon, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(defaultButton == TDefaultButton::No ? QMessageBox::No : QMessageBox::Yes);
    return box->exec() == QMessageBox::Yes;
}

void TQtUserDialogs::ShowMessage(QWidget *asker, const QString &caption, const QString &text,
                                 TBoxIcon icon)
{
    MakeMessageBox(asker, caption, text, icon, QMessageBox::Ok)->exec();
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

bool TQtUserDialogs::AskText(QWidget *asker, const QString &title, const QString &prompt,
                             QString &text)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    PutInFront(dialog, asker);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

void TQtUserDialogs::Beep()
{
    QApplication::beep();
}

bool TQtUserDialogs::OpenWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace qx
