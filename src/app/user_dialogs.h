#pragma once
// Every question, message and file dialog, and every file handed to another program, goes through
// here, so that tests answer them and the desktop program shows real dialogs.
#include <QString>

class QWidget;

namespace qx {

enum class TBoxIcon { Information, Warning, Question };
// The button Enter presses in a Yes/No box.
enum class TDefaultButton { Yes, No };

// A box belongs to `asker`, the window that asks (nullptr: no window of its own): it comes up
// over that window and in front of a stay-on-top window.
class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;
    // Yes/No box; true for Yes.
    virtual bool AskYesNo(QWidget *asker, const QString &caption, const QString &text,
                          TBoxIcon icon, TDefaultButton defaultButton = TDefaultButton::Yes) = 0;
    // Message with an OK button.
    virtual void ShowMessage(QWidget *asker, const QString &caption, const QString &text,
                             TBoxIcon icon) = 0;
    // File dialogs: an empty result means cancelled. filter is like "*.dec".
    virtual QString OpenFileName(const QString &title, const QString &filter,
                                 const QString &defaultSuffix) = 0;
    virtual QString SaveFileName(const QString &title, const QString &filter,
                                 const QString &defaultSuffix) = 0;
    // One-line input box proposing `text`; false when cancelled, else `text` holds the answer.
    virtual bool AskText(QWidget *asker, const QString &title, const QString &prompt,
                         QString &text) = 0;
    virtual void Beep() = 0;
    // Opens a file in the program the desktop associates with its type; false when none did.
    virtual bool OpenWithDesktop(const QString &path) = 0;
};

} // namespace qx
