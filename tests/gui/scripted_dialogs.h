#pragma once
// Answers the program's questions and file dialogs from a script, and records what was shown.
#include "app/user_dialogs.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace qxtest {

class ScriptedDialogs : public qx::TUserDialogs {
public:
    std::deque<bool> answers; // Yes/No answers, in order; defaultAnswer when none is left
    bool defaultAnswer = false;
    std::deque<QString> fileNames; // open and save dialog results; cancel when none is left
    QStringList questions;         // "caption|text" of each question asked
    QList<qx::TDefaultButton> defaultButtons; // the default button of each question
    QStringList messages;                     // "caption|text" of each message shown
    std::function<void()> onMessage;          // called as each message is shown
    std::function<void()> onQuestion;         // called as each question is asked, before its answer
    QList<qx::TBoxIcon> icons;                // icon of each message shown
    QStringList texts;                        // the text alone of each question and message
    QStringList dialogTitles;                 // title of each file dialog
    QStringList shown;               // everything in order: "caption|text" or "title|filter"
    std::deque<QString> textAnswers; // input box answers; cancel when none is left
    QStringList textPrompts;         // "title|prompt|proposed text" of each input box
    QList<QWidget *> askers;         // the asking window of each question, message and input box
    int beeps = 0;

    bool AskYesNo(QWidget *asker, const QString &caption, const QString &text, qx::TBoxIcon,
                  qx::TDefaultButton defaultButton = qx::TDefaultButton::Yes) override
    {
        askers << asker;
        questions << caption + QLatin1Char('|') + text;
        defaultButtons << defaultButton;
        shown << questions.last();
        texts << text;
        if (onQuestion)
            onQuestion();
        if (answers.empty())
            return defaultAnswer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowMessage(QWidget *asker, const QString &caption, const QString &text,
                     qx::TBoxIcon icon) override
    {
        askers << asker;
        messages << caption + QLatin1Char('|') + text;
        icons << icon;
        shown << messages.last();
        texts << text;
        if (onMessage)
            onMessage();
    }
    QString OpenFileName(const QString &title, const QString &filter, const QString &) override
    {
        return Next(title, filter);
    }
    QString SaveFileName(const QString &title, const QString &filter, const QString &) override
    {
        return Next(title, filter);
    }
    bool AskText(QWidget *asker, const QString &title, const QString &prompt,
                 QString &text) override
    {
        askers << asker;
        textPrompts << title + QLatin1Char('|') + prompt + QLatin1Char('|') + text;
        shown << textPrompts.last();
        if (textAnswers.empty())
            return false;
        text = textAnswers.front();
        textAnswers.pop_front();
        return true;
    }
    void Beep() override { ++beeps; }
    bool OpenWithDesktop(const QString &path) override
    {
        opened << path;
        return desktopOpens;
    }
    QStringList opened;       // files handed to the desktop's programs
    bool desktopOpens = true; // whether a program took them

private:
    QString Next(const QString &title, const QString &filter)
    {
        dialogTitles << title;
        shown << title + QLatin1Char('|') + filter;
        if (fileNames.empty())
            return QString();
        const QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

} // namespace qxtest
