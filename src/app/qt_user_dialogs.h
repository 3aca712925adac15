#pragma once
#include "app/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

class QWidget;

namespace qx {

// The visible stay-on-top window that boxes are to come up in front of, or none.
QWidget *StayOnTopOwner();

// The boxes and file dialogs as the program shows them, ready to run (or to be looked at).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *asker, const QString &caption,
                                            const QString &text, TBoxIcon icon,
                                            QMessageBox::StandardButtons buttons);
std::unique_ptr<QFileDialog> MakeFileDialog(QFileDialog::AcceptMode mode, const QString &title,
                                            const QString &filter, const QString &defaultSuffix);

// Real Qt dialogs for the desktop program.
class TQtUserDialogs : public TUserDialogs {
public:
    bool AskYesNo(QWidget *asker, const QString &caption, const QString &text, TBoxIcon icon,
                  TDefaultButton defaultButton = TDefaultButton::Yes) override;
    void ShowMessage(QWidget *asker, const QString &caption, const QString &text,
                     TBoxIcon icon) override;
    QString OpenFileName(const QString &title, const QString &filter,
                         const QString &defaultSuffix) override;
    QString SaveFileName(const QString &title, const QString &filter,
                         const QString &defaultSuffix) override;
    bool AskText(QWidget *asker, const QString &title, const QString &prompt,
                 QString &text) override;
    void Beep() override;
    bool OpenWithDesktop(const QString &path) override;
};

} // namespace qx
