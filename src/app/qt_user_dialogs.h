#pragma once
#include "app/user_dialogs.h"

namespace qx {

// Real Qt dialogs for the desktop program.
class TQtUserDialogs : public TUserDialogs {
public:
    bool AskYesNo(const QString &caption, const QString &text, TBoxIcon icon) override;
    void ShowMessage(const QString &caption, const QString &text, TBoxIcon icon) override;
    QString OpenFileName(const QString &title, const QString &filter,
                         const QString &defaultSuffix) override;
    QString SaveFileName(const QString &title, const QString &filter,
                         const QString &defaultSuffix) override;
    bool AskText(const QString &title, const QString &prompt, QString &text) override;
    void Beep() override;
};

} // namespace qx
