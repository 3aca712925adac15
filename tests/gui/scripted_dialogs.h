#pragma once
// Answers the program's questions and file dialogs from a script, and records what was shown.
#include "app/user_dialogs.h"

#include <QStringList>

#include <deque>

namespace qxtest {

class ScriptedDialogs : public qx::TUserDialogs {
public:
    std::deque<bool> answers;        // Yes/No answers, in order; No when none is left
    std::deque<QString> fileNames;   // open and save dialog results; cancel when none is left
    QStringList questions;           // "caption|text" of each question asked
    QStringList messages;            // "caption|text" of each message shown
    QStringList dialogTitles;
    int beeps = 0;

    bool AskYesNo(const QString &caption, const QString &text, qx::TBoxIcon) override
    {
        questions << caption + QLatin1Char('|') + text;
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowMessage(const QString &caption, const QString &text, qx::TBoxIcon) override
    {
        messages << caption + QLatin1Char('|') + text;
    }
    QString OpenFileName(const QString &title, const QString &, const QString &) override { return Next(title); }
    QString SaveFileName(const QString &title, const QString &, const QString &) override { return Next(title); }
    void Beep() override { ++beeps; }

private:
    QString Next(const QString &title)
    {
        dialogTitles << title;
        if (fileNames.empty())
            return QString();
        const QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

} // namespace qxtest
